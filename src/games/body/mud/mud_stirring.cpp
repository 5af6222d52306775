// The stick goes round the bowl like a crank, and the mud turns with it.

#include "games/body/mud/mud_scene.h"
#include "games/common/fireworks.h"
#include "platform/action/actions.h"
#include "platform/core/strings.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

constexpr float kHalfTurnDegrees = 180.f;
constexpr int kHalfTurnsPerPicture = 10;
// Twenty half turns are ten full circles. A new picture comes at the 10th and at the 20th.
constexpr int kHalfTurnsNeeded = 20;

constexpr int kStirTipTag = 9387;
constexpr Vec2 kHintPointOnStick{133.f, 293.f};
constexpr float kHintHoldSeconds = 0.2f;
constexpr float kHintCircleSeconds = 3.f;
constexpr float kHintPauseSeconds = 1.3f;

} // namespace

void P011::startStirring() {
    m_task = Task::Stirring;
    // The position is read as a vector from the parent's origin, which must therefore be the
    // middle of the bowl. A stick at (3, 4) gives direction (0.6, 0.8) and radius 5.
    m_stickDirection = m_stick->getPosition().normalized();
    m_stickRadius = m_stick->getPosition().length();
    m_stick->setVisible(true);
    m_stick->noClickMoveEffect();
    m_stick->setOnTouchAble(std::bind_front(&P011::onBowlStickTouchAble, this));
    m_stick->setOnWillMoveTo(std::bind_front(&P011::onBowlStickWillMoveTo, this));
    hintLater(kStirTipTag, kFirstHintSeconds, [this] { showStirTip(); });
}

bool P011::onBowlStickTouchAble(Node* /*stick*/, KZTouchEvent* /*event*/) {
    Common::sound.play("common:click");
    return true;
}

// Puts the stick on its circle at the angle of the touch, however far from the middle that is. It
// returns false on both paths, as the position is set here.
bool P011::onBowlStickWillMoveTo(Node* stick, KZTouchEvent* event) {
    hideStirTip();
    Common::sound.play("P004:whip");
    const Vec2 direction = event->point.normalized();
    // A touch on the exact middle has no direction, so the stick, the mud and the count stay as
    // they are.
    if (direction == Vec2{}) {
        return false;
    }
    // The signed angle from the old direction to the new, clockwise positive and at most 180
    // either way. From straight up to straight right, cross is 1 and dot is 0, which gives 90.
    const float degrees = toDegrees(std::atan2(direction.cross(m_stickDirection), direction.dot(m_stickDirection)));
    m_mud->setRotation(m_mud->getRotation() + degrees);
    stick->setPosition(direction * m_stickRadius);
    m_stickDirection = direction;
    countStirring(degrees, event->touch);
    return false;
}

// The sum is signed, so going 100 degrees forth and back adds up to nothing, while a half turn in
// either direction counts.
void P011::countStirring(float degrees, const Touch& touch) {
    m_stirredDegrees += degrees;
    if (std::abs(m_stirredDegrees) < kHalfTurnDegrees) {
        return;
    }
    // What exceeds the half turn is dropped: 170 and then 30 more count once, and the last 20 are
    // lost.
    m_stirredDegrees = 0.f;
    if (++m_halfTurns % kHalfTurnsPerPicture != 0) {
        return;
    }
    const bool isDone = m_halfTurns == kHalfTurnsNeeded;
    // 10 half turns give picture 2, and 20 give picture 3, the last.
    blendMud(m_halfTurns / kHalfTurnsPerPicture + 1, isDone);
    if (isDone) {
        m_task = Task::None;
        m_stick->cancelThisTouch(touch);
        m_stick->setEnabled(false, true);
    }
}

void P011::blendMud(int picture, bool isLast) {
    Node* old = std::exchange(m_mud, KZSprite::create(strFormat("game/P011_mud/mud/beauty_mud%02d.png", picture)));
    m_mud->setPosition(old->getPosition());
    m_mud->setRotation(old->getRotation());
    old->getParent()->addChild(m_mud, old->getLocalZOrder());
    // The old picture fades out above the new one, so the bowl never looks empty. `m_mud` is
    // already the new picture, so further stirring turns that one.
    old->setLocalZOrder(old->getLocalZOrder() + 1);
    old->runAction(sequence(fadeOut(kFadeSeconds), isLast ? call([this] { completeBowl(); }) : nullptr, removeSelf()));
}

void P011::showStirTip() {
    // `completeBowl` clears the finger, so a hint that comes due afterwards ends here.
    if (!m_stirFinger) {
        return;
    }
    m_stirTipShowing = true;
    Node* orbit = m_stirFinger->getParent();
    // The rotations are reset before the position is worked out, because the conversion depends on
    // the orbit's angle, and an interrupted hint leaves it part of the way round.
    orbit->setRotation(0.f);
    m_stirFinger->setRotation(0.f);
    m_stirFinger->setPosition(orbit->convertToNodeSpace(m_stick->convertToWorldSpace(kHintPointOnStick)) +
                              GameUtil::getInstance()->m_fingerOffset);
    m_stirFinger->setToSetupPose();
    // Fade in, tap, circle, fade out and start again: from the end of the tap to the next round
    // takes 0.2 + 3 + 0.5 + 1.3 = 5 s.
    m_stirFinger->setEndListener([this, orbit](int) {
        // The finger turns as it circles the bowl on its orbit.
        Action* circle =
            spawn(rotateBy(kHintCircleSeconds, 360.f), targeted(orbit, rotateBy(kHintCircleSeconds, 360.f)));
        m_stirFinger->runAction(sequence(delay(kHintHoldSeconds), circle, fadeOut(kFadeSeconds),
                                         delay(kHintPauseSeconds), call([this] { showStirTip(); })));
    });
    m_techLayer->runAction(fadeIn(kFadeSeconds));
    m_stirFinger->runAction(sequence(fadeIn(kFadeSeconds), call([this] { m_stirFinger->playAnimation("aniTap_01"); })));
}

void P011::hideStirTip() {
    // The flag is taken and reset at once, so of the many moves in a drag only the first fades the
    // hint. Stopping the finger's actions also stops the orbit, whose turn is part of them.
    if (std::exchange(m_stirTipShowing, false)) {
        m_stirFinger->stopAllAnimation();
        for (Node* hint : {static_cast<Node*>(m_stirFinger), m_techLayer}) {
            hint->stopAllActions();
            hint->runAction(fadeOut(kQuickFadeSeconds));
        }
    }
    hintLater(kStirTipTag, kNextHintSeconds, [this] { showStirTip(); });
}

void P011::completeBowl() {
    // The finger goes with the layer removed below, so its pointer has to be cleared too.
    m_stirFinger = nullptr;
    std::exchange(m_techLayer, nullptr)->removeFromParent();
    Common::sound.play("common:complete_step");
    playFireworks(*this, "particles/complete_step.plist", [this] { changeToPaws(); });
}

} // namespace ravok
