#pragma once

#include <optional>

#include <SDL_video.h>

#include "desktop/picture.h"
#include "shell/api/ravok.h"

namespace ravok {

class Window;

/// Draws the host's own pictures, the splash, the movie and its questions, in place of the game's.
///
/// It has a GL context of its own, so it cannot disturb the state that the game's renderer relies on. The game's
/// context is current again when any of its functions returns.
class Overlay {
public:
    explicit Overlay(Window& window);
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;
    ~Overlay();

    /// The backdrop covers the game's area, cropped like a scene when its shape differs.
    void setBackdrop(const Picture& picture);
    void setButton(const Picture& picture);
    /// Draws and presents a frame. Both areas count from the window's bottom left corner.
    void show(const RavokArea& gameArea, const std::optional<RavokArea>& buttonArea);

private:
    class CurrentContext;
    struct Layer {
        unsigned texture = 0;
        int width = 0;
        int height = 0;
    };

    void upload(Layer& layer, const Picture& picture);
    void draw(const Layer& layer, const RavokArea& area) const;

    Window& m_window;
    SDL_GLContext m_context = nullptr;
    Layer m_backdrop;
    Layer m_button;
    int m_cropUniform = -1;
};

} // namespace ravok
