#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/process_state.h"
#include "toolkit/layers/kz_layer.h"

namespace ravok {

class KZButton;
enum class Key;

/// A layer of tagged buttons that also answers the device's back and menu keys while it is visible. Without buttons it
/// serves as a catcher for the back key.
///
/// One press of a key reaches only the topmost toolbar that has a use for it, because all toolbars share one debounce.
class RNToolbar : public KZLayer {
public:
    // The tags that mean something to the dialog kit.
    static constexpr int kMainButtonTag = 3101;
    static constexpr int kMusicButtonTag = 3102;
    static constexpr int kBackButtonTag = 3103;
    static constexpr int kCloseButtonTag = 3104;
    static constexpr int kHomeButtonTag = 3105;

    /// `onClick` hears every button; its event is null when the back key pressed it.
    static RNToolbar* create(TouchCallback onClick);
    static RNToolbar* createBackKey(std::function<void()> onBackKey);
    /// For every toolbar of the program.
    static void setBackKeyEnabled(bool enabled) { s_backKeyEnabled = enabled; }

    virtual bool init(TouchCallback onClick);

    /// Never null: an image that cannot be loaded gives an empty button.
    KZButton* addButton(const std::string& file, float x, float y, int tag, float scale = 1.f,
                        const std::string& selectedSuffix = {}, const std::string& selectedExtra = {}, int zOrder = 0,
                        int touchPriority = 0);
    KZButton* getButtonByTag(int tag) const;

    void setMusicButtonFile(const std::string& onFile, const std::string& offFile);
    /// Makes the music button show whether the music is on.
    void musicButtonStatus();
    void resetMusicButtonStatus() { musicButtonStatus(); }

    /// Runs on the back key, after the back, home or close button has been pressed, if there is one.
    void setOnBackKey(std::function<void()> callback) { m_onBackKey = std::move(callback); }
    /// Lets the back key press a button that is hidden.
    void setInvisibleBackKey(bool on) { m_invisibleBackKey = on; }

    virtual void onMenuButtonClick(Node* button, KZTouchEvent* event);
    void onEnter() override;

private:
    using KZLayer::init;

    void onKeyReleased(Key key);
    void onBackKeyReleased();
    KZButton* backKeyButton() const;

    static inline bool s_backKeyEnabled = true;
    static inline std::int64_t s_keyBackClickedTime = 0;
    static inline std::int64_t s_keyMenuClickedTime = 0;
    static inline const ProcessState::Reset s_reset{[] {
        s_backKeyEnabled = true;
        s_keyBackClickedTime = 0;
        s_keyMenuClickedTime = 0;
    }};

    TouchCallback m_onClick;
    std::function<void()> m_onBackKey;
    std::string m_musicOnFile;
    std::string m_musicOffFile;
    bool m_invisibleBackKey = false;
};

} // namespace ravok
