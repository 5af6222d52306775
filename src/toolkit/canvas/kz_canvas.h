#pragma once

#include "platform/render/image.h"
#include "toolkit/layers/kz_layer.h"

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace ravok {

class KZPen;
class RenderTexture;
class Sprite;

enum class CanvasUndoType { Cleared = 0, Pushed = 1, Undone = 2, PushedAndDroppedOldest = 3 };

/// A painting surface: a layer with a picture of its own size, on which a pen stamps the strokes of a finger.
///
/// It can take touches itself (setTouchDrawEnabled), or be fed by a scene through doTouchBegan, doTouchMoved and
/// doTouchEnded. Either way it paints while hidden, and the picture is up to date when a call returns.
class KZCanvas : public KZLayer {
public:
    using TouchDrawCallback = std::function<void(KZCanvas*, const Touch&)>;
    using UndoCallback = std::function<void(KZCanvas*, CanvasUndoType)>;

    static KZCanvas* create(float width, float height);

    /// On (the default), the stamps of one call are one draw call; off, each is drawn at once.
    static bool isUseRenderQueueMode() { return s_useRenderQueueMode; }
    static void setUseRenderQueueMode(bool queued) { s_useRenderQueueMode = queued; }

    bool init() override;

    /// At least 1 x 1. The old picture is kept, centred.
    void setCanvasSize(int width, int height);
    Size getCanvasSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    void setPen(KZPen* pen);
    KZPen* getPen() const { return m_pen; }

    RenderTexture* getRender() const { return m_picture; }
    Sprite* getCanvasSprite() const;
    /// Top row first.
    Image getCanvasImageNew() const;
    /// Bottom row first, at the image's own size.
    void readCanvasImage(Image& image) const;

    void clear(float r, float g, float b, float a);
    void clearWithRandomColor();
    void setRandomCanvasColorArray(std::vector<Color3> colors) { m_randomColors = std::move(colors); }

    // Drawing from code, with the pen, between beginDraw() and endDraw().

    void beginDraw();
    void beginDrawWithClear(float r, float g, float b, float a);
    void endDraw();
    void drawPoint(Vec2 point) { drawLine(point, point); }
    void drawLine(Vec2 from, Vec2 to);
    void drawBezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to);
    void drawSmoothLine(std::span<const Vec2> points, float tension);

    /// Moves the sprite there and draws it into the picture.
    void drawSprite(Sprite* sprite, Vec2 position);
    /// Brackets the caller's own visits into the picture.
    void beginRenderVisit();
    void endRenderVisit();

    // Finger drawing.

    /// A `preview` stroke vanishes when the finger lifts; a `smooth` one is then redrawn as a curve; `dotsOnly` stamps
    /// only where the finger lands. Switching drawing off ends a stroke in progress.
    void setTouchDrawEnabled(bool enabled, bool preview, bool smooth, bool dotsOnly);
    bool isTouchDrawEnabled() const { return m_settings.enabled; }
    /// Added to every touch point, in the canvas's space or else in the world's.
    void setTouchDrawOffset(Vec2 offset, bool inNodeSpace);
    Vec2 getTouchDrawOffset() const { return m_settings.offset; }
    /// Lets strokes begin outside the touch rectangle.
    void setTouchDrawOutside(bool allow) { m_settings.outside = allow; }
    void setTouchDrawFlipY(bool flip) { m_settings.flipY = flip; }
    bool isTouchDrawFlipY() const { return m_settings.flipY; }
    /// Where strokes may begin, until the next change of size.
    void setCustomizeTouchRect(const Rect& rect) { m_settings.touchRect = rect; }
    using KZBase::setCustomizeTouchRect;
    bool isTouchDrawing() const { return m_touchDrawing; }
    /// The points of the last smooth stroke, and the few of them that its curve goes through.
    const std::vector<Vec2>& getTouchDrawPoints() const { return m_points; }
    const std::vector<Vec2>& getTouchDrawSmoothPoints() const { return m_keyPoints; }
    /// The ends of a stroke and the sharpest corner of each of its bends.
    static std::vector<Vec2> computeBezierCurveKeyPoint(std::span<const Vec2> points);

    /// These draw whether or not finger drawing is on, wherever the touch is.
    void doTouchBegan(const Touch& touch);
    void doTouchMoved(const Touch& touch);
    void doTouchEnded(const Touch& touch);
    /// The piece of the stroke that the latest touch drew, in the canvas's space. A stroke begins with one of no
    /// length.
    std::pair<Vec2, Vec2> getLastTouchDrawLine() const { return {m_previousPoint, m_lastPoint}; }

    void setOnTouchDrawBegan(TouchDrawCallback callback) { m_callbacks.began = std::move(callback); }
    /// Runs once the first stamp is in the picture.
    void setOnTouchDrawBeganAfter(TouchDrawCallback callback) { m_callbacks.beganAfter = std::move(callback); }
    void setOnTouchDrawing(TouchDrawCallback callback) { m_callbacks.drawing = std::move(callback); }
    void setOnTouchDrawEnd(TouchDrawCallback callback) { m_callbacks.ended = std::move(callback); }

    // Undo. While it is on, every stroke begins by reading the picture back.

    /// Keeps at most `limit` (at least 1) snapshots, starting with `images`: oldest first, bottom row first.
    void setEnableUndo(bool enabled, int limit, std::vector<Image> images = {});
    bool isEnableUndo() const { return m_undoLimit > 0; }
    bool isUndoAble() const { return !m_snapshots.empty(); }
    int getUndoSize() const { return static_cast<int>(m_snapshots.size()); }
    void pushUndo();
    bool undo();
    void clearUndo(bool notify);
    /// Drops the snapshots and switches undo off.
    void releaseUndoTextures();
    void setOnUndoChanged(UndoCallback callback) { m_callbacks.undoChanged = std::move(callback); }
    virtual void doEventUndoChanged(CanvasUndoType type);

    /// Gives the other canvas this picture and a clone of this pen.
    void cloneTo(KZCanvas* other);
    KZBase* clone(bool copyAll, bool cloneOthers) override;

    void onEnter() override;
    void onExit() override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    struct TouchSettings {
        bool enabled = false;
        bool preview = false;
        bool smooth = false;
        bool dotsOnly = false;
        bool outside = false;
        bool flipY = false;
        bool offsetInNodeSpace = true;
        Vec2 offset;
        Rect touchRect;
    };
    struct Callbacks {
        TouchDrawCallback began, beganAfter, drawing, ended;
        UndoCallback undoChanged;
    };

    Vec2 centre() const;
    /// Adds an empty render that covers the canvas.
    RenderTexture* _createRender(int z, bool visible);
    /// Remakes the renders at the canvas's size. Only the picture keeps its content.
    void recreateRender();
    void recreateTempRender();
    void createPenRender();
    void drawCentred(const RenderTexture& source);

    Vec2 canvasPoint(const Touch& touch) const;
    bool usesPenRenders() const;
    void beginContinuousLine();
    void endContinuousLine();
    void redrawSmoothly();
    void clearStrokeRenders();
    void endStrokeInProgress();
    void notify(TouchDrawCallback callback, const Touch& touch);

    static inline bool s_useRenderQueueMode = true;

    int m_width = 0;
    int m_height = 0;
    RefPtr<RenderTexture> m_picture;
    RefPtr<RenderTexture> m_strokeRender; ///< Holds a stroke that is not yet part of the picture.
    /// The two targets of a double pen, made for its first stroke.
    RefPtr<RenderTexture> m_outerPenRender;
    RefPtr<RenderTexture> m_innerPenRender;
    RefPtr<RenderTexture> m_begunRender;
    RefPtr<KZPen> m_pen;
    std::vector<Color3> m_randomColors;

    TouchSettings m_settings;
    Callbacks m_callbacks;
    bool m_touchDrawing = false;
    int m_fingerId = kNoTouch; ///< Of the touch that the canvas claimed itself.
    Touch m_lastTouch;
    Vec2 m_previousPoint;
    Vec2 m_lastPoint;
    std::vector<Vec2> m_points;
    std::vector<Vec2> m_keyPoints;

    int m_undoLimit = 0;
    std::vector<Image> m_snapshots;
};

} // namespace ravok
