/*
 * Drives the desktop host from the outside and checks what lands on the screen. Most tests queue
 * steps with when() or whenStarted(), then call run(), which starts the application and lets a job
 * in its own frame loop take the steps in order: each waits for a condition, usually a pixel
 * colour, then acts, usually through xdotool. Steps queued after run() would come too late, since
 * it returns when the application has ended. Program instead starts the built binary through a
 * shell and judges its exit code and output, and the last test is plain arithmetic on window
 * sizes.
 */
#include "desktop/desktop_app.h"
#include "desktop/picture.h"
#include "desktop/question_box.h"
#include "desktop/window.h"
#include "host/host_test.h"
#include "host/virtual_display.h"
#include "platform/action/scheduler.h"
#include "platform/core/clock.h"
#include "platform/core/strings.h"
#include "platform/files/key_value_store.h"
#include "platform/input/event_dispatcher.h"
#include "platform/scene/color_layer.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"
#include "support/test_paths.h"
#include "toolkit/utils/kz_utils.h"

#include <deque>
#include <thread>

namespace ravok {
namespace {

using namespace ::testing;

constexpr Color3 kRed{255, 0, 0};
constexpr Color3 kGreen{0, 255, 0};
constexpr Color3 kBlue{0, 0, 255};

/// The desktop host in a real window that fills a virtual display, with a script that runs between its frames.
class RealWindow : public HostTest {
protected:
    /// Once the earlier steps are done: waits for the condition, then acts.
    void when(const std::string& name, std::function<bool()> condition, std::function<void()> action = {}) {
        // Only queues the step. The name serves the failure message in run(), which tells what the
        // script was still waiting for.
        m_steps.push_back({name, std::move(condition), std::move(action)});
    }
    // Returns a condition to be asked again every frame, so it holds copies of its arguments. The
    // three channel differences are added up before they are compared with 30: slight rounding
    // passes, while red against green makes 255 + 255 = 510.
    std::function<bool()> shows(int x, int y, Color3 color) {
        return [=, this] {
            const Color3 seen = display.pixel(x, y);
            return std::abs(seen.r - color.r) + std::abs(seen.g - color.g) + std::abs(seen.b - color.b) < 30;
        };
    }

    /// Starts from a red scene, which turns green when it is touched.
    void whenStarted(std::function<void()> action) {
        // Nothing may be shown before the host has started, so the scene is made inside a step and
        // not right away.
        when("the start", KZUtils::isStarted, [this] {
            ColorLayer* layer = ColorLayer::create(Color4::from(kRed));
            TouchListener* listener = TouchListener::create();
            listener->onBegan = [](const Touch&) { return true; };
            listener->onEnded = [this, layer](const Touch& touch) {
                layer->setColor(kGreen);
                touched = touch.location;
            };
            EventDispatcher::instance().addListener(listener, layer);
            KZUtils::showScene(Scene::createWith(layer));
        });
        // The offset is that of the middle pixel in the picture's first row, which is expected at
        // x = 400, the middle of the 800 pixel window. shows() copies the three bytes, so the
        // picture may go when this method returns.
        const Picture splash = Picture::load(builtAssetsDir() + "splash.png").value();
        const std::uint8_t* top = &splash.pixels[splash.width / 2 * Picture::kBytesPerPixel];
        // The splash is dismissed only after it was seen; the red scene can be waited for after
        // that.
        when("the splash", shows(400, 0, {top[0], top[1], top[2]}),
             [] { KZUtils::callaction_void(HostAction::SplashFinished); });
        when("the scene", shows(400, 300, kRed), std::move(action));
    }

    void run(bool verbose = false) {
        constexpr std::int64_t kPatienceMs = 60'000;
        // An interval of 0 runs the job every frame, and each run takes at most one step. The
        // deadline is computed once, here, so the 60 seconds cover the start of the application
        // and all steps together.
        Scheduler::instance().schedule(this, "script", 0.f, [this, deadline = Clock::nowMs() + kPatienceMs](float) {
            if (m_steps.empty() || Clock::nowMs() > deadline) {
                // Leaves the frame loop both when the script is done and when patience runs out.
                // The check for leftover steps at the end of run() tells the two apart.
                Director::instance().end();
            } else if (const Step step = m_steps.front(); step.condition()) {
                // The step was copied out of the queue, so it can be removed before its action
                // runs. A step without an action only waits.
                m_steps.pop_front();
                step.action ? step.action() : void();
            }
        });
        const Options options{.size = WindowSize{VirtualDisplay::kWidth, VirtualDisplay::kHeight},
                              .verbose = verbose,
                              .dataFolder = pathOf("data"),
                              .assetsFolder = builtAssetsDir()};
        EXPECT_EQ(DesktopApp(options).run(), EXIT_SUCCESS);
        // The message is built only when the check fails, so front() is never asked of an empty
        // queue.
        EXPECT_TRUE(m_steps.empty()) << "never saw " << m_steps.front().name;
    }

    // Made before the test body runs and destroyed after it, so DISPLAY names this server for the
    // whole life of the application.
    VirtualDisplay display{pathOf("")};
    Vec2 touched;

private:
    struct Step {
        std::string name;
        std::function<bool()> condition;
        std::function<void()> action;
    };

    // The front is the step being waited for; the ones behind it are not looked at yet.
    std::deque<Step> m_steps;
};

TEST_F(RealWindow, ShowsASceneReactsToAClickAndKeepsItsShape) {
    whenStarted([this] { display.xdotool("mousemove 100 150 click 1"); });
    when("the click", shows(400, 300, kGreen),
         [this] { display.xdotool("search --name 'Ravok Game' windowsize 800 300"); });
    // The window began as 800 by 600, which is 4:3. At a height of 300 that shape needs a width of
    // 300 * 4 / 3 = 400, so the other half of the 800 is given up.
    when("the window trimmed to 4:3", [] { return Director::instance().getViewport() == Rect(0, 0, 400, 300); });
    run();
    // 600 pixels show 768 units, 1.28 a pixel. The click is 100 * 1.28 = 128 from the left edge
    // and 768 - 150 * 1.28 = 576 from the bottom. The window shows 1024 of the scene's 1363 units,
    // so its left edge lies at (1363 - 1024) / 2 = 169.5.
    EXPECT_LT(touched.distance({169.5f + 128.f, 576.f}), 1.f);
    EXPECT_TRUE(std::filesystem::exists(pathOf("data") / KeyValueStore::kFileName));
}

TEST_F(RealWindow, PlaysAMovieUntilItsSkipButtonIsClicked) {
    const std::string movie = makeMovie(100);
    int answers = 0;
    whenStarted([&] {
        KZUtils::playVideo(movie, [&](int, const std::string&) { ++answers; }, builtAssetsDir() + "button/next.png",
                           {900, 20, 100, 100}, {});
    });
    when("the movie", shows(400, 300, kBlue));
    // Blue must have been seen in the step before, or the red scene would already pass for "not
    // blue". The pixel is the button's centre, counted from the window's bottom left corner: 742 *
    // 1.28 = 950 and (600 - 545) * 1.28 = 70, the middle of a 100 unit square at (900, 20).
    when(
        "the button", [this] { return !shows(742, 545, kBlue)(); },
        [this] { display.xdotool("mousemove 742 545 click 1"); });
    when("the answer", [&] { return answers > 0; });
    // A click that had gone through to the layer would have turned it green.
    when("the untouched scene", shows(400, 300, kRed));
    run();
    EXPECT_EQ(answers, 1);
}

TEST_F(RealWindow, AsksInABoxThatKeepsItsClicksFromTheGame) {
    // A second box with the same texts, made only to learn where the buttons are. Its areas are
    // fractions of the picture, hence the factors 800 and 600 further down.
    const QuestionBox likeIt({"Ravok Game", "有人吗？", {"Yes", "No"}}, Image(800, 600));
    const Vec2 yes = likeIt.buttonArea(0).centre();
    std::string answers;
    std::jthread user;
    const auto askAndThen = [&](const std::string& input) {
        // The game's frames, and so this script, stand still while the box is open.
        const auto isOpen = [this] { return !shows(10, 10, kRed)(); };
        KZUtils::showMessageYesNo("有人吗？", 0, [&](int, const std::string& text) { answers += text; });
        // The closure copies the input, because the caller's string may be a temporary that is
        // gone before the box appears. Assigning to the jthread stops and joins the one before it,
        // and its destructor does the same, so the stop token keeps a box that never opens from
        // hanging the test.
        user = std::jthread([=, this](std::stop_token stop) {
            while (!isOpen() && !stop.stop_requested()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            display.xdotool(input);
        });
    };
    whenStarted([&] {
        // The first click falls beside the box and must neither answer it nor reach the game; the
        // second one hits Yes.
        askAndThen(strFormat("mousemove 10 10 click 1 mousemove %.0f %.0f click 1", yes.x * 800, yes.y * 600));
    });
    when("the first answer", [&] { return answers == "Y"; });
    // The second question waits until the corner is red again. Otherwise the first box, still on
    // the screen, would pass for the new one and Escape would be sent too early.
    when("the untouched scene", shows(10, 10, kRed), [&] { askAndThen("key Escape"); });
    when("the second answer", [&] { return answers == "YN"; });
    run();
    // The layer records where a touch ends, so a zero vector means that no click got through.
    EXPECT_EQ(touched, Vec2());
}

class WithoutASoundCard : public RealWindow, public ::testing::WithParamInterface<bool> {};

// The parameter is the verbose switch: the same lines are required, and the library's own are
// refused, with and without it.
TEST_P(WithoutASoundCard, StartsAndSaysSoInOneLineEvenWithAnUnreadableStore) {
    writeFile("data/" + std::string(KeyValueStore::kFileName), "{\"damaged");
    // All of this has to be set before run() creates the application. setenv copies its strings,
    // so the temporary path may go at once.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", writeFile("no-card.conf", "").c_str(), 1);
    internal::CaptureStderr();
    whenStarted({});
    run(GetParam());
    const std::string output = internal::GetCapturedStderr();
    EXPECT_THAT(output, HasSubstr(KeyValueStore::kFileName));
    EXPECT_THAT(output, HasSubstr("audio: no sound device: the game plays silently\n"));
    // Nor a word of the sound library's own.
    EXPECT_THAT(output, Not(ContainsRegex("ALSA lib|snd_")));
}

INSTANTIATE_TEST_SUITE_P(Log, WithoutASoundCard, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Verbose" : "Quiet"; });

class Program : public HostTest {
protected:
    /// The exit code and everything that was printed.
    std::pair<int, std::string> run(const std::string& environment, const std::string& arguments) {
        // The environment text goes to env as it stands, so it can hold both "-u NAME" and
        // "NAME=value". The arguments are left unquoted for the shell to split. Standard error
        // joins standard output in the log, which every call overwrites.
        const std::string log = pathOf("log");
        const std::string command = "env -u WAYLAND_DISPLAY " + environment + " '" + binaryDir() +
                                    "ravok' --data-dir '" + pathOf("data").string() + "' " + arguments + " >'" + log +
                                    "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream output(log);
        return {WEXITSTATUS(status), {std::istreambuf_iterator<char>(output), {}}};
    }
};

TEST_F(Program, SaysInOneLineWhyItCannotStart) {
    // Gives the cases a working display, so that a wrong argument is the only thing to complain
    // about, except in the case that takes DISPLAY away.
    const VirtualDisplay display(pathOf(""));
    const std::array<std::string, 3> cases[] = {
        {"", "--bogus", "--help"},
        {"", "--size 800", "1024x768"},
        {"", "--size 800x-6", "1024x768"},
        {"", "--assets /nowhere", "--assets"},
        {"-u DISPLAY -u SDL_VIDEODRIVER", "", "display"},
        {"SDL_VIDEODRIVER=dummy", "", "OpenGL ES 2"},
    };
    for (const auto& [environment, arguments, advice] : cases) {
        const auto [exitCode, output] = run(environment, arguments);
        EXPECT_NE(exitCode, 0) << advice;
        // The pattern must match the whole output: one line that begins with "ravok: " and holds
        // the advice, with nothing before or after it.
        EXPECT_THAT(output, MatchesRegex("ravok: [^\n]*" + advice + "[^\n]*\n"));
    }
    EXPECT_THAT(run("", "--version"), Pair(0, StartsWith("Ravok Game 1.")));
    EXPECT_THAT(run("", "--help"), Pair(0, HasSubstr("--fullscreen")));
}

// Shapes from 4:3 to 20:9 are kept, the limit itself included: 1600 / 720 is exactly 20 / 9.
// Beyond them the side that is too long is cut: 1080 * 3 / 4 = 810 for a tall window, 1080 * 20 /
// 9 = 2400 for a wide one.
TEST(WindowShape, IsHeldToWhatTheScenesAreMadeFor) {
    EXPECT_EQ(playableSize({1920, 1080}), (WindowSize{1920, 1080}));
    EXPECT_EQ(playableSize({1600, 720}), (WindowSize{1600, 720}));
    EXPECT_EQ(playableSize({1080, 1920}), (WindowSize{1080, 810}));
    EXPECT_EQ(playableSize({3840, 1080}), (WindowSize{2400, 1080}));
}

} // namespace
} // namespace ravok
