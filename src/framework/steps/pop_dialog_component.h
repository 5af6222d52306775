#pragma once

#include <cstdint>
#include <string>

#include "shell/dialogs/rn_modal_dialog_ex.h"

namespace ravok {

class KZLayerJson;

/// Lets a scene or step show one layout file at a time as a modal dialog. The owner must outlive the dialog, as it
/// does when the dialog's parent is the owner or lies beside it in the scene.
class PopDialogComponent {
public:
    virtual ~PopDialogComponent() = default;

    /// Does nothing while a dialog is open, or when the layout cannot be read. The back key closes the dialog.
    void newPopDialog(const std::string& file, Node* parent, int tag, std::uint8_t maskOpacity,
                      RNModalDialogAnimationTypeEx animation);
    bool isSafeDialog() const { return m_dialog && m_dialogLayout; }

    /// Makes the layout's node of that name close the dialog.
    void initBtnClose(const std::string& name);
    void enableBtnClose(bool enabled, const std::string& name);

    /// The dialog has been built and is about to show.
    virtual void loadDialog() { m_dialogLoaded = false; }
    virtual void popDialogShow(RNModalDialog* /*dialog*/) {}
    virtual void popDialogClose(RNModalDialog* /*dialog*/) {}
    /// The dialog has removed itself. An override calls the base.
    virtual void popDialogExit();

protected:
    WeakPtr<KZLayerJson> m_dialogLayout;
    WeakPtr<RNModalDialogEx> m_dialog;
    bool m_dialogLoaded = false;
    int m_dialogTag = 0;

private:
    KZBase* findButton(const std::string& name) const;
};

} // namespace ravok
