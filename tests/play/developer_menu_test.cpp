/*
 * Opens the developer menu over the title scene and taps its entries by their text. One test goes
 * back to the title; the other runs once for each scene number and checks that the entry opens
 * that scene without logged errors or missing things.
 */
#include "platform/core/strings.h"
#include "platform/scene/label.h"
#include "platform/scene/scene.h"
#include "play/play_test.h"
#include "shell/common.h"
#include "shell/developer/test_game_menu.h"
#include "shell/scene/p_base.h"

#include <gmock/gmock.h>

namespace ravok {
namespace {

/// The menu, over the title of a game in which nothing has been played: no pet or picture is waiting for any scene.
class DeveloperMenuTest : public PlayTest {
protected:
    DeveloperMenuTest() : m_title(player.game().openScene(GameNumber::Title)) {
        TestGameMenu::show();
        player.wait(1.f);
    }

    // Looked up afresh on each call, so it turns null once the menu has closed.
    TestGameMenu* menu() { return look::first<TestGameMenu>(player.game().scene()); }

    void choose(const std::string& text) {
        const std::vector<Label*> entries = look::all<Label>(menu());
        const auto entry = std::ranges::find(entries, text, &Label::getString);
        // A failed assertion leaves choose() only; the test that called it carries on.
        ASSERT_NE(entry, entries.end()) << text;
        player.tap(look::position(*entry));
    }

    // Weak, so that it turns null when the title is destroyed, which is how a test knows that the
    // old scene has gone.
    WeakPtr<PBase> m_title;
};

TEST_F(DeveloperMenuTest, BackClosesIt) {
    choose("Back");
    player.wait(1.f);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(look::scene(), m_title);
}

class DeveloperMenuEntryTest : public DeveloperMenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(DeveloperMenuEntryTest, OpensItsScene) {
    const auto number = static_cast<GameNumber>(GetParam());
    choose(Common::getGameName(number));
    // look::scene() is null during a change, so both conditions together mean that the new scene
    // has taken over and the title is gone.
    ASSERT_TRUE(player.waitUntil([&] { return look::scene() && !m_title; }, 30.f));
    player.wait(5.f);
    player.game().screenshot();

    EXPECT_EQ(player.game().currentGameNumber(), number);
    EXPECT_THAT(player.game().logged(LogLevel::Missing), ::testing::IsEmpty());
    EXPECT_THAT(player.game().logged(LogLevel::Error), ::testing::IsEmpty());
}

// Range leaves out its end, hence the + 1 to include the album.
INSTANTIATE_TEST_SUITE_P(Scenes, DeveloperMenuEntryTest, ::testing::Range(1, static_cast<int>(GameNumber::Album) + 1),
                         [](const auto& test) { return strFormat("Scene%02d", test.param); });

} // namespace
} // namespace ravok
