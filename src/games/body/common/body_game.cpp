#include "games/body/common/body_game.h"

#include "framework/nodes/mf_get.h"
#include "framework/nodes/mf_particle.h"
#include "framework/steps/animation_control.h"
#include "shell/common.h"
#include "shell/loading/loading.h"
#include "shell/sound/util_sound.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_action_timeline.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/layout/kz_layer_json_preload.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

/// Before the intro, and again before the first game.
constexpr float kPauseSeconds = 0.5f;
constexpr float kCelebrationScale = 2.5f;
constexpr int kLayoutZStep = 10;
constexpr Vec2 kBurstOffset{-50.f, 30.f};
constexpr const char* kEndEvent = "Aniend";

} // namespace

void BodyGame::preloadLayout(const std::string& file) {
    KZLayerJsonPreload::getInstance()->asyncPreload(file);
}

bool BodyGame::init() {
    if (!PBase::init()) {
        return false;
    }
    KZUtils::randomize();
    moveOutPopupMenu(true);
    initSceneJson(m_shape.layoutFile);
    Node* roleLayer = getSceneLayout() ? getSceneLayout()->getSubNode("roleLayer") : nullptr;
    if (!roleLayer) {
        return false;
    }
    initBaseComponent(getSceneLayout(), componentZ(*roleLayer));
    // The games come last because BodyStep::init copies the component layers and the pet from the
    // scene and fails without them. A missing pet keeps initGames from running at all.
    return initPet(*roleLayer) && initGames();
}

bool BodyGame::initPet(Node& roleLayer) {
    m_pet = createPet();
    if (!m_pet) {
        return false;
    }
    roleLayer.addChild(m_pet);
    m_pet->setCompleteListener([this](int track, int loops) { onSkeletonComplete(track, loops); });
    m_pet->update(0.f);
    // Called by hand to set the first idle animation going; from then on the listener keeps the
    // chain alive. The subclass's games are not added yet at this point.
    onSkeletonComplete(0, 0);

    if (auto* standIn = getSceneLayout()->findSubNode<KZSkeletonAnimation>("role")) {
        m_pet->setPosition(standIn->getPosition());
        // The horizontal scale serves for both axes, so the pet is scaled evenly.
        m_pet->setScale(standIn->getScaleX());
        m_pet->setRotation(standIn->getRotation());
        m_pet->setLocalZOrder(standIn->getLocalZOrder());
        standIn->removeFromParent();
    }
    return true;
}

// The course of the scene

void BodyGame::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    runActionDelay(kPauseSeconds, [this] { gameIntro(); });
}

void BodyGame::gameIntro() {
    // Without an intro the games are started directly, and the move sound is left out too.
    if (m_shape.introTimeline.empty()) {
        gameBeginInit();
        return;
    }
    playTimeline(m_shape.introTimeline, [this] { gameBeginInit(); });
    getSound().playSound(UtilSound::m_commonMove);
}

void BodyGame::startGame() {
    PBase::startGame();
    gameBegin();
}

void BodyGame::gameBegin() {
    runActionDelay(kPauseSeconds, [this] { nextStep(); });
}

void BodyGame::gameEnd() {
    getSound().playSound(UtilSound::m_commonCompleteEnd);
    addCelebrationParticle(GameUtil::getInstance()->m_particleCompleteEnd);
    // The effect gets this time on screen before the finish sequence begins.
    runActionDelay(m_shape.celebrationSeconds, [this] { completGame(getGameNumber()); });
}

void BodyGame::doGameFinish() {
    Loading::gotoScene(GameNumber::DressBody);
}

// For the games

int BodyGame::zAboveLayout() const {
    return MFGet::children_limit_zoder(getSceneLayout(), true) + kLayoutZStep;
}

void BodyGame::playTimeline(const std::string& name, std::function<void()> onEnd, Vec2 offset) {
    KZLayerJson* layout = getSceneLayout();
    KZActionTimeline* play = layout->playAnimationOnly(name);
    // A timeline that is missing or does not play would send no end event, so the caller is
    // answered at once and the scene does not get stuck.
    if (!play || !play->isPlaying()) {
        onEnd();
        return;
    }
    play->setPositionFrameOffset(offset);
    // The end is told by the event, not by the last frame: a range without "Aniend" plays but
    // leaves onEnd uncalled.
    play->setFrameEventCallback([onEnd = std::move(onEnd)](const std::string& event) {
        if (event == kEndEvent) {
            onEnd();
        } else if (hasSoundKey(event)) {
            Common::sound.play(event);
        }
    });
}

void BodyGame::addBodySucceedParticle(Vec2 offset) {
    // Updates the skeleton without advancing time, before the subclass is asked where the body is.
    m_pet->update(0.f);
    MFParticle::add_WPos(m_shape.burstParticle, getComponentLayer3(), 0, getBodyPosition() + kBurstOffset + offset);
    getSound().playSound(UtilSound::m_commonCompleteStep);
}

void BodyGame::addCelebrationParticle(const std::string& file) {
    if (Node* effect = MFParticle::add_WPos(file, getComponentLayer3(), 0, getVisibleRect().centre())) {
        effect->setScale(kCelebrationScale);
    }
}

// The pet's own life

bool BodyGame::petPlayAnimation(const std::string& name, bool skip, bool loop, int track) {
    if (!m_pet || skip) {
        return false;
    }
    m_pet->playAnimation(name, loop, track);
    return true;
}

void BodyGame::onSkeletonComplete(int track, int loops) {
    const std::string name = m_pet->getAnimationName(track);
    bool consumed = false;
    for (StepsNode* game : getSteps()) {
        if (auto* control = dynamic_cast<AnimationControl*>(game)) {
            // The |= does not short-circuit, so every game that is an AnimationControl hears of
            // the end even after another has claimed it. Only a result of 1 counts as a claim.
            consumed |= control->controlSkeletonComplete(getCurrentStepTag(), name, track, loops) == 1;
        }
    }
    if (!consumed) {
        // The idle animation goes to track 0, whichever track has just finished.
        petPlayAnimation(chooseIdleAnimation());
    }
}

} // namespace ravok
