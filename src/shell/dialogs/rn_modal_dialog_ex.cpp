/*
 * Adds further show and close motions to the modal dialog, with sounds, buttons that pop in by
 * turns and a callback when a close has ended. Both overridden hooks cast the type number to the
 * wider enum, stop what the content node is running and start the motion for that type; Bounce and
 * Zoom go back to the base class. Scales set here are multiples of the content's saved scale, so
 * the motions suit a content of any rest size. A show reports its end through the base class, a
 * close through m_onCloseDone.
 */
#include "shell/dialogs/rn_modal_dialog_ex.h"

#include "platform/action/actions.h"
#include "platform/scene/director.h"
#include "shell/common.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

using Type = RNModalDialogAnimationTypeEx;

constexpr float kDefaultButtonIntervalSeconds = 0.2f;
constexpr float kFirstButtonSeconds = 0.2f;

constexpr float kSwellFactor = 1.1f;
constexpr float kSwellStepSeconds = 0.15f;
constexpr float kGrowStepSeconds = 0.25f;

constexpr float kLandFactor = 1.5f;
constexpr float kLandSeconds = 0.2f;

constexpr float kSlideSeconds = 0.3f;
constexpr float kReboundSeconds = 0.2f;
constexpr float kReboundPoints = 50.f;
constexpr float kOffScreenMarginPoints = 10.f;

constexpr Vec2 kFoldedFactor{0.3f, 0.05f};
constexpr Vec2 kStripFactor{0.9f, 0.2f};
constexpr float kWidenSeconds = 0.23f;
constexpr float kOpenUpSeconds = 0.17f;

/// A little beyond the rest scale, and then on to `endScale`.
Action* swell(float stepSeconds, float restScale, float endScale) {
    // The peak is relative but the end is absolute: a rest scale of 0.8 swells to 0.88 and then
    // goes to endScale, which is 0.8 again for a swell in place and 0 for the close of Grow.
    return sequence(scaleTo(stepSeconds, kSwellFactor * restScale), scaleTo(stepSeconds, endScale));
}

Action* stretchTo(float seconds, Vec2 scale) {
    return scaleTo(seconds, scale.x, scale.y);
}

} // namespace

RNModalDialogEx* RNModalDialogEx::create(KZBase* content, bool removeAfterClose) {
    auto* dialog = createWithInit<RNModalDialogEx>(content, removeAfterClose);
    if (dialog) {
        // The field starts at 0, which would make all the buttons pop in together.
        dialog->setAddButtonInterval(kDefaultButtonIntervalSeconds);
    }
    return dialog;
}

void RNModalDialogEx::doShowAnimation(int type) {
    Common::sound.play("common:popup");
    // A motion left running would go on changing the scale or position against the new one.
    getContentNode()->stopAllActions();
    startShowing(static_cast<Type>(type));
    playButtonShowAni();
}

void RNModalDialogEx::startShowing(Type type) {
    Node* node = getContentNode();
    const float rest = content().getSavedScale();
    // The mask is already on its way in: the new duration is for its way out.
    const auto fadeInOver = [this](float seconds) {
        setMaskDuration(seconds);
        fadeContentIn(seconds);
    };
    switch (type) {
    case Type::Bounce:
    case Type::Zoom:
        // The first two values equal those of the base class's enum, so the number can be handed
        // on.
        RNModalDialog::doShowAnimation(static_cast<int>(type));
        break;
    case Type::Swell:
        fadeInOver(2.f * kSwellStepSeconds);
        runShowMotion(swell(kSwellStepSeconds, rest, rest));
        break;
    case Type::Grow:
        // Its close fades the content out, and nothing here would fade it back in.
        content().restoreSavedOpacity();
        node->setScale(0.f);
        runShowMotion(swell(kGrowStepSeconds, rest, rest));
        break;
    case Type::Land:
        node->setScale(kLandFactor * rest);
        fadeInOver(kLandSeconds);
        runShowMotion(scaleTo(kLandSeconds, rest));
        break;
    case Type::FromAbove:
    case Type::FromBelow:
        // The slide only moves the content, and a close with Grow leaves its scale at 0.
        node->setScale(rest);
        slideIn(type == Type::FromAbove);
        break;
    case Type::Unfold:
        node->setScale(kFoldedFactor.x * rest, kFoldedFactor.y * rest);
        fadeInOver(kWidenSeconds + kOpenUpSeconds);
        runShowMotion(sequence(easeSineIn(stretchTo(kWidenSeconds, kStripFactor * rest)),
                               easeSineOut(scaleTo(kOpenUpSeconds, rest))));
        break;
    case Type::Instant:
        node->setVisible(true);
        onDialogShown();
        break;
    }
}

float RNModalDialogEx::offScreenY(bool above) const {
    // For a content anchored at its middle: with a window 640 high and a content 400 high, y is
    // 850 above and -210 below.
    const float clearance = getContentNode()->getContentSize().height / 2.f + kOffScreenMarginPoints;
    return above ? Director::instance().getWinSize().height + clearance : -clearance;
}

void RNModalDialogEx::slideIn(bool fromAbove) {
    // Read before the content is moved off screen, as the motion has to end here. From above, with
    // a home y of 320, the content drops to 270 and rises back by 50; from below it overshoots to
    // 370.
    const Vec2 home = getContentNode()->getPosition();
    const Vec2 rebound{0.f, fromAbove ? kReboundPoints : -kReboundPoints};
    getContentNode()->setPositionY(offScreenY(fromAbove));
    runShowMotion(
        sequence(easeSineOut(moveTo(kSlideSeconds, home - rebound)), easeSineOut(moveBy(kReboundSeconds, rebound))));
}

Action* RNModalDialogEx::slideOut(bool upwards) const {
    const Vec2 windUp{0.f, upwards ? -kReboundPoints : kReboundPoints};
    const Vec2 away{getContentNode()->getPositionX(), offScreenY(upwards)};
    // The name is qualified because the class's own show functions hide the free one. The content
    // first moves 50 points against its way out, and then leaves without a hide step.
    return sequence(ravok::show(), easeSineOut(moveBy(kReboundSeconds, windUp)),
                    easeSineOut(moveTo(kSlideSeconds, away)));
}

void RNModalDialogEx::doCloseAnimation(int type) {
    Common::sound.play("common:close");
    Node* node = getContentNode();
    node->stopAllActions();
    if (static_cast<Type>(type) == Type::Instant) {
        node->setVisible(false);
        onDialogClosedDone();
    } else if (Action* motion = startClosing(static_cast<Type>(type))) {
        // The action belongs to the content node, which may outlive the dialog, hence the weak
        // pointer. The callback may remove the dialog, so nothing follows it.
        node->runAction(sequence(motion, call([dialog = WeakPtr(this)] {
                                     if (dialog) {
                                         dialog->onDialogClosedDone();
                                     }
                                 })));
    }
}

Action* RNModalDialogEx::startClosing(Type type) {
    // Relies on Swell to Unfold being consecutive, 3 to 8. Instant never gets here, as the caller
    // deals with it.
    if (type < Type::Swell || type > Type::Unfold) {
        return beginCloseMotion(static_cast<int>(type));
    }
    const float rest = content().getSavedScale();
    // The close may have cut off a show halfway, at some other scale.
    getContentNode()->setScale(rest);
    switch (type) {
    case Type::Swell:
        content().runActionFadeOut(2.f * kSwellStepSeconds);
        return sequence(swell(kSwellStepSeconds, rest, rest), hide());
    case Type::Grow:
        content().runActionFadeOut(2.f * kGrowStepSeconds);
        return sequence(swell(kSwellStepSeconds, rest, 0.f), hide());
    case Type::Land:
        content().runActionFadeOut(kLandSeconds);
        return sequence(scaleTo(kLandSeconds, kLandFactor * rest), hide());
    case Type::Unfold:
        content().runActionFadeOut(kOpenUpSeconds + kWidenSeconds);
        // The show in reverse: down to the strip in 0.17 seconds, then folded up in 0.23.
        return sequence(ravok::show(), easeSineIn(stretchTo(kOpenUpSeconds, kStripFactor * rest)),
                        easeSineOut(stretchTo(kWidenSeconds, kFoldedFactor * rest)));
    default:
        return slideOut(type == Type::FromAbove);
    }
}

void RNModalDialogEx::playButtonShowAni() {
    const auto* layout = dynamic_cast<KZLayerJson*>(getContentNode());
    if (!layout) {
        return;
    }
    float waitSeconds = kFirstButtonSeconds;
    for (const std::string& name : m_animatedButtons) {
        if (KZSprite* button = layout->getSubSprite(name)) {
            const float rest = button->getSavedScale();
            button->setScale(0.f);
            button->runAction(sequence(delay(waitSeconds), swell(kSwellStepSeconds, rest, rest)));
        }
        // A name without a sprite still uses up its turn: with the default interval and the second
        // of three missing, the others start at 0.2 and 0.6 seconds.
        waitSeconds += m_buttonIntervalSeconds;
    }
}

} // namespace ravok
