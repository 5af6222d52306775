/*
 * Plays the clean room from vacuuming and peeling through gluing to choosing, unrolling and
 * cutting the new paper. Each test goes to a step with openAt() or opens the room itself, then
 * moves the tools by hand and looks at the nodes. node() searches the scene that is showing at
 * that moment, so after the game has closed the same call finds nodes of the salon. The stored
 * paper number links the two places, and storedPaper() reads it back.
 */
#include "games/body/clean_room/clean_room_scene.h"

#include "platform/files/file_system.h"
#include "play/play_test.h"
#include "play/salon_view.h"
#include "play/tactics/item_bar_moves.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "shell/state/p032_save.h"
#include "support/test_paths.h"
#include "toolkit/sprites/kz_sprite.h"

#include <filesystem>

namespace ravok {
namespace {

class CleanRoomTest : public PlayTest {
protected:
    // The wide screen hides the foot of the bar and the top of the wall.
    CleanRoomTest() : PlayTest({.game = {.window = {1600.f, 720.f}}}) {}

    P015& openAt(const std::string& step) {
        auto& game = dynamic_cast<P015&>(player.open(GameNumber::CleanRoom));
        player.playUntilStep(step);
        return game;
    }
    static Node* node(std::string_view path) { return look::named(look::scene(), path); }
    static int storedPaper() {
        // The tests take 0 to mean that no paper has been stored.
        int number = 0;
        GameUtil::getInstance()->getXmlInt(P032Save::getInstance()->m_wallPaperKey, number);
        return number;
    }
};

TEST_F(CleanRoomTest, AHeapThatIsLeftKeepsItsSizeAndTheMotorOutlastsAQuickRegrab) {
    openAt("vacuum");
    const Node* heap = node("pos_05");
    player.grab(node("cleanerLayer"));
    // The finger holds the cleaner at some distance from its nozzle, so it is moved by the gap
    // between nozzle and heap, not to the heap itself. With the nozzle 100 to the left of the
    // heap, the finger goes 100 to the right.
    player.moveTo(player.finger() + look::position(heap) - look::bounds(node("cleanerLayer/collision")).centre());
    player.wait(0.8f);
    player.release();
    const float scale = heap->getScale();
    EXPECT_LT(scale, 0.8f);

    player.wait(0.05f);
    // The cleaner must take touches again within about 0.3 seconds of the release, which is what
    // makes this regrab a quick one.
    ASSERT_TRUE(player.waitUntil([] { return look::canTouch(node("cleanerLayer")); }, 0.25f));
    player.grab(node("cleanerLayer"));
    player.wait(3.f);
    // A stop still pending from the first release would have silenced the motor during these three
    // seconds.
    EXPECT_TRUE(Common::sound.isPlaying("P015:cleaner_work"));
    // Compared exactly: a heap that was left half sucked up may neither shrink further nor grow
    // back.
    EXPECT_EQ(heap->getScale(), scale);
    player.release();
    player.wait(0.5f);
    EXPECT_FALSE(Common::sound.isPlaying("P015:cleaner_work"));
}

TEST_F(CleanRoomTest, TheOldPaperIsTheStoredOneOrElseTheFirst) {
    const auto wallColour = [this](int stored) {
        // Stored before the room opens, so that the scene finds the number when it puts up the old
        // paper.
        GameUtil::getInstance()->saveXmlInt(P032Save::getInstance()->m_wallPaperKey, stored);
        player.open(GameNumber::CleanRoom);
        return player.game().pixelAt({650.f, 500.f});
    };
    const Color4 first = wallColour(1);
    // If papers 1 and 6 had the same colour at this point, the comparisons below would prove
    // nothing.
    EXPECT_NE(wallColour(6), first);
    // One number just below the range, one just above it and a negative one all fall back to paper
    // 1.
    for (const int stored : {0, 7, -3}) {
        EXPECT_EQ(wallColour(stored), first) << stored;
    }
}

TEST_F(CleanRoomTest, OnlyAStrokeUpAndToTheLeftPeels) {
    openAt("peel");
    const Vec2 middle = look::bounds(node("tapCollision")).centre();
    for (const Vec2 stroke : {Vec2{60.f, 60.f}, {0.f, 60.f}, {-60.f, 0.f}, {-60.f, -60.f}, {-60.f, 20.f}}) {
        // Checked at the start of each round, this shows that the stroke before it did not peel.
        // The first four must fail, and only the last, 60 to the left and 20 up, may succeed.
        EXPECT_TRUE(look::canTouch(node("tapCollision")));
        player.game().touchDown(middle);
        player.game().touchMove(middle + stroke);
        player.game().touchUp();
    }
    EXPECT_FALSE(look::canTouch(node("tapCollision")));
}

TEST_F(CleanRoomTest, AWallThatLooksGluedIsGlued) {
    openAt("glue");
    Node* brush = node("wallBrush");
    player.grab(brush);
    // The pen joins these hurried rows up, but the bristles count only the places where they are seen.
    const Rect wall = look::bounds(node("glue"));
    // With rows 92 apart, no height between two rows is more than 46 from one of them. Running on
    // to 48 past the top leaves the upper edge at most 44 above the last row.
    for (float y = wall.minY() + 40.f; y < wall.maxY() + 48.f && look::canTouch(brush); y += 92.f) {
        for (const float x : {wall.minX(), wall.maxX(), wall.minX()}) {
            player.carryTo(look::named(brush, "shot"), {x, y}, 12000.f);
        }
    }
    EXPECT_FALSE(look::canTouch(brush));
}

TEST_F(CleanRoomTest, AWallWithNothingToGlueIsFinished) {
    const std::string otherArt = player.game().dataDir() + "art/";
    std::filesystem::create_directories(otherArt + "game/P015_clean/wallPaper");
    std::filesystem::copy(builtAssetsDir() + "base/none.png", otherArt + "game/P015_clean/wallPaper/glue.png");
    // The folder must be in the search path before the room opens, so that its picture is found in
    // place of the real glue.
    FileSystem::instance().addSearchPath(otherArt, true);
    openAt("choose a paper");
    EXPECT_FALSE(player.hasSeenStep("glue"));
}

TEST_F(CleanRoomTest, APaperDroppedOffTheWallGoesBackAndTheChosenOneEndsUpInTheSalon) {
    const P015& game = openAt("choose a paper");
    const Vec2 grip = look::position(node("item3/icon"));
    // Pulling an icon straight along the bar scrolls it, which has to bring the sixth item into
    // view.
    player.drag(grip, {grip.x, game.getVisibleRect().maxY()});
    player.wait(1.5f);
    Node* icon = node("item6/icon");
    // The area is shrunk by 40 on each side, so an icon that only just peeps in does not count.
    EXPECT_TRUE(game.getVisibleRect().grown(-40.f).contains(look::position(icon)));
    ASSERT_TRUE(itemBar::pullOut(player, icon));
    player.moveTo({700.f, 100.f});
    player.release();
    player.wait(1.f);
    // The paper was let go off the wall, so no choice may have been made.
    EXPECT_EQ(game.getPaperIndex(), 0);

    EXPECT_TRUE(player.tap(icon));
    player.tap(node("item5/icon")); // Too late.
    player.playUntil([] { return look::salonIsOpen(); });
    EXPECT_EQ(storedPaper(), 6);
    // The salon is open by now, so this is its own wall, which must show the paper that was
    // chosen.
    EXPECT_TRUE(dynamic_cast<KZSprite&>(*node("wallPaper")).getSpriteFileName().ends_with("wallPaper06.png"));
}

TEST_F(CleanRoomTest, TheRollNeverGoesUpNorTheKnifeBackAndLeavingEarlyStoresNothing) {
    openAt("unroll");
    const Vec2 top = look::position(node("roll"));
    player.drag(top, top + Vec2{50.f, 80.f});
    // Neither the upward nor the sideways part of the drag may move the roll.
    EXPECT_EQ(look::position(node("roll")), top);

    player.playUntilStep("cut");
    const Node* knife = node("knifeLayer");
    const Vec2 start = look::position(knife);
    player.press(look::bounds(node("knifeLayer/tool")).centre());
    player.moveTo(player.finger() + Vec2{200.f, 0.f});
    player.moveTo(player.finger() + Vec2{-50.f, 20.f});
    // The finger has gone 200 forward, then 50 back and 20 aside. The knife must stay at 200, the
    // furthest point it reached.
    EXPECT_LT(look::position(knife).distance(start + Vec2{200.f, 0.f}), 1.f);

    // From 150 past the start to 550, which is far enough to finish the cut and hide the line.
    player.moveTo(player.finger() + Vec2{400.f, 0.f});
    player.release();
    EXPECT_FALSE(node("line")->isVisible());
    // The room is left after the cut but before the paper is up, so the choice must not have been
    // saved.
    player.open(GameNumber::MainSalon);
    EXPECT_EQ(storedPaper(), 0);
}

} // namespace
} // namespace ravok
