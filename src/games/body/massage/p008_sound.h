#pragma once

#include "shell/sound/util_sound.h"

namespace ravok {

/// The massage's sounds, reached through `Singleton<P008Sound>`.
class P008Sound : public UtilSound {
public:
    static constexpr const char* kCombing = "P008:carding";
    static constexpr const char* kStoneTaken = "P008:getStone";
    static constexpr const char* kStoneLaid = "P008:putStone";
    static constexpr const char* kKneading = "P008:pinch";
};

} // namespace ravok
