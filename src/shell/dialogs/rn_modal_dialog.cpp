/*
 * Wraps a piece of content in a layer that dims the window, takes the touches around it and
 * animates it in and out. `init` leaves the dialog hidden and the content disabled; `show` enables
 * the content and starts the animation, and `close` disables it again, calls the close callback
 * and starts the timers that hide and perhaps remove the dialog. The content's enabled state thus
 * also records whether the dialog can be closed. The back key, and a click outside if switched on,
 * both go through `invokeOrClose`, which prefers the content's own button.
 */
#include "shell/dialogs/rn_modal_dialog.h"

#include "platform/action/actions.h"
#include "platform/scene/color_layer.h"
#include "platform/scene/director.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/dialogs/rn_toolbar.h"

namespace ravok {
namespace {

constexpr int kBackKeyZOrder = -1;
constexpr int kMaskZOrder = 1;
// Above the mask, so that the content is not dimmed with what lies behind.
constexpr int kContentZOrder = 100;

// Both outlast the longest close animation.
constexpr float kHideAfterSeconds = 0.6f;
constexpr float kRemoveAfterSeconds = 0.7f;

constexpr float kStartScale = 0.5f;
constexpr float kFadeInSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.2f;
constexpr float kZoomSeconds = 0.5f;

/// The first toolkit node with the tag, searched as `KZUtils::findChildByTag` does: each level before the next.
KZBase* findToolkitNodeByTag(const Node& node, int tag) {
    for (Node* child : node.getChildren()) {
        // A node that has the tag but is no toolkit node is passed over, and the search goes on.
        if (KZBase* found = child->getTag() == tag ? KZBase::convertToKZBase(child) : nullptr) {
            return found;
        }
    }
    for (const Node* child : node.getChildren()) {
        if (KZBase* found = findToolkitNodeByTag(*child, tag)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

RNModalDialog* RNModalDialog::create(KZBase* content, bool removeAfterClose) {
    return createWithInit<RNModalDialog>(content, removeAfterClose);
}

bool RNModalDialog::init(KZBase* content, bool removeAfterClose) {
    if (!content || !KZLayer::init()) {
        return false;
    }
    m_removeAfterClose = removeAfterClose;
    setVisible(false);
    takeTouchesEverywhere(*this, true);

    m_mask = ColorLayer::create(kTransparent);
    addChild(m_mask, kMaskZOrder);

    m_content = content;
    m_contentNode = content->nodeInstance();
    // The saved scale is the resting size that the animations start from and return to, so the
    // content must have its final scale before it is handed over.
    content->saveCurrentScale();
    content->saveCurrentPosition();
    content->saveCurrentRotation();
    content->setClickAble(true);
    content->noClickMoveEffect();
    content->setTouchSwallowsTouches(true);
    // The enabled states are saved before everything is switched off, so `show` can bring back
    // each one, including parts that were disabled on purpose.
    content->saveCurrentEnabled(true);
    content->setEnabled(false, true);
    addChild(m_contentNode, kContentZOrder);

    setKeyEscapeClose(true);
    return true;
}

void RNModalDialog::setClickOutsideClose(bool on) {
    setOnClickOutside(on ? [this](Node*, KZTouchEvent*) { invokeOrClose(); } : TouchCallback{});
}

void RNModalDialog::setKeyEscapeClose(bool on) {
    // The checks on `m_backKey` make repeated calls harmless: no second key is added and none is
    // removed twice.
    if (on && !m_backKey) {
        m_backKey = RNToolbar::createBackKey([this] { invokeOrClose(); });
        addChild(m_backKey, kBackKeyZOrder);
    } else if (!on && m_backKey) {
        m_backKey->removeFromParent();
        m_backKey = nullptr;
    }
}

bool RNModalDialog::touchBegan(const Touch& touch) {
    // Touches on the content are refused here and left to the content itself, so the dialog's own
    // click handler hears only of touches outside it.
    return isVisible() && !m_content->containsTouchLocation(touch) && KZLayer::touchBegan(touch);
}

// The callback may remove the dialog, so a reference holds it until the call returns. Taking the
// callback by value keeps it alive even if it replaces the member it came from.
void RNModalDialog::notify(DialogCallback callback) {
    if (callback) {
        const RefPtr<Node> alive = this;
        callback(this);
    }
}

void RNModalDialog::show(int animationType) {
    // A closing dialog stays visible until its hide timer fires, so a call to `show` before then
    // does nothing.
    if (isVisible()) {
        return;
    }
    const RefPtr<Node> alive = this;
    m_animationType = animationType;
    m_shown = false;
    // Hidden until the first step of the motion, so the content does not flash up before its
    // animation.
    m_contentNode->setVisible(false);
    m_content->restoreSavedEnabled(true);
    setVisible(true);

    // Converts the window into the dialog's own coordinates, so the mask covers it even when the
    // dialog is moved or scaled.
    const Rect window = getWorldToNodeTransform().apply(Rect{{}, Director::instance().getWinSize()});
    m_mask->setPosition(window.origin);
    m_mask->setContentSize(window.size);
    doShowMaskLayer();
    doShowAnimation(animationType);
}

void RNModalDialog::doShowMaskLayer() {
    m_mask->stopAllActions();
    m_mask->runAction(fadeTo(m_maskSeconds, m_maskOpacity));
}

void RNModalDialog::doShowAnimation(int type) {
    // All scales are relative to the resting one: at 0.8 the content starts at 0.4, and Bounce
    // takes it through 0.96 and 0.64 back to 0.8.
    const float rest = m_content->getSavedScale();
    m_contentNode->stopAllActions();
    m_contentNode->setScale(kStartScale * rest);
    // The type must match one of these cases, because only `runShowMotion` makes the content node
    // visible again.
    switch (static_cast<RNModalDialogAnimationType>(type)) {
    case RNModalDialogAnimationType::Bounce:
        fadeContentIn(kFadeInSeconds);
        runShowMotion(sequence(scaleTo(0.2f, 1.2f * rest), scaleTo(0.1f, 0.8f * rest), scaleTo(0.1f, rest)));
        break;
    case RNModalDialogAnimationType::Zoom:
        fadeContentIn(kFadeInSeconds);
        runShowMotion(easeBackOut(scaleTo(kZoomSeconds, rest)));
        break;
    }
}

void RNModalDialog::fadeContentIn(float seconds) {
    m_content->runActionFadeInSavedOpacity(seconds, 0.f, true);
}

void RNModalDialog::runShowMotion(Action* motion) {
    // The qualified name picks the action, since a plain `show` would mean the member function.
    // The weak pointer covers a dialog that is gone before the motion ends.
    m_contentNode->runAction(sequence(ravok::show(), motion, call([dialog = WeakPtr(this)] {
                                          if (dialog) {
                                              dialog->onDialogShown();
                                          }
                                      })));
}

void RNModalDialog::onDialogShown() {
    m_shown = true;
    notify(m_onShown);
}

KZBase* RNModalDialog::findClosingButton() const {
    // The order matters: a back button wins over a close button when the content has both.
    for (const int tag : {RNToolbar::kBackButtonTag, RNToolbar::kCloseButtonTag}) {
        if (KZBase* button = findToolkitNodeByTag(*m_contentNode, tag)) {
            return button;
        }
    }
    return nullptr;
}

void RNModalDialog::invokeOrClose() {
    const KZBase* button = findClosingButton();
    // A copy, because the handler may destroy the button that owns it; `node` below is held for
    // the same reason.
    const TouchCallback onClick = button ? button->getOnClick() : nullptr;
    if (!onClick) {
        close();
        return;
    }
    const RefPtr<Node> node = button->nodeInstance();
    // A button that has a handler but is disabled or hidden blocks the request altogether; the
    // dialog does not close behind its back. The handler gets no touch event here and must cope
    // with null.
    if (button->isEnabled() && node->isVisibleInTree()) {
        onClick(node, nullptr);
    }
}

void RNModalDialog::close(int animationType) {
    // Makes a second call, or one before the first `show`, do nothing.
    if (!m_content || !m_content->isEnabled()) {
        return;
    }
    const RefPtr<Node> alive = this;
    // Comes before the close callback, so a callback that calls `close` again returns at the check
    // above.
    m_content->setEnabled(false, true);
    // Must come before `doCloseHide`, whose timers run on this same node and would be stopped too.
    stopAllActions();
    doHideMaskLayer();
    doEventClosed();
    doCloseHide();
    doCloseAnimation(animationType == kLastAnimation ? m_animationType : animationType);
}

void RNModalDialog::doHideMaskLayer() {
    m_mask->stopAllActions();
    m_mask->runAction(fadeOut(m_maskSeconds));
}

// Runs as the closing animation starts, while the dialog is still on screen.
void RNModalDialog::doEventClosed() {
    notify(m_onClose);
}

void RNModalDialog::doCloseHide() {
    // The timers run on the dialog and not on the content, so it is hidden even when the type has
    // no closing motion. A dialog that is kept can be shown again from then on.
    runAction(sequence(delay(kHideAfterSeconds), hide()));
    if (m_removeAfterClose) {
        runActionDelayRemoveSelf(kRemoveAfterSeconds);
    }
}

void RNModalDialog::doCloseAnimation(int type) {
    m_contentNode->stopAllActions();
    if (Action* motion = beginCloseMotion(type)) {
        m_contentNode->runAction(motion);
    }
}

// Bounce moves for 0.4 seconds and Zoom for 0.5, both within the 0.6 after which the dialog hides;
// a longer motion would be cut off. Any other type gives null, and the content then stays as it is
// until that moment.
Action* RNModalDialog::beginCloseMotion(int type) {
    const float rest = m_content->getSavedScale();
    switch (static_cast<RNModalDialogAnimationType>(type)) {
    case RNModalDialogAnimationType::Bounce:
        m_content->runActionFadeOut(kFadeOutSeconds, 0.2f);
        return sequence(scaleTo(0.2f, 1.3f * rest), scaleTo(0.2f, 0.1f * rest), hide());
    case RNModalDialogAnimationType::Zoom:
        m_content->runActionFadeOut(kFadeOutSeconds, kZoomSeconds - kFadeOutSeconds);
        return sequence(spawn(fadeOut(kZoomSeconds), easeBackIn(scaleTo(kZoomSeconds, kStartScale))), hide());
    }
    return nullptr;
}

} // namespace ravok
