/*
 * Plays the fish game from its lesson to the pond and checks loading, the drawn paths, eating, the
 * water and its sound. Most tests close the lesson with `closeDialog`, then use `holdFish` to put
 * the first fish under a finger that stays down. From there they drag a path and step the game by
 * frames or seconds, comparing the fish, its path and the germ places with what is expected.
 */
#include "games/body/fish/fish_scene.h"

#include "games/body/fish/dashed_path.h"
#include "platform/core/strings.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"
#include "play/play_test.h"
#include "shell/common.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/skeleton/kz_skeleton_data_cache.h"

namespace ravok {
namespace {

/// Open water, out of every germ's reach.
constexpr Vec2 kStart{680.f, 640.f};

class FishTest : public PlayTest {
protected:
    const P013::Fish& fish() { return game.getFish()[0]; }
    auto germsOfItsKind() { return std::ranges::count(game.getGermPlaces(), 0, &P013::GermPlace::kind); }
    // Looks the place up afresh on each call, as a germ that was eaten may have given way to
    // another. A germ of this kind must be present, since the search result is used at once.
    Vec2 germ(int kind) {
        return look::position(std::ranges::find(game.getGermPlaces(), kind, &P013::GermPlace::kind)->node);
    }

    void closeDialog() {
        player.playUntilStep("teaching");
        player.tap(look::named(&game, "popup/button"));
        player.wait(0.8f);
    }

    /// Brings the first fish into open water, alone, and puts a finger on it.
    void holdFish() {
        // The first fish is moved out as well and then brought back, which saves telling it apart
        // in the loop. The finger is still down on return, so the caller has to lift it.
        for (const P013::Fish& other : game.getFish()) {
            other.node->setPosition(-1000.f, -1000.f);
        }
        fish().node->setPosition(kStart);
        player.game().touchDown(kStart);
    }

    P013& game = dynamic_cast<P013&>(player.open(GameNumber::Fish));
};

TEST_F(FishTest, BackKeyClosesTheLessonAndBringsTheFishOnce) {
    player.playUntilStep("teaching");
    // Taken now because the popup is gone by the time of the tap. That tap lands where the button
    // was, and a second closing would show as more than four dashed paths.
    const Vec2 button = look::position(look::named(&game, "popup/button"));
    EXPECT_FALSE(fish().node);
    player.game().pressBack();
    player.tap(button);
    player.wait(1.f);
    EXPECT_EQ(look::all<DashedPath>(&game).size(), 4u);
    EXPECT_FALSE(look::named(&game, "popup"));
    ASSERT_EQ(look::scene(), &game);

    player.game().pressBack();
    EXPECT_TRUE(player.waitUntil([] { return !look::scene(); }, 2.f)) << "now the key leaves the game";
}

TEST_F(FishTest, TheFishAreReadBehindTheLoadingScreenAndKeptUntilTheyCome) {
    player.playUntilStep("teaching");
    player.wait(1.f);
    // Kinds count from 1 and are padded to two digits, so the first one is `fish01`. Both the
    // skeleton data and the texture must be in their caches while the lesson is still open.
    for (int kind = 1; kind <= P013::kKindCount; ++kind) {
        const std::string base = strFormat("game/skeleton/P013/fish/fish%02d", kind);
        EXPECT_TRUE(KZSkeletonDataCache::getInstance()->getSkeletonData(base + ".json")) << kind;
        EXPECT_TRUE(TextureCache::instance().findTexture(base + ".png")) << kind;
    }
}

TEST_F(FishTest, FishEatsOnlyItsOwnGermsAndStaysAwayAfterTheSecond) {
    closeDialog();
    // The values are the germs of the first kind left after each round: one after the first meal,
    // none after the second. The fish is then expected back once and hidden the next time.
    for (const int left : {1, 0}) {
        holdFish();
        player.game().slideTo(germ(0));
        EXPECT_EQ(fish().state, P013::FishState::Sent);
        EXPECT_EQ(fish().path->getColor(), (Color3{0, 255, 0}));
        EXPECT_FALSE(look::canTouch(fish().node));
        player.game().touchUp();
        ASSERT_TRUE(player.waitUntil([&] { return germsOfItsKind() == left; }, 7.f));
        player.wait(2.7f);
        EXPECT_EQ(fish().node->isVisible(), left > 0);
    }
    // Two germs have been eaten by now, so six places with six germ nodes mean that the eaten ones
    // were replaced.
    EXPECT_EQ(game.getGermPlaces().size(), 6u);
    EXPECT_EQ(look::withPrefix(&game, "germ").size(), 6u);
}

TEST_F(FishTest, PathThatLeadsNowhereIsSwumEvenlyAndThenStraightOn) {
    closeDialog();
    holdFish();
    player.game().touchMove(kStart + Vec2{200.f, 0.f});
    player.game().touchUp();
    player.wait(0.5f);
    for (int frame = 0; frame < 180; ++frame) {
        // Each frame is measured from the one before, so small errors do not add up. At 100 units
        // a second, the half second and the 180 frames cover about 350 units, which is well past
        // the end of the 200 unit path.
        const Vec2 before = fish().node->getPosition();
        player.game().advanceFrames();
        ASSERT_LT(fish().node->getPosition().distance(before + Vec2{100.f / 60.f, 0.f}), 0.1f) << frame;
    }
    EXPECT_TRUE(fish().path->getDashes().empty());
    EXPECT_NEAR(fish().node->getRotation(), 90.f, 0.1f);
}

TEST_F(FishTest, EndlessPathIsCutOffCostsOneDrawCallAndGoesAtTheNextTouch) {
    closeDialog();
    holdFish();
    const auto drawCalls = [this] {
        // The colour is not used. The pixel is read so that the counter is taken after a fresh
        // drawing.
        player.game().pixelAt(kStart);
        return Renderer::instance().stats().drawCalls;
    };
    const auto without = drawCalls();
    for (int stroke = 0; stroke < 10; ++stroke) {
        // The first stroke is 300 units long and the other nine are 600 each, so the finger
        // travels 5700 units. The fish lets go before that, although the finger is still down.
        player.game().touchMove(kStart + Vec2{stroke % 2 ? 300.f : -300.f, 0.f});
    }
    EXPECT_FALSE(fish().node->isTouching());
    EXPECT_NEAR(fish().path->getDashes().size(), 220, 25);
    EXPECT_LE(drawCalls(), without + 1);
    player.game().touchUp();
    player.wait(0.2f);
    EXPECT_FLOAT_EQ(fish().node->getScale(), 0.4f);

    player.tap(look::position(fish().node));
    EXPECT_TRUE(fish().path->getDashes().empty());
}

TEST_F(FishTest, WaterWobblesAllOverThePond) {
    closeDialog();
    for (const P013::Fish& each : game.getFish()) {
        each.node->setVisible(false);
    }
    const Image before = player.game().screenshot();
    player.wait(1.f);
    const Image after = player.game().screenshot();

    // Rows of pixels to the left of the paws, above them, between them and to their right.
    for (const auto& [left, y] : {std::pair{130, 330}, {750, 130}, {630, 680}, {1120, 330}}) {
        int changed = 0;
        for (int x = left; x < left + 100; ++x) {
            // The comparison adds 1 for each pixel whose red value moved by more than 20. Five
            // such pixels in a row of 100 are enough.
            changed += std::abs(before.pixel(x, y).r - after.pixel(x, y).r) > 20;
        }
        EXPECT_GE(changed, 5) << left << ", " << y;
    }
}

TEST_F(FishTest, WaterFallsSilentWhenTheSceneIsLeft) {
    closeDialog();
    EXPECT_TRUE(Common::sound.isPlaying("P013:environmental"));
    player.open(GameNumber::DressHands);
    EXPECT_FALSE(Common::sound.isPlaying("P013:environmental"));
}

} // namespace
} // namespace ravok
