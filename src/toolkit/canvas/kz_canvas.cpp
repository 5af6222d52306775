/*
 * Paints with a pen into an off-screen picture and keeps snapshots of it for undo. beginDraw picks
 * a target, the pen stamps into it and endDraw closes it; a stroke may go to m_strokeRender
 * instead, which lies over the picture and leaves it untouched. setCanvasSize has to run first, as
 * create sees to, because it makes the renders that the other methods rely on. pushUndo reads the
 * picture back into memory, and undo puts the latest snapshot in its place.
 */
#include "toolkit/canvas/kz_canvas.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/render_texture.h"
#include "platform/scene/sprite.h"
#include "toolkit/canvas/kz_pen.h"
#include "toolkit/utils/kz_utils.h"

#include <utility>

namespace ravok {

namespace {

constexpr const char* kLogTag = "KZUtils";
// Stacking order of the canvas's children: the stroke in progress covers the picture, the inner
// pen target lies over the outer one, and the pen itself is on top.
constexpr int kPictureZ = 0;
constexpr int kStrokeZ = 10;
constexpr int kOuterPenRenderZ = 98;
constexpr int kInnerPenRenderZ = 99;
constexpr int kPenZ = 100;

// Cuts off fractions, so 10.9 becomes 10. Limiting the length before the cast keeps a huge float
// from overflowing the int, and a NaN fails the comparison and gives 1.
int toSide(float length) {
    return length > 1.f ? static_cast<int>(std::min<float>(length, Image::kMaxSidePixels)) : 1;
}

} // namespace

KZCanvas* KZCanvas::create(float width, float height) {
    auto* canvas = createWithInit<KZCanvas>();
    if (canvas) {
        canvas->setCanvasSize(toSide(width), toSide(height));
    }
    return canvas;
}

bool KZCanvas::init() {
    KZUtils::randomize();
    return KZLayer::init();
}

void KZCanvas::setCanvasSize(int width, int height) {
    width = std::clamp(width, 1, Image::kMaxSidePixels);
    height = std::clamp(height, 1, Image::kMaxSidePixels);
    // The size starts as 0 x 0 and the arguments are at least 1, so the first call always gets
    // past this check and makes the renders.
    if (width == m_width && height == m_height) {
        return;
    }
    // Has to come before the renders are replaced, as the new stroke render starts empty. The new
    // size must in turn be stored before recreateRender, which reads it.
    endStrokeInProgress();
    m_width = width;
    m_height = height;
    m_settings.touchRect = {{}, getCanvasSize()};
    setContentSize(getCanvasSize());
    recreateRender();
}

Vec2 KZCanvas::centre() const {
    return getCanvasSize().centre();
}

RenderTexture* KZCanvas::_createRender(int z, bool visible) {
    RenderTexture* render = RenderTexture::create(m_width, m_height);
    render->setAnchorPoint(kAnchorCentre);
    render->setPosition(centre());
    render->setVisible(visible);
    addChild(render, z);
    return render;
}

void KZCanvas::recreateRender() {
    // The new render is already in m_picture when drawCentred paints the old one into it. The
    // local reference keeps the old render alive after removeChild.
    const RefPtr<RenderTexture> old = std::exchange(m_picture, _createRender(kPictureZ, true));
    if (old) {
        removeChild(old);
        drawCentred(*old);
    }
    recreateTempRender();
    // Not remade here: createPenRender makes them at the new size when they are next needed.
    removeChild(std::exchange(m_outerPenRender, nullptr));
    removeChild(std::exchange(m_innerPenRender, nullptr));
}

// It takes no memory until it is drawn into.
void KZCanvas::recreateTempRender() {
    removeChild(std::exchange(m_strokeRender, _createRender(kStrokeZ, false)));
}

void KZCanvas::createPenRender() {
    // The two targets are made and dropped together, so testing the outer one is enough, here and
    // in usesPenRenders.
    if (!m_outerPenRender) {
        m_outerPenRender = _createRender(kOuterPenRenderZ, false);
        m_innerPenRender = _createRender(kInnerPenRenderZ, false);
    }
}

void KZCanvas::drawCentred(const RenderTexture& source) {
    Sprite* sprite = Sprite::createWithTexture(source.getTexture());
    sprite->setFlippedY(true);
    sprite->setAnchorPoint({});
    // On whole pixels, or the copy would be blurred.
    const Vec2 corner = centre() - sprite->getContentSize().centre();
    // A 75 x 60 source on a 100 x 100 canvas has its corner at (12.5, 20) and is drawn at (12,
    // 20). A source larger than the canvas gets a negative corner and loses its edges.
    drawSprite(sprite, {std::floor(corner.x), std::floor(corner.y)});
}

void KZCanvas::setPen(KZPen* pen) {
    if (pen == m_pen) {
        return;
    }
    // Holds the new pen during the swap, in case letting go of the old one drops the last other
    // reference to it.
    const RefPtr<KZPen> incoming = pen;
    if (m_pen) {
        if (m_pen->isDrawContinuousLine()) {
            // Runs while m_pen is still the old pen, so that pen finishes its own line. If a
            // finger is down, the new pen then begins another.
            endContinuousLine();
        }
        m_pen->removeFromParent();
    }
    m_pen = incoming;
    if (pen) {
        addChild(pen, kPenZ);
        if (m_touchDrawing) {
            beginContinuousLine();
        }
    }
}

Sprite* KZCanvas::getCanvasSprite() const {
    return m_picture->getSprite();
}

Image KZCanvas::getCanvasImageNew() const {
    return m_picture->newImage();
}

void KZCanvas::readCanvasImage(Image& image) const {
    m_picture->readImage(image);
}

// Affects the picture only, not a stroke held in m_strokeRender, and takes no snapshot; call
// pushUndo first if it should be undoable.
void KZCanvas::clear(float r, float g, float b, float a) {
    m_picture->clear(r, g, b, a);
}

void KZCanvas::clearWithRandomColor() {
    const ColorF color =
        m_randomColors.empty()
            ? ColorF{Random::unit(), Random::unit(), Random::unit(), 1.f}
            : ColorF::from(Color4::from(m_randomColors[KZUtils::randomInt(static_cast<int>(m_randomColors.size()))]));
    clear(color.r, color.g, color.b, color.a);
}

bool KZCanvas::usesPenRenders() const {
    return m_pen && m_pen->isDoublePen() && m_pen->isDrawContinuousLine() && m_outerPenRender;
}

void KZCanvas::beginDraw() {
    // A double pen begins and ends its two targets itself.
    if (!m_pen || m_begunRender || usesPenRenders()) {
        return;
    }
    const bool apart = m_pen->isDrawContinuousLine() && m_strokeRender->isVisible();
    // Remembered so that endDraw closes the same target even if the pen or the visibility of the
    // stroke render changes in between. It also makes a second beginDraw do nothing.
    m_begunRender = apart ? m_strokeRender : m_picture;
    m_begunRender->begin();
}

void KZCanvas::beginDrawWithClear(float r, float g, float b, float a) {
    clear(r, g, b, a);
    beginDraw();
}

void KZCanvas::endDraw() {
    if (m_begunRender) {
        std::exchange(m_begunRender, nullptr)->end();
    } else if (usesPenRenders()) {
        // The stroke is put together afresh each time, outer target first and inner one over it.
        // Without the clear, translucent parts would be laid over themselves and grow denser.
        m_strokeRender->beginWithClear(0.f, 0.f, 0.f, 0.f);
        for (RenderTexture* render : {m_outerPenRender.get(), m_innerPenRender.get()}) {
            // Shown only for the copy; left visible, the targets would also appear on screen above
            // the combined stroke.
            render->setVisible(true);
            m_strokeRender->drawNode(*render);
            render->setVisible(false);
        }
        m_strokeRender->end();
    }
}

void KZCanvas::drawLine(Vec2 from, Vec2 to) {
    if (m_pen) {
        m_pen->drawLine(from, to);
    }
}

void KZCanvas::drawBezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to) {
    if (m_pen) {
        m_pen->drawBezier(from, control1, control2, to);
    }
}

void KZCanvas::drawSmoothLine(std::span<const Vec2> points, float tension) {
    if (m_pen) {
        m_pen->drawSmoothLine(points, tension);
    }
}

// Opens and closes the picture itself, so it needs no beginDraw, and it paints into the picture
// even when strokes go to m_strokeRender.
void KZCanvas::drawSprite(Sprite* sprite, Vec2 position) {
    if (sprite) {
        sprite->setPosition(position);
        beginRenderVisit();
        m_picture->drawNode(*sprite);
        endRenderVisit();
    }
}

void KZCanvas::beginRenderVisit() {
    m_picture->begin();
}

void KZCanvas::endRenderVisit() {
    m_picture->end();
}

void KZCanvas::setEnableUndo(bool enabled, int limit, std::vector<Image> images) {
    if (!enabled) {
        releaseUndoTextures();
        return;
    }
    // A limit of 0 means that undo is off, hence at least 1. Snapshots from before are replaced by
    // `images`, so calling this again without any empties the history.
    m_undoLimit = std::max(limit, 1);
    m_snapshots = std::move(images);
}

void KZCanvas::pushUndo() {
    if (!isEnableUndo()) {
        return;
    }
    const bool full = getUndoSize() >= m_undoLimit;
    // With a limit of 3 and three snapshots held, the oldest goes before the picture is read, so
    // no more than three are in memory at once.
    if (full) {
        m_snapshots.erase(m_snapshots.begin());
        logDebug(kLogTag, "%s: %s %d", "pushUndo", "pop first:", getUndoSize());
    }
    // Passing false asks for the bottom row first, the same order as the images given to
    // setEnableUndo, so undo treats both alike.
    Image snapshot = m_picture->newImage(false);
    if (snapshot.isEmpty()) {
        logDebug(kLogTag, "%s: %s", "pushUndo", "get render image failed.");
        return;
    }
    m_snapshots.push_back(std::move(snapshot));
    doEventUndoChanged(full ? CanvasUndoType::PushedAndDroppedOldest : CanvasUndoType::Pushed);
    logDebug(kLogTag, "%s: %s %d", "pushUndo", "push undo:", getUndoSize());
}

bool KZCanvas::undo() {
    if (!isUndoAble()) {
        return false;
    }
    logDebug(kLogTag, "%s: %s %d", "undo", "undo:", getUndoSize());
    const Image snapshot = std::move(m_snapshots.back());
    m_snapshots.pop_back();
    if (!m_picture->replaceWithImage(snapshot)) {
        // It dates from before a change of size, and comes back centred like the picture did.
        if (RenderTexture* earlier = RenderTexture::create(snapshot.width(), snapshot.height())) {
            earlier->replaceWithImage(snapshot);
            // Drawing over the present picture would leave later strokes showing around or through
            // the snapshot. One of 100 x 100 on a canvas that is now 200 x 100 lands at x = 50.
            clear(0.f, 0.f, 0.f, 0.f);
            drawCentred(*earlier);
        }
    }
    doEventUndoChanged(CanvasUndoType::Undone);
    return true;
}

void KZCanvas::clearUndo(bool notify) {
    if (isEnableUndo()) {
        m_snapshots.clear();
        if (notify) {
            doEventUndoChanged(CanvasUndoType::Cleared);
        }
    }
}

void KZCanvas::releaseUndoTextures() {
    // Must come before the limit is zeroed, because clearUndo does nothing once undo is off.
    clearUndo(false);
    m_undoLimit = 0;
}

void KZCanvas::doEventUndoChanged(CanvasUndoType type) {
    // Calls a copy, so the callback may replace itself through setOnUndoChanged while it runs.
    if (const UndoCallback callback = m_callbacks.undoChanged) {
        callback(this, type);
    }
}

// The other canvas keeps its size, so the picture is centred on it and cut off where it does not
// fit. Without a pen here, the other one loses its own.
void KZCanvas::cloneTo(KZCanvas* other) {
    if (other && other != this) {
        other->clear(0.f, 0.f, 0.f, 0.f);
        other->drawCentred(*m_picture);
        other->setPen(m_pen ? m_pen->clone() : nullptr);
    }
}

KZBase* KZCanvas::clone(bool copyAll, bool cloneOthers) {
    KZCanvas* copy = create(getCanvasSize().width, getCanvasSize().height);
    copy->setIgnoreAnchorPointForPosition(isIgnoreAnchorPointForPosition());
    copyProperties(this, copy, copyAll);
    cloneTo(copy);
    // Has to follow create, whose setCanvasSize resets the touch rectangle; this way the copy
    // keeps a customised one.
    copy->m_settings = m_settings;
    copy->m_settings.offsetInNodeSpace = true;
    // The copy takes over the limit but starts with an empty history.
    copy->setEnableUndo(isEnableUndo(), m_undoLimit);
    if (copyAll) {
        copy->m_callbacks = m_callbacks;
    }
    cloneContentsInto(copy, copyAll, cloneOthers);
    return copy;
}

} // namespace ravok
