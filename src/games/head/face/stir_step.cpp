#include "games/head/face/stir_step.h"

#include "platform/action/actions.h"
#include "platform/core/strings.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

constexpr int kHalfTurnsToFinish = 15;
constexpr int kHalfTurnsPerBlend = 7;
constexpr float kHalfTurnDegrees = 180.f;
constexpr float kBlendSeconds = 0.8f;
constexpr float kAdmireSeconds = 2.f;

constexpr float kFirstHintSeconds = 3.f;
constexpr float kLaterHintSeconds = 5.f;
constexpr float kHintPoseSeconds = 0.5f;
constexpr float kHintTurnSeconds = 1.f;
constexpr float kHintRestSeconds = 0.1f;
constexpr float kHintTurnDegrees = 270.f;
/// From the fingertip to the hand's origin.
constexpr Vec2 kHintHandOffset{40.f, -30.f};

constexpr const char* kHintTimer = "playTech";
constexpr const char* kStirSound = "P004:whip";

} // namespace

bool P004S1::init(P004* scene, int stepTag) {
    if (!HeadStepOf::init(scene, stepTag)) {
        return false;
    }
    m_paste = MFGet::child<KZSprite>("plaster", "bowllayer", m_layout);
    m_stickLayer = MFGet::child<KZLayer>("Layer", "bowllayer", m_layout);
    m_stick = MFGet::kz_sprite("stick", m_stickLayer);
    MFVisible::node("bgLayer_head", m_layout, false);
    return m_paste && m_stick && initTech();
}

void P004S1::stepEnter() {
    HeadStepOf::stepEnter();
    m_bowlCentre = m_stickLayer->getPositionWorld();
    m_stick->noClickMoveEffect();
    m_stick->setOnTouchAble(std::bind_front(&P004S1::onToolTouchAble, this));
    m_stick->setOnWillMoveTo(std::bind_front(&P004S1::onToolWillMoveTo, this));
    m_stick->setOnTouchEnded(std::bind_front(&P004S1::onToolTouchEnded, this));
    playTechAfter(kFirstHintSeconds);
}

// The demonstration

bool P004S1::initTech() {
    m_hintLayer = m_layout->getSubLayer("techLayer");
    m_hintTurnLayer = MFGet::kz_layer("layer", m_hintLayer);
    m_hintFinger = MFGet::kz_skeleton("finger", m_hintTurnLayer);
    if (!m_hintFinger) {
        return false;
    }
    m_hintTurnLayer->saveCurrentProperties();
    m_hintFinger->saveCurrentProperties();
    m_hintLayer->setVisible(false);
    return true;
}

void P004S1::playTechAfter(float seconds) {
    scheduleOnce(kHintTimer, seconds, [this] { playTech(); });
}

void P004S1::playTech() {
    const auto pressOnStick = [this] {
        m_hintTurnLayer->restoreSavedRotation();
        m_hintFinger->restoreSavedRotation();
        const Vec2 toStickCentre = m_stick->getContentSize().centre() - m_stick->getAnchorPointInPoints();
        m_hintFinger->setPosition(m_stick->getPositionInNode(m_hintTurnLayer) + toStickCentre + kHintHandOffset);
        m_hintFinger->playAnimation("aniTap_01", true);
        m_hintLayer->setVisible(true);
    };
    const auto hold = [this] { m_hintFinger->playAnimation("aniTap_03", true); };
    m_hintLayer->runAction(
        repeatForever(sequence(call(pressOnStick), delay(kHintPoseSeconds), call(hold), delay(kHintPoseSeconds),
                               call([this] { teching(); }), delay(kHintTurnSeconds + kHintRestSeconds))));
}

void P004S1::teching() {
    m_hintTurnLayer->runAction(rotateBy(kHintTurnSeconds, kHintTurnDegrees));
    m_hintFinger->runAction(rotateBy(kHintTurnSeconds, -kHintTurnDegrees));
}

void P004S1::stopTech() {
    unschedule(kHintTimer);
    m_hintLayer->stopAllActions();
    m_hintTurnLayer->stopAllActions();
    m_hintFinger->stopAllActions();
    m_hintFinger->stopAllAnimation();
    m_hintFinger->setToSetupPose();
    m_hintLayer->setVisible(false);
}

// The stick

bool P004S1::onToolTouchAble(Node* /*node*/, KZTouchEvent* event) {
    stopTech();
    m_lastPoint = m_stick->getPositionWorld();
    const float degrees = getAngle(event->touch.location);
    const float seconds = GameUtil::getInstance()->m_moveTime;
    m_stickLayer->runAction(rotateBy(seconds, degrees));
    m_paste->runAction(rotateBy(seconds, degrees));
    m_stick->runAction(rotateBy(seconds, -degrees));
    Common::sound.play("common:click");
    return true;
}

bool P004S1::onToolWillMoveTo(Node* /*node*/, KZTouchEvent* event) {
    if (m_halfTurns >= kHalfTurnsToFinish) {
        endHandle();
        return false;
    }
    const float degrees = getAngle(event->touch.location);
    changeRotate(degrees);
    m_angleSum += degrees;
    if (std::abs(m_angleSum) > kHalfTurnDegrees) {
        m_angleSum = 0.f;
        ++m_halfTurns;
        changeMaterial();
    }
    Common::sound.play(kStirSound);
    return false;
}

void P004S1::onToolTouchEnded(Node* /*node*/, KZTouchEvent* /*event*/) {
    Common::sound.stop(kStirSound);
    stopTurning();
    playTechAfter(kLaterHintSeconds);
}

float P004S1::getAngle(Vec2 world) {
    const Vec2 from = std::exchange(m_lastPoint, world) - m_bowlCentre;
    const Vec2 to = world - m_bowlCentre;
    return -toDegrees(std::atan2(from.cross(to), from.dot(to)));
}

void P004S1::changeRotate(float degrees) {
    stopTurning();
    m_stickLayer->setRotation(m_stickLayer->getRotation() + degrees);
    m_paste->setRotation(m_paste->getRotation() + degrees);
    m_stick->setRotation(m_stick->getRotation() - degrees);
}

void P004S1::stopTurning() {
    m_stickLayer->stopAllActions();
    m_paste->stopAllActions();
    m_stick->stopAllActions();
}

// The paste

void P004S1::changeMaterial() {
    if (m_halfTurns % kHalfTurnsPerBlend != 0) {
        return;
    }
    if (KZSprite* before = KZSprite::create(m_paste->getSpriteFileName())) {
        m_paste->addChild(before);
        before->setPosition(m_paste->getContentSize().centre());
        before->runAction(sequence(fadeOut(kBlendSeconds), removeSelf()));
    }
    const int stage = m_halfTurns / kHalfTurnsPerBlend + 1;
    m_paste->loadSpriteTexture(strFormat("game/P004_face/plaster/plaster%02d.png", stage), false);
}

void P004S1::endHandle() {
    stopTouches(m_stick);
    celebrate("particles/static.plist", "common:complete_step");
    exitAfter(kAdmireSeconds);
}

} // namespace ravok
