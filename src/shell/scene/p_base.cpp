/*
 * Carries a scene through the stages that games share. `init` builds the UI layers and the common
 * layout, the end of the fade starts ads, music and the freeing of unused resources, and
 * `completGame` leads through one or two timed waits to the finish dialog or straight to
 * `doGameFinish`. The waits before the music and the dialog run on child nodes, so a scene that
 * stops its own actions does not cancel them.
 */
#include "shell/scene/p_base.h"

#include "framework/nodes/mf_node.h"
#include "framework/nodes/mf_particle.h"
#include "framework/pet/finish_dialog.h"
#include "platform/action/actions.h"
#include "platform/core/log.h"
#include "platform/scene/director.h"
#include "salon/state/game_data.h"
#include "shell/analytics/umeng_message.h"
#include "shell/common.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/dialogs/rn_toolbar.h"
#include "shell/loading/loading.h"
#include "shell/loading/unused_resources.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/sprites/kz_sprite.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr float kMusicDelaySeconds = 0.3f;
/// By then the loading screen is gone, and with it the last user of its pictures.
constexpr float kPurgeDelaySeconds = 0.1f;
/// The child sees the finished pet for a moment before anything covers it.
constexpr float kAdmireSeconds = 1.2f;
constexpr float kDefaultDialogDelaySeconds = 0.5f;

constexpr int kNullSpriteTag = 111111;
constexpr std::uint8_t kFinishMaskOpacity = 150;

// Numbers that are not listed, such as the dress-ups, share the last track.
const char* musicKeyOf(GameNumber number) {
    using enum GameNumber;
    switch (number) {
    case HairStyle:
    case Bath:
    case Fleas:
        return "BGM:BGM1";
    case Eyes:
    case Face:
    case Manicure:
        return "BGM:BGM2";
    case Massage:
    case Mud:
    case Heal:
    case Fish:
        return "BGM:BGM3";
    case WashHead:
    case Teeth:
    case DressingTable:
    case CleanRoom:
        return "BGM:BGM4";
    default:
        return "BGM:BGM5";
    }
}

UmengMessage& analytics() {
    return *Singleton<UmengMessage>::getInstance();
}

} // namespace

// This work cannot move to the constructor: `getGameNumber` is pure virtual, and the menu,
// snapshot and banner hooks are virtual too, so they need the finished scene object. The screen
// measures and both UI layers are set before those hooks run.
bool PBase::init() {
    if (!KZLayer::init()) {
        return false;
    }
    const Director& director = Director::instance();
    m_winSize = director.getWinSize();
    m_visibleRect = director.getVisibleRect();
    m_edgeOffset = director.getEdgeOffset();
    m_topUILayer = addUILayer();
    m_bottomUILayer = addUILayer();

    if (getGameNumber() == GameNumber::Title) {
        addChild(RNToolbar::createBackKey([] { KZUtils::callaction_void(HostAction::QuitPrompt); }));
    } else {
        initPopupMenu();
        initSnapshot();
        initAdsBanner();
    }
    initCommonJson("game/json/p000_common.json");
    // The understudies are not added to the scene here; the member's references keep them alive as
    // long as the scene.
    if (isCareGame(getGameNumber())) {
        m_finishUnderstudies = FinishDialog::createUnderstudies();
    }
    return true;
}

void PBase::onEnterTransitionDidFinish() {
    KZLayer::onEnterTransitionDidFinish();
    showGameAds();

    // On a node of its own, since scenes stop their own actions freely.
    Node* musicStarter = Node::create();
    addChild(musicStarter);
    // The node removes itself after the call, so no idle timer stays among the scene's children.
    musicStarter->runAction(sequence(delay(kMusicDelaySeconds), call([this] { playGameBgMusic(); }), removeSelf()));
    runActionDelay(kPurgeDelaySeconds, releaseUnusedResources);
}

void PBase::onExit() {
    KZLayer::onExit();
    // Ads last only for the scene's stay: `showGameAds` is called once the fade in is over, and
    // this hides them on the way out.
    KZUtils::hideAds();
}

std::string PBase::getGameName() const {
    return Common::getGameName(getGameNumber());
}

// Layouts and layers

KZLayer* PBase::addUILayer() {
    KZLayer* layer = KZLayer::create();
    layer->saveCurrentPosition();
    addChild(layer, kUILayerZ);
    return layer;
}

bool PBase::initWithLayout(const std::string& file) {
    // The qualified name matters: a scene calls this from its own `init`, and a virtual call would
    // lead back there without end.
    if (!PBase::init()) {
        return false;
    }
    moveOutPopupMenu(true);
    initSceneJson(file);
    // `initSceneJson` returns nothing, so the pointer tells whether the layout could be built.
    return m_sceneLayout != nullptr;
}

void PBase::initSceneJson(const std::string& file) {
    // The assignment inside the condition leaves the pointer null on failure, so a later call may
    // try again; after a success the first test stops it.
    if (!m_sceneLayout && (m_sceneLayout = createCentredLayout(file))) {
        addChild(m_sceneLayout, kSceneLayoutZ);
    }
}

void PBase::initCommonJson(const std::string& file) {
    if (!m_commonLayout && (m_commonLayout = createCentredLayout(file))) {
        addChild(m_commonLayout, kCommonLayoutZ);
        // At z-order 50 this layout lies above the scene's at 0, so it starts hidden and disabled
        // to keep it from covering the scene or taking its touches.
        m_commonLayout->setVisible(false);
        m_commonLayout->setEnabled(false, true);
    }
}

// The course of a game

void PBase::playGameBgMusic() {
    // A child who leaves at once must not take this scene's music along to the loading screen.
    if (!Director::instance().isChangingScene()) {
        Common::sound.playBackgroundMusic(musicKeyOf(getGameNumber()));
    }
}

void PBase::gameIntroFinish() {
    logDebug("KZUtils", "=======================================================");
    logDebug("KZUtils", "====================startGame==========================");
    logDebug("KZUtils", "=======================================================");
    startGame();
}

void PBase::startGame() {
    // The enter event is sent from here rather than from `init`, so leaving during the intro does
    // not count as entering the game.
    umengGameEnter();
}

// Both buttons go before the first wait, so that the child cannot leave by them while the timers
// run. The finish event is also sent at once and does not depend on the dialog being closed.
void PBase::completGame(GameNumber number, int value, float delaySeconds) {
    KZUtils::pauseBackgroundMusic();
    disableBack();
    disableNext(true, false);
    umengGameFinish();

    KZSprite* timer = createNullSprite();
    addChild(timer);
    // The arguments are captured by copy because this call has returned long before the timer
    // fires.
    timer->runActionDelay(kAdmireSeconds, [=, this] { showFinishPopup(number, value, delaySeconds); });
}

void PBase::showFinishPopup(GameNumber number, int value, float delaySeconds) {
    // Compares by the order of the enum: a care game numbered after Fish would get no dialog.
    if (number > GameNumber::Fish) {
        doGameFinish();
        return;
    }
    // With value 0 and delay 0 the dialog comes 1.2 + 0.5 = 1.7 s after `completGame`. With the
    // default value of 1 the delay stays 0, and the dialog opens as soon as the 1.2 s are over.
    if (delaySeconds == 0.f && value == 0) {
        delaySeconds = kDefaultDialogDelaySeconds;
    }
    if (delaySeconds <= 0.f) {
        showFinishDialog();
        return;
    }
    KZSprite* timer = createNullSprite();
    addChild(timer);
    timer->runActionDelay(delaySeconds, [this] { showFinishDialog(); });
}

void PBase::showFinishDialog() {
    FinishDialog* dialog = FinishDialog::create(m_finishEyes.eyeSlotTag, m_finishEyes.eyeShadowSlotTag,
                                                m_finishEyes.leftEyeball, m_finishEyes.rightEyeball);
    if (!dialog) {
        // The back button is gone by now, so this is the child's only way on.
        doGameFinish();
        return;
    }
    addChild(dialog, kFinishDialogZ);
    // One call for each axis puts the dialog at half of its parent's size, so it must already have
    // been added.
    MFNode::in_parent_percentage(dialog, 0.5f, true);
    MFNode::in_parent_percentage(dialog, 0.5f, false);
    dialog->show(RNModalDialogAnimationTypeEx::FromBelow);
    dialog->setMaskOpacity(kFinishMaskOpacity);
    dialog->setFinishSelector([this] { doGameFinish(); });
    Common::sound.play("common:popup");
    Common::sound.play("common:004");
}

KZSprite* PBase::createNullSprite() {
    KZSprite* sprite = KZSprite::create();
    sprite->setVisible(false);
    sprite->setEnabled(false, true);
    sprite->noClickMoveEffect();
    // All these sprites carry the same tag, so a search by tag cannot tell one timer from another.
    sprite->setTag(kNullSpriteTag);
    return sprite;
}

void PBase::addEndParticleSystem(Vec2 position) {
    // The position is given in the scene's own coordinates and converted to world space here. One
    // above the scene layout keeps the particles in front of it, yet below the common layout and
    // the UI layers.
    MFParticle::add_WPos("particles/end.plist", this, kSceneLayoutZ + 1, convertToWorldSpace(position));
}

void PBase::gotoMainScene() {
    Loading::gotoScene(GameNumber::MainSalon);
}

// Analytics

void PBase::umengGameEnter() {
    // The events identify a game by its `GameData` tag, not by the raw game number.
    analytics().gameIn(GameData::gameNumberToTag(getGameNumber()));
}

void PBase::umengGameBackExit() {
    analytics().gameBack(GameData::gameNumberToTag(getGameNumber()));
}

// The house and dress-up finish events come here too unless a scene overrides them.
void PBase::umengGameFinish() {
    analytics().gameFinish(GameData::gameNumberToTag(getGameNumber()));
}

void PBase::allGameFinish() {
    analytics().addFreeFinishGameRef(1);
}

} // namespace ravok
