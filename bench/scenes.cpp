// The measurements that need the whole game and its player.

#include "gl_meter.h"
#include "measurements.h"
#include "memory.h"
#include "process.h"
#include "samples.h"
#include "stopwatch.h"

#include "platform/audio/audio_engine.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/director.h"
#include "play/journeys.h"
#include "play/player.h"
#include "shell/common.h"
#include "shell/scene/p_base.h"

#include <GLES2/gl2.h>

namespace ravok::bench {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SceneFigures, name, frames, fillMs, medianFills, p99Fills, cpuP99Ms, cpuMaxMs,
                                   mostDrawCalls, peakMegabytes)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SwitchFigures, growthPercent, peakMegabytes)

namespace {

/// Fills are timed between the frames, so that both meet the machine in the same mood.
constexpr int kFramesPerFill = 6;
/// A sampled run draws the first frames of each period. The very first catches up with what the scene has come to show
/// meanwhile, and does not count.
constexpr int kSamplePeriodFrames = 60;
constexpr int kSampleFrames = 4;
/// The player would leave the title at once; a child looks first.
constexpr float kLookSeconds = 4.f;
/// Enough for the loading screen and the scene to take the memory that drawing them takes.
constexpr int kSwitchFramesPerDraw = 60;
constexpr float kStaySeconds = 0.5f;

/// On the test clock the game opens no sound device, and would then decode no sounds.
void openSilentSoundDevice() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioEngine::instance().openDevice();
}

/// Clears the screen and draws one blended picture over all of it, in the fastest way that the renderer has.
class Fill {
public:
    /// The second of two, which finds its picture in the processor's cache as far as that goes.
    double measureMs() const {
        draw();
        const Stopwatch stopwatch;
        draw();
        return stopwatch.elapsedMs();
    }

private:
    void draw() const {
        const Director& director = Director::instance();
        Renderer& renderer = Renderer::instance();
        renderer.beginFrame(director.getViewport(), director.getVisibleRect());
        renderer.drawQuad({m_picture}, Quad::fromRect(director.getVisibleRect(), {0.f, 0.f, 1.f, 1.f}, {}), {});
        renderer.endFrame();
        glFinish();
    }

    static Texture* createVeil() {
        const Size size = Director::instance().getFrameSize();
        return Texture::create(Image(static_cast<int>(size.width), static_cast<int>(size.height), {90, 60, 30, 128}));
    }

    RefPtr<Texture> m_picture = createVeil();
};

/// Draws the frames that the player steps, and times those in which one scene is on show.
class FrameMeter {
public:
    FrameMeter(GameNumber scene, bool isSampled) : m_scene(scene), m_isSampled(isSampled) {}

    void runFrame(float seconds) {
        const PBase* shown = look::scene();
        const bool isOnShow = shown && shown->getGameNumber() == m_scene;
        const int phase = isOnShow ? m_framesOnShow++ % kSamplePeriodFrames : kSampleFrames;
        const bool isDrawn = !m_isSampled || phase < kSampleFrames;

        takeGlUse();
        const Stopwatch frame;
        const Stopwatch mainThread(Stopwatch::Threads::Calling);
        Director::instance().step(seconds);
        if (!isDrawn) {
            // Nobody sees it, yet its work is done: a hitch there must show in a sampled run too.
            noteCpuMs(isOnShow, mainThread.elapsedMs() - takeGlUse().milliseconds);
            return;
        }
        Director::instance().draw();
        const double mainThreadMs = mainThread.elapsedMs();
        const GlUse gl = takeGlUse();
        glFinish();
        const double frameMs = frame.elapsedMs();
        // The first frame drawn after some that were not also does the drawing work that they left. It counts towards
        // the longest, though not towards the other figures.
        noteCpuMs(isOnShow, mainThreadMs - gl.milliseconds);

        if (isOnShow && (!m_isSampled || phase > 0)) {
            if (m_frameMs.size() % kFramesPerFill == 0) {
                m_fillMs.push_back(m_fill.measureMs());
            }
            m_frameMs.push_back(frameMs);
            m_cpuMs.push_back(mainThreadMs - gl.milliseconds);
            m_mostDrawCalls = std::max(m_mostDrawCalls, gl.drawCalls);
        }
    }

    SceneFigures figures() const {
        const double fillMs = median(m_fillMs);
        return {.name = Common::getGameName(m_scene),
                .frames = static_cast<int>(m_frameMs.size()),
                .fillMs = fillMs,
                .medianFills = median(m_frameMs) / fillMs,
                .p99Fills = percentile(m_frameMs, 99.0) / fillMs,
                .cpuP99Ms = percentile(m_cpuMs, 99.0),
                .cpuMaxMs = m_longestCpuMs,
                .mostDrawCalls = m_mostDrawCalls,
                .peakMegabytes = peakResidentMegabytes()};
    }

private:
    void noteCpuMs(bool isOnShow, double milliseconds) {
        if (isOnShow) {
            m_longestCpuMs = std::max(m_longestCpuMs, milliseconds);
        }
    }

    GameNumber m_scene;
    bool m_isSampled;
    Fill m_fill;
    int m_framesOnShow = 0;
    std::vector<double> m_frameMs;
    std::vector<double> m_cpuMs;
    std::vector<double> m_fillMs;
    int m_mostDrawCalls = 0;
    /// Of every frame on show, drawn or not.
    double m_longestCpuMs = 0.0;
};

} // namespace

SceneFigures measureScene(GameNumber scene, bool isSampled) {
    return measureInChild("playing scene " + std::to_string(static_cast<int>(scene)), [&] {
        openSilentSoundDevice();
        Player player;
        FrameMeter meter(scene, isSampled);
        player.game().setFrameRunner([&meter](float seconds) { meter.runFrame(seconds); });
        player.open(scene);
        player.wait(kLookSeconds);
        finishScene(player);
        return meter.figures();
    });
}

SwitchFigures measureSwitches(std::span<const GameNumber> scenes, int switches) {
    return measureInChild("switching scenes", [&] {
        openSilentSoundDevice();
        Player player;
        player.game().setFrameRunner([frame = 0](float seconds) mutable {
            Director::instance().step(seconds);
            if (++frame % kSwitchFramesPerDraw == 0) {
                Director::instance().draw();
                glFinish();
            }
        });
        double settledMegabytes = 0.0;
        for (int done = 0; done < switches;) {
            // Counted back from the end of the list, so that the two readings are taken in the same scene.
            const int left = kSettlingSwitches - 1 - done % kSettlingSwitches;
            player.open(scenes[scenes.size() - 1 - left % scenes.size()]);
            player.wait(kStaySeconds);
            Director::instance().draw();
            glFinish();
            if (++done == kSettlingSwitches) {
                settledMegabytes = residentMegabytes();
            }
        }
        return SwitchFigures{100.0 * (residentMegabytes() / settledMegabytes - 1.0), peakResidentMegabytes()};
    });
}

} // namespace ravok::bench
