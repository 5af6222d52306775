#pragma once

#include "shell/state/game_number.h"

#include <span>
#include <string>

namespace ravok::bench {

// Each of these runs the game in other processes, and throws when that fails.

struct SceneFigures {
    std::string name;
    int frames = 0;
    double fillMs = 0.0;
    double medianFills = 0.0;
    double p99Fills = 0.0;
    double cpuP99Ms = 0.0;
    double cpuMaxMs = 0.0;
    int mostDrawCalls = 0;
    double peakMegabytes = 0.0;
};

/// Plays the scene to its end. `isSampled` draws only a few frames of every second.
SceneFigures measureScene(GameNumber scene, bool isSampled);

/// The time of a frame of turning sprite nodes over that of the same quads from a ready vertex buffer.
double measureSprites(int frames);

struct StartFigures {
    double ratio = 0.0;
    double bareMegabytes = 0.0;
};

/// Launches the desktop game and a bare GL window in turns, each until its first frame.
StartFigures measureStart(int launches);

struct SwitchFigures {
    double growthPercent = 0.0;
    double peakMegabytes = 0.0;
};

/// Growth counts from this switch on.
inline constexpr int kSettlingSwitches = 20;

/// Goes round the scenes by way of the loading screen. `switches` is a multiple of `kSettlingSwitches`.
SwitchFigures measureSwitches(std::span<const GameNumber> scenes, int switches);

} // namespace ravok::bench
