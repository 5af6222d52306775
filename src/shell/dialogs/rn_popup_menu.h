#pragma once

#include <string>
#include <vector>

#include "shell/dialogs/rn_toolbar.h"

namespace ravok {

/// A toolbar whose main button lets a row and a column of buttons slide out from behind it, towards the middle of the
/// window. Fixed buttons stay in sight beside the main button while the menu is closed.
///
/// To "notify" is to run the click callback with the main button, as if it had been clicked.
class RNPopupMenu : public RNToolbar {
public:
    static RNPopupMenu* create(TouchCallback onClick);

    bool init(TouchCallback onClick) override;

    KZButton* setMainButton(const std::string& file, float x, float y, int tag = kMainButtonTag, float scale = 1.f,
                            const std::string& selectedSuffix = {}, const std::string& selectedExtra = {},
                            int zOrder = 0, int touchPriority = 0);
    void setMainButtonTag(int tag);

    KZButton* addHorizontalButton(const std::string& file, int tag, float scale = 1.f,
                                  const std::string& selectedSuffix = {}, const std::string& selectedExtra = {},
                                  int touchPriority = 0);
    KZButton* addVerticalButton(const std::string& file, int tag, float scale = 1.f,
                                const std::string& selectedSuffix = {}, const std::string& selectedExtra = {},
                                int touchPriority = 0);
    KZButton* addFixedHorizontalButton(const std::string& file, int tag, float scale = 1.f,
                                       const std::string& selectedSuffix = {}, const std::string& selectedExtra = {},
                                       int touchPriority = 0);
    KZButton* addFixedVerticalButton(const std::string& file, int tag, float scale = 1.f,
                                     const std::string& selectedSuffix = {}, const std::string& selectedExtra = {},
                                     int touchPriority = 0);
    KZButton* setVerticalMoreGameButton(const std::string& file, int tag, float scale = 1.f,
                                        const std::string& selectedSuffix = {}, const std::string& selectedExtra = {},
                                        int touchPriority = 0);
    void setHorizontalButtonTags(std::vector<int> tags);
    void setVerticalButtonTags(std::vector<int> tags);
    int getHorizontalButtonCount() const { return static_cast<int>(m_horizontal.tags.size()); }
    int getVerticalButtonCount() const { return static_cast<int>(m_vertical.tags.size()); }
    /// An open menu closes first.
    void removeItem(int tag);

    bool isOpened() const { return m_opened; }
    void openMenu(bool notify);
    /// `force` closes at once, without animation, whether the menu is open or not.
    void closeMenu(bool notify, bool force);
    void toggleMenu(bool notify);

    int getButtonSpace() const { return m_buttonSpace; }
    void setButtonSpace(int points) { m_buttonSpace = points; }
    bool isAutoCloseMenu() const { return m_autoClose; }
    /// On, a touch anywhere beside the buttons closes the menu and then goes on to what lies below.
    void setAutoCloseMenu(bool on) { m_autoClose = on; }

    void onMenuButtonClick(Node* button, KZTouchEvent* event) override;
    void onEnter() override;

private:
    struct Row {
        Vec2 axis;
        std::vector<int> tags = {};
        std::vector<int> fixedTags = {};
    };

    Vec2 stepOf(const Row& row, const KZButton& main) const;
    void openRow(const Row& row, const KZButton& main);
    void closeRow(const Row& row, bool animated);
    void closeRows(bool animated);
    void refreshMainButton();
    void notifyMainButton();

    Row m_horizontal{{1.f, 0.f}};
    Row m_vertical{{0.f, 1.f}};
    Size m_mainButtonSize;
    int m_mainButtonTag = kMainButtonTag;
    int m_buttonSpace = 10;
    bool m_opened = false;
    bool m_autoClose = false;
};

} // namespace ravok
