/*
 * Implements a layer that can cut its drawing to a rectangle, measures itself by its toolkit
 * children and hands image loads on to them. Drawing wraps the base class's visit in a scissor
 * when clipping is on. Measurements are made in world space first and then converted to the
 * layer's own space on request.
 */
#include "toolkit/layers/kz_layer.h"

#include "platform/render/renderer.h"

namespace ravok {

KZLayer* KZLayer::create() {
    return createWithInit<KZLayer>();
}

KZLayer::KZLayer() {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

void KZLayer::setClipArea(const Rect& rect, bool inParentSpace) {
    m_clipEnabled = true;
    m_clipRect = rect;
    m_clipInParentSpace = inParentSpace;
}

Rect KZLayer::clipRect(const Affine& parentToWorld) const {
    // For a rectangle in the layer's own space, the layer's transform is applied first and the
    // parent's second. A rectangle in the parent's space leaves out the first step.
    return (m_clipInParentSpace ? parentToWorld : parentToWorld * getNodeToParentTransform()).apply(m_clipRect);
}

std::optional<Rect> KZLayer::getClipRectInWorld() const {
    if (!m_clipEnabled) {
        return std::nullopt;
    }
    return clipRect(getParent() ? getParent()->getNodeToWorldTransform() : Affine{});
}

void KZLayer::visit(Renderer& renderer, const Affine& parentToWorld) {
    // Decided once and kept, so that the push and the pop stay paired even if clipping or
    // visibility changes while the children are visited.
    const bool clips = m_clipEnabled && isVisible();
    if (clips) {
        renderer.pushScissor(clipRect(parentToWorld));
    }
    Layer::visit(renderer, parentToWorld);
    if (clips) {
        renderer.popScissor();
    }
}

Rect KZLayer::getSelfRectInNode() const {
    return {{}, getContentSize()};
}

Rect KZLayer::getSelfRectInWorld() const {
    return getNodeToWorldTransform().apply(getSelfRectInNode());
}

Rect KZLayer::getContentRectInWorld() const {
    // Starts without a rectangle rather than with an empty one at the origin, which would stretch
    // the union towards that point.
    std::optional<Rect> bounds = initContentRectInWorldEdge();
    for (const KZBase* child : toolkitChildren(this)) {
        const Rect rect = child->getContentRectInWorld();
        bounds = bounds ? bounds->united(rect) : rect;
    }
    return bounds ? *bounds : getSelfRectInWorld();
}

Rect KZLayer::getContentRectInNode() const {
    const Affine toWorld = getNodeToWorldTransform();
    // A layer scaled to zero has no inverse transform, so it reports an empty rectangle.
    return toWorld.determinant() == 0.f ? Rect{} : toWorld.inverse().apply(getContentRectInWorld());
}

Size KZLayer::getContentScaleSize() const {
    return getContentRectInWorld().size;
}

void KZLayer::loadSpriteTexture(bool async) {
    setVisible(true);
    for (KZBase* child : toolkitChildren(this)) {
        child->loadSpriteTexture(async);
    }
}

void KZLayer::unloadSpriteTexture() {
    setVisible(false);
    for (KZBase* child : toolkitChildren(this)) {
        child->unloadSpriteTexture();
    }
}

void KZLayer::loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extra, bool async) {
    // Swapping images by suffix leaves the layer's visibility alone, unlike loading and unloading.
    for (KZBase* child : toolkitChildren(this)) {
        child->loadSpriteTextureAddSuffix(suffix, extra, async);
    }
}

void KZLayer::loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) {
    for (KZBase* child : toolkitChildren(this)) {
        child->loadSpriteTextureRemoveSuffix(suffix, async);
    }
}

KZBase* KZLayer::clone(bool copyAll, bool cloneOthers) {
    // This makes a plain KZLayer, so a subclass that must keep its own type and fields when cloned
    // needs its own override.
    KZLayer* copy = create();
    copy->setContentSize(getContentSize());
    copy->setIgnoreAnchorPointForPosition(isIgnoreAnchorPointForPosition());
    copyProperties(this, copy, copyAll);
    cloneContentsInto(copy, copyAll, cloneOthers);
    return copy;
}

} // namespace ravok
