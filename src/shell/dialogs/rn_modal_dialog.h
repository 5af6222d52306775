#pragma once

#include <cstdint>
#include <functional>

#include "toolkit/layers/kz_layer.h"

namespace ravok {

class RNToolbar;

enum class RNModalDialogAnimationType { Bounce = 1, Zoom = 2 };

/// Puts one toolkit node, the content, in front of a dark mask, animates it in and out, swallows every touch beside it
/// and answers the back key.
///
/// Create it around a layout, add it high up in the scene and call `show`. The pose that the content has at creation
/// is the one it comes to rest in.
class RNModalDialog : public KZLayer {
public:
    using DialogCallback = std::function<void(RNModalDialog*)>;

    /// As the animation type of `close`: the counterpart of the last `show`.
    static constexpr int kLastAnimation = -1;

    /// Null without content. A dialog that does not remove itself after closing can be shown again.
    static RNModalDialog* create(KZBase* content, bool removeAfterClose);

    virtual bool init(KZBase* content, bool removeAfterClose);

    /// Does nothing while the dialog is showing.
    void show(int animationType);
    void show(RNModalDialogAnimationType type) { show(static_cast<int>(type)); }
    /// Does nothing while the content is disabled, as it is from the start of a close.
    void close(int animationType = kLastAnimation);
    /// What the back key does: presses the content's back or close button, or closes when it has none.
    void invokeOrClose();

    bool isShowing() const { return isVisible(); }
    /// Showing, and the show animation is over.
    bool isShown() const { return isVisible() && m_shown; }
    Node* getContentNode() const { return m_contentNode; }

    void setMaskOpacity(std::uint8_t opacity) { m_maskOpacity = opacity; }
    void setMaskDuration(float seconds) { m_maskSeconds = seconds; }
    void setOnDialogShown(DialogCallback callback) { m_onShown = std::move(callback); }
    /// Runs when a close starts.
    void setOnDialogClose(DialogCallback callback) { m_onClose = std::move(callback); }
    /// An empty callback here, like false for `setClickOutsideClose`, lets touches beside the content through.
    void setOnClickOutside(TouchCallback callback) { setOnClick(std::move(callback)); }
    void setClickOutsideClose(bool on);
    void setKeyEscapeClose(bool on);

    bool touchBegan(const Touch& touch) override;

protected:
    using KZLayer::init;

    virtual void doShowMaskLayer();
    virtual void doHideMaskLayer();
    virtual void doShowAnimation(int type);
    virtual void doCloseAnimation(int type);
    virtual void doEventClosed();
    virtual void doCloseHide();
    void onDialogShown();

    KZBase& content() const { return *m_content; }
    void fadeContentIn(float seconds);
    /// Shows the content, runs `motion` on it and then reports the dialog as shown.
    void runShowMotion(Action* motion);
    /// Starts the content's fade for a close of this class's types and answers its motion; null for other types.
    Action* beginCloseMotion(int type);
    /// Runs a copy of the callback, which may replace itself or remove the dialog.
    void notify(DialogCallback callback);

private:
    KZBase* findClosingButton() const;

    KZBase* m_content = nullptr;
    RefPtr<Node> m_contentNode;
    Node* m_mask = nullptr;
    RNToolbar* m_backKey = nullptr;
    DialogCallback m_onShown;
    DialogCallback m_onClose;
    std::uint8_t m_maskOpacity = 150;
    float m_maskSeconds = 0.5f;
    int m_animationType = 0;
    bool m_removeAfterClose = false;
    bool m_shown = false;
};

} // namespace ravok
