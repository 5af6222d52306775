/*
 * Before each draw, places the children so that they show only their share of the summed positions
 * from this node up to the root.
 */
#include "platform/scene/parallax_node.h"

namespace ravok {

void ParallaxNode::addChild(Node* child, int z, Vec2 ratio, Vec2 offset) {
    m_planes.push_back({child, ratio, offset});
    Node::addChild(child, z);
}

void ParallaxNode::visit(Renderer& renderer, const Affine& parentToWorld) {
    Vec2 travel = s_visitPositionOffset;
    for (const Node* node = this; node; node = node->getParent()) {
        travel += node->getPosition();
    }
    std::erase_if(m_planes, [this](const Plane& plane) { return !plane.node || plane.node->getParent() != this; });
    for (const Plane& plane : m_planes) {
        // Subtracting travel cancels what the ancestors add. With travel 100, ratio 0.25 and
        // offset 10, the child goes to -65 and appears at 35.
        plane.node->setPosition(plane.offset + Vec2{travel.x * plane.ratio.x, travel.y * plane.ratio.y} - travel);
    }
    Node::visit(renderer, parentToWorld);
}

} // namespace ravok
