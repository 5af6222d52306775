/*
 * Follows one finger at a time and turns its path into a stroke of the current pen. An accepted
 * touch fixes the finger and draws a first point, moves add lines, and the end of the touch closes
 * the stroke. A smooth stroke is drawn roughly while its points are gathered, then wiped and drawn
 * again as a curve through a few key points. Callbacks run between these steps and may switch
 * drawing off, so the flag for a running stroke is set or cleared before they are called.
 */
#include "platform/scene/render_texture.h"
#include "toolkit/canvas/kz_canvas.h"
#include "toolkit/canvas/kz_pen.h"
#include "toolkit/utils/kz_utils.h"

// KZCanvas: from touches to strokes.

namespace ravok {

namespace {

// Closer points of a smooth stroke are only the finger's trembling.
constexpr float kShortestSmoothStep = 5.f;
// A stroke bends where it turns by more than this, over more than that length.
constexpr float kBendDegrees = 5.f;
constexpr float kShortestBend = 10.f;

/// The index of the sharpest corner after `first` and before `last`; `last` when there is no point between them.
std::size_t sharpestCorner(std::span<const Vec2> points, std::size_t first, std::size_t last) {
    // The angle at a point lies between the ways to its two neighbours: 180 on a straight run,
    // less the sharper the corner. The smallest wins, and of equals the first.
    std::size_t best = last;
    float bestDegrees = 360.f;
    for (std::size_t i = first + 1; i < last; ++i) {
        const float degrees = KZUtils::subDegree(KZUtils::twoPointDegreeNormal(points[i - 1], points[i]),
                                                 KZUtils::twoPointDegreeNormal(points[i + 1], points[i]));
        if (degrees < bestDegrees) {
            best = i;
            bestDegrees = degrees;
        }
    }
    return best;
}

} // namespace

// Thins a path to its ends and its bends. For (0,0), (10,0), (20,0), (20,10), (20,20) the
// direction from the first point has turned by about 27 degrees at (20,10), after a run of 30.
// Looking back finds the right angle at (20,0), so the keys are (0,0), (20,0) and (20,20).
std::vector<Vec2> KZCanvas::computeBezierCurveKeyPoint(std::span<const Vec2> points) {
    if (points.size() <= 2) {
        return {points.begin(), points.end()};
    }
    std::vector<Vec2> keys{points.front()};
    std::size_t anchor = 0;
    float runLength = 0.f;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        runLength += points[i - 1].distance(points[i]);
        // Right after an anchor both directions are the same, so a bend is found two points on at
        // the earliest.
        const float setOutDegrees = KZUtils::twoPointDegreeNormal(points[anchor + 1], points[anchor]);
        const float degrees = KZUtils::twoPointDegreeNormal(points[i], points[anchor]);
        if (KZUtils::subDegree(degrees, setOutDegrees) > kBendDegrees && runLength > kShortestBend) {
            keys.push_back(points[sharpestCorner(points, anchor + 1, i)]);
            // The search goes on from the point where the bend was noticed, not from the corner,
            // which lies behind it.
            anchor = i;
            runLength = 0.f;
        }
    }
    keys.push_back(points.back());
    return keys;
}

void KZCanvas::setTouchDrawEnabled(bool enabled, bool preview, bool smooth, bool dotsOnly) {
    if (m_settings.enabled && !enabled) {
        // The other settings wait until the stroke has ended, so that it is finished in the mode
        // it was drawn in. Its last callback already finds drawing off.
        m_settings.enabled = false;
        endStrokeInProgress();
    }
    m_settings.enabled = enabled;
    m_settings.preview = preview;
    m_settings.smooth = smooth;
    m_settings.dotsOnly = dotsOnly;
}

void KZCanvas::setTouchDrawOffset(Vec2 offset, bool inNodeSpace) {
    m_settings.offset = offset;
    m_settings.offsetInNodeSpace = inNodeSpace;
}

void KZCanvas::onEnter() {
    KZLayer::onEnter();
    addTouchEventListener(true, false);
}

void KZCanvas::onExit() {
    // Without its listener the canvas would never hear the end of the stroke. Nobody is told: the scene may be going.
    if (std::exchange(m_fingerId, kNoTouch) != kNoTouch && std::exchange(m_touchDrawing, false) && m_pen) {
        endContinuousLine();
    }
    removeTouchEventListener();
    KZLayer::onExit();
}

bool KZCanvas::touchBegan(const Touch& touch) {
    if (!m_settings.enabled || !isEnabled() || m_touchDrawing ||
        !(m_settings.outside || m_settings.touchRect.contains(canvasPoint(touch)))) {
        return false;
    }
    // Set before the callbacks, which may end the stroke and clear it again. Without a pen the
    // touch is still taken, but no stroke starts.
    m_fingerId = touch.id;
    KZLayer::touchBegan(touch);
    doTouchBegan(touch);
    return true;
}

void KZCanvas::touchMoved(const Touch& touch) {
    if (m_settings.enabled && touch.id == m_fingerId) {
        KZLayer::touchMoved(touch);
        doTouchMoved(touch);
    }
}

void KZCanvas::touchEnded(const Touch& touch) {
    KZLayer::touchEnded(touch);
    if (touch.id == m_fingerId) {
        m_lastTouch = touch;
        endStrokeInProgress();
    }
}

void KZCanvas::touchCancelled(const Touch& touch) {
    // The mixin passes a cancel on only for a touch that it took itself.
    KZLayer::touchCancelled(touch);
    if (touch.id == m_fingerId) {
        // A cancelled stroke is finished just like one whose finger was lifted; what was drawn is
        // not taken back.
        touchEnded(touch);
    }
}

void KZCanvas::endStrokeInProgress() {
    m_fingerId = kNoTouch;
    if (m_touchDrawing) {
        // Passes a copy, because a callback may start another stroke and overwrite m_lastTouch
        // while the reference is still in use.
        doTouchEnded(Touch(m_lastTouch));
    }
}

Vec2 KZCanvas::canvasPoint(const Touch& touch) const {
    // The offset is added either after the conversion, in the canvas's own units, or before it, in
    // those of the touch.
    const Vec2 point = m_settings.offsetInNodeSpace ? convertToNodeSpace(touch.location) + m_settings.offset
                                                    : convertToNodeSpace(touch.location + m_settings.offset);
    return m_settings.flipY ? Vec2{point.x, getCanvasSize().height - point.y} : point;
}

void KZCanvas::notify(TouchDrawCallback callback, const Touch& touch) {
    if (callback) {
        callback(this, touch);
    }
}

void KZCanvas::doTouchBegan(const Touch& touch) {
    if (!m_pen) {
        return;
    }
    // Holds the canvas until the method returns, even if a callback releases it.
    const RefPtr<Node> alive = this;
    m_touchDrawing = true;
    m_lastTouch = touch;
    m_previousPoint = m_lastPoint = canvasPoint(touch);
    notify(m_callbacks.began, touch);
    pushUndo();
    if (!m_touchDrawing || !m_pen) {
        return; // A callback has called it off.
    }
    beginContinuousLine();
    beginDraw();
    drawPoint(m_lastPoint);
    endDraw();
    notify(m_callbacks.beganAfter, touch);
}

void KZCanvas::doTouchMoved(const Touch& touch) {
    m_lastTouch = touch;
    if (!m_pen || m_settings.dotsOnly) {
        return;
    }
    const RefPtr<Node> alive = this;
    const Vec2 point = canvasPoint(touch);
    if (m_settings.smooth) {
        // The distance is taken from the last point kept, so slow movement adds up: after two
        // steps of 3 in one direction the first is dropped and the second, 6 away, is drawn.
        if (point.distance(m_lastPoint) < kShortestSmoothStep) {
            return;
        }
        m_points.push_back(point);
    }
    beginDraw();
    drawLine(m_lastPoint, point);
    endDraw();
    m_previousPoint = std::exchange(m_lastPoint, point);
    notify(m_callbacks.drawing, touch);
}

void KZCanvas::doTouchEnded(const Touch& touch) {
    const RefPtr<Node> alive = this;
    // Before the callback, which may switch drawing off and must not end the stroke a second time.
    m_touchDrawing = false;
    if (m_pen) {
        endContinuousLine();
        notify(m_callbacks.ended, touch);
    }
}

void KZCanvas::beginContinuousLine() {
    if (m_settings.smooth) {
        m_points = {m_lastPoint};
        m_keyPoints.clear();
        // The rough drawing uses up colours of the cycle; redrawSmoothly needs the place where it
        // began.
        m_pen->backupPenColor();
    }
    if (auto* doublePen = dynamic_cast<KZPenDouble*>(m_pen.get())) {
        createPenRender();
        doublePen->setPenRender(m_outerPenRender, m_innerPenRender);
    }
    // From here on the visibility of this render also tells endContinuousLine whether the stroke
    // has a layer of its own.
    m_strokeRender->setVisible(m_pen->isDoublePen() || m_settings.preview || m_settings.smooth);
    if (m_strokeRender->isVisible()) {
        clearStrokeRenders();
    }
    m_pen->beginDrawContinuousLine();
}

void KZCanvas::endContinuousLine() {
    const bool keepsStroke = m_strokeRender->isVisible() && !m_settings.preview;
    if (keepsStroke && m_settings.smooth) {
        // Must come before the pending stamp below, since it begins the line anew and so makes
        // that stamp pending again.
        redrawSmoothly();
    }
    // A pen that turns along the line may only now draw the stamp of a tap. It belongs to the stroke like the others.
    if (m_pen->isPenAutoRotate()) {
        beginDraw();
        // Drawn here, between beginDraw and endDraw; endDrawContinuousLine then finds nothing
        // pending.
        m_pen->drawPendingStamp();
        endDraw();
    }
    m_pen->endDrawContinuousLine();
    if (keepsStroke) {
        beginRenderVisit();
        // The finished stroke goes onto the picture as one layer, before that layer is hidden.
        m_picture->drawNode(*m_strokeRender);
        endRenderVisit();
    }
    m_strokeRender->setVisible(false);
    if (auto* doublePen = dynamic_cast<KZPenDouble*>(m_pen.get())) {
        doublePen->setPenRender(nullptr, nullptr);
    }
}

void KZCanvas::redrawSmoothly() {
    m_pen->restorePenColor();
    m_keyPoints = computeBezierCurveKeyPoint(m_points);
    // Forgets the last stamp of the rough line, so that the spacing starts afresh at the first key
    // point.
    m_pen->beginDrawContinuousLine();
    clearStrokeRenders();
    beginDraw();
    drawSmoothLine(m_keyPoints, 0.f);
    endDraw();
}

void KZCanvas::clearStrokeRenders() {
    for (RenderTexture* render : {m_strokeRender.get(), m_outerPenRender.get(), m_innerPenRender.get()}) {
        // The two pen renders are made only for a double pen and may be null.
        if (render) {
            render->clear(0.f, 0.f, 0.f, 0.f);
        }
    }
}

} // namespace ravok
