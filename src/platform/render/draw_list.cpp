/*
 * Gathers geometry into batches and later replays them as GL draw calls. Quads and triangles pass
 * through append() to batchFor(), which finds an earlier batch to extend or starts a new one,
 * while custom drawing gets a batch to itself. draw() sorts by global z, makes sure the textures
 * have storage, binds the target, sets scissor and blending for each batch and finally empties the
 * list. Batch slots are used again afterwards, so a field added to Batch must be reset in clear()
 * or set in startBatch().
 */
#include "platform/render/draw_list.h"

#include "platform/render/gl_device.h"
#include "platform/render/quad_cutting.h"
#include "platform/render/renderer.h"

#include <GLES2/gl2.h>

namespace ravok {

namespace {

// Indices have 16 bits, so they can tell apart vertices 0 to 65535 and no more.
constexpr std::size_t kMostVerticesPerBatch = 65536;
constexpr std::size_t kBatchesToLookBack = 8;

GLenum toGl(BlendEquation equation) {
    switch (equation) {
    case BlendEquation::Subtract:
        return GL_FUNC_SUBTRACT;
    case BlendEquation::ReverseSubtract:
        return GL_FUNC_REVERSE_SUBTRACT;
    case BlendEquation::Add:
        break;
    }
    return GL_FUNC_ADD;
}

void applyScissor(const std::optional<PixelRect>& scissor) {
    if (scissor) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(scissor->x, scissor->y, scissor->width, scissor->height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void applyBlend(const DrawState& state) {
    // Source times one plus target times zero is the source itself, so blending can be switched
    // off without changing the result.
    if (state.blend == kBlendReplace && state.equation == BlendEquation::Add) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(static_cast<GLenum>(state.blend.src), static_cast<GLenum>(state.blend.dst));
    glBlendEquation(toGl(state.equation));
}

/// Mesa's software renderer draws what it has been given tile by tile, and a single slanted edge in a tile puts all of
/// that tile on its slow path, the backdrop included. So large upright pictures get passes of their own.
class PassSplitter {
public:
    // Ends the current pass if this batch would bring slanted edges and a large upright area
    // together, whichever came first. Upright area adds up over batches: two pictures of 150 by
    // 150 make 45000, above the limit of 40000, so a slanted batch after them starts a new pass.
    // After slanted edges, only the new batch's own area is compared.
    void beforeBatch(float uprightArea, bool hasSlantedEdges) {
        const bool spoilsPass = hasSlantedEdges && m_uprightArea >= kSmallestPassArea;
        const bool isSpoiltByPass = m_hasSlantedEdges && !hasSlantedEdges && uprightArea >= kSmallestPassArea;
        if (spoilsPass || isSpoiltByPass) {
            gl::endSoftwarePass();
            *this = {};
        }
        m_hasSlantedEdges = m_hasSlantedEdges || hasSlantedEdges;
        // A batch with any slanted quad counts as slanted as a whole, and its upright quads add
        // nothing.
        m_uprightArea += hasSlantedEdges ? 0.f : uprightArea;
    }

private:
    static constexpr float kSmallestPassArea = 200.f * 200.f;

    float m_uprightArea = 0.f;
    bool m_hasSlantedEdges = false;
};

} // namespace

void DrawList::addQuad(const DrawState& state, const Uniforms* uniforms, const Quad& quad, const Rect& bounds) {
    // This order has to match gl::kQuadIndices, whose triangles share the edge from bottom right
    // to top left.
    const std::array vertices{quad.bottomLeft, quad.bottomRight, quad.topLeft, quad.topRight};
    Batch& batch = append(state, uniforms, vertices, gl::kQuadIndices, bounds);
    if (isUpright(quad)) {
        batch.uprightArea += quad.area();
    } else {
        batch.hasSlantedEdges = true;
    }
}

void DrawList::addTriangles(const DrawState& state, const Uniforms* uniforms, std::span<const Vertex> vertices,
                            std::span<const std::uint16_t> indices, const Rect& bounds) {
    append(state, uniforms, vertices, indices, bounds).hasSlantedEdges = true;
}

DrawList::Batch& DrawList::append(const DrawState& state, const Uniforms* uniforms, std::span<const Vertex> vertices,
                                  std::span<const std::uint16_t> indices, const Rect& bounds) {
    Batch& batch = batchFor(state, uniforms, vertices.size(), bounds);
    const std::size_t first = batch.vertices.size();
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    for (const std::uint16_t index : indices) {
        // Incoming indices count from the caller's first vertex. In a batch that already has 8
        // vertices, a quad's 0, 1, 2, 2, 1, 3 become 8, 9, 10, 10, 9, 11.
        batch.indices.push_back(static_cast<std::uint16_t>(first + index));
    }
    batch.tinted = batch.tinted || std::ranges::any_of(vertices, [](const Vertex& v) { return v.color != Color4{}; });
    return batch;
}

void DrawList::addCustom(const DrawState& state, std::function<void()> draw) {
    // The bounds can stay empty, because batchFor() stops at a custom batch before it looks at
    // them.
    startBatch(state, {}).custom = std::move(draw);
}

DrawList::Batch& DrawList::batchFor(const DrawState& state, const Uniforms* uniforms, std::size_t vertexCount,
                                    const Rect& bounds) {
    // Uniforms hold for a whole draw call, so such geometry never shares a batch. They are copied,
    // and the caller's object need not outlive this call.
    if (uniforms) {
        Batch& batch = startBatch(state, bounds);
        batch.uniforms = *uniforms;
        return batch;
    }
    for (std::size_t back = 1; back <= std::min(m_count, kBatchesToLookBack); ++back) {
        Batch& batch = m_batches[m_count - back];
        if (batch.custom) {
            break;
        }
        if (batch.state == state && !batch.uniforms && batch.vertices.size() + vertexCount <= kMostVerticesPerBatch) {
            batch.bounds = batch.bounds.united(bounds);
            return batch;
        }
        // Joining a batch further back would put the new geometry beneath this one, which shows
        // only if they overlap. With a different global z, the sort in draw() settles the order
        // anyway, so the search may go on.
        if (batch.state.globalZ == state.globalZ && batch.bounds.intersects(bounds)) {
            break;
        }
    }
    return startBatch(state, bounds);
}

// The reference lasts only until the next call, since adding a slot may move the others.
DrawList::Batch& DrawList::startBatch(const DrawState& state, const Rect& bounds) {
    if (m_count == m_batches.size()) {
        m_batches.emplace_back();
    }
    Batch& batch = m_batches[m_count++];
    batch.state = state;
    // The state holds plain pointers, so these references keep both objects alive until the batch
    // is drawn.
    batch.texture = state.texture;
    batch.program = state.program;
    batch.bounds = bounds;
    return batch;
}

void DrawList::draw(const Rect& visible, const std::function<void()>& bindTarget, RenderStats& stats) {
    const std::span batches(m_batches.data(), m_count);
    const auto globalZ = [](const Batch& batch) { return batch.state.globalZ; };
    if (!std::ranges::is_sorted(batches, {}, globalZ)) {
        // Stable, so that batches of equal z stay in the order of submission.
        std::ranges::stable_sort(batches, {}, globalZ);
    }
    // Giving a blank texture its storage changes the framebuffer, so that comes first.
    for (const Batch& batch : batches) {
        if (batch.texture) {
            batch.texture->glName();
        }
        for (const Uniforms::Entry& entry :
             batch.uniforms ? std::span(batch.uniforms->entries()) : std::span<const Uniforms::Entry>()) {
            if (const auto* texture = std::get_if<RefPtr<Texture>>(&entry.value); texture && *texture) {
                (*texture)->glName();
            }
        }
    }
    bindTarget();
    PassSplitter passes;
    for (const Batch& batch : batches) {
        passes.beforeBatch(batch.uprightArea, batch.hasSlantedEdges);
        applyScissor(batch.state.scissor);
        applyBlend(batch.state);
        if (batch.custom) {
            batch.custom();
            ++stats.drawCalls;
            // Custom drawing may select another texture unit or framebuffer, so both are put back
            // for the batches that follow.
            glActiveTexture(GL_TEXTURE0);
            bindTarget();
        } else {
            drawBatch(batch, visible, stats);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    clear();
}

void DrawList::drawBatch(const Batch& batch, const Rect& visible, RenderStats& stats) {
    Program& program = batch.program ? *batch.program : gl::plainProgram(batch.texture != nullptr, batch.tinted);
    // If the program cannot be used, the batch is left out and does not count in the statistics.
    if (!program.use(gl::viewOf(visible))) {
        return;
    }
    if (batch.uniforms) {
        program.apply(*batch.uniforms);
    }
    glBindTexture(GL_TEXTURE_2D, batch.texture ? batch.texture->glName() : 0);
    gl::drawTriangles(batch.vertices, batch.indices);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(batch.indices.size() / 3);
}

void DrawList::clear() {
    for (Batch& batch : std::span(m_batches.data(), m_count)) {
        batch.texture.reset();
        batch.program.reset();
        batch.uniforms.reset();
        batch.custom = nullptr;
        // Clearing keeps the vectors' capacity for the next use of the slot, whereas the
        // references above are let go at once.
        batch.vertices.clear();
        batch.indices.clear();
        batch.tinted = false;
        batch.uprightArea = 0.f;
        batch.hasSlantedEdges = false;
    }
    m_count = 0;
}

} // namespace ravok
