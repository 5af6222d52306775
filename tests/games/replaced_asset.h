#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/file_system.h"
#include "support/test_game.h"

namespace ravok {

/// From now on the running game finds these bytes in place of one of its assets.
inline void replaceAsset(const TestGame& game, const std::string& name, const std::string& bytes) {
    const std::string folder = game.dataDir() + "replaced/";
    std::filesystem::create_directories(std::filesystem::path(folder + name).parent_path());
    std::ofstream(folder + name, std::ios::binary) << bytes;
    FileSystem::instance().addSearchPath(folder, true);
}

} // namespace ravok
