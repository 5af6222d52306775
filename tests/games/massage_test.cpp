/*
 * Plays the massage game's combing, stone and rubbing steps, and checks that a broken layout
 * yields no scene. `reach` opens the game, plays up to a step and hands it back as its own class,
 * so the tests can read its targets directly. `jiggle` then supplies the small frame by frame
 * strokes that the combing and rubbing steps count.
 */
#include "games/body/massage/massage_scene.h"

#include "games/body/massage/comb_game.h"
#include "games/body/massage/hand_game.h"
#include "games/body/massage/stone_game.h"
#include "games/replaced_asset.h"
#include "play/play_test.h"
#include "toolkit/layers/kz_layer.h"

namespace ravok {
namespace {

using State = Game02_08::Target::State;

class MassageTest : public PlayTest {
protected:
    template <class Game>
    Game& reach(const std::string& step) {
        scene = &dynamic_cast<P008&>(player.open(GameNumber::Massage));
        player.playUntilStep(step);
        // The reference belongs to the scene's current step, so it must not be used once another
        // scene is opened.
        return dynamic_cast<Game&>(*scene->getCurrentStep());
    }

    /// Jiggles the finger that is down by `step` each frame while the condition holds, for ten seconds at most.
    void jiggle(Vec2 step, const std::function<bool()>& goOn) {
        for (int frame = 0; frame < 600 && goOn(); ++frame) {
            // Even frames add `step` to the finger's position and odd ones add nothing, which
            // gives movement to and fro.
            player.game().touchMove(player.finger() + (frame % 2 == 0 ? step : Vec2{}));
        }
    }

    P008* scene = nullptr;
};

TEST_F(MassageTest, SceneWithoutOneOfItsNodesIsNull) {
    player.open(GameNumber::Bath);
    const std::string layout = "game/json/P008_massage.json";
    std::string text = *FileSystem::instance().read(layout);
    // The layout must contain `hand_02`; if the search failed, `replace` would throw. Renaming
    // that one node is enough to make the creation return null.
    text.replace(text.find("hand_02"), 7, "missing");
    replaceAsset(player.game(), layout, text);
    EXPECT_EQ(P008::createSceneNode(nullptr), nullptr);
}

TEST_F(MassageTest, TuftYieldsOnlyToAMovingCombAndGoesAtTheNinthStroke) {
    const auto& game = reach<Game01_08>("comb");
    const KZSprite* tuft = game.getTargets()[0].tuft;
    Node* comb = game.getTool().node();
    player.grab(comb);
    player.carryTo(look::named(comb, "conllision"), look::position(tuft));
    const int opacity = tuft->getOpacity();
    // The comb rests on the tuft for two seconds, and the opacity must not change without
    // movement.
    player.wait(2.f);
    EXPECT_EQ(tuft->getOpacity(), opacity);

    jiggle({12.f, 0.f}, [&] { return tuft->isVisible(); });
    EXPECT_FALSE(tuft->isVisible());
    // The tuft is hidden at opacity 30 and does not fade to zero, so visibility is what tells that
    // it is gone.
    EXPECT_EQ(tuft->getOpacity(), 30);
}

TEST_F(MassageTest, StoneLandsOnItsOwnPlaceAndNoOther) {
    const auto& targets = reach<Game02_08>("lay stones").getTargets();
    // Its own place must not lie on the way from the tray.
    const auto byX = [](const Game02_08::Target& target) { return look::position(target.place).x; };
    // Taking the leftmost and rightmost places sets the right and the wrong target as far apart as
    // the layout allows.
    const auto& target = *std::ranges::min_element(targets, {}, byX);
    const auto& other = *std::ranges::max_element(targets, {}, byX);
    const Vec2 home = look::position(target.stone);

    player.drag(home, look::position(other.place));
    player.wait(0.5f);
    EXPECT_EQ(target.state, State::InTray);
    EXPECT_LT((look::position(target.stone) - home).length(), 1.f);

    player.drag(home, look::position(target.place));
    player.wait(0.5f);
    EXPECT_EQ(target.state, State::Laid);
    EXPECT_EQ(target.place->getTexture(), target.stone->getTexture());
}

TEST_F(MassageTest, StonesLiftedAllAtOnceFlyToTheNearerSideAndEndTheGameOnce) {
    auto& game = reach<Game02_08>("lift stones");
    int exits = 0;
    // Counts how often the step reports its end; several stones finishing together must not report
    // it twice.
    game.setStepOutCallBack([&](StepsNode*, bool) { ++exits; });
    const float middle = scene->getVisibleRect().centre().x;
    std::vector<bool> wasLeft;
    for (const auto& target : game.getTargets()) {
        // Noted before the tap sets the stone moving. A stone exactly in the middle counts as
        // left.
        wasLeft.push_back(look::position(target.place).x <= middle);
        player.game().tap(look::position(target.place));
    }
    // The first one is gone, and asks for a hint, when none is left to point at.
    ASSERT_EQ(game.getTargets().front().state, State::Lifting);
    player.wait(10.f);

    EXPECT_EQ(exits, 1);
    for (std::size_t i = 0; i < wasLeft.size(); ++i) {
        EXPECT_EQ(look::position(game.getTargets()[i].place).x < middle, wasLeft[i]);
    }
}

TEST_F(MassageTest, TwentyFiveBriskStrokesTheRightWayFillATarget) {
    auto& game = reach<Game03_08>("rub across");
    auto& target = *game.getTargetByStatus();
    player.press({600.f, 300.f});
    // Both calls run for the full 600 frames. Strokes of 30 units up and down go the wrong way and
    // those of 3 units across are too small, so neither may count.
    jiggle({0.f, 30.f}, [] { return true; });
    jiggle({3.f, 0.f}, [] { return true; });
    EXPECT_EQ(target.strokes, 0);

    // Strokes of 30 units across count until the touch area stops taking touches, which happens at
    // 25.
    jiggle({30.f, 0.f}, [&] { return look::canTouch(game.getTouchArea()); });
    EXPECT_EQ(target.strokes, 25);
    EXPECT_EQ(target.getEarned(), 10.f);
    EXPECT_LT(target.getProgressPer(), 100.f);

    player.release();
    ASSERT_TRUE(player.waitUntil([&] { return !game.isRubbedAcross(); }, 10.f));
    // By now the step must have moved on to another target, which starts with no progress.
    EXPECT_EQ(game.getTargetByStatus()->getProgressPer(), 0.f);
}

} // namespace
} // namespace ravok
