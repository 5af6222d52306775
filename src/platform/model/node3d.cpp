/*
 * Draws a tree of 3-D nodes through a depth pass into a texture, then shows that texture as one
 * quad over the visible area. The topmost 3-D node does this for the whole tree, and `drawTree`
 * reaches the others with their parents' matrices already applied. `withDepth` supplies the
 * matrices by adding z, tilt and depth scale to a 2-D placement.
 */
#include "platform/model/node3d.h"

#include "platform/model/depth_pass.h"
#include "platform/model/glm_conversions.h"
#include "platform/render/renderer.h"
#include "platform/scene/director.h"

namespace ravok {
namespace {

/// From the clip space of the whole design area to that of its part `visible`.
Matrix4 cropTo(const Rect& visible) {
    // With a design 100 wide and a visible part from 25 to 75, the edges lie at -0.5 and 0.5 in
    // clip space, and the projection stretches that span to -1 and 1. Near 1 and far -1, in this
    // order, keep z from being flipped.
    const Size& design = Director::instance().getWinSize();
    const auto toClip = [](float value, float extent) { return 2.f * value / extent - 1.f; };
    return fromGlm(glm::ortho(toClip(visible.minX(), design.width), toClip(visible.maxX(), design.width),
                              toClip(visible.minY(), design.height), toClip(visible.maxY(), design.height), 1.f, -1.f));
}

} // namespace

Matrix4 Node3D::withDepth(const Affine& placement) const {
    // The determinant is the product of both scales, so an even scale of 2 gives 4 and a depth
    // scale of 2. A mirrored placement has a negative determinant, hence the absolute value.
    const float scaleZ = std::sqrt(std::abs(placement.determinant()));
    glm::mat4 matrix({placement.a, placement.b, 0.f, 0.f}, {placement.c, placement.d, 0.f, 0.f},
                     {0.f, 0.f, scaleZ, 0.f}, {placement.tx, placement.ty, m_positionZ, 1.f});
    // `glm::rotate` multiplies on the right, so the x turn, added last, reaches the points first.
    matrix = glm::rotate(matrix, toRadians(m_tiltDegrees.y), {0.f, 1.f, 0.f});
    return fromGlm(glm::rotate(matrix, toRadians(m_tiltDegrees.x), {1.f, 0.f, 0.f}));
}

Matrix4 Node3D::getNodeToParentTransform3D() const {
    return withDepth(getNodeToParentTransform());
}

Matrix4 Node3D::getNodeToWorldTransform3D() const {
    // Above the topmost 3-D node the chain is flat, so the 2-D world transform covers the rest.
    const auto* parent = dynamic_cast<const Node3D*>(getParent());
    return parent ? parent->getNodeToWorldTransform3D() * getNodeToParentTransform3D()
                  : withDepth(getNodeToWorldTransform());
}

Camera3D& Node3D::effectiveCamera() const {
    return m_camera ? *m_camera : *Camera3D::createDefault();
}

void Node3D::draw(Renderer& renderer, const Affine& nodeToWorld) {
    // Only the direct parent counts: a 3-D node below a plain 2-D node starts a picture of its
    // own.
    if (dynamic_cast<Node3D*>(getParent())) {
        return;
    }
    const Rect visible = renderer.visibleRect();
    const Size pixels = visible.size * renderer.pixelsPerUnit();
    // Textures have whole sizes. Comparing an unrounded 100.4 with 100 would make a new picture in
    // every frame.
    const Size wholePixels{std::round(pixels.width), std::round(pixels.height)};
    if (!m_picture || m_picture->size() != wholePixels) {
        m_picture = Texture::createBlank(static_cast<int>(wholePixels.width), static_cast<int>(wholePixels.height));
    }
    if (!m_picture) {
        return;
    }

    renderer.pushTarget(*m_picture, true);
    // The picture is kept between frames, so the last one has to be wiped.
    renderer.clear(ColorF::from(kTransparent));
    DepthPass pass(renderer, cropTo(visible) * effectiveCamera().worldToClip());
    drawTree(pass, withDepth(nodeToWorld));
    renderer.popTarget();

    // The negative height makes v run from 1 to 0, which turns the picture upright.
    constexpr Rect kBottomRowFirst{0.f, 1.f, 1.f, -1.f};
    // Colour and opacity apply to the finished picture, so a fading tree does not show its own far
    // side through the near one.
    const Color4 tint = premultiply(getDisplayedColor(), getDisplayedOpacity());
    renderer.drawQuad({.texture = m_picture}, Quad::fromRect(visible, kBottomRowFirst, tint), {});
}

void Node3D::drawTree(DepthPass& pass, const Matrix4& nodeToWorld) {
    draw3D(pass, nodeToWorld);
    for (const auto& child : getChildren()) {
        // A hidden node hides everything below it. Children without depth are passed over here.
        if (auto* solid = dynamic_cast<Node3D*>(child.get()); solid && solid->isVisible()) {
            solid->drawTree(pass, nodeToWorld * solid->getNodeToParentTransform3D());
        }
    }
}

} // namespace ravok
