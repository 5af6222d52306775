/*
 * Collects quads, triangles and custom draws in world space and hands them to GL one target at a
 * time. Targets form a stack, each with its own draw list, clips, global z, blend equation and
 * warp; beginFrame and endFrame push and pop the screen. A quad passes through drawable, plan and
 * submit: plan picks the texture and what may be left out, and submit cuts the quad and adds the
 * pieces to the list. Queued geometry reaches GL only in flush, which popTarget calls before it
 * leaves a target.
 */
#include "platform/render/renderer.h"

#include "platform/render/draw_list.h"
#include "platform/render/gl_device.h"
#include "platform/render/quad_cutting.h"
#include "platform/render/shared_sheet.h"

#include <deque>

#include <GLES2/gl2.h>

namespace ravok {

namespace {

// A little over 2, so that a picture drawn at exactly half its size stays as sharp as it can be.
constexpr float kMostTexelsPerPixel = 2.2f;
// Turned quads cost the most by the pixel. From this area on, they are cut to the outline of their paint.
constexpr float kSmallestOutlinedArea = 64.f * 64.f;
constexpr float kSmallestSnappedArea = 400.f * 400.f;
// Keeps far-off coordinates within the range of int, with room to add and subtract.
constexpr float kFarPixels = 1e6f;
constexpr Rect kWholeTexture{0.f, 0.f, 1.f, 1.f};

// Both describe the same area: `scissor` in window pixels for GL, or none for the whole target,
// and `world` for culling before anything is queued.
struct Clip {
    std::optional<PixelRect> scissor;
    Rect world;
};

/// The screen or a texture, while it is being drawn into.
struct Target {
    RefPtr<Texture> texture; ///< Null for the screen.
    bool withDepth = false;
    bool live = false; ///< False without a GL context.
    PixelRect viewport;
    Rect visible;
    std::vector<Clip> clips; ///< The first is the whole target.
    float globalZ = 0.f;
    BlendEquation equation = BlendEquation::Add;
    // Borrowed, and read when a quad is submitted, so it must stay alive until it is replaced or
    // the target is popped.
    const Warp* warp = nullptr;
    DrawList list;

    // Needs a visible area that is not empty, which `live` guarantees.
    Vec2 pixelsPerUnit() const {
        return {static_cast<float>(viewport.width) / visible.size.width,
                static_cast<float>(viewport.height) / visible.size.height};
    }

    void bind() const {
        if (texture) {
            texture->bindAsTarget(withDepth);
        } else {
            gl::bindScreen();
        }
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    }

    // Copies the equation, scissor and global z of this moment, so later changes do not touch what
    // is already queued.
    DrawState stateFor(const Material& material) const {
        return {material.texture, material.program, material.blend, equation, clips.back().scissor, globalZ};
    }

    bool shows(const Rect& bounds) const {
        const Rect& clip = clips.back().world;
        return !clip.isEmpty() && !bounds.isEmpty() && clip.intersects(bounds);
    }
};

/// How the quads of one submission are drawn.
struct QuadPlan {
    DrawState state;
    const Uniforms* uniforms = nullptr;
    /// Transparent pixels change nothing, so they may be left out.
    bool normal = false;
    /// The picture covers what is below it wherever the vertex colour does.
    bool opaque = false;
    /// The part of the texture that has paint, where cutting down to it is allowed.
    std::optional<Rect> paintedUv;
    // This span and the pointers are borrowed, so a plan lasts for one draw call.
    std::span<const PixelRect> patches;
    // Where the painted part lies in the shared sheet; null when the quad is drawn from its own
    // texture.
    const SharedSheet::Place* place = nullptr;
    /// The picture before any halving, and how many of its pixels filtering spreads the paint by.
    const Texture* picture = nullptr;
    int spread = 0;
};

// NaN becomes 0, and the clamp comes before the rounding because lround has no defined result for
// a value that does not fit.
int toPixel(float value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::lround(std::clamp(value, -kFarPixels, kFarPixels)));
}

// Rounds both corners and derives the size from them, so rectangles that share an edge still do
// afterwards: 10.4 to 20.6 becomes x = 10 and width 21 - 10 = 11.
PixelRect toPixels(Vec2 low, Vec2 high) {
    const int x = toPixel(low.x);
    const int y = toPixel(low.y);
    return {x, y, toPixel(high.x) - x, toPixel(high.y) - y};
}

Rect toUv(const PixelRect& pixels, const Texture& texture) {
    const Size size = texture.size();
    return {static_cast<float>(pixels.x) / size.width, static_cast<float>(pixels.y) / size.height,
            static_cast<float>(pixels.width) / size.width, static_cast<float>(pixels.height) / size.height};
}

template <class Test>
bool allCorners(const Quad& quad, Test test) {
    return test(quad.bottomLeft.color) && test(quad.bottomRight.color) && test(quad.topLeft.color) &&
           test(quad.topRight.color);
}

/// How often the texture should be halved for the quad that shows it largest.
int halvingsFor(const Texture& texture, std::span<const Quad> quads, float pixelsPerSquareUnit) {
    const float textureArea = texture.size().width * texture.size().height;
    int halvings = Texture::kMostHalvings;
    for (const Quad& quad : quads) {
        const auto area = [&quad](Vec2 Vertex::*member) {
            const Vec2 corner = quad.bottomLeft.*member;
            return std::abs((quad.bottomRight.*member - corner).cross(quad.topLeft.*member - corner));
        };
        const float texels = area(&Vertex::uv) * textureArea;
        float limit = area(&Vertex::position) * pixelsPerSquareUnit * kMostTexelsPerPixel * kMostTexelsPerPixel;
        int needed = 0;
        // Each halving quarters the texels, which is counted here as a fourfold limit. A 400 by
        // 400 picture on 100 by 100 pixels has 160000 texels against 10000 * 4.84 = 48400; one
        // halving raises the limit to 193600 and is enough.
        for (; needed < halvings && texels > limit; ++needed) {
            limit *= 4.f;
        }
        // The loop above stops at the count so far, so the number can only fall and the quad shown
        // largest decides.
        halvings = needed;
    }
    return halvings;
}

/// Moves a large picture that the screen shows at its own size onto whole pixels. Between them it would be blurred, and
/// take a software renderer three times as long. Small ones are left to glide.
void snapToPixels(Quad& quad, const Texture* picture, const Target& target) {
    if (!picture || target.texture || quad.area() < kSmallestSnappedArea || !isUpright(quad)) {
        return;
    }
    const Vec2 scale = target.pixelsPerUnit();
    const Vec2 shown = quad.topRight.position - quad.bottomLeft.position;
    const Vec2 uv = quad.topRight.uv - quad.bottomLeft.uv;
    const auto isOwnSize = [](float pixels, float texels) {
        return std::abs(std::abs(pixels) - std::abs(texels)) < 0.01f;
    };
    if (isOwnSize(shown.x * scale.x, uv.x * picture->size().width) &&
        isOwnSize(shown.y * scale.y, uv.y * picture->size().height)) {
        // Gives the shift to the nearest whole pixel, with halves going down: 10.5 becomes
        // ceil(10) = 10 and 10.6 becomes ceil(10.1) = 11.
        const auto snap = [](float units, float pixelsPerUnit) {
            return std::ceil(units * pixelsPerUnit - 0.5f) / pixelsPerUnit - units;
        };
        const Vec2 corner = quad.bottomLeft.position - target.visible.origin;
        const Vec2 shift{snap(corner.x, scale.x), snap(corner.y, scale.y)};
        for (Vertex* vertex : {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight}) {
            vertex->position += shift;
        }
    }
}

/// Adds the part of a cuttable quad that lies within the outline of its paint; false when there is none.
bool addOutlined(Target& target, const QuadPlan& plan, const DrawState& state, const Quad& quad) {
    const Size size = plan.picture->size();
    const Rect uv = Rect::bounding(std::array{quad.bottomLeft.uv, quad.topRight.uv});
    const PixelRect region =
        toPixels({uv.minX() * size.width, uv.minY() * size.height}, {uv.maxX() * size.width, uv.maxY() * size.height});
    // The outline is in pixels of the unhalved picture. Texture coordinates are fractions, so the
    // mesh fits a halved texture as well.
    Mesh mesh = cutPolygon(quad, plan.picture->coverage()->outline(region, plan.spread), size);
    if (mesh.indices.empty()) {
        return false;
    }
    if (plan.place) {
        for (Vertex& vertex : mesh.vertices) {
            vertex.uv = plan.place->map(vertex.uv);
        }
    }
    target.list.addTriangles(state, plan.uniforms, mesh.vertices, mesh.indices, quad.bounds());
    return true;
}

} // namespace

struct Renderer::State {
    std::deque<Target> targets; ///< Those after the first `depth` are kept for their memory.
    std::size_t depth = 0;
    // Outlives the screen's target, so that readFrame works after endFrame.
    PixelRect lastViewport;
    SharedSheet sheet;
    RenderStats stats;

    Target* current() { return depth > 0 ? &targets[depth - 1] : nullptr; }

    /// The current target, if geometry of this material can reach it.
    Target* drawable(const Material& material) {
        Target* target = current();
        // GL gives no defined result when a texture is read while it is being drawn into.
        const bool readsItself = target && material.texture && material.texture == target->texture.get();
        return target && target->live && !readsItself ? target : nullptr;
    }

    // Slots are reused, so each field but the draw list is set anew. The deque keeps references to
    // the outer targets valid when it grows.
    void push(Texture* texture, bool withDepth, const PixelRect& viewport, const Rect& visible) {
        if (depth == targets.size()) {
            targets.emplace_back();
        }
        Target& target = targets[depth++];
        target.texture = texture;
        target.withDepth = withDepth;
        target.live = !viewport.isEmpty() && !visible.isEmpty() && gl::hasContext();
        target.viewport = viewport;
        target.visible = visible;
        // The first clip has no scissor and popScissor leaves it in place, so `clips.back()` is
        // valid.
        target.clips.assign(1, {std::nullopt, visible});
        target.globalZ = 0.f;
        target.equation = BlendEquation::Add;
        target.warp = nullptr;
    }

    QuadPlan plan(const Target& target, const Material& material, std::span<const Quad> quads, const Affine& toWorld);
    bool submit(Target& target, const QuadPlan& plan, const Quad& quad);
};

QuadPlan Renderer::State::plan(const Target& target, const Material& material, std::span<const Quad> quads,
                               const Affine& toWorld) {
    QuadPlan plan{target.stateFor(material), material.uniforms};
    // A custom program may paint where the picture is transparent, and another blend may change
    // pixels there, so neither counts as normal.
    plan.normal = material.blend == kBlendNormal && target.equation == BlendEquation::Add && !material.program;
    Texture* picture = material.texture;
    const Coverage* coverage = picture ? picture->coverage() : nullptr;
    plan.opaque = plan.normal && (!picture || (coverage && coverage->isOpaque()));
    // The order matters: there is coverage only with a picture, so `picture` is not null by the
    // last test.
    if (!coverage || material.uniforms || !picture->isPlainPicture()) {
        return plan;
    }
    if (plan.normal && coverage->bounds().isEmpty()) {
        plan.paintedUv = Rect();
        return plan;
    }

    const Vec2 scale = target.pixelsPerUnit();
    // The quads are still in local space, so the determinant brings their areas to world size
    // before the pixel scale applies.
    const int halvings = halvingsFor(*picture, quads, std::abs(toWorld.determinant()) * scale.x * scale.y);
    plan.state.texture = &picture->halved(halvings);
    if (plan.normal) {
        // Filtering spreads paint by a pixel, and each halving by as much again.
        plan.spread = (2 << halvings) - 1;
        plan.picture = picture;
        // The spread is 1 without halving, 3 after one and 7 after two. Bounds grown by it can
        // pass the edge of the picture, hence the intersection.
        plan.paintedUv = toUv(coverage->bounds().grown(plan.spread), *picture).intersection(kWholeTexture);
        // Patches become texture coordinates by the size of the texture drawn with, so they are
        // used only when that is not halved.
        if (halvings == 0) {
            plan.patches = coverage->patches();
        }
        if (!target.texture) {
            plan.place = sheet.place(*plan.state.texture, *plan.paintedUv);
        }
    }
    return plan;
}

/// False when nothing of the quad, which is in world space, needs drawing.
bool Renderer::State::submit(Target& target, const QuadPlan& plan, const Quad& quad) {
    if (plan.normal && allCorners(quad, [](Color4 color) { return color == kTransparent; })) {
        return false;
    }
    DrawState state = plan.state;
    // Reads `state` by reference, so changes made to it below count. A missing piece has empty
    // bounds, which no target shows.
    const auto add = [&](const std::optional<Quad>& piece) {
        const Rect bounds = piece ? piece->bounds() : Rect();
        if (!target.shows(bounds)) {
            return false;
        }
        if (target.warp) {
            const Mesh mesh = warpQuad(*piece, target.warp->cell, target.warp->move);
            // Moved points may leave the bounds of the piece, so the whole visible area is given
            // instead.
            target.list.addTriangles(state, plan.uniforms, mesh.vertices, mesh.indices, target.visible);
        } else {
            target.list.addQuad(state, plan.uniforms, *piece, bounds);
        }
        return true;
    };

    const bool cuttable = plan.paintedUv && isCuttable(quad);
    // A quad that cannot be cut may show texture outside the painted part, which has no place in
    // the sheet, so it keeps its own texture.
    if (cuttable && plan.place) {
        state.texture = sheet.texture();
    }
    if (cuttable && plan.picture && !plan.opaque && !target.warp && quad.area() >= kSmallestOutlinedArea &&
        !isUpright(quad)) {
        // Cutting to the painted box first limits the region whose outline is needed.
        const std::optional<Quad> piece = cutQuad(quad, *plan.paintedUv);
        return piece && target.shows(piece->bounds()) && addOutlined(target, plan, state, *piece);
    }
    if (cuttable && plan.place) {
        // Cut before mapping, because `paintedUv` is in the picture's own coordinates.
        std::optional<Quad> piece = cutQuad(quad, *plan.paintedUv);
        if (piece) {
            for (Vertex* vertex : {&piece->bottomLeft, &piece->bottomRight, &piece->topLeft, &piece->topRight}) {
                vertex->uv = plan.place->map(vertex->uv);
            }
        }
        return add(piece);
    }
    if (cuttable && !plan.patches.empty() && isUpright(quad) && !target.warp) {
        bool drawn = false;
        for (const PixelRect& patch : plan.patches) {
            // The `|=` evaluates the call for each patch, where `||` would stop after the first
            // that was drawn.
            drawn |= add(cutQuad(quad, toUv(patch, *state.texture)));
        }
        return drawn;
    }
    // Alpha is interpolated between the corners, so 255 at all four leaves no pixel that needs
    // blending with what is below.
    if (plan.opaque && allCorners(quad, [](Color4 color) { return color.a == 255; })) {
        state.blend = kBlendReplace;
    }
    return add(cuttable ? cutQuad(quad, *plan.paintedUv) : quad);
}

Renderer& Renderer::instance() {
    // Never deleted, so that code that runs late in the shutdown can still reach it.
    static auto* const renderer = new Renderer();
    return *renderer;
}

Renderer::Renderer() : m_state(std::make_unique<State>()) {}

void Renderer::forgetSharedSheet() {
    m_state->sheet = SharedSheet();
}

// Defined here because unique_ptr needs the complete State to destroy it.
Renderer::~Renderer() = default;

void Renderer::beginFrame(const Rect& viewport, const Rect& visible) {
    resetStats();
    m_state->sheet.beginFrame();
    m_state->lastViewport = toPixels(viewport.origin, {viewport.maxX(), viewport.maxY()});
    m_state->push(nullptr, false, m_state->lastViewport, visible);
    clear({0.f, 0.f, 0.f, 1.f});
}

void Renderer::endFrame() {
    popTarget();
}

Image Renderer::readFrame() {
    gl::bindScreen();
    Image image = gl::readPixels(m_state->lastViewport);
    // GL gives the lowest row first, while pictures have their top row first.
    image.flipVertically();
    return image;
}

void Renderer::pushTarget(Texture& texture, bool withDepth) {
    // What waits for an enclosing texture may show this one as it is now. The screen waits for its global z order.
    if (const Target* outer = m_state->current(); outer && outer->texture) {
        flush();
    }
    m_state->push(&texture, withDepth, {0, 0, texture.width(), texture.height()}, {{}, texture.size()});
}

void Renderer::popTarget() {
    if (Target* target = m_state->current()) {
        // Flushing needs the texture and the current depth, so both are given up only afterwards.
        flush();
        target->texture.reset();
        --m_state->depth;
    }
}

void Renderer::clear(const ColorF& color) {
    Target* target = m_state->drawable({});
    if (!target) {
        return;
    }
    // Whatever is queued would be painted over, so it is dropped undrawn.
    target->list.clear();
    const bool transparent = color == ColorF::from(kTransparent);
    const Coverage* coverage = target->texture ? target->texture->coverage() : nullptr;
    // A texture known to be blank needs no clearing, unless its depth has to be cleared too.
    if (transparent && coverage && coverage->bounds().isEmpty() && !target->withDepth) {
        return;
    }
    target->bind();
    gl::clear(color);
    if (target->texture) {
        target->texture->noteChanged(transparent ? std::optional(Coverage()) : std::nullopt);
        gl::bindScreen();
    }
}

void Renderer::flush() {
    Target* target = m_state->current();
    if (!target || target->list.isEmpty()) {
        return;
    }
    target->list.draw(
        target->visible, [target] { target->bind(); }, m_state->stats);
    if (target->texture) {
        target->texture->noteChanged();
        gl::bindScreen();
    }
}

Rect Renderer::visibleRect() const {
    const Target* target = m_state->current();
    return target ? target->visible : Rect();
}

float Renderer::pixelsPerUnit() const {
    const Target* target = m_state->drawable({});
    return target ? target->pixelsPerUnit().x : 1.f;
}

void Renderer::setGlobalZ(float z) {
    if (Target* target = m_state->current()) {
        target->globalZ = z;
    }
}

float Renderer::globalZ() const {
    const Target* target = m_state->current();
    return target ? target->globalZ : 0.f;
}

void Renderer::setBlendEquation(BlendEquation equation) {
    if (Target* target = m_state->current()) {
        target->equation = equation;
    }
}

BlendEquation Renderer::blendEquation() const {
    const Target* target = m_state->current();
    return target ? target->equation : BlendEquation::Add;
}

void Renderer::pushScissor(const Rect& worldRect) {
    Target* target = m_state->drawable({});
    if (!target) {
        return;
    }
    const Vec2 scale = target->pixelsPerUnit();
    // Scissors are in window pixels, so the viewport's corner is added. With a viewport that
    // starts at 100, is 800 wide and shows 0 to 400, the scale is 2 and x = 50 becomes 200.
    const auto inPixels = [&](float x, float y) {
        return Vec2{(x - target->visible.minX()) * scale.x + static_cast<float>(target->viewport.x),
                    (y - target->visible.minY()) * scale.y + static_cast<float>(target->viewport.y)};
    };
    // A copy, since push_back may move the elements of the vector.
    const Clip outer = target->clips.back();
    const PixelRect box =
        toPixels(inPixels(worldRect.minX(), worldRect.minY()), inPixels(worldRect.maxX(), worldRect.maxY()));
    target->clips.push_back(
        {box.intersection(outer.scissor.value_or(target->viewport)), worldRect.intersection(outer.world)});
}

void Renderer::popScissor() {
    // A push on a target that is not live added nothing, and the size test lets its matching pop
    // pass.
    if (Target* target = m_state->current(); target && target->clips.size() > 1) {
        target->clips.pop_back();
    }
}

void Renderer::setWarp(const Warp* warp) {
    if (Target* target = m_state->current()) {
        target->warp = warp;
    }
}

void Renderer::drawQuad(const Material& material, const Quad& quad, const Affine& toWorld) {
    Target* target = m_state->drawable(material);
    if (!target) {
        return;
    }
    // Checked before planning, so that a picture that is off screen is neither halved nor given a place.
    Quad inWorld = quad.transformed(toWorld);
    snapToPixels(inWorld, material.texture, *target);
    if (!target->shows(inWorld.bounds()) ||
        !m_state->submit(*target, m_state->plan(*target, material, {&quad, 1}, toWorld), inWorld)) {
        ++m_state->stats.skippedQuads;
    }
}

void Renderer::drawQuads(const Material& material, std::span<const Quad> quads, const Affine& toWorld) {
    Target* target = m_state->drawable(material);
    if (!target || quads.empty()) {
        return;
    }
    // One plan serves the whole batch, so the quad shown largest sets the halving for all. Quads
    // drawn this way are not snapped to pixels.
    const QuadPlan plan = m_state->plan(*target, material, quads, toWorld);
    for (const Quad& quad : quads) {
        if (!m_state->submit(*target, plan, quad.transformed(toWorld))) {
            ++m_state->stats.skippedQuads;
        }
    }
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices, const Affine& toWorld) {
    Target* target = m_state->drawable(material);
    // The length is tested first because ranges::max needs at least one element. One index past
    // the vertices makes the whole call do nothing.
    if (!target || indices.size() < 3 || std::ranges::max(indices) >= vertices.size()) {
        return;
    }
    std::vector<Vertex> inWorld(vertices.begin(), vertices.end());
    std::vector<Vec2> points;
    points.reserve(vertices.size());
    for (Vertex& vertex : inWorld) {
        vertex.position = points.emplace_back(toWorld.apply(vertex.position));
    }
    if (const Rect bounds = Rect::bounding(points); target->shows(bounds)) {
        // An unfinished last triangle is dropped: 8 indices become 8 / 3 * 3 = 6.
        target->list.addTriangles(target->stateFor(material), material.uniforms, inWorld,
                                  indices.first(indices.size() / 3 * 3), bounds);
    }
}

void Renderer::fillRect(const Rect& rect, Color4 color) {
    drawQuad({}, Quad::fromRect(rect, {}, color.premultiplied()), {});
}

void Renderer::drawCustom(std::function<void()> draw) {
    if (Target* target = m_state->drawable({}); target && draw) {
        // Takes the clip and global z of now but runs later, so whatever the function captures has
        // to live until the list is drawn.
        target->list.addCustom(target->stateFor({}), std::move(draw));
    }
}

const RenderStats& Renderer::stats() const {
    return m_state->stats;
}

void Renderer::resetStats() {
    m_state->stats = {};
}

} // namespace ravok
