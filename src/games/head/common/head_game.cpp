/*
 * Runs a head game's scene from loading to handover. `init` builds the layout, the component
 * layers, the pet and then the steps; the end of the enter transition starts the intro timeline,
 * which leads to gameIntroFinish. The pet's idle round feeds itself, as each finished animation
 * picks the next, and a timer now and then breaks in with a happy one. gameEnd passes the pet to
 * GameUtil, and doGameFinish cuts its link to this scene before the next one is loaded.
 */
#include "games/head/common/head_game.h"

#include <algorithm>

#include "framework/hints/swipe_hints.h"
#include "framework/nodes/mf_get.h"
#include "framework/pet/pet.h"
#include "framework/steps/game_step_base.h"
#include "games/common/play_timeline.h"
#include "games/common/stand_in.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "shell/common.h"
#include "shell/loading/loading.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/layout/kz_layer_json_preload.h"

namespace ravok {
namespace {

constexpr int kDefaultComponentZ = 100;
constexpr float kSmileIntervalSeconds = 8.f;
constexpr const char* kSmileTimer = "updateAnimation";
constexpr const char* kHappyAnimation = "aniSmile";

bool animatesPetItself(const StepsNode* step) {
    const auto* gameStep = dynamic_cast<const GameStep*>(step);
    return gameStep && gameStep->getOnly();
}

} // namespace

void HeadGame::preloadLayout(const std::string& file) {
    KZLayerJsonPreload::getInstance()->asyncPreload(file);
}

bool HeadGame::init() {
    if (!initWithLayout(m_shape.layoutFile)) {
        return false;
    }
    initBaseComponent(getSceneLayout(), componentZ());
    if (!initSkeleton()) {
        return false;
    }
    // The steps come last: a HeadStep takes the pet from getPet when it is initialised, and before
    // initSkeleton that is null.
    initSteps();
    return true;
}

int HeadGame::componentZ() const {
    const Node* node = m_shape.zNode.empty() ? nullptr : getSceneLayout()->findSubNode(m_shape.zNode);
    // With the node at z 5 and the default offset of 2, the components lie at 7; with no node
    // named or found, they lie at 100.
    return node ? node->getLocalZOrder() + m_shape.zOffset : kDefaultComponentZ;
}

bool HeadGame::initSkeleton() {
    const KZLayerJson* layout = getSceneLayout();
    Node* standIn =
        m_shape.roleLayer.empty() ? layout->getSubSkeleton("role") : MFGet::child("role", m_shape.roleLayer, layout);
    const int petTag = GameUtil::getInstance()->getGamePetTag();
    m_pet = Pet::createByTag(petTag);
    if (!replaceStandIn(standIn, m_pet)) {
        return false;
    }
    // The tag is padded to two digits: 3 gives the skin "pet03".
    m_pet->setSkin(strFormat("pet%02d", petTag));

    createFinger();
    if (m_shape.fidgetsFromStart) {
        beginAnimation();
    }
    return true;
}

KidTech* HeadGame::addSwipeHint(const std::string& layerName) {
    KZLayer* layer = getSceneLayout()->getSubLayer(layerName);
    KidTech* hint =
        KidTech::createKidTech(layer, MFGet::kz_sprite("arrow", layer), MFGet::kz_skeleton("finger", layer));
    if (hint) {
        getSceneLayout()->addChild(hint);
    }
    return hint;
}

// The pet's own life

void HeadGame::beginAnimation() {
    // Clears the flag that animatesPetItself looks for, so that a step which had it set no longer
    // holds back the smiles.
    for (StepsNode* step : getSteps()) {
        if (auto* gameStep = dynamic_cast<GameStep*>(step)) {
            gameStep->setOnly(false);
        }
    }
    playIdleAnimation();
    // The pet can outlive this scene.
    m_pet->setCompleteListener([scene = WeakPtr<HeadGame>(this)](int /*track*/, int /*loops*/) {
        if (scene) {
            scene->playIdleAnimation();
        }
    });
    schedule(kSmileTimer, kSmileIntervalSeconds, [this](float) { updateAnimation(); });
}

void HeadGame::playIdleAnimation() {
    m_pet->playAnimation(Random::pick(GameUtil::getInstance()->m_idleAnimations));
}

void HeadGame::updateAnimation() {
    const std::vector<std::string>& idle = GameUtil::getInstance()->m_idleAnimations;
    // The smile may cut short an idle animation but no other, and it stays away while a step has
    // its `only` flag set. When it completes, the complete listener goes back to an idle one.
    if (std::ranges::any_of(getSteps(), animatesPetItself) ||
        std::ranges::find(idle, m_pet->getPlayingAnimationName()) == idle.end()) {
        return;
    }
    m_pet->playAnimation(kHappyAnimation);
    Common::sound.play(strFormat("P000:pet%02d_happy", m_pet->getPetTag()));
}

// The course of the game

void HeadGame::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    gameIntro();
}

void HeadGame::gameIntro() {
    playTimeline(getSceneLayout(), m_shape.introTimeline, [this] { gameIntroFinish(); });
    Common::sound.play(m_shape.introSound);
}

void HeadGame::startGame() {
    PBase::startGame();
    gameBeginInit();
}

void HeadGame::gameEnd() {
    // The timer stops before the pet is handed over, so that no smile starts on it afterwards.
    unschedule(kSmileTimer);
    GameUtil::getInstance()->transmitPet(m_pet);
    completGame(getGameNumber());
}

void HeadGame::doGameFinish() {
    m_pet->stopAllAnimation();
    // An empty listener replaces the one from beginAnimation, so finished animations no longer
    // call back into this scene.
    m_pet->setCompleteListener({});
    Loading::gotoScene(GameNumber::DressHead);
}

} // namespace ravok
