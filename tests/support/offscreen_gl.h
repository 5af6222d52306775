#pragma once

struct SDL_Window;

namespace ravok {

/// A GL ES 2 surface with no display behind it, current on this thread while the object lives.
/// All of them share one context, so textures and programs stay valid from one test to the next.
class OffscreenGl {
public:
    /// Ends the process with a message when this machine cannot make one.
    OffscreenGl(int width, int height);
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    /// Waits until everything submitted has been drawn.
    void finish() const;

private:
    SDL_Window* m_window = nullptr;
    int m_width = 0;
    int m_height = 0;
};

} // namespace ravok
