/*
 * Draws on a canvas with different pens, by touches sent through the engine or by direct calls,
 * and checks the outcome by sampling and counting pixels. The fixture's pen stamps 16 red pixels,
 * so `painted()` tells how many separate stamps there are. `pixelAt` looks at the whole screen,
 * while `paintAt` and `painted` read the canvas's own picture and so also show what has not
 * reached it yet.
 */
#include "platform/render/renderer.h"
#include "platform/scene/render_texture.h"
#include "platform/scene/sprite.h"
#include "support/game_test.h"
#include "support/pixels.h"
#include "toolkit/canvas/kz_canvas.h"
#include "toolkit/canvas/kz_pen.h"

namespace ravok {
namespace {

using namespace pixels;

/// A canvas of 200 x 100 at the world's origin, with a red pen 4 pixels square.
class CanvasTest : public GameTest {
protected:
    CanvasTest() {
        pen->setPenColor(kRed.rgb());
        canvas->setPen(pen);
        // The flags are, in the order the tests below use them: drawing by touch, preview, smooth
        // stroke and dots only.
        canvas->setTouchDrawEnabled(true, false, false, false);
    }

    // The file name holds only the width, so pens used in one test need different widths.
    std::string penFile(int width, int height, Color4 color = kOpaqueWhite) {
        const std::string path = dataDir() + "pen" + std::to_string(width) + ".png";
        EXPECT_TRUE(Image(width, height, color).saveToFile(path));
        return path;
    }

    // The picture is read unflipped and the canvas sits at the origin, so these coordinates match
    // the touch points, with y upwards.
    Color4 paintAt(int x, int y) const { return canvas->getRender()->newImage(false).pixel(x, y); }
    int painted() const { return count(canvas->getCanvasImageNew(), kRed); }

    KZCanvas* canvas = addToScene(KZCanvas::create(200, 100));
    // The scene holds the canvas, but the pen is not on stage and needs a reference of its own.
    RefPtr<KZPen> pen = KZPen::create(penFile(4, 4));
};

TEST_F(CanvasTest, ATapStampsOnceWhereOffsetAndFlipPutIt) {
    tap(Vec2{50, 10});
    EXPECT_EQ(painted(), 16);
    EXPECT_TRUE(looks(pixelAt({50, 10}), kRed));

    canvas->setTouchDrawFlipY(true);
    canvas->setTouchDrawOffset({20, 0}, true);
    // The flip turns y 10 into 100 - 10 = 90, and the offset moves x from 50 to 70.
    tap(Vec2{50, 10});
    EXPECT_TRUE(looks(paintAt(70, 90), kRed));
    // The offset takes x to 210, beyond the width of 200, so nothing is added.
    tap(Vec2{190, 10});
    EXPECT_EQ(painted(), 32) << "a stroke cannot begin outside";
}

TEST_F(CanvasTest, StampsStayOneStepApartAndASegmentIsOneDrawCall) {
    pen->setDrawStep(10);
    canvas->doTouchBegan({.location = {10, 50}});
    // Leaves the first stamp's draw call out, so that only the segment is measured.
    Renderer::instance().resetStats();
    canvas->doTouchMoved({.location = {45, 50}});
    EXPECT_EQ(Renderer::instance().stats().drawCalls, 1);
    // The stamps so far are at 10, 20, 30 and 40, and 49 is only 9 past the last. Moving on to 52
    // adds the one at 50, which covers x 48 to 51.
    canvas->doTouchMoved({.location = {49, 50}});
    EXPECT_EQ(painted(), 4 * 16);
    canvas->doTouchMoved({.location = {52, 50}});
    canvas->doTouchEnded({});
    EXPECT_EQ(painted(), 5 * 16);
    EXPECT_TRUE(looks(paintAt(48, 50), kRed) && looks(paintAt(52, 50), kTransparent));
}

TEST_F(CanvasTest, WithoutTheQueueThePictureIsTheSame) {
    drag({20, 20}, {150, 80});
    const Image queued = canvas->getCanvasImageNew();
    canvas->clear(0, 0, 0, 0);
    KZCanvas::setUseRenderQueueMode(false);
    drag({20, 20}, {150, 80});
    // The mode is set on the class and not on this canvas, so it has to be put back for other
    // canvases.
    KZCanvas::setUseRenderQueueMode(true);
    EXPECT_TRUE(looks(canvas->getCanvasImageNew(), queued));
}

TEST_F(CanvasTest, AnEraserClearsAndDotsOnlyIgnoresMoves) {
    canvas->clear(1, 0, 0, 1);
    pen->setPenEraserMode(true);
    canvas->setTouchDrawEnabled(true, false, false, true);
    drag({20, 20}, {150, 80});
    // The canvas starts all red, and the whole drag erases just the one stamp made at its start.
    EXPECT_EQ(painted(), 200 * 100 - 16);
}

TEST_F(CanvasTest, APreviewStrokeShowsOnlyWhileTheFingerIsDown) {
    canvas->setTouchDrawEnabled(true, true, false, false);
    touchDown({50, 50});
    EXPECT_TRUE(looks(pixelAt({50, 50}), kRed));
    touchUp();
    EXPECT_TRUE(looks(pixelAt({50, 50}), kOpaqueBlack));
    EXPECT_EQ(painted(), 0);
}

TEST_F(CanvasTest, ASmoothStrokeReachesThePictureAtItsEndThroughItsCorners) {
    canvas->setTouchDrawEnabled(true, false, true, false);
    touchDown({20, 20});
    for (const Vec2 point : std::vector<Vec2>{{22, 20}, {60, 20}, {100, 20}, {100, 50}, {100, 80}}) {
        touchMove(point);
    }
    EXPECT_EQ(painted(), 0);
    touchUp();
    // The touch and its five moves make six points, of which five are kept. The smooth list then
    // drops those inside a straight run and leaves the two ends and the corner.
    EXPECT_EQ(canvas->getTouchDrawPoints().size(), 5u);
    EXPECT_EQ(canvas->getTouchDrawSmoothPoints(), (std::vector<Vec2>{{20, 20}, {100, 20}, {100, 80}}));
    EXPECT_TRUE(looks(paintAt(100, 20), kRed) && looks(paintAt(100, 79), kRed));
    EXPECT_TRUE(looks(paintAt(70, 20), kTransparent)) << "the straight line gave way to a curve";
}

TEST_F(CanvasTest, EveryStrokeEndsSoThatTheNextCanBegin) {
    int ends = 0;
    canvas->setOnTouchDrawEnd([&](KZCanvas*, const Touch&) { ++ends; });
    touchDown({20, 20});
    touchDown({20, 80}, 1);
    EXPECT_EQ(painted(), 16) << "a second finger is refused";
    touchUp(1);
    // Turning drawing off breaks the stroke while the finger is still down, so the move to x 40
    // paints nothing even though drawing is on again.
    canvas->setTouchDrawEnabled(false, false, false, false);
    canvas->setTouchDrawEnabled(true, false, false, false);
    touchMove({40, 20});
    touchUp();

    touchDown({60, 20});
    touchCancel();

    // Keeps the canvas alive through the frame that passes while it is off stage.
    const RefPtr<Node> kept = canvas;
    touchDown({80, 20});
    canvas->removeFromParent();
    touchUp();
    addToScene(canvas);

    tap(Vec2{100, 20});
    // The stamps are those at x 20, 60, 80 and 100. The end callback is expected three times for
    // these four strokes, so it does not run once for each.
    EXPECT_EQ(painted(), 4 * 16);
    EXPECT_EQ(ends, 3);
}

TEST_F(CanvasTest, UndoKeepsTheNewestSnapshots) {
    std::vector<int> events;
    canvas->setOnUndoChanged([&](KZCanvas*, CanvasUndoType type) { events.push_back(static_cast<int>(type)); });
    // With room for three snapshots, the fourth tap pushes out the oldest. Three undos then
    // succeed, and the first tap's stamp stays.
    canvas->setEnableUndo(true, 3);
    for (const float x : {20.f, 40.f, 60.f, 80.f}) {
        tap(Vec2{x, 10});
    }
    EXPECT_TRUE(canvas->undo());
    EXPECT_TRUE(looks(pixelAt({60, 10}), kRed) && looks(pixelAt({80, 10}), kOpaqueBlack));
    EXPECT_TRUE(canvas->undo() && canvas->undo());
    EXPECT_FALSE(canvas->undo());
    EXPECT_EQ(painted(), 16);
    // The first three taps report 1 and the fourth, with the list full, reports 3. Each undo that
    // succeeds reports 2, and the one that fails reports nothing.
    EXPECT_EQ(events, (std::vector{1, 1, 1, 3, 2, 2, 2}));
}

TEST_F(CanvasTest, ResizingAndCloningKeepThePictureCentredAndUpright) {
    tap(Vec2{20, 10});
    // The canvas grows by 101 each way, about 50 on each side, so the stamp moves from (20, 10) to
    // (70, 60). The half pixel must not blur it, hence the exact count afterwards.
    canvas->setCanvasSize(301, 201);
    EXPECT_TRUE(looks(paintAt(70, 60), kRed));
    EXPECT_EQ(painted(), 16);

    auto* copy = static_cast<KZCanvas*>(canvas->clone(true, true));
    EXPECT_TRUE(looks(copy->getCanvasImageNew(), canvas->getCanvasImageNew()));
    EXPECT_EQ(copy->getPen()->getPenColor(), kRed.rgb());
    // A size of zero or less becomes 1.
    EXPECT_EQ(KZCanvas::create(0, -5)->getCanvasSize(), Size(1, 1));
}

TEST_F(CanvasTest, ADoublePensOutlineNeverCoversItsFill) {
    canvas->setPen(KZPenDouble::create(penFile(12, 12, kBlue), 255, penFile(6, 6, kRed)));
    // The stroke below lies outside the original 200 x 100.
    canvas->setCanvasSize(400, 200);
    touchDown({300, 150});
    slideTo({380, 150});
    EXPECT_EQ(painted(), 0);
    touchUp();
    EXPECT_TRUE(looks(paintAt(340, 150), kRed));
    // Four pixels from the line is past the red fill, which reaches 3, but within the blue
    // outline, which reaches 6.
    EXPECT_TRUE(looks(paintAt(340, 154), kBlue));
}

TEST_F(CanvasTest, ATurningPenFollowsTheLineAndStampsATapAtItsEnd) {
    KZPen* dash = KZPen::create(penFile(20, 2, kRed));
    dash->setPenAutoRotate(true);
    dash->setDrawStep(40);
    canvas->setPen(dash);
    drag({50, 20}, {50, 70});
    // With a step of 40 the stamps are centred at y 20 and 60. Turned upright, the 20-pixel dashes
    // cover y 10 to 30 and 50 to 70.
    EXPECT_TRUE(looks(paintAt(50, 12), kRed) && looks(paintAt(50, 68), kRed));
    EXPECT_EQ(painted(), 2 * 40);

    touchDown({150, 50});
    // A touch alone gives no direction to turn to, so the stamp waits for the finger to lift.
    EXPECT_EQ(painted(), 2 * 40);
    touchUp();
    EXPECT_GT(painted(), 2 * 40 + 20);
}

TEST_F(CanvasTest, SmoothColoursCycleThroughTheList) {
    pen->setPenColorArray({kRed.rgb(), kBlue.rgb()});
    pen->setSmoothPenColorEveryPoint(true, 4);
    pen->setSmoothPenColor(0, 0);
    // Blue rises by quarters of 255, rounded down. After the end of the list it falls back towards
    // red, starting with 255 again.
    for (const int blue : {63, 127, 191, 255, 255, 191}) {
        EXPECT_EQ(pen->getNextSmoothPenColor().b, blue);
    }
}

TEST_F(CanvasTest, DegenerateSettingsDrawWithoutDividingByZero) {
    pen->setSmoothPenColorEveryPoint(true, 0);
    pen->setSmoothPenColor(5, 99);
    pen->setRandomPenRotate(true, 0);
    canvas->beginDraw();
    canvas->drawSmoothLine(std::vector<Vec2>(3, {50, 50}), 0);
    canvas->drawLine({0, 0}, {NAN, 1e30f});
    canvas->endDraw();
    // The three equal points leave a single stamp, and the line to an end that is not a number
    // adds nothing.
    EXPECT_EQ(count(canvas->getCanvasImageNew(), kOpaqueWhite), 16);
}

} // namespace
} // namespace ravok
