/*
 * Draws small pictures through the sprite effects and compares single pixels with colours worked
 * out by hand; the fill and alpha helpers run on plain images without a scene. A sprite enters the
 * scene through show with its corner at the origin, and combine adds a mask, samples the result
 * and takes the sprite away again. Sprites from show stay in the scene, so a later one at the same
 * place covers them.
 */
#include "support/game_test.h"
#include "support/pixels.h"
#include "toolkit/shaders/kz_sprite_effects.h"
#include "toolkit/utils/kz_graphics.h"

namespace ravok {
namespace {

using namespace pixels;

class EffectsTest : public GameTest {
protected:
    template <class Effect>
    Effect* show(const Image& picture) {
        Effect* sprite = addToScene(Effect::createWithTexture(Texture::create(picture)));
        sprite->setAnchorPoint({});
        return sprite;
    }

    template <class Effect>
    Color4 combine(Color4 picture, Color4 mask) {
        // The pixel must be read before the sprite goes, and the removal keeps one formula's
        // picture from lying under the next.
        Effect* sprite = show<Effect>(Image(8, 8, picture));
        sprite->setMaskTexture(Texture::create(Image(2, 2, mask)));
        const Color4 result = pixelAt({4, 4});
        sprite->removeFromParent();
        return result;
    }
};

TEST_F(EffectsTest, MaskEffectsFollowTheirFormulas) {
    const Color4 picture{204, 102, 102, 255}; // Red, saturation 0.5, lightness 0.6.
    const Color4 mask{0, 0, 102, 255};        // Blue, saturation 1, lightness 0.2.
    EXPECT_TRUE(looks(combine<KZSpriteShaderHue>(picture, mask), {102, 102, 204, 255}));
    EXPECT_TRUE(looks(combine<KZSpriteShaderHue>(picture, kTransparent), picture));
    // Full saturation at lightness 0.6 spreads the channels by 1 - |2 * 0.6 - 1| = 0.8, from 0.2
    // to 1, which is 51 to 255.
    EXPECT_TRUE(looks(combine<KZSpriteShaderSaturation>(picture, mask), {255, 51, 51, 255}));
    EXPECT_TRUE(looks(combine<KZSpriteShaderLuminosity>(picture, mask), {77, 26, 26, 255}));
    EXPECT_TRUE(looks(combine<KZSpriteShaderColor>(picture, mask), {51, 51, 255, 255}));
    // Red is above one half: 1 - 2 * (1 - 0.8) * (1 - 0) = 0.6, or 153. Blue is below it: 2 * 0.4
    // * 0.4 = 0.32, or 82.
    EXPECT_TRUE(looks(combine<KZSpriteShaderOverlay>(picture, mask), {153, 0, 82, 255}));
    // Blue is 1 - (1 - 0.4) * (1 - 0.4) = 0.64, or 163; where the mask is 0 the picture's channel
    // stays.
    EXPECT_TRUE(looks(combine<KZSpriteShaderMultiply>(picture, mask), {204, 102, 163, 255}));
    // Blue is 0.4 * 0.4 = 0.16, or 41; where the mask is 0 the result is 0.
    EXPECT_TRUE(looks(combine<KZSpriteShaderScreen>(picture, mask), {0, 0, 41, 255}));

    show<KZSpriteShaderScreen>(Image(8, 8, picture));
    EXPECT_TRUE(looks(pixelAt({4, 4}), picture)) << "without a mask";
}

TEST_F(EffectsTest, SpritesOfOneEffectShareTheProgramButNotTheUniforms) {
    auto* green = show<KZSpriteShaderColorHSL>(Image(8, 8, kRed));
    green->setMaskColor(kGreen.rgb());
    auto* blue = show<KZSpriteShaderColorHSL>(Image(8, 8, kRed));
    blue->setMaskColor(kBlue.rgb());
    blue->setSaturationScale(0.5f);
    blue->setLuminosityScale(2);
    blue->setPositionX(8);

    EXPECT_EQ(green->getProgram(), blue->getProgram());
    // A name that is already registered returns its existing program, and the new source is
    // ignored.
    EXPECT_EQ(KZSpriteShader::addShader("colorhsl", "never compiled"), blue->getProgram());
    EXPECT_TRUE(looks(pixelAt({4, 4}), {0, 128, 0, 255}));
    // The green sprite has lightness 0.25. Here that is doubled to 0.5 and the saturation halved
    // to 0.5, so the channels run from 0.25 to 0.75, or 64 to 191.
    EXPECT_TRUE(looks(pixelAt({12, 4}), {64, 64, 191, 255}));
}

TEST_F(EffectsTest, GreyWeighsTheChannels) {
    EXPECT_EQ(show<KZSpriteShaderGray>(Image(8, 8, kRed))->getProgram(), KZSpriteShaderGray::getShader());
    // Red weighs 0.299, and 0.299 * 255 is about 76.
    EXPECT_TRUE(looks(pixelAt({4, 4}), {76, 76, 76, 255}));
}

TEST_F(EffectsTest, BothBlursSpreadALineByTheirWeights) {
    const Image line = paint(41, 41, [](int x, int) { return x == 20 ? kOpaqueWhite : kOpaqueBlack; });
    show<KZSpriteShaderBlurQuick>(line);
    const Image quick = screenshot();
    EXPECT_TRUE(looks(pixelAt({20, 20}), {85, 85, 85, 255}));
    EXPECT_TRUE(looks(pixelAt({23, 20}), {19, 19, 19, 255}));

    auto* blur = show<KZSpriteShaderBlur>(line);
    blur->setBlurRadius(0);
    blur->setBlurSampleNum(1);
    EXPECT_TRUE(looks(screenshot(), quick));
    blur->setBlurRadius(20);
    blur->setBlurSampleNum(2);
    // Ten pixels from the line a quarter of the white arrives: 255 / 4 is about 64.
    EXPECT_TRUE(looks(pixelAt({30, 20}), {64, 64, 64, 255}));
}

/// A black box from (2, 2) to (9, 9) on white, with a wall that hangs from its top.
Image room() {
    return paint(16, 12, [](int x, int y) {
        const bool inBox = x >= 2 && x <= 9 && y >= 2 && y <= 9;
        // The wall ends at y = 7, so the two halves of the box join only through (5, 8).
        const bool onWall = x == 2 || x == 9 || y == 2 || y == 9 || (x == 5 && y < 8);
        return inBox && onWall ? kOpaqueBlack : kOpaqueWhite;
    });
}

TEST(KZGraphicsTest, TheBucketFillsRoundCornersAndStopsAtBoundaries) {
    // The interior is 6 x 6, less the wall's five pixels from y = 3 to 7.
    constexpr int kInside = 6 * 6 - 5;
    // The fill leaves the image's outermost pixels alone, so 14 x 10 of the 16 x 12 can be
    // reached, less the 8 x 8 box.
    constexpr int kOutside = 14 * 10 - 8 * 8;
    const Color4 nearlyBlack{10, 10, 10, 255};
    struct Case {
        Vec2 seed;
        Color4 boundary;
        int tolerance;
        int filled;
    };
    // The second seed lies on the wall and the last beyond the image, yet both fill. Tolerance is
    // compared with the summed channel differences: 10 + 10 + 10 = 30 still counts as boundary at
    // 30 but not at 29, where the box is painted over too.
    for (const Case& each : std::vector<Case>{{{3, 3}, kOpaqueBlack, 0, kInside},
                                              {{5, 3}, kOpaqueBlack, 0, kInside},
                                              {{3, 3}, nearlyBlack, 30, kInside},
                                              {{3, 3}, nearlyBlack, 29, 14 * 10},
                                              {{99, 5}, kOpaqueBlack, 0, kOutside}}) {
        Image image = room();
        KZGraphics::fillColor(image, each.seed, kRed, each.boundary, each.tolerance);
        EXPECT_EQ(count(image, kRed), each.filled) << each.seed.x << ", tolerance " << each.tolerance;
        // Filling an area that already has the colour must end and change nothing.
        KZGraphics::fillColor(image, each.seed, kRed, each.boundary, each.tolerance);
        EXPECT_EQ(count(image, kRed), each.filled);
    }
}

TEST(KZGraphicsTest, AlphaIsMultipliedAndDividedRoundingDown) {
    Image image(2, 1, {200, 100, 50, 128});
    image.setPixel(1, 0, kTransparent);
    KZGraphics::blendAlpha(image);
    EXPECT_TRUE(looks(image.pixel(0, 0), {100, 50, 25, 128}, 0));
    KZGraphics::unblendAlpha(image);
    // The round trip loses one: 200 * 128 / 255 gives 100, and 100 * 255 / 128 gives 199.
    EXPECT_TRUE(looks(image.pixel(0, 0), {199, 99, 49, 128}, 0));
    EXPECT_TRUE(looks(image.pixel(1, 0), kTransparent, 0));
}

} // namespace
} // namespace ravok
