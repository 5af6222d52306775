#pragma once

#include "platform/render/blend.h"
#include "platform/render/pixel_rect.h"
#include "platform/render/program.h"
#include "platform/render/vertex.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace ravok {

struct RenderStats;

/// Everything that two pieces of geometry must have in common to share a draw call.
struct DrawState {
    Texture* texture = nullptr;
    Program* program = nullptr;
    BlendFunc blend;
    BlendEquation equation = BlendEquation::Add;
    std::optional<PixelRect> scissor;
    float globalZ = 0.f;

    bool operator==(const DrawState&) const = default;
};

/// The geometry waiting for one target, gathered into batches of one draw call each. Geometry joins an earlier batch
/// when it overlaps nothing that was submitted since, which cannot change the picture.
class DrawList {
public:
    /// Vertices are in world space.
    void addQuad(const DrawState& state, const Uniforms* uniforms, const Quad& quad, const Rect& bounds);
    void addTriangles(const DrawState& state, const Uniforms* uniforms, std::span<const Vertex> vertices,
                      std::span<const std::uint16_t> indices, const Rect& bounds);
    void addCustom(const DrawState& state, std::function<void()> draw);

    bool isEmpty() const { return m_count == 0; }
    /// Draws everything, in the order of global z, and empties the list. `bindTarget` sets framebuffer and viewport.
    void draw(const Rect& visible, const std::function<void()>& bindTarget, RenderStats& stats);
    void clear();

private:
    struct Batch {
        DrawState state;
        RefPtr<Texture> texture;
        RefPtr<Program> program;
        std::optional<Uniforms> uniforms;
        std::function<void()> custom;
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> indices;
        Rect bounds;
        bool tinted = false;
        float uprightArea = 0.f;
        bool hasSlantedEdges = false;
    };

    Batch& batchFor(const DrawState& state, const Uniforms* uniforms, std::size_t vertexCount, const Rect& bounds);
    Batch& append(const DrawState& state, const Uniforms* uniforms, std::span<const Vertex> vertices,
                  std::span<const std::uint16_t> indices, const Rect& bounds);
    Batch& startBatch(const DrawState& state, const Rect& bounds);
    static void drawBatch(const Batch& batch, const Rect& visible, RenderStats& stats);

    std::vector<Batch> m_batches; ///< Those after the first m_count are kept for their memory.
    std::size_t m_count = 0;
};

} // namespace ravok
