#pragma once

#include "platform/core/color.h"

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace ravok {

/// An X server of the test's own, which `DISPLAY` names for as long as it lives.
class VirtualDisplay {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    /// The server keeps its screen in a file in `folder`.
    explicit VirtualDisplay(const std::filesystem::path& folder);
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// What is on the screen there now, counted from its top left corner.
    Color3 pixel(int x, int y) const;
    /// Starts xdotool with these arguments, without waiting for it.
    void xdotool(const std::string& arguments);

private:
    void spawn(const std::string& command);

    std::filesystem::path m_screenFile;
    std::vector<pid_t> m_children;
};

} // namespace ravok
