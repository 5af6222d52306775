#include "support/offscreen_gl.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include <GLES2/gl2.h>
#include <SDL.h>

// The GL driver is loaded at run time and has thread-local data. The address sanitizer guesses the extent of such data
// from its address, now and then guesses wrong, and then crashes in its leak check.
extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}

namespace ravok {

namespace {

/// The context, and a tiny surface that keeps it current between tests.
struct SharedContext {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

void require(bool succeeded) {
    if (!succeeded) {
        std::fprintf(stderr, "No off-screen OpenGL ES 2 context: %s\n", SDL_GetError());
        std::exit(EXIT_FAILURE);
    }
}

SDL_Window* createSurface(int width, int height) {
    SDL_Window* window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL);
    require(window != nullptr);
    return window;
}

const SharedContext& sharedContext() {
    static const SharedContext shared = [] {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_Window* window = createSurface(1, 1);
        const SharedContext created{window, SDL_GL_CreateContext(window)};
        require(created.context != nullptr);
        return created;
    }();
    return shared;
}

} // namespace

OffscreenGl::OffscreenGl(int width, int height) : m_width(width), m_height(height) {
    const SharedContext& shared = sharedContext();
    m_window = createSurface(width, height);
    require(SDL_GL_MakeCurrent(m_window, shared.context) == 0);
}

OffscreenGl::~OffscreenGl() {
    if (SDL_GL_GetCurrentWindow() == m_window) {
        SDL_GL_MakeCurrent(sharedContext().window, sharedContext().context);
    }
    SDL_DestroyWindow(m_window);
}

void OffscreenGl::finish() const {
    glFinish();
}

} // namespace ravok
