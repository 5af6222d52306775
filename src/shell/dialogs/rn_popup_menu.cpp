/*
 * Runs a menu whose buttons slide out from behind a main button and back again. The toolbar holds
 * the buttons, while the two rows hold only tags, which are looked up on each use, so a tag
 * without a button is skipped. A click on the main button toggles the menu: m_opened changes
 * first, then both rows move, and then the main button's picture follows the flag. Each place is
 * worked out from the main button's current position, so without a main button the rows stay as
 * they are.
 */
#include "shell/dialogs/rn_popup_menu.h"

#include <algorithm>

#include "platform/action/actions.h"
#include "platform/scene/director.h"
#include "shell/dialogs/dialog_parts.h"
#include "toolkit/sprites/kz_button.h"

namespace ravok {
namespace {

// Marks the slide actions, so that a new slide can replace the last one without stopping other
// actions on the button.
constexpr int kSlideTag = 9681;
constexpr float kSlideSeconds = 0.2f;
constexpr float kRemoveAfterSeconds = 0.5f;

} // namespace

RNPopupMenu* RNPopupMenu::create(TouchCallback onClick) {
    return createWithInit<RNPopupMenu>(std::move(onClick));
}

bool RNPopupMenu::init(TouchCallback onClick) {
    if (!RNToolbar::init(std::move(onClick))) {
        return false;
    }
    // The back key must work while the back button is tucked away.
    setInvisibleBackKey(true);
    takeTouchesEverywhere(*this, false);
    // Answers false so that the touch goes on to what lies below. While the menu is closed,
    // closeMenu returns early and no callback runs.
    setOnTouchAble([this](Node*, KZTouchEvent*) {
        if (m_autoClose) {
            closeMenu(true, false);
        }
        return false;
    });
    return true;
}

void RNPopupMenu::onEnter() {
    RNToolbar::onEnter();
    // Row buttons are created at 0, 0 and get their places behind or beside the main button here.
    closeRows(false);
}

KZButton* RNPopupMenu::setMainButton(const std::string& file, float x, float y, int tag, float scale,
                                     const std::string& selectedSuffix, const std::string& selectedExtra, int zOrder,
                                     int touchPriority) {
    m_mainButtonTag = tag;
    KZButton* button = addButton(file, x, y, tag, scale, selectedSuffix, selectedExtra, zOrder, touchPriority);
    // Measured with its scale applied. This size, not that of the row buttons, sets the distance
    // between slots.
    m_mainButtonSize = button->getContentScaleSize();
    return button;
}

void RNPopupMenu::setMainButtonTag(int tag) {
    m_mainButtonTag = tag;
    closeRows(false);
}

KZButton* RNPopupMenu::addHorizontalButton(const std::string& file, int tag, float scale,
                                           const std::string& selectedSuffix, const std::string& selectedExtra,
                                           int touchPriority) {
    // The order of adding is the order of the slots, counted from the main button outwards.
    m_horizontal.tags.push_back(tag);
    return addButton(file, 0.f, 0.f, tag, scale, selectedSuffix, selectedExtra, 0, touchPriority);
}

KZButton* RNPopupMenu::addVerticalButton(const std::string& file, int tag, float scale,
                                         const std::string& selectedSuffix, const std::string& selectedExtra,
                                         int touchPriority) {
    m_vertical.tags.push_back(tag);
    return addButton(file, 0.f, 0.f, tag, scale, selectedSuffix, selectedExtra, 0, touchPriority);
}

KZButton* RNPopupMenu::addFixedHorizontalButton(const std::string& file, int tag, float scale,
                                                const std::string& selectedSuffix, const std::string& selectedExtra,
                                                int touchPriority) {
    // The tag goes into both lists: its place in this one gives the slot while the menu is closed,
    // its place in the other the slot while it is open.
    m_horizontal.fixedTags.push_back(tag);
    return addHorizontalButton(file, tag, scale, selectedSuffix, selectedExtra, touchPriority);
}

KZButton* RNPopupMenu::addFixedVerticalButton(const std::string& file, int tag, float scale,
                                              const std::string& selectedSuffix, const std::string& selectedExtra,
                                              int touchPriority) {
    m_vertical.fixedTags.push_back(tag);
    return addVerticalButton(file, tag, scale, selectedSuffix, selectedExtra, touchPriority);
}

KZButton* RNPopupMenu::setVerticalMoreGameButton(const std::string& file, int tag, float scale,
                                                 const std::string& selectedSuffix, const std::string& selectedExtra,
                                                 int touchPriority) {
    return addFixedVerticalButton(file, tag, scale, selectedSuffix, selectedExtra, touchPriority);
}

void RNPopupMenu::setHorizontalButtonTags(std::vector<int> tags) {
    m_horizontal.tags = std::move(tags);
    // Buttons whose tags are no longer listed are neither moved nor hidden by this.
    closeRow(m_horizontal, false);
}

void RNPopupMenu::setVerticalButtonTags(std::vector<int> tags) {
    m_vertical.tags = std::move(tags);
    closeRow(m_vertical, false);
}

void RNPopupMenu::removeItem(int tag) {
    const RefPtr<KZButton> button = getButtonByTag(tag);
    if (!button) {
        return;
    }
    if (m_opened) {
        // Closing comes before the tags are erased, so that this button slides back with the
        // others. It is removed after 0.5 seconds, well after the slide of 0.2.
        closeMenu(true, false);
        button->runActionDelayRemoveSelf(kRemoveAfterSeconds);
    } else {
        button->removeFromParent();
    }
    for (Row* row : {&m_horizontal, &m_vertical}) {
        std::erase(row->tags, tag);
        std::erase(row->fixedTags, tag);
    }
}

void RNPopupMenu::onMenuButtonClick(Node* button, KZTouchEvent* event) {
    if (button->getTag() == m_mainButtonTag) {
        // Without notifying, since the toolbar's handler below runs the click callback anyway.
        // That callback already sees the new state of the menu.
        toggleMenu(false);
    }
    RNToolbar::onMenuButtonClick(button, event);
}

void RNPopupMenu::openMenu(bool notify) {
    const KZButton* main = getButtonByTag(m_mainButtonTag);
    if (m_opened || !main) {
        return;
    }
    // Set before the picture is refreshed and the callback runs, as both may read it.
    m_opened = true;
    openRow(m_horizontal, *main);
    openRow(m_vertical, *main);
    refreshMainButton();
    if (notify) {
        notifyMainButton();
    }
}

void RNPopupMenu::closeMenu(bool notify, bool force) {
    if (!m_opened && !force) {
        return;
    }
    m_opened = false;
    // A forced close puts the buttons in place at once, even if the menu was closed already.
    closeRows(!force);
    refreshMainButton();
    if (notify) {
        notifyMainButton();
    }
}

void RNPopupMenu::toggleMenu(bool notify) {
    if (m_opened) {
        closeMenu(notify, false);
    } else {
        openMenu(notify);
    }
}

// The offset from one slot to the next, along the row's axis and towards the middle of the window.
// With a main button 80 wide, a space of 10 and a window 1136 wide, a main button at x 1000 gives
// -90 and one at 100 gives 90; exactly in the middle counts as positive. The side is judged by the
// world position, while the slots are in the parent's coordinates.
Vec2 RNPopupMenu::stepOf(const Row& row, const KZButton& main) const {
    const Vec2 position = main.getPositionWorld();
    const Vec2 middle = Director::instance().getWinSize().centre();
    const auto space = static_cast<float>(m_buttonSpace);
    return {row.axis.x * (space + m_mainButtonSize.width) * (position.x > middle.x ? -1.f : 1.f),
            row.axis.y * (space + m_mainButtonSize.height) * (position.y > middle.y ? -1.f : 1.f)};
}

void RNPopupMenu::openRow(const Row& row, const KZButton& main) {
    Vec2 slot = main.getPosition();
    for (const int tag : row.tags) {
        if (KZButton* button = getButtonByTag(tag)) {
            // Moves on only for buttons that exist, so a missing one leaves no gap. With a step of
            // -90 from x 1000 the slots are 910, 820 and 730.
            slot += stepOf(row, main);
            button->stopActionByTag(kSlideTag);
            button->runAction(sequence(show(), easeBackOut(moveTo(kSlideSeconds, slot))), kSlideTag);
        }
    }
}

void RNPopupMenu::closeRow(const Row& row, bool animated) {
    const KZButton* main = getButtonByTag(m_mainButtonTag);
    if (!main) {
        return;
    }
    int zOrder = main->getLocalZOrder();
    for (const int tag : row.tags) {
        KZButton* button = getButtonByTag(tag);
        if (!button) {
            continue;
        }
        // Each button lies one level below the one before it, and the first just below the main
        // button, which thus covers them. Only the close without animation applies this order.
        --zOrder;
        const auto fixedAt = std::ranges::find(row.fixedTags, tag);
        const bool fixed = fixedAt != row.fixedTags.end();
        // A button that is not fixed goes back to the main button itself, at 0 steps. If the row
        // is 1, 2, 3 and only 3 is fixed, 3 rests in the first slot while closed and moves to the
        // third on opening.
        const float steps = fixed ? static_cast<float>(fixedAt - row.fixedTags.begin() + 1) : 0.f;
        const Vec2 slot = main->getPosition() + stepOf(row, *main) * steps;

        button->stopActionByTag(kSlideTag);
        if (animated) {
            // A fixed button stays in sight, so its slide has no hide at the end.
            button->runAction(sequence(moveTo(kSlideSeconds, slot), fixed ? nullptr : hide()), kSlideTag);
        } else {
            // A fixed button that has been hidden stays hidden.
            button->setVisible(fixed && button->isVisible());
            button->setPosition(slot);
            button->setLocalZOrder(zOrder);
        }
    }
}

void RNPopupMenu::closeRows(bool animated) {
    closeRow(m_horizontal, animated);
    closeRow(m_vertical, animated);
}

void RNPopupMenu::refreshMainButton() {
    KZButton* main = getButtonByTag(m_mainButtonTag);
    if (main && m_opened) {
        main->loadSpriteTextureAddSuffix("_", "opened", false);
    } else if (main) {
        main->loadSpriteTextureRemoveSuffix("_", false);
    }
}

void RNPopupMenu::notifyMainButton() {
    if (KZButton* main = getButtonByTag(m_mainButtonTag)) {
        // Calls the toolbar's handler by name, because this class's own would toggle the menu
        // again. The event is null here, so a click callback must be ready for that.
        RNToolbar::onMenuButtonClick(main, nullptr);
    }
}

} // namespace ravok
