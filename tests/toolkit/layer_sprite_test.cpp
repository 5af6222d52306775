/*
 * Puts layers, sprites and buttons into a scene, drives them with time and touches, and checks the
 * drawn pixels or the reported geometry. The pictures are plain colours written by the tests and
 * fixtures, so a pixel tells which file, which part of it or which state is on screen. Sprite
 * tests place the lower left corner at a common spot and read along a horizontal line from there,
 * while button tests centre the button on it. Loads with the async flag need frames to pass before
 * their picture can be expected.
 */
#include "platform/render/program.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/color_layer.h"
#include "platform/scene/label.h"
#include "support/widget_test.h"
#include "toolkit/layers/kz_layer_tile.h"
#include "toolkit/sprites/kz_button.h"
#include "toolkit/sprites/kz_sprite_ani.h"
#include "toolkit/sprites/kz_sprite_blend_equation.h"
#include "toolkit/sprites/kz_sprite_tile.h"

namespace ravok {
namespace {

constexpr Vec2 kSpot{300.f, 300.f};

using KZLayerTest = WidgetTest;

TEST_F(KZLayerTest, NestedClipsShowOnlyTheirOverlap) {
    KZLayer* outer = addLayer({100.f, 100.f, 0.f, 0.f});
    // This clip covers 100 to 300 in the world on both axes.
    outer->setClipArea({0.f, 0.f, 200.f, 200.f}, false);
    KZLayer* inner = addLayer({-50.f, -50.f, 0.f, 0.f}, outer);
    // With true the area is measured in the parent's space, so the layer's own -50 does not count:
    // 100 + 100 = 200. The clip runs from 200 to 400, and its overlap with the outer one from 200
    // to 300.
    inner->setClipArea({100.f, 100.f, 200.f, 200.f}, true);
    inner->getProtectedNode()->addChild(ColorLayer::create(kBlue));
    addSprite({600.f, 600.f});

    EXPECT_EQ(pixelAt({201.f, 299.f}), kBlue);
    EXPECT_NE(pixelAt({199.f, 250.f}), kBlue);
    EXPECT_NE(pixelAt({301.f, 250.f}), kBlue);
    EXPECT_EQ(pixelAt({600.f, 600.f}), kRed) << "the clip ends with its layer";
    // The rectangle is the layer's own clip, not cut down by the outer one.
    EXPECT_EQ(inner->getClipRectInWorld(), (Rect{200.f, 200.f, 200.f, 200.f}));

    inner->setClipArea({300.f, 300.f, 50.f, 50.f}, true);
    // The point lies inside the inner clip, which now runs from 400 to 450, but outside the outer
    // one. Clips without overlap show nothing.
    EXPECT_NE(pixelAt({420.f, 420.f}), kBlue);
}

TEST_F(KZLayerTest, TheContentIsTheBoxAroundTheToolkitChildren) {
    KZLayer* layer = addLayer({10.f, 20.f, 30.f, 40.f});
    // A plain Sprite is not a toolkit node, so the layer still reports its own size.
    layer->addChild(Sprite::create("red.png"));
    EXPECT_EQ(layer->getContentRectInWorld(), (Rect{10.f, 20.f, 30.f, 40.f}));
    addSprite({150.f, 150.f}, layer);
    // A hidden child counts too: the two pictures of 100 x 100 span x from 100 to 400, and the
    // layer's own size no longer matters.
    addSprite({350.f, 150.f}, layer)->setVisible(false);
    EXPECT_EQ(layer->getContentRectInNode(), (Rect{100.f, 100.f, 300.f, 100.f}));
}

TEST_F(KZLayerTest, TilesCoverTheGridAndCountAsContent) {
    addPicture("tile.png", 100, 80, kGreen);
    const KZLayerTile* tiles = addToScene(KZLayerTile::create("tile.png", 0.5f, 3, 2));
    // A tile of 100 x 80 at half scale is 50 x 40, and three by two of them make 150 x 80.
    EXPECT_EQ(tiles->getContentRectInWorld(), (Rect{0.f, 0.f, 150.f, 80.f}));
    EXPECT_EQ(pixelAt({148.f, 78.f}), kGreen);
    EXPECT_NE(pixelAt({152.f, 78.f}), kGreen);
    EXPECT_EQ(KZLayerTile::create("absent.png", 1.f, 1, 1), nullptr);
}

class KZSpriteTest : public WidgetTest {
protected:
    KZSpriteTest() {
        addPicture("base/none.png", 4, 4, kTransparent);
        addPicture("green.png", 60, 60, kGreen);
        addPicture("blue.png", 40, 40, kBlue);
        // 30 x 30, blue with a green edge of 10 on the left.
        Image edged(30, 30, kBlue);
        // One counter walks the 10 x 30 edge: the remainder is the column and the quotient the
        // row, ending with 299 at (9, 29).
        for (int pixel = 0; pixel < 10 * 30; ++pixel) {
            edged.setPixel(pixel % 10, pixel / 10, kGreen);
        }
        addPicture("edged.png", edged);
    }

    template <class T>
    T* placeCorner(T* node) {
        node->setAnchorPoint({});
        node->setPosition(kSpot);
        return addToScene(node);
    }
    // Fifteen is half the height of the edged picture, well away from its upper and lower borders.
    Color4 pixelAlong(float x) { return pixelAt(kSpot + Vec2{x, 15.f}); }
};

TEST_F(KZSpriteTest, APanelLoadsAndDropsItsLazyImagesAndTheyKeepTheirPose) {
    KZLayer* panel = addLayer({});
    KZSprite* sprite = KZSprite::spriteWithoutLoad("green.png");
    sprite->setAnchorPoint({0.f, 1.f});
    sprite->setFlippedX(true);
    sprite->setOpacity(99);
    panel->addChild(sprite);
    // Cloning must not trigger the load that the original has put off.
    EXPECT_FALSE(dynamic_cast<KZSprite*>(sprite->clone(true, true))->isSpriteLoaded());

    // The asynchronous pass comes first, when the picture has never been loaded; its unload call
    // must cope with that.
    for (const bool async : {true, false}) {
        panel->unloadSpriteTexture();
        EXPECT_FALSE(panel->isVisible() || sprite->isSpriteLoaded());
        EXPECT_EQ(sprite->getContentSize(), Size(4.f, 4.f));
        panel->loadSpriteTexture(async);
        // Both flags change as soon as loading is requested, even if the picture itself arrives
        // frames later.
        EXPECT_TRUE(panel->isVisible() && sprite->isSpriteLoaded());
        advanceFrames(2);
        EXPECT_EQ(sprite->getContentSize(), Size(60.f, 60.f));
        EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.f, 1.f));
        EXPECT_TRUE(sprite->isFlippedX());
        EXPECT_EQ(sprite->getOpacity(), 99);
    }
}

TEST_F(KZSpriteTest, ALateImageReplacesNothingNewerAndLetsItsSpriteGo) {
    KZSprite* sprite = addSprite(kSpot);
    sprite->loadSpriteTexture("green.png", true);
    // The direct load finishes first, so the green picture arrives late and must be discarded.
    sprite->loadSpriteTexture("blue.png", false);
    // The weak pointer shows whether the pending load still holds the sprite after its removal.
    const WeakPtr<Node> removed = addSprite({});
    static_cast<KZSprite*>(removed.get())->loadSpriteTexture("edged.png", true);
    removed->removeFromParent();
    advanceFrames(3);
    EXPECT_EQ(pixelAt(kSpot), kBlue);
    EXPECT_FALSE(removed);
}

TEST_F(KZSpriteTest, AMissingFileIsReportedAndLeavesThePicture) {
    EXPECT_EQ(KZSprite::create("absent.png"), nullptr);
    KZSprite* sprite = addSprite(kSpot);
    sprite->loadSpriteTexture("absent_too.png", true);
    // A failed load keeps the loaded state as well as the old picture.
    EXPECT_TRUE(sprite->isSpriteLoaded());
    EXPECT_EQ(pixelAt(kSpot), kRed);
    EXPECT_EQ(logged(LogLevel::Missing).size(), 2u);
}

TEST_F(KZSpriteTest, DisablingSwapsTheImageBySuffixOrByName) {
    addPicture("red_off.png", 100, 100, kGreen);
    KZSprite* sprite = addSprite(kSpot);
    const auto expectDisabledLook = [&](Color4 color) {
        // Disabling twice must not add the suffix twice, which would look for "red_off_off.png".
        sprite->setEnabled(false, false);
        sprite->setEnabled(false, false);
        EXPECT_EQ(pixelAt(kSpot), color);
        sprite->setEnabled(true, false);
        EXPECT_EQ(pixelAt(kSpot), kRed);
    };
    sprite->setDisabledSpriteSuffix("_off");
    expectDisabledLook(kGreen);
    // The suffix is still set here, so the blue result shows that an explicit file name wins over
    // it.
    sprite->setNormalFileName("red.png");
    sprite->setDisabledFileName("blue.png");
    expectDisabledLook(kBlue);
}

TEST_F(KZSpriteTest, ASpriteOfASheetSwapsAndReloadsByFrameName) {
    Texture* sheet = TextureCache::instance().addImage("red.png");
    SpriteFrameCache::instance().addSpriteFrame("ok.png", {.texture = sheet, .rect = {0.f, 0.f, 10.f, 10.f}});
    SpriteFrameCache::instance().addSpriteFrame("ok_on.png", {.texture = sheet, .rect = {10.f, 0.f, 20.f, 20.f}});
    KZSprite* sprite = addToScene(KZSprite::createWithSpriteFrameName("ok.png"));
    sprite->setAnchorPoint({});

    // There is no file called "ok_on.png", so the new name can be resolved only among the sheet's
    // frames.
    sprite->loadSpriteTextureAddSuffix("_on", "", true);
    EXPECT_EQ(sprite->getBoundingBox(), Rect(0.f, 0.f, 20.f, 20.f));
    sprite->loadSpriteTextureRemoveSuffix("_on", true);
    EXPECT_EQ(sprite->getBoundingBox(), Rect(0.f, 0.f, 10.f, 10.f));
}

TEST_F(KZSpriteTest, StraightAlphaSeesARewrittenFile) {
    ASSERT_EQ(KZSprite::create("red.png", false)->getContentSize(), Size(100.f, 100.f));
    // The same name now holds a smaller picture. The size of 10 x 10 proves that the file was read
    // again and not taken from an earlier load.
    addPicture("red.png", 10, 10, kRed);
    EXPECT_EQ(KZSprite::create("red.png", false)->getContentSize(), Size(10.f, 10.f));
}

TEST_F(KZSpriteTest, ACloneKeepsItsPartOfTheTexture) {
    KZSprite* sprite = KZSprite::create();
    sprite->initWithFile("edged.png", {15.f, 0.f, 15.f, 30.f});
    const Node* copy = placeCorner(sprite->clone(false, false)->nodeInstance());
    EXPECT_EQ(copy->getContentSize(), Size(15.f, 30.f));
    // The clone shows the blue right half. With the whole texture the green edge would be at this
    // point.
    EXPECT_EQ(pixelAlong(2.f), kBlue);
}

TEST_F(KZSpriteTest, StraightAlphaStaysWithTheSpriteThatAskedForIt) {
    addPicture("veil.png", 4, 4, {200, 200, 200, 128});
    // The straight version is made first, to show that it does not affect the next sprite of the
    // same file. That one is multiplied: 200 * 128 / 255 is about 100.
    EXPECT_EQ(KZSprite::create("veil.png", false)->getTexture()->readPixels().pixel(0, 0).r, 200);
    EXPECT_NEAR(KZSprite::create("veil.png")->getTexture()->readPixels().pixel(0, 0).r, 100, 1);
}

TEST_F(KZSpriteTest, AnImageViewStretchesWholeOrKeepsItsBorders) {
    KZSpriteImageView* view = placeCorner(KZSpriteImageView::create("edged.png"));
    view->setContentSize({300.f, 30.f});
    // Stretching whole turns the 10 of 30 green columns into 100 of 300, so 80 is still green.
    EXPECT_EQ(pixelAlong(80.f), kGreen);
    // The left border of 15 keeps its width, so green ends at 10, and the stretched middle begins
    // in the blue.
    view->setCapInsets({15.f, 10.f, 5.f, 10.f});
    view->setScale9Enabled(true);
    EXPECT_EQ(pixelAlong(5.f), kGreen);
    EXPECT_EQ(pixelAlong(20.f), kBlue);

    const Image original = screenshot();
    view = addToScene(dynamic_cast<KZSpriteImageView*>(view->clone(true, true)));
    // The clone covers the original exactly, so an unchanged picture means that size, insets and
    // position were all copied.
    EXPECT_TRUE(screenshot() == original);

    view->keepContentSize(true);
    view->loadSpriteTexture("red.png", true);
    // While the size is kept, neither the picture of 100 x 100 nor this request shrinks the view,
    // and 295 is still covered.
    view->setContentSize({5.f, 5.f});
    EXPECT_EQ(pixelAlong(295.f), kRed);
    view->setGrayEnabled(true, false);
    EXPECT_EQ(pixelAlong(295.f), (Color4{76, 76, 76, 255}));
}

TEST_F(KZSpriteTest, AnImageViewsPictureTakesItsBlendAndProgramAtOnce) {
    KZSpriteImageView* view = placeCorner(KZSpriteImageView::create("edged.png"));
    // The view draws through an inner sprite, the first child of its protected node, and that is
    // where blend and program have to arrive.
    const auto* picture = dynamic_cast<const Sprite*>(view->getProtectedNode()->getChildren().front().get());
    ASSERT_TRUE(picture);
    view->setBlendFunc(kBlendAdd);
    view->setGrayEnabled(true, false);
    EXPECT_EQ(picture->getBlendFunc(), kBlendAdd);
    EXPECT_EQ(picture->getProgram(), Program::gray());
    view->setGrayEnabled(false, false);
    EXPECT_EQ(picture->getProgram(), nullptr);
}

TEST_F(KZSpriteTest, AFlipBookPlaysItsFilesInEitherDirection) {
    addPicture("run_01.png", 50, 50, kGreen);
    addPicture("run_02.png", 50, 50, kBlue);
    KZSpriteAni* sprite = placeCorner(KZSpriteAni::create("red.png"));
    // Without initAni there are no frames, so playing must start no action.
    sprite->playAni(true, true, false);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);

    // The number is padded to two digits, giving "run_01.png" and "run_02.png", and a frame lasts
    // 0.2 seconds.
    sprite->initAni("run_", 2, 0.2f, 1, true, 1, 2);
    const auto expectFrames = [&](const std::vector<Color4>& colors) {
        for (const Color4 color : colors) {
            // Sampling halfway through a frame avoids rounding at the moment of change.
            advance(0.1f);
            EXPECT_EQ(pixelAlong(5.f), color);
            advance(0.1f);
        }
    };
    sprite->playAni(false, false, false);
    // After a single run the sprite returns to its original picture.
    expectFrames({kGreen, kBlue, kRed});
    sprite->playAni(true, false, true);
    // Backwards and repeating, the last frame leads to the first and then comes again.
    expectFrames({kBlue, kGreen, kBlue});
    sprite->stopAni(true);
    expectFrames({kRed, kRed});
}

TEST_F(KZSpriteTest, SubtractingAffectsOnlyItsOwnSprite) {
    addToScene(ColorLayer::create(Color4{}));
    KZSpriteBlendEquation* sprite = placeCorner(KZSpriteBlendEquation::create("red.png"));
    sprite->setBlendFunc(kBlendAdd);
    sprite->setBlendGlFuncReverseSutract();
    // At an opacity of 254 this sprite still has to be blended, so a subtracting equation left
    // over from the previous sprite would take its red away.
    addSprite({700.f, 300.f})->setOpacity(254);
    // The sprite's red is subtracted from white, which leaves green and blue.
    EXPECT_EQ(pixelAlong(5.f).rgb(), (Color3{0, 255, 255}));
    EXPECT_EQ(pixelAt({700.f, 300.f}).r, 255);
}

TEST_F(KZSpriteTest, ATileSpriteRepeatsItsImage) {
    placeCorner(KZSpriteTile::create("edged.png", {0.f, 0.f, 60.f, 30.f}));
    // The picture is 30 wide, so 35 falls on column 5 of the second copy and 55 on column 25.
    EXPECT_EQ(pixelAlong(35.f), kGreen);
    EXPECT_EQ(pixelAlong(55.f), kBlue);
}

class KZButtonTest : public WidgetTest {
protected:
    KZButton* addButton(KZButton::ClickAniType type) {
        KZButton* button = KZButton::create("red.png");
        button->setPosition(kSpot);
        // A resting scale other than 1 exposes animations that would return to 1 instead of the
        // button's own scale.
        button->setScale(2.f);
        button->setClickAniType(type);
        button->setOnClick(note("click"));
        return addToScene(button);
    }
    static Vec2 scaleOf(const Node* node) { return {node->getScaleX(), node->getScaleY()}; }
};

TEST_F(KZButtonTest, ABouncingButtonDropsClicksUntilItRests) {
    addButton(KZButton::ClickAniType::Bounce);
    for (int count = 0; count < 3; ++count) {
        tap(kSpot);
        advance(0.3f);
    }
    // Two of three taps 0.3 seconds apart count, so the bounce outlasts one gap but not two.
    EXPECT_EQ(takeEvents(), (Events{"click", "click"}));
}

TEST_F(KZButtonTest, ASquashingButtonFollowsTheFingerButStaysPut) {
    KZButton* button = addButton(KZButton::ClickAniType::Squash);
    touchDown(kSpot);
    advance(0.2f);
    // The squash multiplies the resting scale: 2 * 1.1 = 2.2 across and 2 * 0.8 = 1.6 upwards.
    EXPECT_TRUE(isNear(scaleOf(button), {2.2f, 1.6f}));
    // The doubled picture reaches 100 to each side, so the finger is now well outside; the button
    // recovers and the release is no click.
    slideTo(kSpot + Vec2{300.f, 0.f});
    advance(0.7f);
    EXPECT_TRUE(isNear(scaleOf(button), {2.f, 2.f}));
    touchUp();
    EXPECT_EQ(button->getPosition(), kSpot);
    EXPECT_TRUE(takeEvents().empty());

    tap(kSpot);
    EXPECT_EQ(takeEvents(), Events{"click"});
    button->setOnTouchAble([](Node*, KZTouchEvent*) { return false; });
    tap(kSpot);
    advance(0.7f);
    EXPECT_TRUE(isNear(scaleOf(button), {2.f, 2.f})) << "a refused touch leaves no squash";
}

TEST_F(KZButtonTest, TheIdleAnimationPlaysAroundTheRestScale) {
    KZButton* button = addButton(KZButton::ClickAniType::None);
    button->setNormalAniType(KZButton::NormalAniType::Wobble);
    advance(1.f);
    // One axis shrinks to 0.95 of the resting 2 while the other rests, and a second later they
    // have changed roles.
    EXPECT_TRUE(isNear(scaleOf(button), {1.9f, 2.f}));
    advance(1.f);
    EXPECT_TRUE(isNear(scaleOf(button), {2.f, 1.9f}));
}

TEST_F(KZButtonTest, ATitleShowsOnlyWithTextAndKeepsItsFirstStyle) {
    KZButton* button = addButton(KZButton::ClickAniType::None);
    const Image plain = screenshot();
    // An empty title still creates the control but keeps it hidden.
    button->setTitle("");
    EXPECT_FALSE(button->getTitleControl()->isVisible());
    // The title already exists, so this call changes nothing on screen.
    button->setTitleSystemFont("Ignored", "", 30.f, kWhite);
    EXPECT_TRUE(screenshot() == plain);
    button->setTitle("Go");
    EXPECT_FALSE(screenshot() == plain);
    EXPECT_EQ(KZButton::create("absent.png"), nullptr);
}

} // namespace
} // namespace ravok
