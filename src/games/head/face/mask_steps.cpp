#include "games/head/face/mask_steps.h"

#include "framework/hints/swipe_hints.h"
#include "framework/pet/pet.h"
#include "games/common/play_timeline.h"
#include "platform/action/actions.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr float kDabScale = 0.8f;
constexpr float kDabSwellSeconds = 0.5f;
constexpr int kDabTurnDegrees = 50;

constexpr std::int64_t kDishDabIntervalMs = 20;
constexpr float kDishDabStartScale = 0.3f;
constexpr std::int64_t kFingerDabIntervalMs = 100;
constexpr float kFingerDabStartScale = 0.2f;
constexpr int kScatterPoints = 30;

constexpr float kHintDelaySeconds = 10.f;
constexpr const char* kDabSound = "P004:facial_mask";

} // namespace

bool MaskStep::init(P004* scene, int stepTag) {
    if (!HeadStepOf::init(scene, stepTag)) {
        return false;
    }
    m_face = m_layout->getSubLayer("face");
    return m_face != nullptr;
}

bool MaskStep::IsValidArea(const KZTouchEvent& event) const {
    const Vec2 finger = event.touch.location;
    return petPolygonContains("waterbox15", finger) && !petPolygonContains("eyeFrame01", finger) &&
           !petPolygonContains("eyeFrame02", finger);
}

bool MaskStep::isDabDue(std::int64_t intervalMs) {
    const std::int64_t now = KZUtils::millisecond();
    if (now - m_lastDabMs <= intervalMs) {
        return false;
    }
    m_lastDabMs = now;
    return true;
}

void MaskStep::addPlaster(Vec2 position, float startScale) {
    KZSprite* dab = KZSprite::create("game/P004_face/plasterPic.png");
    if (!dab) {
        return;
    }
    m_face->addChild(dab);
    dab->setPosition(position);
    dab->setScale(startScale);
    m_scene->addPaste(dab);

    const int turn = KZUtils::randomInt(kDabTurnDegrees);
    const float degrees = static_cast<float>(KZUtils::randomInt(2) == 0 ? -turn : turn);
    const auto onMaskComplete = [this] {
        m_scene->getFaceHint()->delayStop();
        Common::sound.play("common:complete_step");
        endHandle();
    };
    dab->runAction(sequence(spawn(scaleTo(kDabSwellSeconds, kDabScale), rotateBy(kDabSwellSeconds, degrees)),
                            m_scene->hasRoomForPaste() ? nullptr : call(onMaskComplete)));
}

void MaskStep::hintLater() {
    m_scene->getFaceHint()->delayShow(kHintDelaySeconds, false);
}

// From the dish

bool P004S2::init(P004* scene, int stepTag) {
    if (!MaskStep::init(scene, stepTag)) {
        return false;
    }
    m_dish = DraggedTool(MFGet::child<KZLayer>("plaster_00", "plasterLayer", m_layout), {});
    m_dishPaste = m_dish ? m_dish.part<KZSprite>("plaster") : nullptr;
    if (!m_dishPaste) {
        return false;
    }
    m_dishPaste->setVisible(false);
    m_pet->bindNodeToBone(m_face, "core");
    return true;
}

void P004S2::stepEnter() {
    MaskStep::stepEnter();
    switchBackground();
}

void P004S2::switchBackground() {
    fadeFromBlack([this] { beginAction(); });
    MFVisible::node("bgLayer_head", m_layout, true);
    // It is covered from now on, and would only cost a screenful of drawing.
    MFVisible::node("bowllayer", m_layout, false);
}

void P004S2::beginAction() {
    playTimeline(m_layout, "roleIn", [this] { playTimeline(m_layout, "dishIn", [this] { initPlaster(); }); });
    m_scene->beginAnimation();
    Common::sound.play("common:move");
}

void P004S2::initPlaster() {
    m_dish.arm({.touchAble = std::bind_front(&P004S2::onPlasterTouchAble, this),
                .willMoveTo = std::bind_front(&P004S2::onPlasterWillMoveTo, this),
                .touchEnded = std::bind_front(&P004S2::onPlasterTouchEnded, this)});
}

bool P004S2::onPlasterTouchAble(Node* node, KZTouchEvent* /*event*/) {
    node->stopAllActions();
    m_lastDabMs = KZUtils::millisecond();
    Common::sound.play("common:click");
    m_dishPaste->setVisible(true);
    return m_scene->hasRoomForPaste();
}

bool P004S2::onPlasterWillMoveTo(Node* /*node*/, KZTouchEvent* event) {
    if (!m_scene->hasRoomForPaste() || !IsValidArea(*event)) {
        return true;
    }
    m_pet->closeEye();
    setOnly(true);
    dishHandle();
    Common::sound.play(kDabSound);
    if (m_scene->getPastes().empty()) {
        m_scene->getFaceHint()->show(true);
    }
    if (isDabDue(kDishDabIntervalMs)) {
        addPlaster(m_face->convertToNodeSpace(event->touch.location), kDishDabStartScale);
    }
    return true;
}

void P004S2::onPlasterTouchEnded(Node* node, KZTouchEvent* /*event*/) {
    if (!m_scene->hasRoomForPaste()) {
        return;
    }
    hintLater();
    if (node->isVisible()) {
        // The paste never reached the face.
        m_dish.putBack();
        m_dish.base()->runActionDelay(GameUtil::getInstance()->m_restoreTime,
                                      [this] { m_dishPaste->setVisible(false); });
    } else {
        m_dish.base()->restoreSavedPosition();
        endHandle();
    }
}

void P004S2::dishHandle() {
    if (m_dish.node()->isVisible()) {
        m_dish.node()->setVisible(false);
        playTimeline(m_layout, "dishOut");
    }
}

void P004S2::endHandle() {
    m_dish.disable();
    stepExit(true);
}

// With the finger

void P004S2_2::stepEnter() {
    MaskStep::stepEnter();
    if (m_scene->hasRoomForPaste()) {
        initFace();
    } else {
        stepExit(true);
    }
}

void P004S2_2::initFace() {
    // Left to itself, a layer is only as large as what is on it.
    m_face->setCustomizeTouchRect(m_face->getSelfRectInNode(), true);
    m_face->noClickMoveEffect();
    m_face->setOnWillMoveTo(std::bind_front(&P004S2_2::onFaceWillMoveTo, this));
    m_face->setOnTouchEnded(std::bind_front(&P004S2_2::onFaceTouchEnded, this));
}

bool P004S2_2::onFaceWillMoveTo(Node* /*node*/, KZTouchEvent* event) {
    event->setIsClick(false);
    generateHandle(*event, false);
    return false;
}

void P004S2_2::onFaceTouchEnded(Node* /*node*/, KZTouchEvent* event) {
    if (event->isClick()) {
        generateHandle(*event, true);
    }
    // After the dab, which puts the hint off.
    if (m_scene->hasRoomForPaste()) {
        hintLater();
    }
}

void P004S2_2::generateHandle(const KZTouchEvent& event, bool scattered) {
    if (!m_scene->hasRoomForPaste() || !IsValidArea(event)) {
        return;
    }
    m_scene->getFaceHint()->delayStop();
    if (isDabDue(kFingerDabIntervalMs)) {
        addPlaster(getAddPos(event, scattered), kFingerDabStartScale);
        Common::sound.play(kDabSound);
    }
}

Vec2 P004S2_2::getAddPos(const KZTouchEvent& event, bool scattered) const {
    const Vec2 finger = m_face->convertToNodeSpace(event.touch.location);
    if (!scattered) {
        return finger;
    }
    const Vec2 reach{static_cast<float>(KZUtils::randomInt(kScatterPoints)), 0.f};
    return finger + reach.rotated(toRadians(static_cast<float>(KZUtils::randomInt(360))));
}

void P004S2_2::endHandle() {
    stopTouches(m_face);
    stepExit(true);
}

} // namespace ravok
