#include "shell/loading/loading.h"

#include "platform/action/actions.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/input/event_dispatcher.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"
#include "shell/common.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/dialogs/rn_toolbar.h"
#include "shell/loading/p_loader.h"
#include "shell/loading/unused_resources.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/layout/kz_layer_json_preload.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

/// The pets still to come before any comes again, and the one that came last.
std::vector<int> s_petCandidates;
int s_lastPetTag = 0;
const ProcessState::Reset s_reset([] {
    s_petCandidates.clear();
    s_lastPetTag = 0;
});

constexpr float kFadeSeconds = 0.8f;
/// Lets the loading screen be drawn before the work begins.
constexpr float kWorkDelaySeconds = 0.1f;
/// Any shorter, and the loading screen would only flicker.
constexpr std::int64_t kShortestStayMs = 500;
constexpr int kGamesPerInterstitial = 3;
constexpr const char* kFinishCheckKey = "checkLoadingFinish";

} // namespace

bool Loading::gotoScene(GameNumber number, void* userData) {
    if (!PLoader::getLoader(number)) {
        logError("Loading", "no scene has the number %d", static_cast<int>(number));
        return false;
    }
    KZUtils::stopBackgroundMusic();
    // The click that led here may still be sounding.
    Common::sound.clearAllExcept({"common:button", "homepage:001"});
    gotoPhase(number, userData, Phase::LoadNextScene);
    return true;
}

void Loading::gotoPhase(GameNumber number, void* userData, Phase phase) {
    RNToolbar::setBackKeyEnabled(false);
    KZUtils::showScene(Scene::createWith(createWithInit<Loading>(number, userData, phase)), kFadeSeconds);
}

Node* Loading::createNextSceneNode(GameNumber number, void* userData) {
    const PLoader* loader = PLoader::getLoader(number);
    Node* layer = loader ? loader->getCreateSceneSelector()(userData) : nullptr;
    if (!layer) {
        logError("Loading",
                 number == GameNumber::Title ? "the title %s could not be built, and the game cannot go on without it"
                                             : "the scene %s could not be built",
                 Common::getGameName(number).c_str());
    }
    return layer;
}

Scene* Loading::createNextScene(GameNumber number, void* userData) {
    Node* layer = createNextSceneNode(number, userData);
    return layer ? Scene::createWith(layer) : nullptr;
}

int Loading::getRandomPetTag() {
    const bool isRefilled = s_petCandidates.empty();
    if (isRefilled) {
        for (int tag = GameUtil::getInstance()->m_petTagMin; tag <= GameUtil::getInstance()->m_petTagMax; ++tag) {
            s_petCandidates.push_back(tag);
        }
        std::erase(s_petCandidates, s_lastPetTag);
    }
    s_lastPetTag = s_petCandidates[KZUtils::randomInt(static_cast<int>(s_petCandidates.size()))];
    if (!isRefilled) {
        std::erase(s_petCandidates, s_lastPetTag);
    }
    return s_lastPetTag;
}

bool Loading::init(GameNumber number, void* userData, Phase /*phase*/) {
    if (!KZLayer::init()) {
        return false;
    }
    m_gameNumber = number;
    m_sceneUserData = userData;

    takeTouchesEverywhere(*this, true);

    prepareLook();
    countTowardsInterstitial();
    return true;
}

void Loading::countTowardsInterstitial() const {
    int& count = GameUtil::getInstance()->m_interstitialCount;
    if (count < kGamesPerInterstitial) {
        if (m_gameNumber <= GameNumber::CleanRoom || m_gameNumber == GameNumber::Album) {
            ++count;
        }
    } else if (m_gameNumber == GameNumber::MainSalon) {
        Common::showChartBoost(KZChartboostLocation::BetweenGames, false, false);
        count = 0;
    }
}

void Loading::onEnterTransitionDidFinish() {
    KZLayer::onEnterTransitionDidFinish();
    doLoading();
}

void Loading::doLoading() {
    // The old scene's timers ran on while it faded, and nothing else would end a loop that they began.
    Common::sound.stopLoops();
    Common::showAds(true);
    m_startTimeMs = KZUtils::millisecond();
    runActionDelay(kWorkDelaySeconds, [this] {
        // They may also have asked for another switch, which takes this one's place.
        if (Director::instance().isChangingScene()) {
            return;
        }
        m_isWorkDue = true;
        if (m_isLookBuilt) {
            beginWork();
        }
    });
}

void Loading::beginWork() {
    releaseResources();
    loadNextSceneResources();
    loadNextSceneSound();
}

void Loading::releaseResources() {
    KZUtils::releaseLastScreenShot();
    releaseUnusedResources();
}

void Loading::loadNextSceneResources() {
    const PLoader* loader = PLoader::getLoader(m_gameNumber);
    if (loader && loader->getAsyncLoadSceneSelector()) {
        // The listeners go with this layer.
        EventDispatcher& events = EventDispatcher::instance();
        // The look's own files, which carry this layer, were asked for before.
        events.addCustomListener(
            KZLayerJsonPreload::kStartEvent,
            [this](const CustomEvent& event) { m_openPreloads += event.userData != this ? 1 : 0; }, this);
        events.addCustomListener(
            KZLayerJsonPreload::kCompleteEvent,
            [this](const CustomEvent& event) {
                if (event.userData != this && --m_openPreloads == 0) {
                    createAndShowNextScene();
                }
            },
            this);
        loader->getAsyncLoadSceneSelector()();
    }
    if (m_openPreloads <= 0) {
        createAndShowNextScene();
    }
}

void Loading::loadNextSceneSound() {
    Common::loadCommonEffect();
}

void Loading::createAndShowNextScene() {
    // A scene may preload more files while it is being built; their completion must not build it again.
    if (std::exchange(m_hasCreatedNextScene, true)) {
        return;
    }
    m_nextSceneLayer = createNextSceneNode(m_gameNumber, m_sceneUserData);
    if (!m_nextSceneLayer) {
        // Rather than leave the child on the loading screen, step back towards the title, or end when it is the title.
        if (m_gameNumber == GameNumber::Title) {
            endRunWithoutTitle();
        } else {
            gotoScene(m_gameNumber == GameNumber::MainSalon ? GameNumber::Title : GameNumber::MainSalon);
        }
        return;
    }

    const std::int64_t remainingMs = m_startTimeMs + kShortestStayMs - KZUtils::millisecond();
    if (!m_ready) {
        schedule(kFinishCheckKey, 0.f, [this](float) { checkLoadingFinish(); });
    } else if (remainingMs > 0) {
        runActionDelay(static_cast<float>(remainingMs) / 1000.f, [this] { showNextScene(); });
    } else {
        showNextScene();
    }
}

void Loading::endRunWithoutTitle() {
    s_failure = "the title screen could not be built";
    KZUtils::stopBackgroundMusic();
    Director::instance().end();
}

void Loading::checkLoadingFinish() {
    if (!std::exchange(m_ready, false)) {
        return;
    }
    m_layout->stopAllActions();
    m_layout->stopAllAnimation();
    removePet();
    unschedule(kFinishCheckKey);
    showNextScene();
}

void Loading::showNextScene() {
    if (m_loadingSkeleton) {
        m_loadingSkeleton->stopAllAnimation();
    }
    Common::sound.stop("common:loading2");
    KZUtils::hideAds();
    RNToolbar::setBackKeyEnabled(true);
    KZUtils::showScene(Scene::createWith(m_nextSceneLayer), kFadeSeconds);
    m_nextSceneLayer.reset();
}

} // namespace ravok
