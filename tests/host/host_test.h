#pragma once

#include "desktop/folders.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace ravok {

/// Gives each test a folder of its own.
class HostTest : public ::testing::Test {
protected:
    std::filesystem::path pathOf(const std::string& name) { return m_folder.path() / name; }

    std::string writeFile(const std::string& name, const std::string& content = "content") {
        std::filesystem::create_directories(pathOf(name).parent_path());
        std::ofstream(pathOf(name)) << content;
        return pathOf(name);
    }

    /// A movie with a tone, red for the first half second and blue from then on.
    std::string makeMovie(int seconds) {
        const std::string path = pathOf("movie.mp4");
        const std::string command = "ffmpeg -v error -y -f lavfi -i color=red:162x90:25 -f lavfi -i sine=440:r=22050 "
                                    "-vf \"drawbox=c=blue:t=fill:enable='gte(t,0.5)'\" -movflags faststart -t " +
                                    std::to_string(seconds) + " '" + path + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return path;
    }

private:
    TemporaryFolder m_folder;
};

} // namespace ravok
