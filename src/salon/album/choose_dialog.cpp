/*
 * Takes a popup out of the layout, wraps it in a modal dialog and reports one yes or no for each
 * showing. `showDialog` resets the answer to no, a click on a button records its choice and closes
 * the dialog, and the callback runs only when the closing is done. The buttons are disabled until
 * the dialog is fully shown.
 */
#include "salon/album/choose_dialog.h"

#include "platform/scene/label.h"
#include "salon/main/salon_touch.h"
#include "shell/common.h"
#include "shell/dialogs/rn_modal_dialog_ex.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {

bool ChooseDialog::init(KZLayerJson& layout, int zOrder, AnswerCallback onAnswer) {
    m_content = layout.getSubLayer("popup");
    m_buttons = {layout.getSubSprite("button_yes"), layout.getSubSprite("button_no")};
    Label* question = layout.getSubLabel("Text");
    // Checked before the layout is changed or a listener added.
    if (!m_content || !m_buttons[0] || !m_buttons[1] || !question) {
        return false;
    }
    m_onAnswer = std::move(onAnswer);
    question->setString(Common::getMessage("P034_album:delask"));
    for (KZSprite* button : m_buttons) {
        listenForTouches(*button, TouchFlow::Swallow,
                         {[this](Node* node, KZTouchEvent*) { return onDialogSpriteTouchAble(node); },
                          [this](Node* node, KZTouchEvent* event) { onDialogSpriteTouchEnd(node, *event); }});
    }
    enableButtons(false);

    // Removal from the parent may drop the last reference to the content, so one is kept here
    // until the dialog has been given it.
    const RefPtr<Node> alive = m_content;
    m_content->removeFromParent();
    m_content->setPosition(layout.getContentSize().centre());
    m_dialog = RNModalDialogEx::create(m_content, false);
    m_dialog->setOnDialogShown([this](RNModalDialog*) { enableButtons(true); });
    m_dialog->setOnDialogCloseDone([this](RNModalDialog*) { onDialogClose(); });
    layout.addChild(m_dialog, zOrder);
    return true;
}

void ChooseDialog::enableButtons(bool enabled) {
    for (KZSprite* button : m_buttons) {
        button->setEnabled(enabled, true);
    }
}

void ChooseDialog::showDialog() {
    // A second call while the dialog is open would wipe an answer already given.
    if (m_show) {
        return;
    }
    m_show = true;
    m_deleteClick = false;
    m_content->restoreSavedPosition();
    m_dialog->show(RNModalDialogAnimationTypeEx::FromBelow);
}

bool ChooseDialog::onDialogSpriteTouchAble(Node* button) const {
    if (m_show) {
        showPressed(*button);
    }
    return m_show;
}

void ChooseDialog::onDialogSpriteTouchEnd(Node* button, const KZTouchEvent& event) {
    showReleased(*button);
    // A second finger must not change the answer while the dialog is closing.
    if (event.isClick() && event.base->isEnabled()) {
        m_deleteClick = button == m_buttons.front();
        m_dialog->close();
    }
}

void ChooseDialog::onDialogClose() {
    // Cleared before the callback, so that the callback may show the dialog again.
    m_show = false;
    m_onAnswer(m_deleteClick);
}

} // namespace ravok
