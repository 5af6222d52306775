/*
 * Plays the face game by simulated touches and checks stirring the paste, laying the mask and
 * serving cucumber slices. `playUntilStep` plays up to a named step, then the test moves the
 * finger itself. Touch points come from live nodes and the pet's bones, and results are read back
 * as step tags, sprite file names and lists of dabs and slices.
 */
#include "games/head/face/face_game.h"

#include "framework/pet/pet.h"
#include "platform/render/renderer.h"
#include "platform/scene/particle_system.h"
#include "play/play_test.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

class FaceTest : public PlayTest {
protected:
    Node* node(std::string_view path) { return look::named(&game, path); }
    Vec2 bone(const std::string& name) { return game.getPet()->getBoneWorldPosition(name); }

    /// Moves the finger round the bowl, anticlockwise from its right.
    void stir(int fromDegrees, int toDegrees) {
        const Vec2 bowl = look::position(node("bowllayer/Layer"));
        // The end angle itself is not sent: `stir(0, 150)` stops at 140 and `stir(150, 0)` at 10.
        // The loop ends on equality, so the two angles must differ by a multiple of 10.
        for (int degrees = fromDegrees; degrees != toDegrees; degrees += toDegrees > fromDegrees ? 10 : -10) {
            player.moveTo(bowl + Vec2{120.f, 0.f}.rotated(toRadians(static_cast<float>(degrees))));
        }
    }
    std::string pasteFile() { return dynamic_cast<KZSprite&>(*node("bowllayer/plaster")).getSpriteFileName(); }

    // The base class is constructed before this member, so `player` is ready. The cast to a
    // reference throws if another kind of scene was opened.
    P004& game = dynamic_cast<P004&>(player.open(GameNumber::Face));
};

TEST_F(FaceTest, OnlyGoingRoundBlendsThePaste) {
    player.playUntilStep("stir");
    player.press(look::position(node("stick")));
    // Twelve waggles of 150 degrees each way make about 3600 degrees of travel, far more than the
    // 1440 that blend the paste below, but they cancel out.
    for (int waggle = 0; waggle < 12; ++waggle) {
        stir(0, 150);
        stir(150, 0);
    }
    EXPECT_TRUE(pasteFile().ends_with("plaster01.png"));
    stir(0, 4 * 360);
    EXPECT_TRUE(pasteFile().ends_with("plaster02.png"));
}

TEST_F(FaceTest, StirringEndsEvenWhenItsSparklesAreGone) {
    player.playUntilStep("stir");
    player.press(look::position(node("stick")));
    for (int turn = 0; turn < 10 && look::canTouch(node("stick")); ++turn) {
        stir(0, 360);
    }
    const std::vector<ParticleSystem*> sparkles = look::all<ParticleSystem>(game.getComponentLayer3());
    ASSERT_EQ(sparkles.size(), 1u);
    // Without the particle system, nothing that waits for the sparkles to finish can end the step.
    sparkles.front()->removeFromParent();
    EXPECT_TRUE(player.waitUntil([&] { return game.getCurrentStepTag() == 2; }, 2.1f));
}

TEST_F(FaceTest, MaskIsBegunFromTheDishAndFinishedByHand) {
    player.playUntilStep("dish");
    const Vec2 dish = look::position(node("plaster_00"));
    player.drag(dish, dish + Vec2{0.f, 300.f});
    EXPECT_EQ(game.getCurrentStepTag(), 2);
    // The dish must be home again, because the next drag starts from the same saved point.
    EXPECT_NEAR(look::position(node("plaster_00")).distance(dish), 0.f, 0.5f);

    player.drag(dish, bone("muzzle"));
    ASSERT_EQ(game.getCurrentStepTag(), 3);
    const std::size_t fromDish = game.getPastes().size();
    player.tap(bone("cukepoint01"));
    EXPECT_EQ(game.getPastes().size(), fromDish);
    player.tap(bone("brows"));
    ASSERT_EQ(game.getPastes().size(), fromDish + 1);
    EXPECT_LT(look::position(game.getPastes().back()).distance(bone("brows")), 35.f);

    // A child who taps and then stops is shown how to rub.
    EXPECT_TRUE(player.waitUntil([&] { return node("techFinger")->isVisible(); }, 10.5f));

    player.playUntilStep("cucumber");
    EXPECT_EQ(std::ssize(game.getPastes()), P004::kFullMaskDabs);
    EXPECT_FALSE(node("techFinger")->isVisible());

    // The dabs are drawn as one batch.
    player.game().screenshot();
    EXPECT_LT(Renderer::instance().stats().drawCalls, 40);
}

TEST_F(FaceTest, EachEyeTakesOneSliceAndTheNextIsServedOnThePlate) {
    player.playUntilStep("cucumber");
    const Vec2 plate = look::position(node("cuke"));
    const Vec2 belowEye = bone("cukepoint01") - Vec2{0.f, 10.f};
    // So quick that the slice is still gliding to the finger when it gets there.
    player.press(plate + Vec2{40.f, 0.f});
    player.moveTo(belowEye, 3000.f);
    player.moveTo(belowEye + Vec2{2.f, 0.f});
    player.release();
    ASSERT_EQ(game.getCucumbers().size(), 1u);
    // On the eye that the paste has closed, not under it.
    EXPECT_GT(game.getCucumbers().front()->getLocalZOrder(), node("eye_L/sleepy_left")->getLocalZOrder());
    ASSERT_TRUE(player.waitUntil([&] { return look::canTouch(node("cuke")); }, 2.f));
    EXPECT_NEAR(look::position(node("cuke")).distance(plate), 0.f, 0.5f);

    // This eye already has its slice, so the count stays at one.
    player.drag(plate, belowEye);
    EXPECT_EQ(game.getCucumbers().size(), 1u);
}

} // namespace
} // namespace ravok
