#pragma once

#include "platform/model/camera3d.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"

namespace ravok {

class DepthPass;

/// A node with depth. Its 2-D placement counts as usual, and its even scale applies to z too.
///
/// The window has no depth buffer, so a 3-D node is drawn, together with the 3-D nodes below it, into a picture of its
/// own. That costs a full screen of pixels for each such tree.
class Node3D : public Node {
public:
    float getPositionZ() const { return m_positionZ; }
    void setPositionZ(float z) { m_positionZ = z; }
    /// Turns the node about its x axis and then about its y axis; `setRotation` turns it about z.
    void setTilt(float aboutXDegrees, float aboutYDegrees) { m_tiltDegrees = {aboutXDegrees, aboutYDegrees}; }

    /// Null stands for the default camera. Only that of the topmost 3-D node draws.
    Camera3D* getCamera3d() const { return m_camera; }
    void setCamera3d(Camera3D* camera) { m_camera = camera; }

    Matrix4 getNodeToParentTransform3D() const;
    Matrix4 getNodeToWorldTransform3D() const;

    void draw(Renderer& renderer, const Affine& nodeToWorld) final;

protected:
    Camera3D& effectiveCamera() const;
    virtual void draw3D(DepthPass& pass, const Matrix4& nodeToWorld) = 0;

private:
    Matrix4 withDepth(const Affine& placement) const;
    void drawTree(DepthPass& pass, const Matrix4& nodeToWorld);

    float m_positionZ = 0.f;
    Vec2 m_tiltDegrees;
    RefPtr<Camera3D> m_camera;
    RefPtr<Texture> m_picture;
};

} // namespace ravok
