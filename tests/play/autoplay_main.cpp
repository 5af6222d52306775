// autoplay: the player of the play tests, as a tool for finding where a child would get stuck and for taking pictures.

#include "platform/core/strings.h"
#include "play/journeys.h"
#include "play/monkey.h"
#include "play/player.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace ravok {
namespace {

// Splits at the x, so 1024x768 gives two sides. Any other number of parts gives an empty size,
// which is refused together with a side of zero. The exception is CLI11's own, so the parser
// reports it like any other bad option.
Size parseSize(const std::string& text) {
    const std::vector<std::string> sides = split(text, "x");
    const Size size = sides.size() == 2 ? Size(parseFloat(sides[0]), parseFloat(sides[1])) : Size();
    if (size.isEmpty()) {
        throw CLI::ValidationError("--size", "expected a width and a height, as in 1024x768");
    }
    return size;
}

// Gives a command the options shared by all four. They write straight into the caller's options,
// which therefore have to outlive the parsing.
CLI::App* addCommand(CLI::App& app, const std::string& name, const std::string& purpose, PlayOptions& options) {
    CLI::App* command = app.add_subcommand(name, purpose);
    command->add_option("--pet", options.pet, "1 kitten, 2 puppy, 3 raccoon, 4 bunny, 5 fox cub")
        ->check(CLI::Range(1, 5));
    command->add_option_function<std::string>(
        "--size", [&options](const std::string& text) { options.game.window = parseSize(text); }, "The screen, as WxH");
    command->add_option("--seed", options.game.seed, "Repeats a run exactly");
    command->add_option("--shots", options.shotsDir, "Saves a picture of each step in this folder");
    return command;
}

int run(int argc, char** argv) {
    CLI::App app("Plays Ravok Game by touches, off screen and faster than real time.");
    // Exactly one command has to be given, which is why several commands can share number below.
    app.require_subcommand(1);
    PlayOptions options;
    int number = 0;

    CLI::App* road = addCommand(app, "road", "Plays a game, its dress-up and its photo, back to the salon", options);
    // The range is checked while parsing, so the cast to GameNumber further down gets no other
    // value.
    road->add_option("--game", number, "The game's number")->required()->check(CLI::Range(1, 14));
    CLI::App* scene = addCommand(app, "scene", "Plays one scene to its end", options);
    scene->add_option("--scene", number, "The scene's number")->required()->check(CLI::Range(1, 21));
    double minutes = 1.0;
    CLI::App* monkey = addCommand(app, "monkey", "Mashes a scene, and checks that it can still be played", options);
    monkey->add_option("--scene", number, "The scene's number")->required()->check(CLI::Range(1, 21));
    monkey->add_option("--minutes", minutes, "Of game time spent mashing")->check(CLI::PositiveNumber);
    CLI::App* story = addCommand(app, "story", "Plays every game from the salon, then visits the album", options);
    // Returns from run() with CLI11's exit code after a request for help or a bad option, before
    // any game is launched.
    CLI11_PARSE(app, argc, argv);

    try {
        // Built inside the try, so that a PlayFailure during the launch is reported in the same
        // way as one during play.
        Player player(options);
        if (road->parsed()) {
            playRoad(player, static_cast<GameNumber>(number));
        } else if (monkey->parsed()) {
            playMonkey(player, static_cast<GameNumber>(number), minutes);
        } else if (scene->parsed()) {
            playScene(player, static_cast<GameNumber>(number));
        } else if (story->parsed()) {
            playStory(player);
        }
    } catch (const PlayFailure& failure) {
        std::cerr << "FAILED: " << failure.what() << "\nRepeat it with:";
        // Echoes the whole command line, program name included, so that the run can be started
        // again with the same options.
        std::for_each(argv, argv + argc, [](const char* word) { std::cerr << ' ' << word; });
        std::cerr << '\n';
        // A failure has its own exit code, so a script can tell it from a finished run.
        return 1;
    }
    std::cout << "Played to the end.\n";
    return 0;
}

} // namespace
} // namespace ravok

int main(int argc, char** argv) {
    return ravok::run(argc, argv);
}
