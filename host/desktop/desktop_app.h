#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "desktop/host_services.h"
#include "desktop/options.h"
#include "desktop/picture.h"
#include "desktop/pointer_input.h"
#include "shell/api/host_callbacks.h"

namespace ravok {

class MoviePlayer;
class Overlay;
class QuestionBox;
class Window;

/// The desktop program: feeds the window's events to the game library and shows its frames until one of them ends.
class DesktopApp : private Desktop {
public:
    explicit DesktopApp(Options options);
    ~DesktopApp() override;

    /// The exit code. When the game cannot start or go on, one line on standard error says what to do.
    int run();

private:
    using Clock = std::chrono::steady_clock;

    /// What went wrong, or nothing.
    std::string start();
    void showSplash(const std::optional<Picture>& icon, const std::optional<Picture>& splash);
    void handleEvents();
    void handleKey(SDL_Keycode key);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void onTouch(RavokTouchPhase phase, std::int64_t finger, float x, float y);
    void onResize();
    /// The game is in the background while the window is minimised or a question is open.
    void updatePause();
    void runFrame();
    void endMovie();
    void waitForNextFrame();

    std::optional<int> ask(const Question& question) override;
    bool openLink(const std::string& url) override;
    void hideSplash() override;
    bool startMovie(const MovieRequest& request) override;
    void report(int code, const std::string& text, HostAction action) override;

    Options m_options;
    std::filesystem::path m_assetsFolder;
    HostServices m_services;
    HostCallbacks m_callbacks{m_services};
    PointerInput m_input;
    std::unique_ptr<Window> m_window;
    /// Exists while the splash or the movie shows.
    std::unique_ptr<Overlay> m_overlay;
    std::unique_ptr<MoviePlayer> m_movie;
    std::unique_ptr<QuestionBox> m_box;

    RavokArea m_gameArea{};
    Clock::time_point m_nextFrame;
    /// When the user has stopped resizing, and the window may be trimmed to the game's shape.
    std::optional<Clock::time_point> m_trimAt;
    bool m_isMinimised = false;
    bool m_isPaused = false;
    bool m_isIdle = false;
    bool m_isRunning = true;
    /// Why the game ended by itself, if it did.
    std::string m_failure;
};

} // namespace ravok
