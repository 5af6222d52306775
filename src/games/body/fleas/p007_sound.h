#pragma once

#include "shell/sound/util_sound.h"

namespace ravok {

/// The flea hunt's sounds, reached through `Singleton<P007Sound>`.
class P007Sound : public UtilSound {
public:
    static constexpr const char* kBrush = "P007:brush";
    static constexpr const char* kFleaCaught = "P007:fleaDeath";
    static constexpr const char* kFleaTapped = "P007:click";
    static constexpr const char* kBarFilling = "P007:Progressbar";
};

} // namespace ravok
