/*
 * Loads a small glTF model as a sprite and checks its drawing, hit testing, animation and error
 * handling. The fixture puts the model in the scene before each test and counts the clicks it
 * receives. Offsets are taken from kAt, the sprite's position, so one point can be used both to
 * sample a pixel and to tap.
 */
#include "platform/core/strings.h"
#include "platform/files/file_system.h"
#include "support/game_test.h"
#include "support/test_paths.h"
#include "toolkit/sprites/kz_sprite3d.h"

namespace ravok {
namespace {

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
constexpr Color4 kEmpty{0, 0, 0, 255};
constexpr Vec2 kAt{600.f, 300.f};

/// Two cards, 100 wide: a red one, and drawn after it but behind it a skinned blue one that "slide" moves from 50 to
/// 250 on the right in a second. The screen is cropped, so that drawing and touching have to agree about that too.
class Sprite3DTest : public GameTest {
protected:
    Sprite3DTest() : GameTest({.window = {1024.f, 768.f}}) {
        sprite->setPosition(kAt);
        sprite->noClickMoveEffect();
        sprite->setOnClick([this](Node*, KZTouchEvent*) { ++clicks; });
    }

    bool isHitAt(Vec2 offset) {
        clicks = 0;
        tap(kAt + offset);
        return clicks > 0;
    }

    // Has to stay above the sprite, whose initializer reads it.
    const std::string file = fixturesDir() + "models/cards.gltf";
    KZSprite3D* sprite = addToScene(KZSprite3D::create(file));
    int clicks = 0;
};

TEST_F(Sprite3DTest, NearerMeshesHideFartherOnesAndTurningShowsTheBack) {
    // Red spans -50 to 50 and blue 0 to 100, together 150.
    EXPECT_EQ(sprite->getContentSize(), Size(150.f, 100.f));
    EXPECT_EQ(pixelAt(kAt + Vec2{25.f, 40.f}), kRed);
    EXPECT_EQ(pixelAt(kAt + Vec2{75.f, 0.f}), kBlue);
    EXPECT_EQ(pixelAt(kAt + Vec2{0.f, 60.f}), kEmpty);
    sprite->setTilt(0.f, 180.f);
    // Turned about, blue spans -100 to 0 and is now the nearer card, so it covers red here.
    EXPECT_EQ(pixelAt(kAt + Vec2{-25.f, 0.f}), kBlue);
}

TEST_F(Sprite3DTest, OnlyARayThroughTheTouchBoxHits) {
    EXPECT_TRUE(isHitAt({90.f, 0.f}));
    EXPECT_FALSE(isHitAt({-60.f, 0.f}));
    sprite->setCustomizeTouchAABB({{-80.f, -10.f, -1.f}, {-55.f, 10.f, 1.f}});
    EXPECT_FALSE(isHitAt({90.f, 0.f}));
    EXPECT_TRUE(isHitAt({-60.f, 0.f}));

    sprite->cancelCustomizeTouchAABB();
    // Looks from behind, which mirrors left and right, and puts the sprite in the middle of the
    // screen. At this distance everything appears about 1.66 times as large: red ends near 83 and
    // blue near 166, so 120 meets blue on one side and nothing on the other.
    sprite->setCamera3d(Camera3D::create({kAt.x, kAt.y, -400.f}, {kAt.x, kAt.y, 0.f}, 60.f, 1.f, 1000.f));
    const Vec2 middle = Vec2{681.f, 384.f} - kAt;
    EXPECT_EQ(pixelAt(kAt + middle + Vec2{-120.f, 0.f}), kBlue);
    EXPECT_TRUE(isHitAt(middle + Vec2{-120.f, 0.f}));
    EXPECT_FALSE(isHitAt(middle + Vec2{120.f, 0.f}));
}

TEST_F(Sprite3DTest, AnimationsRepeatAndTheDebugBoxFollowsThem) {
    sprite->setDebugDrawEnabled(true);
    ASSERT_TRUE(sprite->playAnimation(file, "slide", 0.5f, 0.5f, 2, true));
    advance(0.75f);
    // Two runs of the half second that starts at 0.5. After 0.75 the second run is at 0.75 of the
    // slide, with blue's centre at 200 and its edge at 250. The tolerance is about one frame of
    // movement.
    EXPECT_NEAR(sprite->getTouchAABB().max.x, 250.f, 4.f);
    advance(0.5f);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
    const auto isGreenAt = [this](float y) { return pixelAt(kAt + Vec2{120.f, y}) == Color4{0, 255, 0, 255}; };
    // The box's upper edge lies at 50, between two rows of pixels, and either row may get the
    // line. In the resting pose the box would end at 100, short of 120.
    EXPECT_TRUE(isGreenAt(49.5f) || isGreenAt(50.5f));
    sprite->setDebugDrawEnabled(false);
    EXPECT_FALSE(isGreenAt(49.5f) || isGreenAt(50.5f));

    // A count of zero repeats without end.
    sprite->playAnimation(0.f, 0.f, 0, true);
    advance(5.f);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1);
    EXPECT_EQ(sprite->playAnimation("", "hop", 0.f, 0.f, 1, true), nullptr);
    EXPECT_EQ(sprite->clone(true, false)->getPosition(), kAt);
}

TEST_F(Sprite3DTest, ADamagedModelIsRefused) {
    const std::string text = FileSystem::instance().read(file).value();
    // In turn: a count far beyond the data, a joint that does not exist, a child link in place of
    // a name, and text that is no longer valid JSON. Each is refused with one logged error.
    for (const auto& [from, to] : {std::pair{"\"count\": 4", "\"count\": 400"},
                                   {"\"joints\": [2]", "\"joints\": [9]"},
                                   {"\"name\": \"arm\"", "\"children\": [2]"},
                                   {"\"nodes\":", ""}}) {
        FileSystem::instance().write(dataDir() + "damaged.gltf", replaceAll(text, from, to));
        EXPECT_EQ(KZSprite3D::create(dataDir() + "damaged.gltf"), nullptr) << to;
    }
    EXPECT_EQ(logged(LogLevel::Error).size(), 4u);
}

} // namespace
} // namespace ravok
