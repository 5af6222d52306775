/*
 * Runs the game in a desktop window. After start has opened the window and the game, each turn of
 * the loop takes the events, runs a frame, does the services' pending work and sleeps until the
 * next frame is due. Input is offered to an open question box first, then to a movie, then to the
 * game. A question runs a loop of its own inside ask, so the main loop stands still until it is
 * answered. One overlay serves the splash and later the movie, whose player is handed it by
 * reference and so has to go first.
 */
#include "desktop/desktop_app.h"

#include <cstdio>
#include <future>
#include <thread>
#include <utility>

#include <SDL.h>

#include "desktop/links.h"
#include "desktop/movie_player.h"
#include "desktop/overlay.h"
#include "desktop/question_box.h"
#include "desktop/window.h"

namespace ravok {
namespace {

using namespace std::chrono_literals;

/// Some of the game's progress counts frames, so a faster display must not mean more of them.
constexpr std::chrono::nanoseconds kFrameTime = 1'000'000'000ns / 60;
constexpr std::chrono::milliseconds kResizeSettleTime = 400ms;
constexpr int kIdleWaitMs = 250;

// An empty option means the usual folder. A relative one is taken from the working directory of
// this moment.
std::filesystem::path chosenFolder(const std::string& option, const std::filesystem::path& usual) {
    std::error_code ignored;
    return option.empty() ? usual : std::filesystem::absolute(option, ignored);
}

/// A wrong assets folder gets one clear message from the start-up, and none for each picture.
std::optional<Picture> loadIfThere(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored) ? Picture::load(file) : std::nullopt;
}

} // namespace

DesktopApp::DesktopApp(Options options)
    : m_options(std::move(options)), m_assetsFolder(chosenFolder(m_options.assetsFolder, defaultAssetsFolder())),
      m_services(*this, m_assetsFolder, defaultAlbumFolder()), m_input(std::bind_front(&DesktopApp::onTouch, this)) {}

DesktopApp::~DesktopApp() = default;

int DesktopApp::run() {
    if (const std::string problem = start(); !problem.empty()) {
        std::fprintf(stderr, "ravok: %s\n", problem.c_str());
        return EXIT_FAILURE;
    }
    while (m_isRunning) {
        handleEvents();
        runFrame();
        m_services.runPending();
        waitForNextFrame();
    }
    // Reached when the user quits and when the game ends by itself, but not after a failed start.
    ravok_stop();
    if (!m_failure.empty()) {
        std::fprintf(stderr,
                     "ravok: %s, so the game cannot go on: the pictures and sounds in %s may be damaged; run ./play "
                     "to build them again\n",
                     m_failure.c_str(), m_assetsFolder.c_str());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

std::string DesktopApp::start() {
    // Decoded while the window opens, which takes longer.
    auto pictures = std::async(std::launch::async, [this] {
        // If start returns early, the future's destructor still waits for this task, so the object
        // that it reads from stays alive.
        return std::pair(loadIfThere(m_assetsFolder / "icon.png"), loadIfThere(m_assetsFolder / "splash.png"));
    });
    std::string problem;
    m_window = Window::open(m_options, problem);
    if (!m_window) {
        return problem;
    }
    // The config points into this path's text, so the path must live until ravok_start has
    // returned.
    const std::filesystem::path dataFolder = chosenFolder(m_options.dataFolder, defaultDataFolder());
    const WindowSize size = playableSize(m_window->pixels());
    const RavokConfig config{.assets_folder = m_assetsFolder.c_str(),
                             .data_folder = dataFolder.c_str(),
                             .width = size.width,
                             .height = size.height,
                             .verbose = m_options.verbose,
                             .host = m_callbacks.get()};
    switch (ravok_start(&config)) {
    case RAVOK_OK:
        break;
    case RAVOK_NO_ASSETS:
        return "the game's pictures and sounds are not in " + m_assetsFolder.string() +
               ": run ./play to build them, or name their folder with --assets";
    default:
        return "the game cannot draw in this window: check that your graphics driver offers OpenGL ES 2";
    }
    const auto [icon, splash] = pictures.get();
    showSplash(icon, splash);
    // The game was started with a playable size, which may differ from the window's own. This
    // passes on the real one and sets the game area and the input scale before the first frame.
    onResize();
    m_nextFrame = Clock::now();
    return {};
}

void DesktopApp::showSplash(const std::optional<Picture>& icon, const std::optional<Picture>& splash) {
    if (icon) {
        m_window->setIcon(*icon);
    }
    if (splash) {
        // Covers the game's frames until hideSplash or a movie removes it.
        m_overlay = std::make_unique<Overlay>(*m_window);
        m_overlay->setBackdrop(*splash);
    }
    m_window->show();
}

// Events

void DesktopApp::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        m_input.handle(event, SDL_GetModState() & KMOD_CTRL);
        if (event.type == SDL_QUIT) {
            m_isRunning = false;
        } else if (event.type == SDL_WINDOWEVENT) {
            handleWindowEvent(event.window);
        } else if (event.type == SDL_KEYDOWN && !event.key.repeat) {
            // Repeats are left out, or an Escape held down would answer a box and then go on to
            // the game as well.
            handleKey(event.key.keysym.sym);
        }
    }
}

void DesktopApp::handleKey(SDL_Keycode key) {
    if (m_box && (key == SDLK_ESCAPE || key == SDLK_RETURN)) {
        m_box->chooseSafeButton();
    } else if (m_movie && key == SDLK_ESCAPE) {
        m_movie->skip();
    } else if (key == SDLK_ESCAPE) {
        ravok_key(RAVOK_KEY_BACK);
    }
}

void DesktopApp::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        onResize();
        break;
    case SDL_WINDOWEVENT_RESIZED:
        // Each further change moves this on, so the trim comes 400 ms after the last one. SDL
        // sends this event only for changes from outside, so a size that the program sets itself
        // asks for no trim.
        m_trimAt = Clock::now() + kResizeSettleTime;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        // Each of the other three means that the window is to be seen again.
        m_isMinimised = event.event == SDL_WINDOWEVENT_MINIMIZED;
        updatePause();
        break;
    default:
        break;
    }
}

void DesktopApp::onTouch(RavokTouchPhase phase, std::int64_t finger, float x, float y) {
    if (m_box) {
        // The game area counts from the bottom and touches from the top. In a window 800 high, an
        // area at y 10 with height 768 has its top at 22, so a touch at 406 becomes 0.5. Touches
        // outside the area fall below 0 or above 1.
        const int top = m_window->pixels().height - m_gameArea.y - m_gameArea.height;
        m_box->touch(phase, {(x - static_cast<float>(m_gameArea.x)) / static_cast<float>(m_gameArea.width),
                             (y - static_cast<float>(top)) / static_cast<float>(m_gameArea.height)});
    } else if (m_movie && phase == RAVOK_TOUCH_BEGAN) {
        m_movie->press(x, static_cast<float>(m_window->pixels().height) - y, m_gameArea);
    } else {
        ravok_touch(phase, finger, x, y);
    }
}

void DesktopApp::onResize() {
    const WindowSize pixels = m_window->pixels();
    m_gameArea = ravok_resize(pixels.width, pixels.height);
    m_input.setSizes(m_window->points(), pixels);
}

void DesktopApp::updatePause() {
    const bool paused = m_isMinimised || m_box;
    // Stores the new state and goes on only if it differs from the old. Minimising while a box is
    // open thus pauses nothing twice, and answering a box in a minimised window resumes nothing.
    if (paused == std::exchange(m_isPaused, paused)) {
        return;
    }
    if (paused) {
        m_input.cancelAll();
        ravok_pause();
    } else {
        ravok_resume();
    }
    if (m_movie) {
        m_movie->setPaused(paused);
    }
}

// Frames

void DesktopApp::runFrame() {
    // Also waits until no mouse button is down, as the user may still be dragging the window's
    // edge.
    if (m_trimAt && Clock::now() >= *m_trimAt && !SDL_GetGlobalMouseState(nullptr, nullptr)) {
        m_trimAt.reset();
        m_window->trimTo(m_gameArea);
    }
    const RavokFrame frame = ravok_frame();
    m_isIdle = frame == RAVOK_FRAME_IDLE;
    if (frame == RAVOK_FRAME_ENDED) {
        m_isRunning = false;
        if (const char* failure = ravok_failure()) {
            // Copied at once, since it is printed only after ravok_stop.
            m_failure = failure;
        }
    }
    // Without a new picture there is nothing to present, and the window keeps the last one.
    if (frame != RAVOK_FRAME_DRAWN) {
        return;
    }
    if (m_movie) {
        m_movie->show(m_gameArea);
        if (m_movie->isOver()) {
            endMovie();
        }
    } else if (m_overlay) {
        m_overlay->show(m_gameArea, std::nullopt);
    } else {
        m_window->present();
    }
}

void DesktopApp::endMovie() {
    m_movie.reset();
    m_overlay.reset();
    // Comes last: should this lead to another movie, the resets above would otherwise throw away
    // its player and overlay.
    m_services.onMovieEnded();
}

void DesktopApp::waitForNextFrame() {
    if (m_isIdle && m_isRunning) {
        // Given no place to put the event, SDL leaves it in the queue, where handleEvents finds
        // it.
        SDL_WaitEventTimeout(nullptr, kIdleWaitMs);
    }
    // A late frame is not made up for.
    m_nextFrame = std::max(m_nextFrame + kFrameTime, Clock::now());
    std::this_thread::sleep_until(m_nextFrame);
}

// What the services ask for

std::optional<int> DesktopApp::ask(const Question& question) {
    // A presented frame cannot be read back, so one more is drawn to lie behind the box.
    const bool hasFrame = ravok_frame() == RAVOK_FRAME_DRAWN;
    // Without a drawn frame the box lies on an empty picture of the same size.
    m_box = std::make_unique<QuestionBox>(question, hasFrame ? m_window->readFrame(m_gameArea)
                                                             : Image(m_gameArea.width, m_gameArea.height));
    // The open box counts as a reason to pause, so this stops the game and any movie.
    updatePause();
    Overlay overlay(*m_window);
    overlay.setBackdrop(m_box->picture());
    // Quitting ends the loop too, and the choice is then empty.
    while (m_isRunning && !m_box->choice()) {
        if (!m_isMinimised) {
            overlay.show(m_gameArea, std::nullopt);
        }
        SDL_WaitEventTimeout(nullptr, kIdleWaitMs);
        handleEvents();
    }
    // Clears m_box before updatePause looks at it, while the returned pointer keeps the box alive
    // long enough to read its choice. The game stays paused if the window is minimised.
    const std::optional<int> choice = std::exchange(m_box, nullptr)->choice();
    updatePause();
    return choice;
}

bool DesktopApp::openLink(const std::string& url) {
    return launchLink(url);
}

void DesktopApp::hideSplash() {
    // During a movie the overlay is the movie's, and removing it would leave the player with a
    // dangling reference.
    if (!m_movie) {
        m_overlay.reset();
    }
}

bool DesktopApp::startMovie(const MovieRequest& request) {
    // The old movie or splash goes even if the new file cannot be opened; the game's own frames
    // then show.
    m_movie.reset();
    m_overlay.reset();
    if (std::unique_ptr<Movie> movie = Movie::open(request.file)) {
        m_overlay = std::make_unique<Overlay>(*m_window);
        m_movie = std::make_unique<MoviePlayer>(std::move(movie), request, m_gameArea, *m_overlay);
    }
    return m_movie != nullptr;
}

void DesktopApp::report(int code, const std::string& text, HostAction action) {
    ravok_host_result(code, text.c_str(), static_cast<int>(action));
}

} // namespace ravok
