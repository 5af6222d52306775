/*
 * Bends the drawing of its subtree by giving the renderer a warp for the length of its visit. The
 * wobble action moves the phase, and the warp turns phase and position into an offset for each
 * point.
 */
#include "platform/scene/liquid_node.h"

#include "platform/action/actions.h"
#include "platform/render/renderer.h"

namespace ravok {

namespace {

constexpr float kWaveLength = 560.f;

} // namespace

LiquidNode* LiquidNode::create(int columns, int rows, float amplitude) {
    return autoreleased<LiquidNode>(columns, rows, amplitude);
}

// At least one cell each way, since visit divides by these counts.
LiquidNode::LiquidNode(int columns, int rows, float amplitude)
    : m_cells(static_cast<float>(std::max(columns, 1)), static_cast<float>(std::max(rows, 1))), m_amplitude(amplitude) {
}

Action* LiquidNode::wobble(float seconds, int waves) {
    // Whole turns of 2 pi bring the sine back to its start. The weak pointer lets the action
    // outlive the node.
    return tween(seconds, 0.f, 2.f * kPi * static_cast<float>(waves), [self = WeakPtr(this)](float radians) {
        if (self) {
            self->m_phaseRadians = radians;
        }
    });
}

void LiquidNode::visit(Renderer& renderer, const Affine& parentToWorld) {
    const Rect screen = renderer.visibleRect();
    if (screen.isEmpty()) {
        return;
    }
    const Size cell{screen.size.width / m_cells.x, screen.size.height / m_cells.y};
    const auto sway = [this](float position) { return std::sin(m_phaseRadians + 2.f * kPi * position / kWaveLength); };
    const Warp warp{cell, [&](Vec2 point) {
                        // It dies away over the outermost cells, or a picture that ends at an edge would leave a gap.
                        const float cellsFromEdge =
                            std::min(std::min(point.x - screen.minX(), screen.maxX() - point.x) / cell.width,
                                     std::min(point.y - screen.minY(), screen.maxY() - point.y) / cell.height);
                        // With cells 100 wide, a point 50 from the nearest side edge moves by at
                        // most half the amplitude along each axis.
                        const float reach = m_amplitude * std::clamp(cellsFromEdge, 0.f, 1.f);
                        return point + Vec2{sway(point.y), sway(point.x)} * reach;
                    }};
    renderer.setWarp(&warp);
    Node::visit(renderer, parentToWorld);
    // The warp refers to locals of this call, so the renderer must let go of it before they
    // vanish.
    renderer.setWarp(nullptr);
}

} // namespace ravok
