#include "desktop/window.h"

#include <algorithm>

#include <GLES2/gl2.h>
#include <SDL.h>

#include "desktop/picture.h"
#include "platform/render/image.h"

#ifdef __SANITIZE_ADDRESS__
// SDL unloads X11, D-Bus and Mesa when it quits. What their globals held would then look like leaks, and the leak
// checker can crash on their thread-local storage, so under the sanitizer they stay loaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
extern "C" [[gnu::weak]] const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0:print_suppressions=0";
}
// The D-Bus library loses a buffer of its own when SDL looks for a session bus.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so";
}
#endif

namespace ravok {
namespace {

constexpr WindowSize kDefaultSize{1363, 768};
constexpr WindowSize kSmallestSize{160, 120};
/// Leaves room for the title bar and the panels of a small screen.
constexpr float kLargestShareOfScreen = 0.9f;

WindowSize launchSize(const Options& options) {
    SDL_Rect screen{0, 0, kDefaultSize.width, kDefaultSize.height};
    if (options.fullscreen) {
        SDL_GetDisplayBounds(0, &screen);
        return {screen.w, screen.h};
    }
    if (options.size) {
        return *options.size;
    }
    SDL_GetDisplayUsableBounds(0, &screen);
    const float scale = std::min({1.f, kLargestShareOfScreen * static_cast<float>(screen.w) / kDefaultSize.width,
                                  kLargestShareOfScreen * static_cast<float>(screen.h) / kDefaultSize.height});
    return {static_cast<int>(kDefaultSize.width * scale), static_cast<int>(kDefaultSize.height * scale)};
}

/// Left to itself SDL falls back on drivers that show nothing, and Wayland complains when it has no runtime folder.
/// The variable SDL_VIDEODRIVER still overrides this.
void chooseVideoDrivers() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
}

void requestSurfaceFormat() {
    const RavokSurfaceFormat format = ravok_surface_format();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    // With a depth buffer, Mesa's software renderer takes three to four times as long over a frame.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

} // namespace

WindowSize playableSize(WindowSize surface) {
    return {std::min(surface.width, surface.height * 20 / 9), std::min(surface.height, surface.width * 3 / 4)};
}

std::unique_ptr<Window> Window::open(const Options& options, std::string& problem) {
    // A child's first click must not be spent on giving the window the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through EGL, as the library is linked against the ES library and not against desktop GL.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, kGameTitle);
    chooseVideoDrivers();

    std::unique_ptr<Window> window(new Window());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        problem = "there is no display to show the game on: start it from a graphical desktop";
        return nullptr;
    }
    requestSurfaceFormat();
    const WindowSize size = launchSize(options);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window->m_window =
        SDL_CreateWindow(kGameTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    window->m_context = window->m_window ? SDL_GL_CreateContext(window->m_window) : nullptr;
    if (!window->m_context) {
        problem = std::string("OpenGL ES 2 is not available (") + SDL_GetError() +
                  "): install the packages libgles2, libegl1 and libgl1-mesa-dri";
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->m_window, kSmallestSize.width, kSmallestSize.height);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    return window;
}

Window::~Window() {
    if (m_context) {
        SDL_GL_DeleteContext(m_context);
    }
    if (m_window) {
        SDL_DestroyWindow(m_window);
    }
    SDL_Quit();
}

WindowSize Window::points() const {
    WindowSize size;
    SDL_GetWindowSize(m_window, &size.width, &size.height);
    return size;
}

WindowSize Window::pixels() const {
    WindowSize size;
    SDL_GL_GetDrawableSize(m_window, &size.width, &size.height);
    return size;
}

void Window::setIcon(const Picture& icon) {
    Picture copy = icon; // SDL wants pixels that it may write to.
    if (SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(copy.pixels.data(), copy.width, copy.height, Picture::kBytesPerPixel * 8,
                                               copy.width * Picture::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32)) {
        SDL_SetWindowIcon(m_window, surface);
        SDL_FreeSurface(surface);
    }
}

void Window::show() {
    SDL_ShowWindow(m_window);
}

void Window::trimTo(const RavokArea& picture) {
    const bool floatsFreely = !(SDL_GetWindowFlags(m_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED));
    if (floatsFreely && (picture.x > 0 || picture.y > 0)) {
        SDL_SetWindowSize(m_window, picture.width * points().width / pixels().width,
                          picture.height * points().height / pixels().height);
    }
}

void Window::makeCurrent() {
    SDL_GL_MakeCurrent(m_window, m_context);
}

void Window::present() {
    SDL_GL_SwapWindow(m_window);
}

Image Window::readFrame(const RavokArea& area) const {
    Image frame(area.width, area.height);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.bytes().data());
    frame.flipVertically();
    return frame;
}

} // namespace ravok
