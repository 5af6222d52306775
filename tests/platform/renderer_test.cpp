/*
 * Draws small scenes and compares the resulting pixels, and at times the draw statistics, with
 * what plain drawing in order would give. Many tests aim at short cuts such as skipped quads,
 * merged batches and shared textures, which may save work but must not change the picture. Scene
 * coordinates count upwards from the bottom left, whereas image rows count downwards from the top,
 * so a check at a high y looks at an early row.
 */
#include "platform/render/program.h"
#include "platform/render/renderer.h"
#include "platform/scene/color_layer.h"
#include "platform/scene/render_texture.h"
#include "platform/scene/sprite.h"
#include "support/game_test.h"
#include "support/pixels.h"

namespace ravok {
namespace {

using namespace pixels;

Sprite* spriteOf(const Image& image, Vec2 corner = {}) {
    Sprite* sprite = Sprite::createWithTexture(Texture::create(image));
    // The anchor moves to the bottom left, so corner is where the picture starts and checks can
    // count pixels from there.
    sprite->setAnchorPoint({});
    sprite->setPosition(corner);
    return sprite;
}

/// Premultiplied, with hard edges, a hole and a wide transparent border.
Image ring(int side) {
    return paint(side, side, [side](int x, int y) {
        // The centre is off the middle in both directions so that a wrong flip shows. For a side
        // of 700 the band runs from 231 to 280 pixels. Green stays below 200, as premultiplied
        // colour may not exceed its alpha.
        const float radius = Vec2(x, y).distance({side * 0.45f, side * 0.55f}) / side;
        return radius > 0.33f && radius < 0.4f ? Color4{200, static_cast<std::uint8_t>(x % 200), 40, 200}
                                               : kTransparent;
    });
}

class RendererTest : public GameTest {
protected:
    const RenderStats& drawnStats() {
        // The statistics describe the last frame, so one has to be drawn before they are read.
        screenshot();
        return renderer.stats();
    }

    Renderer& renderer = Renderer::instance();
};

TEST_F(RendererTest, SpritesAreUprightAndFlipInPlace) {
    Sprite* sprite = addToScene(spriteOf(quarters(40), {100, 100}));
    EXPECT_TRUE(looks(pixelAt({100, 139}), kRed));
    EXPECT_TRUE(looks(pixelAt({139, 100}), kOpaqueWhite));
    // The sprite covers 100 to 139, so 140 is the first pixel of background.
    EXPECT_TRUE(looks(pixelAt({140, 100}), kOpaqueBlack));
    sprite->setFlippedX(true);
    EXPECT_TRUE(looks(pixelAt({105, 135}), kGreen));
    sprite->setFlippedY(true);
    // The same point near the top left shows red unflipped, green from the top right after the
    // first flip, and white from the bottom right after both.
    EXPECT_TRUE(looks(pixelAt({105, 135}), kOpaqueWhite));
}

TEST_F(RendererTest, OpacityScalesTheColourToo) {
    addToScene(ColorLayer::create(kBlue));
    Sprite* sprite = addToScene(spriteOf(Image(700, 700, kOpaqueWhite)));
    sprite->setColor({255, 0, 0});
    sprite->setOpacity(128);
    // Red is 255 * 128 / 255 = 128 and the blue behind keeps 127. If opacity scaled only the
    // alpha, red would stay at 255.
    EXPECT_TRUE(looks(pixelAt({10, 10}), {128, 0, 127, 255}));
}

// A program of its own turns every short cut off, so it shows what the picture should be.
TEST_F(RendererTest, ShortCutsDoNotChangeThePicture) {
    addToScene(ColorLayer::create({30, 90, 160, 255}));
    struct Case {
        Image image;
        Vec2 corner;
        float scale;
        float degrees;
    };
    // The cases mix large and small pictures, fractional corners, enlarging, shrinking and
    // turning, and some reach past the edge of the screen.
    const std::vector<Case> cases{{ring(700), {-40.3f, 20.6f}, 1.1f, 0}, {ring(700), {500, 100}, 1.f, 12},
                                  {ring(90), {900.5f, 600.25f}, 2.f, 0}, {ring(90), {1100, 300}, 1.f, 90},
                                  {quarters(64), {1000, 100}, 3.f, -30}, {ring(601), {700, 500}, 0.2f, 0},
                                  {quarters(600), {1200, 400}, 1.f, 0},  {ring(200), {100, 500}, 1.5f, 40},
                                  {ring(900), {300, 20}, 0.2f, -20}};
    std::vector<Sprite*> sprites;
    for (const Case& each : cases) {
        Sprite* sprite = sprites.emplace_back(addToScene(spriteOf(each.image, each.corner)));
        sprite->setScale(each.scale);
        sprite->setRotation(each.degrees);
        // The size already includes this sprite, so the second, fourth and so on are flipped.
        sprite->setFlippedX(sprites.size() % 2 == 0);
    }
    const Image quick = screenshot();

    Program* plain = Program::create("void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); }");
    for (Sprite* sprite : sprites) {
        sprite->setProgram(plain);
    }
    EXPECT_TRUE(looks(quick, screenshot(), 8));
}

TEST_F(RendererTest, OnlyLargePicturesAreMovedOntoWholePixels) {
    addToScene(spriteOf(quarters(600), {10.4f, 0}));
    addToScene(spriteOf(quarters(60), {700.4f, 0}));
    // Moved from 10.4 to 10, the picture has its first green column exactly at 310. The small one
    // stays at 700.4, so pixel 730 straddles the colour edge and is a mixture.
    EXPECT_TRUE(looks(pixelAt({310, 599}), kGreen));
    EXPECT_FALSE(looks(pixelAt({730, 59}), kGreen));
}

TEST_F(RendererTest, WhatCannotBeSeenIsNotDrawn) {
    addToScene(spriteOf(Image(900, 700)));
    addToScene(spriteOf(quarters(40), {-41, 0}));
    addToScene(spriteOf(quarters(40)))->setOpacity(0);
    addToScene(RenderTexture::create(900, 700));
    EXPECT_EQ(drawnStats().drawCalls, 0);
    // In order: a fully transparent picture, one that ends left of the screen at -1, one with
    // opacity 0 and a render texture nobody drew into. This is a second frame, so 4 rather than 8
    // shows that the counts start afresh each time.
    EXPECT_EQ(drawnStats().skippedQuads, 4);
}

TEST_F(RendererTest, ManySmallPicturesShareADrawCallAndKeepTheirOrder) {
    for (int i = 0; i < 200; ++i) {
        addToScene(spriteOf(Image(40, 40, {static_cast<std::uint8_t>(i), 0, 0, 255}), {i * 5.f, 0}));
    }
    EXPECT_EQ(drawnStats().drawCalls, 1);
    // Picture 100 starts at 500 and picture 101 at 505, so at 502 number 100 is the topmost, with
    // red 100.
    EXPECT_TRUE(looks(pixelAt({502, 20}), {100, 0, 0, 255}, 0));
}

TEST_F(RendererTest, MorePicturesThanTheSheetHoldsAreStillDrawnRight) {
    for (int round = 0; round < 3; ++round) {
        Node* group = addToScene(Node::create());
        for (int i = 0; i < 40; ++i) {
            // Every round brings new colours, so a picture left on the sheet from an earlier round
            // would be noticed. The largest values, 39 * 6 = 234 and 2 * 99 = 198, still fit a
            // byte.
            const Color4 color{static_cast<std::uint8_t>(i * 6), static_cast<std::uint8_t>(round * 99), 0, 255};
            group->addChild(spriteOf(Image(390, 390, color), {i * 20.f, 0}));
        }
        for (const int i : {0, 20, 39}) {
            // Five pixels in, picture i is not yet covered by the next one, which starts 20
            // further right.
            EXPECT_TRUE(looks(pixelAt({i * 20.f + 5, 5}),
                              {static_cast<std::uint8_t>(i * 6), static_cast<std::uint8_t>(round * 99), 0, 255}));
        }
        group->removeFromParent();
    }
}

TEST_F(RendererTest, BatchesMergeOnlyAcrossWhatTheyDoNotOverlap) {
    addToScene(ColorLayer::create(kRed, {100, 100}));
    addToScene(spriteOf(Image(20, 20, kGreen), {200, 0}));
    Node* last = addToScene(ColorLayer::create(kBlue, {50, 50}));
    // Blue joins the red layer's batch across the green sprite, which it does not touch. Once
    // moved to 190 it overlaps the sprite and must be drawn after it.
    EXPECT_EQ(drawnStats().drawCalls, 2);
    last->setPosition(190, 0);
    EXPECT_TRUE(looks(pixelAt({210, 10}), kBlue));
}

TEST_F(RendererTest, GlobalZOverridesTheTree) {
    addToScene(spriteOf(Image(20, 20, kRed)))->setGlobalZOrder(0.5f);
    addToScene(ColorLayer::create(kGreen));
    addToScene(spriteOf(Image(40, 40, kBlue)))->setGlobalZOrder(-1.f);
    EXPECT_TRUE(looks(pixelAt({10, 10}), kRed));
    // The blue square reaches this point too, but its global z of -1 puts it behind the layer
    // although it was added later.
    EXPECT_TRUE(looks(pixelAt({30, 30}), kGreen));
}

TEST_F(RendererTest, AFinePatternShownSmallIsEvenlyGrey) {
    const Image stripes = paint(512, 512, [](int x, int) { return x % 4 < 2 ? kOpaqueWhite : kOpaqueBlack; });
    // The stripes repeat every 4 pixels, which shrink to 0.76 of a screen pixel. Sampling single
    // texels would give bands of light and dark, while proper averaging gives 128 throughout.
    addToScene(spriteOf(stripes))->setScale(0.19f);
    const Image frame = screenshot();
    // The picture is 512 * 0.19 = 97 pixels wide, so this range stays clear of both its edges.
    for (int x = 5; x < 90; ++x) {
        ASSERT_TRUE(looks(frame.pixel(x, frame.height() - 20), {128, 128, 128, 255}, 6));
    }
}

TEST_F(RendererTest, ARenderTextureStoresItsBottomRowFirstAndShowsUpright) {
    RenderTexture* target = addToScene(RenderTexture::create(40, 40));
    target->setPosition(120, 120);
    target->begin();
    target->drawNode(*spriteOf(quarters(40)));
    target->end();

    EXPECT_TRUE(looks(target->newImage(), quarters(40)));
    // Passing false leaves the rows as stored, so the first one is the bottom row, which starts
    // with blue.
    EXPECT_TRUE(looks(target->newImage(false).pixel(0, 0), kBlue));
    EXPECT_TRUE(looks(pixelAt({105, 135}), kRed));

    addToScene(Sprite::createWithTexture(target->getTexture()))->setPosition(220, 120);
    target->removeFromParent();
    advanceFrames();
    // A plain sprite does not turn the stored rows round, so it shows the picture upside down with
    // blue at the top left. It also keeps the texture alive after the render texture has left the
    // scene.
    EXPECT_TRUE(looks(pixelAt({205, 135}), kBlue));
}

TEST_F(RendererTest, DrawStateIsCapturedAtTheVisitAndBeginKeepsThePicture) {
    RenderTexture* target = RenderTexture::create(30, 10);
    Node* parent = addToScene(Node::create());
    parent->setPosition(500, 500);
    Sprite* dab = spriteOf(Image(10, 10, kOpaqueWhite));
    parent->addChild(dab);

    target->beginWithClear(0, 0, 1, 1);
    target->end();
    target->begin();
    dab->setColor({255, 0, 0});
    // The parent's offset of 500 plays no part: the dab lands at its own position inside the
    // target.
    target->drawNode(*dab);
    dab->setPositionX(10);
    dab->setBlendFunc(kBlendErase);
    target->drawNode(*dab);
    // Both visits must already have recorded position, colour and blending, since the dab changes
    // between them and is detached before end. The result is red, then an erased part, then the
    // blue kept from the first pass.
    dab->removeFromParent();
    target->end();

    const Image picture = target->newImage();
    EXPECT_TRUE(looks(picture.pixel(5, 5), kRed));
    EXPECT_TRUE(looks(picture.pixel(15, 5), kTransparent));
    EXPECT_TRUE(looks(picture.pixel(25, 5), kBlue));
}

TEST_F(RendererTest, MasksDrawTheirTransparentPixelsToo) {
    const auto masked = [](const Image& image, std::uint8_t opacity) {
        Sprite* mask = spriteOf(image);
        mask->setBlendFunc(kBlendMask);
        mask->setOpacity(opacity);
        RenderTexture* target = RenderTexture::create(20, 20);
        target->beginWithClear(1, 0, 0, 1);
        target->drawNode(*mask);
        target->end();
        return count(target->newImage(), kRed);
    };
    // The mask keeps red only under its opaque pixels: 5 columns of 20 make 100.
    EXPECT_EQ(masked(paint(20, 20, [](int x, int) { return x < 5 ? kBlue : kTransparent; }), 255), 100);
    // A mask that is wholly transparent or has opacity 0 must wipe everything. Skipping it as
    // invisible, as is done for ordinary sprites, would leave all 400 pixels red.
    EXPECT_EQ(masked(Image(20, 20), 255), 0);
    EXPECT_EQ(masked(Image(20, 20, kBlue), 0), 0);
}

TEST_F(RendererTest, ChangedPixelsShowAtOnce) {
    Sprite* sprite = addToScene(spriteOf(Image(64, 64)));
    sprite->setScale(0.25f);
    // The transparent picture is drawn once first, so anything remembered about it, such as that
    // it can be skipped, has to be renewed when its pixels change.
    screenshot();
    ASSERT_TRUE(sprite->getTexture()->kz_replaceTextureFromImage(Image(64, 64, kRed)));
    EXPECT_TRUE(looks(pixelAt({4, 12}), kRed));
    ASSERT_TRUE(sprite->getTexture()->replaceRegion(0, 0, Image(32, 32, kGreen)));
    EXPECT_TRUE(looks(pixelAt({4, 12}), kGreen));
    // Columns 40 to 71 would run past the width of 64, so the update is refused.
    EXPECT_FALSE(sprite->getTexture()->replaceRegion(40, 0, Image(32, 32)));
}

TEST_F(RendererTest, ClipsNestAndBelongToTheirTarget) {
    RenderTexture* inner = RenderTexture::create(20, 20);
    // The frame maps 100 units, starting at 100, onto 200 pixels, so each unit is 2 pixels wide.
    renderer.beginFrame({0, 0, 200, 200}, {100, 100, 100, 100});
    renderer.pushScissor({100, 100, 50, 50});
    renderer.pushScissor({140, 140, 50, 50});
    inner->begin();
    renderer.pushScissor({0, 0, 5, 20});
    renderer.fillRect({0, 0, 20, 20}, kBlue);
    // The inner clip is never popped. It has to end with its target, and the outer clips must not
    // cut what is drawn inside.
    inner->end();
    renderer.fillRect({0, 0, 999, 999}, kRed);
    renderer.popScissor();
    renderer.fillRect({0, 0, 110, 999}, kGreen);
    renderer.popScissor();
    renderer.endFrame();

    const Image frame = renderer.readFrame();
    // The two clips share 140 to 150, which is 10 units or 20 pixels each way.
    EXPECT_EQ(count(frame, kRed), 20 * 20);
    // With one clip popped, green fills 100 to 110 across and 100 to 150 upwards, or 20 by 100
    // pixels.
    EXPECT_EQ(count(frame, kGreen), 20 * 100);
    EXPECT_EQ(count(inner->newImage(), kBlue), 5 * 20);
}

TEST_F(RendererTest, ProgramsThatLetGoOfTheirContextAreLinkedAgainWhenNextDrawn) {
    Sprite* sprite = addToScene(spriteOf(quarters(40)));
    sprite->setProgram(Program::gray());
    const Color4 gray = pixelAt({5, 35});
    Program::releaseAll();
    // The sprite still holds its program, which has to link again by itself and give exactly the
    // same grey.
    EXPECT_TRUE(looks(pixelAt({5, 35}), gray, 0));
    // Without a program of its own the sprite returns to the standard drawing, which must recover
    // from the second release as well.
    sprite->setProgram(nullptr);
    Program::releaseAll();
    EXPECT_TRUE(looks(pixelAt({5, 35}), kRed));
    EXPECT_TRUE(logged(LogLevel::Error).empty());
}

TEST_F(RendererTest, ABrokenProgramIsLoggedAndDrawsNothing) {
    addToScene(spriteOf(quarters(40)))->setProgram(Program::create("not a shader"));
    // The point lies inside the sprite, so black means that the background shows through.
    EXPECT_TRUE(looks(pixelAt({5, 5}), kOpaqueBlack));
    EXPECT_FALSE(logged(LogLevel::Error).empty());
}

} // namespace
} // namespace ravok
