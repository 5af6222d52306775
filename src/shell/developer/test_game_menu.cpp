/*
 * Builds a grid of buttons, one for each game number up to `GameNumber::Album`, and shows it as
 * the content of a modal dialog. Tapping a button goes to that scene through `Loading`, and Back
 * closes the surrounding dialog.
 */
#include "shell/developer/test_game_menu.h"

#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/scene.h"
#include "platform/scene/text_menu.h"
#include "shell/common.h"
#include "shell/dialogs/rn_modal_dialog.h"
#include "shell/loading/loading.h"
#include "shell/loading/p_loader.h"

namespace ravok {
namespace {

constexpr int kColumns = 4;
constexpr Size kCell{250.f, 60.f};
constexpr float kGridHeight = 360.f;
/// Between the grid and the title above it, and the Back item below.
constexpr float kGap = 100.f;
constexpr float kTitleFontSize = 28.f;

} // namespace

void TestGameMenu::show() {
    // The dialog refuses null content, so a menu that fails to initialise ends in the null check
    // below. The `true` has the dialog remove itself after closing.
    RNModalDialog* dialog = RNModalDialog::create(createWithInit<TestGameMenu>(), true);
    if (Scene* scene = Director::instance().getRunningScene(); scene && dialog) {
        scene->addChild(dialog);
        dialog->show(RNModalDialogAnimationType::Zoom);
    }
}

bool TestGameMenu::init() {
    if (!KZLayer::init()) {
        return false;
    }
    const Vec2 centre = Director::instance().getWinSize().centre();
    // Centres the middles of the columns on the window: four columns of 250 start 375 left of the
    // centre and end 375 right of it.
    const Vec2 firstCell = centre + Vec2{-kCell.width * (kColumns - 1), kGridHeight} / 2.f;

    Label* title = Label::create("Test Menu", kTitleFontSize);
    title->setPosition(centre.x, firstCell.y + kGap);
    addChild(title);

    TextMenu* menu = TextMenu::create();
    // Declared outside the loop because Back is placed below the last cell.
    Vec2 cell;
    for (int index = 0; index < static_cast<int>(GameNumber::Album); ++index) {
        const auto number = static_cast<GameNumber>(index + 1);
        // Index 5 gives row 1, column 1. Rows go downwards, hence the negative height.
        const auto [row, column] = std::div(index, kColumns);
        cell = firstCell + Vec2{kCell.width * static_cast<float>(column), -kCell.height * static_cast<float>(row)};
        menu->addItem(Common::getGameName(number), cell, [this, number] { onMenuItemClick(number); });
    }
    menu->addItem("Back", {centre.x, cell.y - kGap}, [this] { onMenuItemBackClick(); });
    addChild(menu);
    return true;
}

void TestGameMenu::onMenuItemClick(GameNumber number) {
    // A number without a loader is ignored, so its button does nothing.
    if (PLoader::getLoader(number)) {
        Loading::gotoScene(number);
    }
}

void TestGameMenu::onMenuItemBackClick() {
    // The dialog adds its content as a direct child. Under any other parent the cast gives null
    // and Back has no effect.
    if (auto* dialog = dynamic_cast<RNModalDialog*>(getParent())) {
        dialog->close(RNModalDialog::kLastAnimation);
    }
}

} // namespace ravok
