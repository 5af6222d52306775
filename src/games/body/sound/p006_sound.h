#pragma once

#include "shell/sound/util_sound.h"

namespace ravok {

/// The bath's sounds, reached through `Singleton<P006Sound>`. The framework's swipe hint speaks its tip.
class P006Sound : public UtilSound {
public:
    static constexpr const char* kBlower = "P006:hair";
    static constexpr const char* kFoam = "P001:washHead";
    static constexpr const char* kShower = "P001:waterJet";
    static constexpr const char* kClipper = "P002:clipper";
    static constexpr const char* kHairFalling = "P002:clipper_cutting";

    /// Says how to use the tool, but not so often that it nags.
    void playTipUseTool1() const;
};

} // namespace ravok
