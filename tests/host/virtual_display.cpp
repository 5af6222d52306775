#include "host/virtual_display.h"

#include "platform/core/strings.h"

#include <array>
#include <csignal>
#include <fstream>
#include <ranges>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ravok {

VirtualDisplay::VirtualDisplay(const std::filesystem::path& folder) : m_screenFile(folder / "Xvfb_screen0") {
    // The server picks a free display and writes its number to the pipe once it is ready.
    std::array<int, 2> ends{};
    std::array<char, 16> number{};
    if (pipe(ends.data()) == 0) {
        spawn(strFormat("Xvfb -displayfd %d -screen 0 %dx%dx24 -fbdir '%s' -nocursor -noreset -nolisten tcp", ends[1],
                        kWidth, kHeight, folder.c_str()));
        close(ends[1]);
        for (char& digit : number) {
            if (read(ends[0], &digit, 1) != 1 || digit == '\n') {
                break;
            }
        }
        close(ends[0]);
    }
    if (number[0] == '\0') {
        throw std::runtime_error("Xvfb did not start");
    }
    setenv("DISPLAY", strFormat(":%d", parseInt({number.data(), number.size()})).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

VirtualDisplay::~VirtualDisplay() {
    for (const pid_t child : std::views::reverse(m_children)) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
}

void VirtualDisplay::spawn(const std::string& command) {
    const std::string line = "exec " + command;
    const bool isServer = m_children.empty();
    const pid_t child = fork();
    if (child == 0) {
        if (isServer) {
            prctl(PR_SET_PDEATHSIG, SIGTERM); // Not to be left behind by a test that crashes.
        }
        execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    if (child > 0) {
        m_children.push_back(child);
    }
}

void VirtualDisplay::xdotool(const std::string& arguments) {
    spawn("xdotool " + arguments);
}

Color3 VirtualDisplay::pixel(int x, int y) const {
    // The file ends with the screen's rows, in blue, green, red and a spare byte.
    std::array<char, 4> bytes{};
    std::ifstream screen(m_screenFile, std::ios::binary);
    screen.seekg(((y - kHeight) * kWidth + x) * std::ssize(bytes), std::ios::end).read(bytes.data(), bytes.size());
    return {static_cast<std::uint8_t>(bytes[2]), static_cast<std::uint8_t>(bytes[1]),
            static_cast<std::uint8_t>(bytes[0])};
}

} // namespace ravok
