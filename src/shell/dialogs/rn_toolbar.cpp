/*
 * Turns clicks and the device's keys into calls of one click handler. A back key release looks for
 * a back, home or close button, sends it down the same path as a finger's click, and then runs the
 * separate back key callback. The times of the last accepted presses are shared by all toolbars,
 * so a press that one of them accepts is refused by the others.
 */
#include "shell/dialogs/rn_toolbar.h"

#include "platform/input/event_dispatcher.h"
#include "shell/dialogs/dialog_parts.h"
#include "toolkit/sprites/kz_button.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr std::int64_t kKeyDebounceMs = 800;
constexpr const char* kDefaultMusicOnFile = "button/music_def_on.png";
constexpr const char* kDefaultMusicOffFile = "button/music_def_off.png";

// After a press accepted at 10000 ms, others are refused up to and including 10800. A refused
// press leaves the stored time alone, so repeated tapping does not lengthen the wait.
bool acceptKey(std::int64_t& lastAcceptedMs) {
    const std::int64_t now = KZUtils::millisecond();
    if (now - lastAcceptedMs <= kKeyDebounceMs) {
        return false;
    }
    lastAcceptedMs = now;
    return true;
}

} // namespace

RNToolbar* RNToolbar::create(TouchCallback onClick) {
    return createWithInit<RNToolbar>(std::move(onClick));
}

RNToolbar* RNToolbar::createBackKey(std::function<void()> onBackKey) {
    RNToolbar* catcher = create({});
    catcher->setOnBackKey(std::move(onBackKey));
    return catcher;
}

bool RNToolbar::init(TouchCallback onClick) {
    m_onClick = std::move(onClick);

    KeyListener* keys = KeyListener::create();
    keys->onReleased = [this](const KeyEvent& event) { onKeyReleased(event.key); };
    // Tied to this layer, because the handler holds a bare pointer to it and must not outlive it.
    EventDispatcher::instance().addListener(keys, this);
    return KZLayer::init();
}

void RNToolbar::onEnter() {
    KZLayer::onEnter();
    musicButtonStatus();
}

KZButton* RNToolbar::addButton(const std::string& file, float x, float y, int tag, float scale,
                               const std::string& selectedSuffix, const std::string& selectedExtra, int zOrder,
                               int touchPriority) {
    KZButton* button = createKitButton(file, tag, scale, selectedSuffix, selectedExtra, touchPriority);
    button->setPosition(x, y);
    button->setOnClick([toolbar = WeakPtr(this)](Node* node, KZTouchEvent* event) {
        // The strong reference keeps the toolbar alive until the handler returns, even if the
        // click removes it from the scene.
        if (const RefPtr<RNToolbar> alive = toolbar.lock()) {
            alive->onMenuButtonClick(node, event);
        }
    });
    addChild(button, zOrder);
    return button;
}

KZButton* RNToolbar::getButtonByTag(int tag) const {
    return getChildByTag<KZButton>(tag);
}

void RNToolbar::setMusicButtonFile(const std::string& onFile, const std::string& offFile) {
    m_musicOnFile = onFile;
    m_musicOffFile = offFile;
}

void RNToolbar::musicButtonStatus() {
    if (KZButton* button = getButtonByTag(kMusicButtonTag)) {
        const bool muted = KZUtils::getIsBGMusicMute();
        const std::string& file = muted ? m_musicOffFile : m_musicOnFile;
        const char* defaultFile = muted ? kDefaultMusicOffFile : kDefaultMusicOnFile;
        button->loadSpriteTexture(file.empty() ? defaultFile : file, false);
    }
}

void RNToolbar::onMenuButtonClick(Node* button, KZTouchEvent* event) {
    if (button->getTag() == kMusicButtonTag) {
        const bool muted = !KZUtils::getIsBGMusicMute();
        KZUtils::setIsBGMusicMute(muted);
        // Effects take the music's new setting, even if the two differed before.
        KZUtils::setIsEffectMute(muted);
        musicButtonStatus();
    }
    if (m_onClick) {
        m_onClick(button, event);
    }
}

KZButton* RNToolbar::backKeyButton() const {
    // The first button that exists wins, even when it is hidden or disabled; a later one is then
    // not tried.
    for (const int tag : {kBackButtonTag, kHomeButtonTag, kCloseButtonTag}) {
        if (KZButton* button = getButtonByTag(tag)) {
            return button;
        }
    }
    return nullptr;
}

void RNToolbar::onKeyReleased(Key key) {
    if (!isVisibleInTree()) {
        return;
    }
    if (key == Key::Back) {
        onBackKeyReleased();
    } else if (key == Key::Menu && acceptKey(s_keyMenuClickedTime)) {
        KZUtils::callaction_void(HostAction::QuitPrompt);
    }
}

void RNToolbar::onBackKeyReleased() {
    const RefPtr<RNToolbar> alive = this;
    const RefPtr<KZButton> button = backKeyButton();
    // acceptKey() must come last, because it records the press: a toolbar with no use for the key
    // would otherwise take it from the others.
    if (!s_backKeyEnabled || (!button && !m_onBackKey) || !acceptKey(s_keyBackClickedTime)) {
        return;
    }
    if (button && button->isEnabled() && (m_invisibleBackKey || button->isVisible())) {
        onMenuButtonClick(button, nullptr);
    }
    if (const std::function<void()> callback = m_onBackKey) {
        callback();
    }
}

} // namespace ravok
