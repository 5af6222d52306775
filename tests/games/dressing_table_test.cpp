/*
 * Plays the dressing table through tidying the shelves, wiping the mirror and filling the box. The
 * fixture opens the game as it is built, so every test starts with a fresh one. takeItem() catches
 * a loose item and flingTo() drops it somewhere. An item that gets home leaves the list of loose
 * items, and the tests measure progress by the length of that list. The throwing test runs once
 * for each of three seeds.
 */
#include "games/body/dressing_table/dressing_table_scene.h"

#include "framework/hints/tip_arrow_sprite.h"
#include "play/play_test.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

constexpr float kLowestShelfY = 128.f;

class DressingTableTest : public PlayTest {
protected:
    using PlayTest::PlayTest;

    Node* node(std::string_view path) { return look::named(&game, path); }
    /// Puts the finger on a loose item, and answers the one that it caught.
    P014::LooseItem takeItem() {
        const auto& items = game.getLooseItems();
        while (true) {
            // Items can overlap, so the touch may catch a neighbour of the chosen item, or nothing
            // at all. The one that reports being touched is therefore answered, and a miss is
            // tried again with another choice. The list must not be empty. On return the finger is
            // still down.
            player.game().touchDown(look::position(items[player.choose(static_cast<int>(items.size()))].sprite));
            const auto held = std::ranges::find_if(items, [](const auto& item) { return item.sprite->isTouching(); });
            if (held != items.end()) {
                // A copy, so the caller can still ask for its home after the item has left the
                // list.
                return *held;
            }
            player.game().touchUp();
        }
    }
    void flingTo(Vec2 point) {
        player.game().touchMove(point);
        player.game().touchUp();
    }

    // The base class is built before this member, so the player is ready to open the game here.
    P014& game = dynamic_cast<P014&>(player.open(GameNumber::DressingTable));
};

class ViolentThrowTest : public DressingTableTest, public ::testing::WithParamInterface<int> {
protected:
    // The parameter becomes the seed of the game, so a failing run can be repeated by its number.
    ViolentThrowTest() : DressingTableTest({.game = {.seed = static_cast<std::uint64_t>(GetParam())}}) {}
};

TEST_P(ViolentThrowTest, LosesNoItem) {
    player.playUntilStep("tidy up");
    // The field is 1024 wide around the middle of the screen and 640 high. With the middle at 640
    // it runs from 128 to 1152 across and from 128 to 768 upwards.
    const Rect field{game.getVisibleRect().midX() - 512.f, kLowestShelfY, 1024.f, 768.f - kLowestShelfY};
    const auto expectAllInField = [&] {
        // A failed assertion leaves only this lambda, so the calls are wrapped to stop the whole
        // test.
        ASSERT_EQ(game.getLooseItems().size(), 6u);
        for (const P014::LooseItem& item : game.getLooseItems()) {
            ASSERT_TRUE(field.contains(look::position(item.sprite))) << item.sprite->getName();
        }
    };
    // A mouse can be dragged far outside the window, and a frame can take very long.
    for (int round = 0; round < 150; ++round) {
        takeItem();
        // One to four jerks, each followed by 1 to 25 frames, as both loops count down to 0
        // inclusive.
        for (int jerk = player.choose(4); jerk >= 0; --jerk) {
            const Vec2 away = Vec2{3000.f, 0.f}.rotated(toRadians(static_cast<float>(player.choose(360))));
            // 3000 from the middle of the field lies far outside it in every direction.
            player.game().touchMove(field.centre() + away);
            for (int frame = player.choose(25); frame >= 0; --frame) {
                // About one frame in ten lasts two seconds, long enough for a fast item to leap
                // over an edge in a single step.
                player.game().stepFrame(player.choose(10) == 0 ? 2.f : 1.f / 60.f);
                ASSERT_NO_FATAL_FAILURE(expectAllInField());
            }
        }
        player.choose(2) ? player.game().touchUp() : player.game().touchCancel();
    }
    player.wait(4.f);
    ASSERT_NO_FATAL_FAILURE(expectAllInField());
    for (const P014::LooseItem& item : game.getLooseItems()) {
        // Once everything has come to rest, the lower edge of an item may lie less than 2 below
        // the shelf line.
        EXPECT_GT(look::bounds(item.sprite).minY(), kLowestShelfY - 2.f) << "sunk into the table";
    }
    player.playUntilStep("wipe the mirror");
}

INSTANTIATE_TEST_SUITE_P(Seeds, ViolentThrowTest, ::testing::Values(1, 2, 3));

TEST_F(DressingTableTest, EveryThingClearsTheFrameWhereItIsDropped) {
    std::vector<Node*> things = look::tree(node("frameLayer_a"));
    std::ranges::copy(look::tree(node("frameLayer_b")), std::back_inserter(things));
    std::ranges::transform(game.getLooseItems(), std::back_inserter(things), &P014::LooseItem::sprite);
    for (const Node* thing : things) {
        if (dynamic_cast<const KZSprite*>(thing)) {
            // The centre of a size is half its width and height, so its length is the radius that
            // the thing needs at any angle. A sprite of 120 by 90 gives 75, and 90 after the
            // factor 1.2, which passes.
            EXPECT_LT(thing->getContentSize().centre().length() * 1.2f, 100.f) << thing->getName();
        }
    }
}

TEST_F(DressingTableTest, AnItemGoesHomeFromWithinReachAndTheHintWaitsForAPause) {
    player.playUntilStep("tidy up");
    // Dropped 101 from its home the item stays loose, while the drop from 99 below takes it in, so
    // the reach ends between the two.
    flingTo(takeItem().getHome() + Vec2{0.f, 101.f});
    EXPECT_EQ(game.getLooseItems().size(), 6u);
    // The hint must still be missing 7.5 seconds after the drop and be there one second later.
    player.wait(7.5f);
    EXPECT_FALSE(look::first<TipArrowSprite>(&game));
    player.wait(1.f);
    EXPECT_TRUE(look::first<TipArrowSprite>(&game));

    const P014::LooseItem item = takeItem();
    flingTo(item.getHome() + Vec2{0.f, 99.f});
    player.wait(0.6f);
    EXPECT_LT(look::position(item.sprite).distance(item.getHome()), 0.01f);
    EXPECT_FALSE(look::canTouch(item.sprite));
}

TEST_F(DressingTableTest, QuickReleasesFinishTheShelvesOnce) {
    player.playUntilStep("tidy up");
    while (!game.getLooseItems().empty()) {
        // There is no wait between the drops, so the next item is taken while earlier ones may
        // still be settling.
        flingTo(takeItem().getHome());
    }
    player.wait(4.f);
    // If the shelves had finished twice, the rag and the three blots would be there twice as well.
    EXPECT_EQ(look::withPrefix(&game, "usedRag").size(), 1u);
    EXPECT_EQ(game.getBlots().size(), 3u);
}

TEST_F(DressingTableTest, SteadyRubbingClearsEachBlotInAboutASecond) {
    player.playUntilStep("wipe the mirror");
    player.grab(node("rag"));
    player.moveTo(look::position(node("blot_02")));
    // Three blots with 80 moves for each, which is 1.3 seconds at 60 frames a second.
    for (int frame = 0; frame < 3 * 80 && !game.getBlots().empty(); ++frame) {
        // The first blot left is looked up on every move, so the rag goes on to the next as soon
        // as one is gone. Swinging by 10 makes each move a rub.
        player.game().touchMove(look::position(game.getBlots().front()) + Vec2{frame % 2 * 10.f, 0.f});
    }
    EXPECT_TRUE(game.getBlots().empty());
    player.wait(0.6f);
    EXPECT_EQ(node("usedRag")->getOpacity(), 255);
}

TEST_F(DressingTableTest, APieceFitsOnlyItsOwnHollowAndTheFingerShowsWhich) {
    player.playUntilStep("fill the box");
    // A copy, so the number of pieces at the start is still known after the drag.
    const std::vector<P014::Piece> pieces = game.getPieces();
    const Vec2 start = look::position(pieces[0].sprite);
    player.drag(start, look::position(pieces[1].outline));
    player.wait(5.5f);
    EXPECT_EQ(game.getPieces().size(), pieces.size());
    EXPECT_LT(look::position(pieces[0].sprite).distance(start), 0.01f);

    const auto isFinger = [](Node* child) { return dynamic_cast<KZSkeletonAnimation*>(child) != nullptr; };
    // The hint is recognised by its class, as the one skeleton animation directly below the game.
    EXPECT_EQ(std::ranges::count_if(game.getChildren(), isFinger), 1);
    player.tap(pieces[0].sprite);
    player.wait(0.3f);
    EXPECT_EQ(std::ranges::count_if(game.getChildren(), isFinger), 0);
}

} // namespace
} // namespace ravok
