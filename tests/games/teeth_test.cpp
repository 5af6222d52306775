/*
 * Plays the tooth brushing game from choosing a paste to the dance after the spray. The player
 * runs ahead to a named step, and the tests then pull tools out of the item bar, drag them and
 * look at the outcome. What they check comes from the scene's nodes, from the current step object,
 * or from the audio engine when the question is what can still be heard.
 */
#include "games/head/teeth/teeth_game.h"

#include "framework/pet/pet.h"
#include "games/head/teeth/brushing_step.h"
#include "games/head/teeth/paste_steps.h"
#include "games/head/teeth/spray_step.h"
#include "platform/audio/audio_engine.h"
#include "platform/scene/particle_system.h"
#include "play/play_test.h"
#include "play/tactics/item_bar_moves.h"

namespace ravok {
namespace {

bool isTuneSounding() {
    // Looks for part of the file name, so the folder and the ending don't matter. Asking the
    // engine and not the game lets this work after the scene has been left.
    return std::ranges::any_of(AudioEngine::instance().getActiveFiles(),
                               [](const std::string& file) { return file.find("P005_002") != std::string::npos; });
}

class TeethTest : public PlayTest {
protected:
    Node* node(std::string_view path) { return look::named(&game, path); }
    template <class Step>
    const Step& step() {
        // The cast is to a reference, so asking for a step that is not the current one throws
        // instead of giving null.
        return dynamic_cast<Step&>(*game.getCurrentStep());
    }
    void slideFinger(float points) { player.moveTo(player.finger() + Vec2{points, 0.f}, 120.f); }

    /// Pulls the spray out of the bar and holds it with its mist on the mouth.
    Node* aimSpray(int number) {
        player.playUntilStep("choose a spray");
        // Items after the fourth are first brought within reach by dragging the bar 330 points up,
        // with a second for it to settle.
        if (number > 4) {
            const Vec2 low = look::position(node("perfumeLayer/item4/icon"));
            player.drag(low, low + Vec2{0.f, 330.f});
            player.wait(1.f);
        }
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
        EXPECT_TRUE(itemBar::pullOut(player, node("perfumeLayer/item" + std::to_string(number) + "/icon")));
        player.wait(0.2f);
        Node* spray = node("tools/perfume0" + std::to_string(number));
        player.carryTo(look::named(spray, "collision"), look::position(node("roleLayer/collision")));
        return spray;
    }

    P005& game = dynamic_cast<P005&>(player.open(GameNumber::Teeth));
};

TEST_F(TeethTest, TubeDroppedShortOfTheBrushGoesBackToTheBar) {
    player.playUntilStep("choose a paste");
    Node* icon = itemBar::icons(game, "toothpasteLayer").front();
    ASSERT_TRUE(itemBar::pullOut(player, icon));
    player.release();
    player.wait(0.5f);
    EXPECT_FALSE(node("toothpaste")->isVisible());
    EXPECT_TRUE(look::canTouch(icon));
}

TEST_F(TeethTest, PasteOnlyGrowsAndTheHintAsksForTheLastPush) {
    player.playUntilStep("squeeze");
    const auto& squeezing = step<P005S1_2>();
    Node* tube = node("toothpaste");
    const float startX = tube->getPositionX();
    ASSERT_TRUE(player.grab(tube));
    // Pulling backwards must move neither the tube nor the paste, which starts at 10 percent.
    slideFinger(-40.f);
    EXPECT_FLOAT_EQ(tube->getPositionX(), startX);
    EXPECT_FLOAT_EQ(squeezing.getPastePercentage(), 10.f);

    // Goes by the percentage and in steps of one point, so it stops just past 90 and leaves the
    // last push undone.
    while (squeezing.getPastePercentage() < 90.f) {
        slideFinger(1.f);
    }
    player.release();
    ASSERT_TRUE(look::canTouch(tube));
    EXPECT_TRUE(player.waitUntil([&] { return game.getFinger()->isVisible(); }, 5.f));

    ASSERT_TRUE(player.grab(tube));
    // Ten more points are enough to fill the brush, and the tube then lets go of the finger for
    // good.
    slideFinger(10.f);
    EXPECT_FLOAT_EQ(squeezing.getPastePercentage(), 100.f);
    EXPECT_FALSE(look::canTouch(tube));
}

TEST_F(TeethTest, YellowFilmFadesWithTheStainsAndFoamStaysOnTheTeeth) {
    player.playUntilStep("brush");
    const KZSkeletonAnimation& mouth = *step<P005S2>().getMouth();
    Node* brush = node("toothbrush_back");
    const Node* stain = node("stain");
    EXPECT_EQ(mouth.getSlotOpacity("yachi1"), 255);

    player.press(look::position(node("toothbrush_back/offset")));
    player.wait(0.6f);
    player.carryTo(node("toothbrush_back/shot"), look::position(stain));
    player.release();
    // After one touch the stain and the film have both begun to fade.
    EXPECT_LT(stain->getOpacity(), 255);
    EXPECT_LT(mouth.getSlotOpacity("yachi1"), 255);
    // No particles hang under the brush but some exist in the scene, so the foam does not travel
    // with the brush.
    EXPECT_TRUE(look::all<ParticleSystem>(brush).empty());
    EXPECT_FALSE(look::all<ParticleSystem>(&game).empty());

    player.playUntil([&] { return !look::canTouch(brush); });
    // The stain keeps a faint trace of 25 while the film goes completely.
    EXPECT_EQ(stain->getOpacity(), 25);
    EXPECT_EQ(mouth.getSlotOpacity("yachi1"), 0);
}

TEST_F(TeethTest, SprayPutDownStopsAfterItsPuffAndCanBeTakenAgain) {
    Node* spray = aimSpray(1);
    player.release();
    player.wait(4.f);
    EXPECT_EQ(step<P005S3>().getSprayCount(), 1);
    // Taking one spray empties the bar, so the child can only go on with this one.
    EXPECT_TRUE(itemBar::icons(game, "perfumeLayer").empty());
    EXPECT_TRUE(look::canTouch(spray));
    EXPECT_FALSE(game.nextIsVisible());

    const auto isHinting = [&] { return game.getFinger()->isVisible(); };
    player.wait(10.f);
    // The hint has up to 14 seconds since the last check to appear.
    EXPECT_TRUE(player.waitUntil(isHinting, 4.f));
    player.press(look::bounds(look::named(spray, "touch")).centre());
    // While the spray is held, the finger must stay away for the whole four seconds.
    EXPECT_FALSE(player.waitUntil(isHinting, 4.f));
}

TEST_F(TeethTest, DanceTuneDoesNotFollowTheChildOutOfTheScene) {
    player.playUntilStep("dance");
    ASSERT_TRUE(isTuneSounding());
    player.open(GameNumber::Title);
    EXPECT_FALSE(isTuneSounding());
}

// One spray's number with the particle systems and the visible skeletons its scent should bring.
struct Scent {
    int spray;
    std::size_t particles;
    std::size_t skeletons;
};

class TeethScentTest : public TeethTest, public testing::WithParamInterface<Scent> {};

TEST_P(TeethScentTest, ThreePuffsBringTheScentAndLeaveOnlyNext) {
    Node* spray = aimSpray(GetParam().spray);
    // Long enough for three puffs in one go, without putting the spray down.
    player.wait(7.f);
    player.release();
    EXPECT_EQ(step<P005S3>().getSprayCount(), 3);
    EXPECT_EQ(game.getPet()->getPlayingAnimationName(), "aniDance");
    EXPECT_EQ(look::all<ParticleSystem>(node("perfumePos")).size(), GetParam().particles);
    // Skeletons count only when visible, since hidden ones may be among the children; particle
    // systems count either way.
    EXPECT_EQ(std::ranges::count_if(look::all<KZSkeletonAnimation>(node("perfume_vip")), &Node::isVisible),
              GetParam().skeletons);
    EXPECT_FALSE(look::canTouch(spray));
    EXPECT_TRUE(player.tapNext(game));
    EXPECT_FALSE(isTuneSounding());
}

// Sprays 5 and 6 also cover the scrolling in aimSpray. The number becomes the end of the test's
// name, and googletest wants those names unique, so each spray can appear only once.
INSTANTIATE_TEST_SUITE_P(Sprays, TeethScentTest, testing::Values(Scent{2, 2, 0}, Scent{5, 0, 2}, Scent{6, 0, 1}),
                         [](const auto& test) { return std::to_string(test.param.spray); });

} // namespace
} // namespace ravok
