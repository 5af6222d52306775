/*
 * Turns the command line into an Options value by registering the options with CLI11 and running
 * one parse. Most options write straight into the result, while the window size goes through a
 * check of its own that throws on bad text. Requests for help or the version and wrong options
 * arrive as exceptions, and these become the exit code that tells the caller to stop.
 */
#include "desktop/options.h"

#include <charconv>

#include <CLI/CLI.hpp>

#include "shell/api/ravok.h"

namespace ravok {
namespace {

constexpr int kUsageExitCode = 2;
constexpr int kSmallestSidePixels = 120;
constexpr int kLargestSidePixels = 8192;

// The whole text has to be a number: "768x2" stops at the x and fails. Empty or overflowing text
// leaves side at 0, which the range check turns away.
std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* const end = text.data() + text.size();
    const bool isNumber = std::from_chars(text.data(), end, side).ptr == end;
    return isNumber && side >= kSmallestSidePixels && side <= kLargestSidePixels ? std::optional(side) : std::nullopt;
}

WindowSize parseSize(std::string_view text) {
    const size_t cross = text.find('x');
    const std::optional<int> width = parseSide(text.substr(0, cross));
    // Without an x the width takes the whole text, and the height stays empty so that the size is
    // refused.
    const std::optional<int> height = cross == std::string::npos ? std::nullopt : parseSide(text.substr(cross + 1));
    if (!width || !height) {
        // CLI11's own exception type, so that the ParseError handler in parseOptions catches it.
        throw CLI::ValidationError("--size", "give it like 1024x768, each side from " +
                                                 std::to_string(kSmallestSidePixels) + " to " +
                                                 std::to_string(kLargestSidePixels));
    }
    return {*width, *height};
}

} // namespace

Options parseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& errors) {
    Options options;
    CLI::App app("Ravok Game: wash, groom and dress up the pets of a little salon.", "ravok");
    app.footer("Play with the mouse or a touch screen. Ctrl+drag adds a second finger, and Escape goes back.");
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.size = parseSize(text); }, "The size of the window")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option("--data-dir", options.dataFolder, "Keep progress and photos here")->type_name("DIR");
    app.add_option("--assets", options.assetsFolder, "Take pictures and sounds from here")->type_name("DIR");
    app.add_flag("--verbose", options.verbose, "Say what the game is doing");
    app.set_version_flag("--version", std::string("Ravok Game ") + ravok_version());

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Success derives from ParseError, so its handler has to come first, or a request for help
        // would be reported as an error.
        options.exitCode = app.exit(request, out, errors);
    } catch (const CLI::ParseError& error) {
        errors << "ravok: " << error.what() << " (ravok --help lists the options)\n";
        options.exitCode = kUsageExitCode;
    }
    return options;
}

} // namespace ravok
