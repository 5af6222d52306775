#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/api/ravok.h"
#include "toolkit/host/host_action.h"

namespace ravok {

constexpr const char* kGameTitle = "Ravok Game";

/// A box with a text and buttons.
struct Question {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
    /// What Return and Escape choose: the button that does the least.
    int safeButton = 0;
};

struct MovieRequest {
    std::string file;
    /// Empty when the movie may not be skipped.
    std::string skipImage;
    /// From the bottom left corner of the game's picture.
    RavokArea skipArea{};
};

/// What the host's services need of the screen and of the running game. Tests put their own in its place.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// Waits for the user's choice: the index of a button, or nothing when the program is ending.
    virtual std::optional<int> ask(const Question& question) = 0;
    /// Hands a link to the user's browser or mail program.
    virtual bool openLink(const std::string& url) = 0;
    virtual void hideSplash() = 0;
    /// False when it cannot be played. Otherwise its end is told to `HostServices::onMovieEnded`.
    virtual bool startMovie(const MovieRequest& request) = 0;
    /// Sends a result to the game.
    virtual void report(int code, const std::string& text, HostAction action) = 0;
};

} // namespace ravok
