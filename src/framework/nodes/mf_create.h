#pragma once

#include "platform/core/color.h"
#include "platform/core/geometry.h"

namespace ravok {

class ColorLayer;
class Node;
class ProgressTimer;
class RenderTexture;
class Sprite;

/// Makes nodes that match another node, and adds them to the scene. A null node gives null.
class MFCreate {
public:
    /// A render texture of the node's size, beside it in its parent: at its position, or with `atOrigin` at the origin.
    static RenderTexture* renderTexture_by_node(Node* node, bool atOrigin);
    /// A colour layer that covers the node: as its child, or just above it in its parent.
    static ColorLayer* layerColor_by_node(Node* node, Color4 color, bool asChild);
    static ColorLayer* layerColor_by_rect(Node* parent, const Rect& rect, int zOrder, Color4 color);
    /// Hides the sprite, and puts an empty bar in its place that shows its picture from the left.
    static ProgressTimer* progressBar_by_sprite(Sprite* sprite);
};

} // namespace ravok
