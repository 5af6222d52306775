/*
 * Plays the bath scene with simulated touches and checks the rules of its foam, shower, blower and
 * clipper steps. Most tests call reach(), which opens the scene, plays on to a named step and
 * hands back that step as its own class; from there they move the finger themselves. reach() also
 * sets the fixture's scene pointer, which is null until then. Tests that need a changed asset open
 * another game first and replace the file before the bath reads it.
 */
#include "games/body/bath/bath_scene.h"

#include "games/body/bath/blower_game.h"
#include "games/body/bath/clipper_game.h"
#include "games/body/bath/foam_game.h"
#include "games/body/bath/shower_game.h"
#include "games/replaced_asset.h"
#include "play/play_test.h"
#include "shell/state/game_util.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

class BathTest : public PlayTest {
protected:
    P006& open() { return dynamic_cast<P006&>(player.open(GameNumber::Bath)); }
    template <class Game>
    Game& reach(const std::string& step) {
        scene = &open();
        player.playUntilStep(step);
        // A cast to a reference throws if the current step is of another class, so a wrong step
        // name fails here and not later through a bad pointer.
        return dynamic_cast<Game&>(*scene->getCurrentStep());
    }

    /// Rubs until the last bubble has appeared, and not a frame longer.
    void lather(const Game01_06& foam) {
        player.game().touchDown({600.f, 300.f});
        // The limit ends the loop if the bubbles never run out. The finger is still down on
        // return, so the caller has to lift it.
        for (int frame = 0; frame < 6000 && foam.getBubblesToShow() > 0; ++frame) {
            player.game().touchMove({frame % 2 == 0 ? 630.f : 600.f, 300.f});
        }
    }

    P006* scene = nullptr;
};

TEST_F(BathTest, SceneWithoutOneOfItsToolsIsNull) {
    player.open(GameNumber::Fleas);
    const std::string layout = "game/json/P006_bath.json";
    std::string text = *FileSystem::instance().read(layout);
    // The tool is spelled this way in the layout. Only the first match is renamed, and if there
    // were none, replace() would throw on the position that find() gives.
    text.replace(text.find("offest"), 6, "nohold");
    replaceAsset(player.game(), layout, text);
    EXPECT_EQ(P006::createSceneNode(nullptr), nullptr);
}

TEST_F(BathTest, FoamEndsOnceHoweverItIsTouchedAfterTheLastBubble) {
    auto& foam = reach<Game01_06>("foam");
    int exits = 0;
    foam.setStepOutCallBack([&](StepsNode*, bool) { ++exits; });
    lather(foam);
    player.game().touchUp();
    // The hands finish their scrub and end the game; a touch after that must not end it again.
    player.wait(1.f);
    EXPECT_FALSE(look::canTouch(foam.getTouchArea()));
    player.drag({400.f, 300.f}, {900.f, 300.f});
    // Long enough for a second ending to arrive and be counted, if the late stroke had started
    // one.
    player.wait(4.f);
    EXPECT_EQ(exits, 1);
}

TEST_F(BathTest, ShowerIsHeldByItsHandleKeepsRightAndRinsesTwoAtATime) {
    const auto& shower = reach<Game02_06>("shower");
    const DraggedTool& tool = shower.getTool();
    // The middle of the collision area is not the handle, so a press there must not pick the
    // shower up.
    player.press(tool.getCollisionRect().centre());
    EXPECT_FALSE(tool.base()->isTouching());
    player.release();

    const std::size_t bubbles = shower.getBubbles().size();
    player.press(tool.getGripPoint());
    for (const float x : {1020.f, 1010.f, 1000.f}) {
        player.game().touchMove({x, 190.f});
    }
    // Two bubbles must go for the three short moves together, not two for each move.
    EXPECT_EQ(shower.getBubbles().size(), bubbles - 2);
    // The finger goes far to the left, but the tool must stop at the middle of the visible area.
    player.game().touchMove({100.f, 190.f});
    player.wait(0.2f);
    EXPECT_FLOAT_EQ(tool.base()->getPositionWorld().x, scene->getVisibleRect().centre().x);
}

TEST_F(BathTest, BlowerDriesOnlyWhileOverTheCoatAndPointsThereOtherwise) {
    const auto& blower = reach<Game03_06>("blower");
    const auto wetness = [&] { return scene->getPetSkeleton()->getSlotOpacity("wetbody"); };
    player.grab(blower.getTool().node());
    player.moveTo({1200.f, 600.f});
    // Away from the coat this time must dry nothing, yet it is long enough for the arrow to
    // appear.
    player.wait(3.2f);
    EXPECT_EQ(wetness(), 255);
    ASSERT_TRUE(blower.getMarkArrow());
    const TipArrowSprite* arrow = blower.getMarkArrow();
    EXPECT_TRUE(arrow->isVisible());

    player.moveTo({900.f, 200.f});
    // Read after the move, because the move itself may already have dried the coat a little. From
    // here 30 frames must take 30 off the opacity, one for each frame.
    const int before = wetness();
    player.game().advanceFrames(30);
    EXPECT_EQ(wetness(), before - 30);
    EXPECT_FALSE(arrow->isVisible());

    player.game().touchCancel();
    player.wait(0.5f);
    EXPECT_EQ(wetness(), before - 30);
    EXPECT_TRUE(look::canTouch(blower.getTool().node()));
}

TEST_F(BathTest, CoatWithNothingToClipIsFinishedAtTheFirstStroke) {
    player.open(GameNumber::Fleas);
    const GameUtil& util = *GameUtil::getInstance();
    // Slot picture 1 gets the bytes of picture 0, so the two no longer differ and the share left
    // to clip is 0 from the start.
    replaceAsset(player.game(), util.getPetSlotFile("st01", 1),
                 *FileSystem::instance().read(util.getPetSlotFile("st01", 0)));
    const auto& clipper = reach<Game04_06>("clipper");
    EXPECT_EQ(clipper.getShareLeft(), 0.f);
    player.grab(clipper.getTool().node());
    player.carryTo(clipper.getTool().part("collision"), clipper.getCoatRect().centre());
    EXPECT_TRUE(player.waitUntil([&] { return clipper.getStepFinish(); }, 2.5f));
}

TEST_F(BathTest, CoatThatLooksClippedIsClipped) {
    const auto& clipper = reach<Game04_06>("clipper");
    Node* tool = clipper.getTool().node();
    const Rect coat = clipper.getCoatRect();
    player.grab(tool);
    // So fast that the blades are counted only here and there, while the pen leaves no gap.
    float counted = 1.f;
    for (float y = coat.maxY(); y > coat.minY() && look::canTouch(tool); y -= 40.f) {
        for (const float x : {coat.minX(), coat.maxX(), coat.minX()}) {
            // The share drops to 0 once the step counts as finished, so the last value above 0 is
            // kept. It shows how much the count still missed when the coat was accepted: more than
            // 0.15 proves that the count alone did not finish it.
            counted = clipper.getShareLeft() > 0.f ? clipper.getShareLeft() : counted;
            player.carryTo(clipper.getTool().part("collision"), {x, y}, 12000.f);
        }
    }
    EXPECT_GT(counted, 0.15f);
    EXPECT_FALSE(look::canTouch(tool));
}

} // namespace
} // namespace ravok
