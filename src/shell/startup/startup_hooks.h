#pragma once

#include <cstdint>

#include "platform/core/geometry.h"
#include "shell/startup/session_timer.h"

namespace ravok {

/// What the game does when it is launched, sent to the background and brought back.
class StartupHooks {
public:
    /// The size that every scene is laid out for, in points.
    static constexpr Size kDesignSize{1363.f, 768.f};

    /// The folders and the host must have been set. Shows the splash scene from the next frame on.
    void onLaunched(Size framePixels);
    void onEnteredBackground();
    void onEnteringForeground();

private:
    std::int64_t m_backgroundTimeMs = 0;
    SessionTimer m_sessionTimer;
};

} // namespace ravok
