/*
 * Plays the hair washing game and checks lathering, rinsing and drying. The tests run ahead to a
 * step, drag the hands or the shower themselves, and then look at foam nodes, node positions,
 * sounds and the opacity of the pet's wet slots.
 */
#include "games/head/wash_head/wash_head_game.h"

#include "framework/pet/pet.h"
#include "platform/scene/director.h"
#include "play/play_test.h"
#include "shell/common.h"

namespace ravok {
namespace {

class WashHeadTest : public PlayTest {
protected:
    Node* node(std::string_view path) { return look::named(&game, path); }
    std::size_t foamCount() { return look::visible(look::withPrefix(&game, "pos_")).size(); }

    P001& game = dynamic_cast<P001&>(player.open(GameNumber::WashHead));
};

TEST_F(WashHeadTest, OnlyBriskStrokesMakeFoam) {
    player.playUntilStep("lather");
    // Both drags cover the same 700 points, so only their speed can make the difference.
    player.drag({300.f, 500.f}, {1000.f, 500.f}, 800.f);
    EXPECT_EQ(foamCount(), 0u);

    // Once the hands are rubbing, the same speed adds no more.
    player.drag({300.f, 500.f}, {1000.f, 500.f}, 1500.f);
    EXPECT_GE(foamCount(), 1u);
    EXPECT_LE(foamCount(), 3u);
}

TEST_F(WashHeadTest, ShowerIsTakenByItsHandleAndStaysInTheRightHalf) {
    player.playUntilStep("rinse");
    const Vec2 rest = look::position(node("waterJet"));
    player.press(look::position(node("waterJet/collision")));
    player.moveTo({700.f, 400.f});
    // Pressing the collision node does not pick the shower up, so the move must leave it exactly
    // at rest.
    EXPECT_EQ(look::position(node("waterJet")), rest);

    player.press(look::position(node("waterJet/tool")));
    player.moveTo({100.f, 200.f});
    // The finger goes far to the left, but the shower's pos node stops at the middle of the
    // screen.
    EXPECT_NEAR(look::position(node("waterJet/pos")).x, Director::instance().getVisibleRect().midX(), 0.5f);
    player.release();
    EXPECT_NEAR(look::position(node("waterJet")).distance(rest), 0.f, 0.5f);
}

TEST_F(WashHeadTest, LeavingInMidSprayTurnsTheWaterOff) {
    player.playUntilStep("rinse");
    player.press(look::position(node("waterJet/tool")));
    // Makes sure the water was heard at all, or the last check would pass for nothing.
    ASSERT_TRUE(Common::sound.isPlaying("P001:waterJet"));
    player.open(GameNumber::Face);
    EXPECT_FALSE(Common::sound.isPlaying("P001:waterJet"));
}

TEST_F(WashHeadTest, FurThatStopsRightOnTheThresholdIsDry) {
    player.playUntilStep("dry");
    // One wipe takes 24 to 26 off, so it leaves one of these at exactly 30.
    std::uint8_t opacity = 54;
    // The slots get 54, 55, 56 and so on, and 54 - 24, 55 - 25 and 56 - 26 all give 30.
    for (const std::string& slot : game.getWetSlots()) {
        game.getPet()->setSlotOpacity(slot, opacity++);
    }
    player.playUntil([&] { return player.hasSeenStep("finish"); });
    for (const std::string& slot : game.getWetSlots()) {
        EXPECT_EQ(game.getPet()->getSlotOpacity(slot), 0) << slot;
    }
}

} // namespace
} // namespace ravok
