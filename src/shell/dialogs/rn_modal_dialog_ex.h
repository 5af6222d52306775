#pragma once

#include <string>
#include <vector>

#include "shell/dialogs/rn_modal_dialog.h"

namespace ravok {

enum class RNModalDialogAnimationTypeEx {
    Bounce = 1,
    Zoom = 2,
    Swell = 3,     ///< Fades in at full size, with a small swell.
    Grow = 4,      ///< Grows from nothing.
    Land = 5,      ///< Shrinks onto the screen.
    FromAbove = 6, ///< Closing leaves the content off screen: restore its position before showing it again.
    FromBelow = 7, ///< Likewise.
    Unfold = 8,    ///< Widens into a strip, then opens up.
    Instant = 9,
};

/// A modal dialog with more animations, a sound on opening and closing, buttons that pop in one after another, and a
/// callback at the very end of the close.
class RNModalDialogEx : public RNModalDialog {
public:
    static RNModalDialogEx* create(KZBase* content, bool removeAfterClose);

    using RNModalDialog::show;
    void show(RNModalDialogAnimationTypeEx type) { show(static_cast<int>(type)); }

    void setOnDialogCloseDone(DialogCallback callback) { m_onCloseDone = std::move(callback); }
    /// Has that sprite of the content, which must be a layout, pop in on every show.
    void addAniButton(const std::string& name) { m_animatedButtons.push_back(name); }
    void setAddButtonInterval(float seconds) { m_buttonIntervalSeconds = seconds; }
    void playButtonShowAni();

protected:
    void doShowAnimation(int type) override;
    void doCloseAnimation(int type) override;

private:
    void startShowing(RNModalDialogAnimationTypeEx type);
    Action* startClosing(RNModalDialogAnimationTypeEx type);
    void slideIn(bool fromAbove);
    Action* slideOut(bool upwards) const;
    float offScreenY(bool above) const;
    void onDialogClosedDone() { notify(m_onCloseDone); }

    std::vector<std::string> m_animatedButtons;
    float m_buttonIntervalSeconds = 0.f;
    DialogCallback m_onCloseDone;
};

} // namespace ravok
