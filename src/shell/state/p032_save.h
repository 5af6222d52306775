#pragma once

#include <string>

#include "shell/state/singleton.h"

namespace ravok {

/// Store keys that the salon shares with the games.
struct P032Save : Singleton<P032Save> {
    /// The wallpaper (1 to 6) that the child last hung in the room-cleaning game.
    const std::string m_wallPaperKey = "P032Main_Wall_Paper";
};

} // namespace ravok
