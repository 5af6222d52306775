/*
 * Plays the healing game through thorns, salve and band-aids, up to the change to the next game.
 * The tests take wounds from the lists the scene keeps for each task, and a list's length tells
 * whether a wound still waits for treatment. Several checks concern moves that must come to
 * nothing, such as a short pull or a band-aid dropped beside the wounds.
 */
#include "games/body/heal/heal_scene.h"

#include "play/play_test.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

// About 55.5 units long, pointing the way the thorn comes out.
constexpr Vec2 kAlongThorn{16.5f, 53.f};

class HealTest : public PlayTest {
protected:
    // Counts just the skeletons that hang directly from the scene, which leaves out those deeper
    // in the tree.
    auto fingerCount() {
        return std::ranges::count(look::all<KZSkeletonAnimation>(&game), &game, &KZSkeletonAnimation::getParent);
    }

    P012& game = dynamic_cast<P012&>(player.open(GameNumber::Heal));
};

TEST_F(HealTest, ThornCannotBePushedInAndSnapsBackFromAShortPull) {
    player.playUntilStep("thorns");
    const P012::Wound& wound = *game.getThornWounds().front();
    // Measured from the wound, so movement of the paw that carries both does not show.
    const auto offset = [&wound] { return wound.thorn->getPosition() - wound.sprite->getPosition(); };
    const Vec2 atRest = offset();

    ASSERT_TRUE(player.grab(wound.thorn));
    player.moveTo(player.finger() - kAlongThorn);
    EXPECT_LT(offset().distance(atRest), 0.5f);
    // This brings the finger back to where it was before the push, yet the thorn comes out by 10
    // to 20 units. The pull is counted from the turn of the stroke, not from the first touch.
    player.moveTo(player.finger() + kAlongThorn);
    EXPECT_NEAR(offset().distance(atRest), 15.f, 5.f);
    EXPECT_GT(wound.sprite->getScaleY(), 1.f);

    player.release();
    player.wait(0.3f);
    EXPECT_EQ(wound.paw->getPlayingAnimationName(1), "aniHurt");
    EXPECT_LT(offset().distance(atRest), 3.f);
    EXPECT_EQ(game.getThornWounds().size(), 4u);
}

TEST_F(HealTest, OneFingerHintsAtATime) {
    player.playUntilStep("thorns");
    for (int tap = 0; tap < 3; ++tap) {
        player.tap(game.getThornWounds().front()->thorn);
    }
    EXPECT_EQ(fingerCount(), 0);
    // Three taps could each have asked for a hint, so after the wait there must be exactly one
    // finger and not three.
    player.wait(12.f);
    EXPECT_EQ(fingerCount(), 1);
}

TEST_F(HealTest, SalveHeldStillGivesThreeLayers) {
    player.playUntilStep("salve");
    const P012::Wound& wound = *game.getSalveWounds().back();
    Node* tube = look::named(&game, "salveLayer");
    ASSERT_TRUE(player.grab(tube));
    player.carryTo(look::named(tube, "shot"), look::position(wound.sprite));
    player.wait(3.f);
    EXPECT_EQ(wound.salveLayers, 3);
    EXPECT_EQ(game.getSalveWounds().size(), 3u);
}

TEST_F(HealTest, BandAidThatMissesGoesBackAndIconsKeepTheirSize) {
    player.playUntilStep("band-aids");
    Node* item = look::named(&game, "item2");
    const Node* icon = look::named(item, "icon");
    const Vec2 middle = look::position(icon);

    // A scroll ends the touch without a click or a drag out.
    player.drag(middle, middle - Vec2{0.f, 40.f});
    player.wait(1.f);
    EXPECT_FLOAT_EQ(icon->getScale(), 1.f);

    player.drag(middle, middle - Vec2{300.f, 0.f});
    player.tap(look::position(look::named(&game, "item3/icon"))); // Refused: the bar waits for the other one.
    player.wait(1.f);
    EXPECT_FLOAT_EQ(look::named(&game, "item3/icon")->getScale(), 1.f);
    // The drag may have dimmed the icon, so a band-aid that went back must leave it fully opaque
    // again.
    EXPECT_EQ(icon->getOpacity(), 255);
    EXPECT_EQ(look::named(&game, "bandAid"), nullptr);
    EXPECT_EQ(game.getUncoveredWounds().size(), 4u);
}

TEST_F(HealTest, BandAidsPeeledInARushShareTheBucketAndFinishTheGame) {
    player.playUntilStep("peel");
    player.wait(8.f);
    const Node* bucket = look::named(&game, "bucketLayer");
    // Collected once, before the peeling, because the band-aids change their parent on the way.
    const std::vector<Node*> bandAids = look::withPrefix(&game, "bandAid");
    ASSERT_EQ(bandAids.size(), 4u);

    player.tap(bandAids[0]);
    ASSERT_TRUE(player.waitUntil([&] { return bandAids[0]->getParent() == bucket; }, 1.f));
    // The bucket is already there for these three, so each must be in it straight after its tap,
    // with no wait.
    for (Node* bandAid : {bandAids[1], bandAids[2], bandAids[3]}) {
        player.tap(bandAid);
        EXPECT_EQ(bandAid->getParent(), bucket);
    }
    player.playUntil([this] { return player.hasVisited(GameNumber::DressHands); });
}

} // namespace
} // namespace ravok
