#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include <SDL_audio.h>

#include "desktop/desktop.h"
#include "desktop/movie.h"

namespace ravok {

class Overlay;

/// Plays one movie on the overlay, with its sound and, when one was offered, its skip button.
class MoviePlayer {
public:
    /// `gameArea` is where the game's picture lay when it asked; the button keeps its place in it through a resize.
    MoviePlayer(std::unique_ptr<Movie> movie, const MovieRequest& request, const RavokArea& gameArea, Overlay& overlay);
    MoviePlayer(const MoviePlayer&) = delete;
    MoviePlayer& operator=(const MoviePlayer&) = delete;
    ~MoviePlayer();

    /// Draws and presents the picture that is due.
    void show(const RavokArea& gameArea);
    void setPaused(bool paused);
    /// A press, in pixels from the window's bottom left corner.
    void press(float x, float y, const RavokArea& gameArea);
    /// Does nothing unless skipping was offered.
    void skip();
    bool isOver() const { return m_isSkipped || m_movie->hasEnded(); }

private:
    using Clock = std::chrono::steady_clock;

    void startSound(const std::string& file);
    std::optional<RavokArea> buttonArea(const RavokArea& gameArea) const;

    std::unique_ptr<Movie> m_movie;
    Overlay& m_overlay;
    std::optional<RavokArea> m_skipArea;
    int m_requestWidth;
    bool m_hasAudio = false;
    SDL_AudioDeviceID m_soundDevice = 0;
    Clock::time_point m_start;
    std::optional<Clock::time_point> m_pausedAt;
    bool m_isSkipped = false;
};

} // namespace ravok
