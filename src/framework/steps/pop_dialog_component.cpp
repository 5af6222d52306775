/*
 * Builds a modal dialog around a layout file and passes the dialog's events on to the virtual
 * hooks of the owner. Both the dialog and its layout are held weakly, and both must be alive for a
 * button to be found. The exit hook clears them, after which the next dialog can open.
 */
#include "framework/steps/pop_dialog_component.h"

#include "shell/dialogs/dialog_parts.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {

void PopDialogComponent::newPopDialog(const std::string& file, Node* parent, int tag, std::uint8_t maskOpacity,
                                      RNModalDialogAnimationTypeEx animation) {
    // Either pointer still alive blocks a new dialog, so one that is still closing does too.
    KZLayerJson* layout = parent && !m_dialog && !m_dialogLayout ? createCentredLayout(file, {}) : nullptr;
    if (!layout) {
        return;
    }
    m_dialogTag = tag;
    m_dialogLayout = layout;
    m_dialog = RNModalDialogEx::create(layout, true);
    m_dialog->setMaskOpacity(maskOpacity);
    m_dialog->setPosition(parent->getContentSize().centre());
    parent->addChild(m_dialog);

    // Runs once the members are set and before show, so an override can already call initBtnClose.
    loadDialog();
    m_dialog->setOnDialogShown([this](RNModalDialog* dialog) { popDialogShow(dialog); });
    m_dialog->setOnDialogClose([this](RNModalDialog* dialog) { popDialogClose(dialog); });
    m_dialog->setOnExitCallback([this] { popDialogExit(); });
    m_dialog->setKeyEscapeClose(true);
    m_dialog->show(animation);
}

void PopDialogComponent::popDialogExit() {
    m_dialogLayout.reset();
    m_dialog.reset();
    m_dialogTag = 0;
}

KZBase* PopDialogComponent::findButton(const std::string& name) const {
    return isSafeDialog() ? m_dialogLayout->getSubBase(name) : nullptr;
}

void PopDialogComponent::initBtnClose(const std::string& name) {
    if (KZBase* button = findButton(name)) {
        button->setOnClick([this, button](Node*, KZTouchEvent*) {
            // Disabled first, so that a second tap does not close the dialog again.
            button->setEnabled(false, true);
            m_dialogLoaded = false;
            m_dialog->close();
        });
    }
}

void PopDialogComponent::enableBtnClose(bool enabled, const std::string& name) {
    if (KZBase* button = findButton(name)) {
        button->setEnabled(enabled, true);
    }
}

} // namespace ravok
