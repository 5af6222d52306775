#pragma once

#include "platform/render/vertex.h"
#include "platform/scene/node.h"

#include <vector>

namespace ravok {

/// Keeps and shows lines and rectangles, for debugging aids.
class DrawNode : public Node {
public:
    static DrawNode* create();

    void drawLine(Vec2 from, Vec2 to, const ColorF& color, float width = kDefaultLineWidth);
    /// The outline of a rectangle.
    void drawRect(const Rect& rect, const ColorF& color, float width = kDefaultLineWidth);
    void clear() { m_quads.clear(); }

    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

private:
    static constexpr float kDefaultLineWidth = 2.f;

    std::vector<Quad> m_quads;
};

} // namespace ravok
