/*
 * Builds the next scene behind the splash and shows it once the shortest stay is over. Building
 * counts towards that stay, which is measured from `init`.
 */
#include "shell/startup/splash.h"

#include "platform/scene/scene.h"
#include "shell/startup/cg_movie.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr std::int64_t kShortestStayMs = 3000;

} // namespace

Scene* Splash::createScene() {
    return Scene::createWith(createWithInit<Splash>());
}

bool Splash::init() {
    m_startTimeMs = KZUtils::millisecond();
    return Layer::init();
}

void Splash::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // A delay of zero lets this callback return before the next scene is built.
    scheduleOnce("createNextScene", 0.f, [this] { onCreateNextScene(); });
}

void Splash::onCreateNextScene() {
    m_nextScene = CGMovie::createScene();
    // If 1200 ms have passed since `init`, 1800 are left and the timer gets 1.8 seconds. After
    // 3500 ms the result is -500, and the scene changes at once.
    const std::int64_t remainingMs = m_startTimeMs + kShortestStayMs - KZUtils::millisecond();
    if (remainingMs > 0) {
        scheduleOnce("gotoNextScene", static_cast<float>(remainingMs) / 1000.f, [this] { onGotoNextScene(); });
    } else {
        onGotoNextScene();
    }
}

void Splash::onGotoNextScene() {
    KZUtils::showScene(m_nextScene);
    KZUtils::callaction_void(HostAction::SplashFinished);
    m_nextScene.reset();
}

} // namespace ravok
