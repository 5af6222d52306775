#pragma once

#include "platform/core/affine.h"
#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/render/blend.h"
#include "platform/render/pixel_rect.h"
#include "platform/render/vertex.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace ravok {

class Image;
class Program;
class Texture;
class Uniforms;

/// What geometry is drawn with.
struct Material {
    Texture* texture = nullptr; ///< Null draws the vertex colours alone.
    BlendFunc blend = kBlendNormal;
    Program* program = nullptr;         ///< Null is texture times vertex colour.
    const Uniforms* uniforms = nullptr; ///< Geometry with uniforms of its own is never merged with other geometry.
};

/// A distortion of the world.
struct Warp {
    Size cell; ///< Quads are divided into pieces of about this size, whose corners are moved.
    std::function<Vec2(Vec2)> move;
};

/// Counters since the last beginFrame() or resetStats().
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int skippedQuads = 0; ///< Empty, invisible or off screen.
};

/// Collects geometry for the current target and draws it in as few GL calls as it can. Main thread only.
///
/// The target is the screen between beginFrame() and endFrame(), and a texture between pushTarget() and popTarget(),
/// inside a frame or not. Everything that a draw needs is captured when it is submitted, so the caller may change or
/// destroy its node straight away. With no target, or no GL context, drawing does nothing.
///
/// Without a GPU the cost of a frame is its pixels. So with the normal blend, quads that are invisible or off screen
/// are dropped, transparent borders, holes and corners are cut out, and opaque pictures are drawn without blending.
/// Ask for a window without a depth buffer: Mesa's software renderer then draws upright quads several times faster.
class Renderer {
public:
    static Renderer& instance();

    /// Starts a black frame that shows `visible` (design units) in `viewport` (pixels from the window's bottom left).
    void beginFrame(const Rect& viewport, const Rect& visible);
    void endFrame();
    /// The viewport of the last frame as it is now in the framebuffer, top row first.
    Image readFrame();

    /// Draws into `texture` until popTarget(): one unit is one pixel from its bottom left. Targets nest; each has its
    /// own clips, global z and blend equation.
    void pushTarget(Texture& texture, bool withDepth = false);
    /// The texture holds everything drawn into it when this returns.
    void popTarget();
    /// Fills the whole current target with `color` as it is given, discarding what was drawn before.
    void clear(const ColorF& color);
    /// Draws what has been submitted to the current target so far. Interrupts the current batch.
    void flush();
    /// The part of the world that the current target shows.
    Rect visibleRect() const;
    /// How many pixels of the current target one world unit covers.
    float pixelsPerUnit() const;

    /// Later submissions are drawn above those of a lower global z, whatever their order.
    void setGlobalZ(float z);
    float globalZ() const;
    void setBlendEquation(BlendEquation equation);
    BlendEquation blendEquation() const;

    /// Clips to a rectangle in the current target's world space, within any enclosing clip.
    void pushScissor(const Rect& worldRect);
    void popScissor();

    /// Bends the quads submitted until it is set to null, which the caller does before the warp goes.
    void setWarp(const Warp* warp);

    void drawQuad(const Material& material, const Quad& quad, const Affine& toWorld);
    void drawQuads(const Material& material, std::span<const Quad> quads, const Affine& toWorld);
    void drawTriangles(const Material& material, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices, const Affine& toWorld);
    /// Fills a world rectangle; `color` is not premultiplied.
    void fillRect(const Rect& rect, Color4 color);
    /// Runs `draw` at this place in the drawing order, with the target, its viewport and the clip in force. It may
    /// change any other GL state, but must switch depth testing and culling off again. Interrupts the current batch.
    void drawCustom(std::function<void()> draw);

    const RenderStats& stats() const;
    void resetStats();

    /// Lets go of the sheet that small pictures are copied into, which belongs to the current GL context.
    void forgetSharedSheet();

private:
    Renderer();
    ~Renderer();

    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace ravok
