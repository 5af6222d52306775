/*
 * Builds render textures, colour layers and progress bars that line up with an existing node,
 * copying its position, anchor and draw order as needed. The colour layer helpers share
 * layerColor_by_rect, which attaches the layer and gives null without a parent.
 */
#include "framework/nodes/mf_create.h"

#include "platform/scene/color_layer.h"
#include "platform/scene/progress_timer.h"
#include "platform/scene/render_texture.h"
#include "platform/scene/sprite.h"

namespace ravok {

RenderTexture* MFCreate::renderTexture_by_node(Node* node, bool atOrigin) {
    if (!node) {
        return nullptr;
    }
    const Size& size = node->getContentSize();
    // The casts drop fractions: a width of 100.6 gives 100 pixels.
    RenderTexture* texture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!texture) {
        return nullptr;
    }
    // A node that ignores its anchor is placed by its bottom left corner, so the texture needs a
    // zero anchor to match.
    texture->setAnchorPoint(node->isIgnoreAnchorPointForPosition() ? Vec2{} : node->getAnchorPoint());
    // For a 200 x 100 node with a centred anchor, (100, 50) puts the texture's bottom left corner
    // at the parent's origin.
    texture->setPosition(atOrigin ? node->getAnchorPointInPoints() : node->getPosition());
    // Without a parent the texture is returned unattached, and the caller has to add or retain it.
    if (Node* parent = node->getParent()) {
        parent->addChild(texture, node->getLocalZOrder());
    }
    return texture;
}

ColorLayer* MFCreate::layerColor_by_node(Node* node, Color4 color, bool asChild) {
    if (!node) {
        return nullptr;
    }
    if (asChild) {
        return layerColor_by_rect(node, {{}, node->getContentSize()}, 0, color);
    }
    ColorLayer* layer = layerColor_by_rect(node->getParent(), {node->getPosition(), node->getContentSize()},
                                           node->getLocalZOrder() + 1, color);
    // The layer has to use its anchor as the node does, or the same position would put it
    // elsewhere.
    if (layer && !node->isIgnoreAnchorPointForPosition()) {
        layer->setIgnoreAnchorPointForPosition(false);
        layer->setAnchorPoint(node->getAnchorPoint());
    }
    return layer;
}

ColorLayer* MFCreate::layerColor_by_rect(Node* parent, const Rect& rect, int zOrder, Color4 color) {
    if (!parent) {
        return nullptr;
    }
    ColorLayer* layer = ColorLayer::create(color, rect.size);
    layer->setPosition(rect.origin);
    parent->addChild(layer, zOrder);
    return layer;
}

ProgressTimer* MFCreate::progressBar_by_sprite(Sprite* sprite) {
    ProgressTimer* bar = ProgressTimer::create(sprite);
    if (!bar) {
        return nullptr;
    }
    sprite->setVisible(false);
    bar->setMidpoint({0.f, 1.f});
    // Only the width changes with progress; the height stays full.
    bar->setBarChangeRate({1.f, 0.f});
    bar->setPosition(sprite->getPosition());
    bar->setRotation(sprite->getRotation());
    // The sprite must already have a parent, which also takes the bar. The sprite stays there,
    // hidden.
    sprite->getParent()->addChild(bar, sprite->getLocalZOrder());
    return bar;
}

} // namespace ravok
