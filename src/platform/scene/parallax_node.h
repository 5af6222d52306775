#pragma once

#include "platform/scene/node.h"

#include <vector>

namespace ravok {

/// Gives its children depth: each follows only a share of the movement of this node and its ancestors.
class ParallaxNode : public Node {
public:
    static ParallaxNode* create() { return autoreleased<ParallaxNode>(); }

    /// Added to where every parallax node takes itself to be. A capture, which moves its subject for a moment, takes
    /// that move back here.
    static void setVisitPositionOffset(Vec2 offset) { s_visitPositionOffset = offset; }

    /// On an axis with a `ratio` of 1 the child moves along as usual, and with 0 it stays at `offset` on the screen.
    void addChild(Node* child, int z, Vec2 ratio, Vec2 offset);

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    struct Plane {
        WeakPtr<Node> node;
        Vec2 ratio;
        Vec2 offset;
    };

    static inline Vec2 s_visitPositionOffset;

    std::vector<Plane> m_planes;
};

} // namespace ravok
