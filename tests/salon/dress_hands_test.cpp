/*
 * Plays the hand dressing scene with simulated fingers and judges it by its nodes and by pixels on
 * the screen. The fixture opens the scene before the test body runs; open() then picks a category,
 * and the tests tap or drag the icons of its panel onto the paws. open() and tapIcon() wait for
 * the scene to rest before they return. pullOutIcon() leaves the finger down, so the test itself
 * has to end that gesture.
 */
#include "salon/dress/dress_hands.h"

#include "platform/core/strings.h"
#include "play/play_test.h"
#include "salon/photo/photo_scene.h"
#include "support/pixels.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

class DressHandsTest : public PlayTest {
protected:
    DressHandsTest() : PlayTest({.game = {}, .pet = 3}) {}

    void settle() {
        // The fixed wait comes first, because a check made right after a touch could find the
        // scene idle before it has begun to react.
        player.wait(0.7f);
        ASSERT_TRUE(player.waitUntil([this] { return !game.isBusy(); }, 5.f));
    }
    void open(P023::Category category) {
        settle();
        player.tap(look::named(&game, strFormat("type%d", static_cast<int>(category))));
        settle();
    }
    // Needs an open panel, as getOpenPanel() is null without one; index counts from 0.
    Vec2 icon(int index) { return look::position(game.getOpenPanel()->getIcons()[index]); }
    void tapIcon(int index) {
        player.tap(icon(index));
        settle();
    }
    void pullOutIcon(int index) {
        player.press(icon(index));
        player.moveTo(player.finger() - Vec2{150.f, 0.f});
    }
    Vec2 slot(std::size_t paw, const std::string& name) { return game.getPaws()[paw]->getSlotWorldPosition(name); }
    std::vector<Node*> tattoos() {
        std::vector<Node*> found = look::tree(&game);
        std::erase_if(found, [](const Node* node) { return node->getName() != "tattoo"; });
        return found;
    }
    /// Which nails, from left to right, wear the yellow star.
    std::string stars() {
        std::string marks;
        for (std::size_t nail = 0; nail < 10; ++nail) {
            // Nails 0 to 4 are on paw 0 and 5 to 9 on paw 1, so nail 7 reads nailPic03 of paw 1.
            // Yellow holds little blue, which is why a value under 160 counts as the star.
            const Color4 pixel =
                player.game().pixelAt(slot(nail / 5, strFormat("nailPic%02zu", nail % 5 + 1)) + Vec2{0.f, 7.f});
            marks += pixel.b < 160 ? '*' : '.';
        }
        return marks;
    }

    static constexpr int kStar = 1;
    // Initialised after the PlayTest base, whose player opens the scene; a scene of another type
    // would throw here.
    P023& game = dynamic_cast<P023&>(player.open(GameNumber::DressHands));
};

TEST_F(DressHandsTest, TappedStickersFillTheBareNailsInTurn) {
    open(P023::Category::Stickers);
    pullOutIcon(kStar);
    player.moveTo(slot(0, "nailPic02") - Vec2{0.f, 30.f});
    player.release();
    settle();
    // The dragged star is on the second nail, so five taps must fill the first and the third to
    // sixth.
    for (int tap = 0; tap < 5; ++tap) {
        tapIcon(kStar);
    }
    player.wait(2.f);
    EXPECT_EQ(stars(), "******....");

    player.tap(game.getOpenPanel()->getClearButton());
    tapIcon(kStar);
    player.wait(2.f);
    EXPECT_EQ(stars(), "*.........");
}

TEST_F(DressHandsTest, TattooCanChangePawsAndComesOffOutsideThem) {
    open(P023::Category::Tattoos);
    tapIcon(0);
    ASSERT_EQ(tattoos().size(), 1u);
    const Node* leftLayer = tattoos()[0]->getParent();

    player.drag(look::position(tattoos()[0]), slot(1, "tatooCollision"));
    ASSERT_EQ(tattoos().size(), 1u);
    EXPECT_NE(tattoos()[0]->getParent(), leftLayer);

    player.drag(look::position(tattoos()[0]), {640.f, 680.f});
    EXPECT_TRUE(tattoos().empty());
}

TEST_F(DressHandsTest, TwoFingersZoomAndTurnATattoo) {
    open(P023::Category::Tattoos);
    tapIcon(0);
    const Node* tattoo = tattoos().at(0);

    // The offset swings from 45 to -45 degrees, hence the turn of 90, and doubles in length, yet
    // the scale is to end at 1.2.
    player.pinch(look::position(tattoo), {150.f, 150.f}, {300.f, -300.f});
    ASSERT_EQ(tattoos().size(), 1u);
    EXPECT_FLOAT_EQ(tattoo->getScale(), 1.2f);
    EXPECT_NEAR(tattoo->getRotation(), 90.f, 1.f);

    player.pinch(look::position(tattoo), {300.f, 300.f}, {20.f, 20.f});
    EXPECT_LT(tattoo->getScale(), 0.9f);
    EXPECT_NE(game.getOpenPanel(), nullptr);
}

TEST_F(DressHandsTest, TattoosGoIntoThePhotoAndLeaveTheScene) {
    constexpr int kSun = 2;
    open(P023::Category::Tattoos);
    tapIcon(kSun);
    player.wait(2.f);
    // Place and colour are taken while the tattoo is still in the scene; below, the same point is
    // looked up within the photo.
    const Vec2 brow = look::position(tattoos().at(0)) + Vec2{10.f, 22.f};
    const Color4 yellow = player.game().pixelAt(brow);
    player.tapNext(game);
    player.playUntilStep("frame");
    player.wait(1.f);

    EXPECT_TRUE(tattoos().empty());
    const KZSprite* photo = look::first<P033>(&game)->getPhoto();
    EXPECT_TRUE(pixels::looks(player.game().pixelAt(photo->convertToWorldSpace(brow)), yellow, 30));
}

TEST_F(DressHandsTest, NextWaitsForTheSwitches) {
    ASSERT_TRUE(player.waitUntil([this] { return look::canTouch(game.getNextButton()); }, 1.f));
    player.game().touchDown(look::position(game.getNextButton()));
    player.game().touchUp();
    ASSERT_TRUE(game.isBusy());
    settle();
    EXPECT_EQ(look::first<P033>(&game), nullptr);
    EXPECT_TRUE(game.nextIsVisible());
}

TEST_F(DressHandsTest, OnlyALoneFingerRollsThePanelUp) {
    const Vec2 elsewhere{300.f, 620.f};
    open(P023::Category::Bangles);
    const Vec2 home = icon(0);
    pullOutIcon(0);
    // A second finger taps beside the panel while the first still holds the icon. That must
    // neither close the panel nor keep the icon from going home.
    player.game().touchDown(elsewhere, 1);
    player.game().touchUp(1);
    player.release();
    settle();
    ASSERT_NE(game.getOpenPanel(), nullptr);
    EXPECT_NEAR(icon(0).distance(home), 0.f, 1.f);

    player.tap(elsewhere);
    settle();
    EXPECT_EQ(game.getOpenPanel(), nullptr);
}

} // namespace
} // namespace ravok
