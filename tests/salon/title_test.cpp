/*
 * Checks the title scene: its toolbar buttons, the way into the salon, the end of the run when the
 * scene cannot be built, and the buttons left out for some stores. Taps go in through the player,
 * and their effects are read from the game's state or from the calls that the fake host has
 * counted.
 */
#include "framework/pet/pet.h"
#include "platform/files/file_system.h"
#include "platform/scene/director.h"
#include "play/play_test.h"
#include "salon/title/title_scene.h"
#include "shell/api/ravok.h"
#include "shell/dialogs/rn_toolbar.h"
#include "toolkit/sprites/kz_button.h"
#include "toolkit/utils/kz_utils.h"

#include <gmock/gmock.h>

namespace ravok {
namespace {

class TitleTest : public PlayTest {
protected:
    // The cast is to a reference, so a scene of another type throws instead of giving a null
    // pointer.
    P031& openTitle() { return dynamic_cast<P031&>(player.open(GameNumber::Title)); }
    FakeHost& host() { return player.game().host(); }
};

TEST_F(TitleTest, ButtonsWorkAndStartLeadsToTheSalon) {
    P031& title = openTitle();
    EXPECT_EQ(look::all<Pet>(&title).size(), 5u);
    // Showing is counted once on entry and hiding once after the salon has opened, so the two
    // calls come in a pair.
    EXPECT_EQ(host().countOf(HostAction::ShowMoreGameButton), 1);

    player.tap(title.getToolbar()->getButtonByTag(RNToolbar::kMusicButtonTag));
    EXPECT_TRUE(KZUtils::getIsBGMusicMute());
    player.tap(title.getToolbar()->getButtonByTag(P031::kParentsButtonTag));
    EXPECT_EQ(host().countOf(HostAction::ShowForParentsDialog), 1);
    player.tap(title.getToolbar()->getButtonByTag(P031::kInfoButtonTag));
    player.wait(1.f);
    EXPECT_TRUE(look::canTouch(look::named(title.getParent(), "rate_us")));

    player.playUntil([&] { return player.game().currentGameNumber() == GameNumber::MainSalon; });
    EXPECT_EQ(host().countOf(HostAction::HideMoreGameButton), 1);
}

TEST_F(TitleTest, ATitleThatCannotBeBuiltEndsTheRunWithOneClearLine) {
    TestGame& game = player.game();
    player.open(GameNumber::MainSalon);
    // A lone brace is not complete JSON, so the title's layout cannot be read. It is written while
    // the salon is open, so the failure comes when going back builds the title.
    ASSERT_TRUE(FileSystem::instance().write(KZUtils::getWritableFolderPath("game/json") + "P031_title.json", "{"));
    FileSystem::instance().addSearchPath(game.dataDir(), true);

    player.pressBack();
    EXPECT_TRUE(game.advanceUntil([] { return Director::instance().hasEnded(); }, 10.f));
    EXPECT_EQ(ravok_frame(), RAVOK_FRAME_ENDED);
    // Besides what the file's reader says of it.
    EXPECT_THAT(game.logged(LogLevel::Error), testing::Contains(testing::HasSubstr("cannot go on")).Times(1));
    ASSERT_NE(ravok_failure(), nullptr);
    EXPECT_THAT(ravok_failure(), testing::HasSubstr("title"));
}

struct StoreCase {
    const char* store;
    bool hasParentsButton;
};

class TitleStoreTest : public testing::TestWithParam<StoreCase> {};

TEST_P(TitleStoreTest, LeavesOutTheButtonsThatTheStoreForbids) {
    // Makes a game of its own instead of using the fixture's, because the store name must be
    // answered before the title is built.
    HostedGame game;
    game.host().setReply(HostAction::StoreName, GetParam().store);
    const RNToolbar* toolbar = dynamic_cast<P031&>(*game.openScene(GameNumber::Title)).getToolbar();
    // Only the parents button differs between these stores; both lack the info button and both
    // keep the music button.
    EXPECT_EQ(toolbar->getButtonByTag(P031::kParentsButtonTag) != nullptr, GetParam().hasParentsButton);
    EXPECT_EQ(toolbar->getButtonByTag(P031::kInfoButtonTag), nullptr);
    EXPECT_NE(toolbar->getButtonByTag(RNToolbar::kMusicButtonTag), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Stores, TitleStoreTest,
                         testing::Values(StoreCase{"China_Telecom", false}, StoreCase{"Huawei_InTouch", true}),
                         [](const auto& param) { return std::string(param.param.store); });

} // namespace
} // namespace ravok
