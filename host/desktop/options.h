#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace ravok {

struct WindowSize {
    int width = 0;
    int height = 0;

    bool operator==(const WindowSize&) const = default;
};

/// What the command line asks for. Empty folders mean the usual places.
struct Options {
    std::optional<WindowSize> size;
    bool fullscreen = false;
    bool verbose = false;
    std::string dataFolder;
    std::string assetsFolder;
    /// Set when there is nothing more to do: help or the version was printed, or an option was wrong.
    std::optional<int> exitCode;
};

Options parseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& errors);

} // namespace ravok
