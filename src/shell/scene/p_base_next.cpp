/*
 * Looks after the button that leads to the next step: creating it, showing and hiding it, its
 * touches, and the big tick that flies to it when a step is done. The tick's landing calls
 * enableNext(), which starts the looping prompt and opens the button to touches.
 * m_nextActionRunning is the lock these paths share: while it is set, enableNext() and
 * showNextButtonWithAction() return at once, so a path that sets it must see that it is cleared.
 * disableNext() breaks in whatever is running.
 */
#include "framework/nodes/mf_node.h"
#include "framework/nodes/mf_particle.h"
#include "platform/action/actions.h"
#include "shell/common.h"
#include "shell/scene/p_base.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

/// Leaves the right edge to the item bars.
constexpr float kRightMargin = 200.f;
constexpr float kTopMargin = 2.f;
/// Below this the button does not count as showing.
constexpr int kVisibleOpacity = 200;

constexpr float kAppearDelaySeconds = 0.2f;
constexpr float kAppearSeconds = 0.01f;
constexpr float kVanishSeconds = 0.1f;
constexpr float kPressSeconds = 0.1f;
constexpr float kPressedScale = 1.2f;

constexpr float kTickStaySeconds = 1.f;
constexpr float kTickFlightSeconds = 0.5f;
/// At this scale the big tick is as large as the button.
constexpr float kTickLandedScale = 0.3f;

} // namespace

// Leaves an existing button as it is, and ignores both arguments then. A new one starts
// transparent and disabled, so it can serve as the tick's target before it is seen.
void PBase::addNext(bool enable, Vec2 offset) {
    KZSkeletonAnimation* button =
        m_nextButton ? nullptr : KZSkeletonAnimation::createWithFile("game/skeleton/correct/correct");
    if (!button) {
        return;
    }
    m_topUILayer->addChild(button, kButtonZ);
    button->setOpacity(0);
    // Poses the skeleton without moving time on, so that the bounding box read next has its proper
    // size.
    button->update(0.f);
    const Size size = button->getBoundingBox().size;
    // In a visible area of 960 by 640, a button of 100 by 80 with no offset goes to x 660 and y
    // 598.
    button->setPosition(
        Vec2(m_visibleRect.maxX() - size.width - kRightMargin, m_visibleRect.maxY() - size.height / 2.f - kTopMargin) +
        offset);
    adoptNextButton(button);
    button->setEnabled(false, true);
    if (enable) {
        enableNext(true);
    }
}

void PBase::adoptNextButton(KZSkeletonAnimation* button) {
    m_nextButton = button;
    button->noClickMoveEffect();
    button->setOnTouchAble(std::bind_front(&PBase::onNextTouchAble, this));
    button->setOnWillMoveTo(std::bind_front(&PBase::onNextWillMoveTo, this));
    button->setOnTouchEnded(std::bind_front(&PBase::onNextTouchEnd, this));
    button->setTouchSwallowsTouches(true);
    // Stores the scale that restNextButton() returns to, so it must run before a touch can enlarge
    // the button.
    button->saveCurrentProperties();
}

void PBase::enableNext(bool fadeIn) {
    if (m_nextActionRunning) {
        return;
    }
    if (!m_nextButton) {
        // Comes back here through addNext() once there is a button, and then fades in whatever was
        // asked. If none can be made, addNext() returns first, so the two cannot call each other
        // endlessly.
        addNext(true);
        return;
    }
    m_nextActionRunning = true;
    m_nextButton->stopAllActions();
    // Asked before visibility and opacity are set below. A button already in view keeps its pose,
    // so it does not jump.
    restNextButton(!nextIsVisible());
    m_nextButton->setVisible(true);
    m_nextButton->setOpacity(fadeIn ? 0 : 255);
    // The parameter hides the action of the same name, hence the qualified call.
    if (fadeIn) {
        m_nextButton->runAction(
            sequence(delay(kAppearDelaySeconds), ravok::fadeIn(kAppearSeconds), call([this] { startNextPrompt(); })));
    } else {
        startNextPrompt();
    }
}

void PBase::startNextPrompt() {
    m_nextButton->setEnabled(true, true);
    m_nextButton->playAnimation("aniPrompt", true);
    m_nextActionRunning = false;
}

// Undoes what a broken-off touch can leave behind: the enlarged scale and the time scale of 0.
void PBase::restNextButton(bool toSetupPose) {
    m_nextButton->restoreSavedScale();
    m_nextButton->setTimeScale(1.f);
    if (toSetupPose) {
        m_nextButton->setToSetupPose();
    }
}

void PBase::disableNext(bool fade, bool keepVisible) {
    // Ends a tick in flight first, as its landing would enable the button again.
    resetOkSprite();
    m_nextActionRunning = false;
    if (!m_nextButton) {
        return;
    }
    m_nextButton->setEnabled(false, true);
    m_nextButton->stopAllActions();
    if (!keepVisible) {
        m_nextButton->stopAllAnimation();
    }
    if (fade && !keepVisible) {
        // Until the fade is over, a call to enableNext() is dropped, not kept for later.
        m_nextActionRunning = true;
        m_nextButton->runAction(sequence(fadeOut(kVanishSeconds), call([this] {
                                             restNextButton(true);
                                             m_nextActionRunning = false;
                                         })));
    } else {
        // With keepVisible the button stays in view and its prompt plays on, but it takes no
        // clicks; a fade asked for as well is ignored.
        m_nextButton->setVisible(keepVisible);
        restNextButton(!keepVisible);
    }
}

bool PBase::nextIsVisible() const {
    // Both are needed: a fade-out leaves the visible flag set with no opacity, while a plain hide
    // clears the flag and leaves the opacity.
    return m_nextButton && m_nextButton->getOpacity() >= kVisibleOpacity && m_nextButton->isVisible();
}

// Touches

bool PBase::onNextTouchAble(Node* /*node*/, KZTouchEvent* /*event*/) {
    if (!m_nextButton) {
        return false;
    }
    m_nextButton->stopAllActions();
    // This may have stopped a fade-in, whose end would have cleared the flag.
    m_nextActionRunning = m_okSprite && m_okSprite->getNumberOfRunningActions() > 0;
    m_nextButton->setOpacity(255);
    // Freezes the prompt while the finger is down; onNextTouchEnd() lets it run on.
    m_nextButton->setTimeScale(0.f);
    m_nextButton->runAction(scaleTo(kPressSeconds, kPressedScale));
    return true;
}

bool PBase::onNextWillMoveTo(Node* /*node*/, KZTouchEvent* /*event*/) {
    return false;
}

void PBase::onNextTouchEnd(Node* /*node*/, KZTouchEvent* event) {
    if (!m_nextButton) {
        return;
    }
    // The look is restored for touches that are no click too, or the button would stay large and
    // frozen.
    m_nextButton->runAction(scaleTo(kPressSeconds, 1.f));
    m_nextButton->setTimeScale(1.f);
    // A finger that was already down when the button was taken away must not skip the step that came after.
    if (event->isClick() && m_nextButton->isEnabled()) {
        if (onNextButtonClickPlayEffect()) {
            Common::sound.play("common:button");
        }
        nextCallback();
    }
}

// The flying tick

void PBase::showNextButtonWithAction() {
    if (m_nextActionRunning) {
        return;
    }
    if (!m_okSprite && (m_okSprite = KZSprite::create("game/common/ok.png"))) {
        addChild(m_okSprite, kCelebrationZ);
        m_okSprite->setPosition(convertToNodeSpace(m_visibleRect.centre()));
        m_okSprite->saveCurrentProperties();
    }
    // Puts the tick in the centre, at full size and hidden, so each flight starts alike.
    resetOkSprite();
    addNext(false);
    // Without a tick or a target there is no flight, and the button is simply shown, if it can be
    // made.
    if (!m_okSprite || !m_nextButton) {
        enableNext(false);
        return;
    }
    m_nextActionRunning = true;
    const Vec2 target = MFNode::self_pos_to_other(m_nextButton, m_okSprite, 0.5f, 0.5f, false);
    // The tick stands for 1 s, then takes 0.5 s to fly and shrink together, so the lock is held
    // for about 1.5 s.
    m_okSprite->runAction(
        sequence(show(), delay(kTickStaySeconds),
                 spawn(easeCubicOut(moveTo(kTickFlightSeconds, target)), scaleTo(kTickFlightSeconds, kTickLandedScale)),
                 hide(), call([this] { spriteMoveToNextButtonFinish(); })));
}

void PBase::spriteMoveToNextButtonFinish() {
    addNext(false);
    if (m_nextButton) {
        MFParticle::add_WPos("particles/appear.plist", this, kCelebrationZ, m_nextButton->getPositionWorld());
    }
    Common::sound.play("common:complete_step");
    resetOkSprite();
    // Must precede enableNext(), which does nothing while the flag is set.
    m_nextActionRunning = false;
    enableNext(false);
}

void PBase::resetOkSprite() {
    if (m_okSprite) {
        m_okSprite->stopAllActions();
        m_okSprite->restoreSavedPosition();
        m_okSprite->restoreSavedRotation();
        m_okSprite->restoreSavedScale();
        m_okSprite->setOpacity(255);
        m_okSprite->setVisible(false);
    }
}

} // namespace ravok
