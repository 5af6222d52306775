#pragma once

#include <memory>
#include <string>

#include <SDL_video.h>

#include "desktop/desktop.h"
#include "desktop/options.h"

namespace ravok {

class Image;
struct Picture;

/// The largest part of `surface` with a shape that the scenes are made for, from 4:3 to 20:9.
WindowSize playableSize(WindowSize surface);

/// The game's window with its GL ES 2 context. It starts hidden.
class Window {
public:
    /// Null when there is no display or no GL ES 2; `problem` then says what to do about it.
    static std::unique_ptr<Window> open(const Options& options, std::string& problem);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window* handle() const { return m_window; }
    WindowSize points() const;
    WindowSize pixels() const;

    void setIcon(const Picture& icon);
    void show();
    /// Shrinks a free-floating window to the game's picture, so that no black bars stay.
    void trimTo(const RavokArea& picture);
    void makeCurrent();
    void present();
    /// That part of the frame which has been drawn but not presented yet.
    Image readFrame(const RavokArea& area) const;

private:
    Window() = default;

    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
};

} // namespace ravok
