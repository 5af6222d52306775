/*
 * Checks the two halves of painting games: the grid that counts how much paint is left, and the
 * picture that shows the strokes. Both are built from image files that the tests draw themselves,
 * so the expected counts and colours are known exactly. A canvas carries the strokes to both, and
 * one test holds the grid's count against the pixels the picture really shows.
 */
#include "games/common/brushed_picture.h"
#include "games/common/coverage_grid.h"

#include "framework/steps/game_common_func.h"
#include "platform/render/texture.h"
#include "support/game_test.h"
#include "support/pixels.h"
#include "toolkit/canvas/kz_canvas.h"

namespace ravok {
namespace {

using namespace pixels;

constexpr Color4 kClear{0, 0, 0, 0};

class PaintingTest : public GameTest {
protected:
    std::string addPicture(const std::string& name, const Image& image) {
        const std::string file = dataDir() + name + ".png";
        EXPECT_TRUE(image.saveToFile(file));
        return file;
    }
};

TEST_F(PaintingTest, GridCountsEachPaintedPixelOnceAndClipsAtItsEdges) {
    // Only the top half has paint, however faint.
    CoverageGrid grid(addPicture("top", paint(40, 40, [](int, int y) {
                                     return y < 20 ? Color4{0, 0, 0, 1} : kClear;
                                 })));
    ASSERT_EQ(grid.total(), 800);

    // Row 36 of 40, and ten rows up is 26, still below the paint that ends at row 19.
    EXPECT_FALSE(grid.clear({0.5f, 0.9f}, {10}));
    // A point off the picture clears nothing, even though its reach would overlap the edge.
    EXPECT_FALSE(grid.clear({-0.01f, 0.f}, {10}));
    EXPECT_TRUE(grid.clear({0.f, 0.f}, {10, 4}));
    // From the corner only columns 0 to 10 and rows 0 to 4 lie on the grid, so 55 pixels go and
    // 745 remain.
    EXPECT_EQ(grid.remaining(), 800 - 11 * 5);
    EXPECT_FALSE(grid.clear({0.f, 0.f}, {10, 4}));
    // Still true although these pixels were just cleared, so the answer comes from the picture's
    // original paint.
    EXPECT_TRUE(grid.hasPaintNear({0.f, 0.f}, {2}));

    EXPECT_TRUE(grid.clear({1.f, 1.f}, {100}));
    EXPECT_EQ(grid.shareLeft(), 0.f);
    grid.clonePixel();
    EXPECT_EQ(grid.shareLeft(), 1.f);
}

TEST_F(PaintingTest, GridKnowsWhatThePenLeavesInSight) {
    // The picture is finer than the canvas, and has paint only in its top half.
    const std::string file = addPicture("top", paint(300, 300, [](int, int y) { return y < 150 ? kRed : kClear; }));
    const RefPtr<KZCanvas> canvas = GameCommonFunc::createCanvas({200.f, 200.f}, 2.f);
    canvas->setAnchorPoint({});
    BrushedPicture picture(file);
    CoverageGrid grid(file);
    const auto stroke = [&](Vec2 from, Vec2 to) {
        canvas->doTouchBegan({.location = from});
        canvas->doTouchMoved({.location = to});
        // The grid follows while the touch is still down; the picture takes the stroke from the
        // canvas afterwards.
        grid.followPen(*canvas);
        canvas->doTouchEnded({.location = to});
        picture.erase(*canvas);
        // The pen's edge is soft: the count lies between what shows in full and what shows at all.
        const Image shown = picture.getTexture()->readPixels();
        EXPECT_GE(grid.untouched(), count(shown, kRed));
        EXPECT_LE(grid.untouched(), 300 * 300 - count(shown, kClear));
    };
    stroke({60.f, 150.f}, {60.f, 150.f});
    stroke({120.f, 20.f}, {180.f, 160.f});
    stroke({-500.f, 175.f}, {700.f, 175.f});
    EXPECT_FALSE(grid.looksDone());
    stroke({250.f, 120.f}, {-50.f, 120.f});
    EXPECT_TRUE(grid.looksDone());
    // Following the pen lowers only the untouched count. The share left belongs to clear() and
    // stays whole.
    EXPECT_EQ(grid.shareLeft(), 1.f);

    grid.clonePixel();
    EXPECT_EQ(grid.untouched(), grid.total());
}

TEST_F(PaintingTest, PictureWithNothingToCoverIsFinished) {
    // With no paint the total is zero, and the share must come out as 0 and not as the result of
    // dividing by zero.
    EXPECT_EQ(CoverageGrid(addPicture("empty", Image(8, 8))).shareLeft(), 0.f);
}

TEST_F(PaintingTest, StrokesLandOnTheSamePlaceOfAPictureOfAnotherSize) {
    const RefPtr<KZCanvas> canvas = GameCommonFunc::createCanvas({64.f, 64.f}, 0.5f);
    canvas->beginDraw();
    canvas->drawPoint({16.f, 48.f}); // The top left quarter.
    canvas->endDraw();

    BrushedPicture picture(addPicture("quarters", quarters(128)));
    const auto expectShown = [&](Color4 underStroke, Color4 below) {
        const Image shown = picture.getTexture()->readPixels();
        // The canvas counts y upwards and the image downwards: 16 of 64 from the left and 48 of 64
        // from the bottom both land on 32 of 128.
        EXPECT_TRUE(looks(shown.pixel(32, 32), underStroke));
        EXPECT_TRUE(looks(shown.pixel(32, 96), below));
    };
    picture.erase(*canvas);
    expectShown(kClear, kBlue);
    picture.reveal(*canvas);
    expectShown(kRed, kClear);

    picture.showWhole();
    picture.setPicture(addPicture("green", paint(50, 50, [](int, int) { return kGreen; })));
    picture.paintOver(*canvas);
    // The new picture appears only under the stroke. Elsewhere the old one stays, at its old size.
    expectShown(kGreen, kBlue);
}

} // namespace
} // namespace ravok
