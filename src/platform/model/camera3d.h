#pragma once

#include "platform/core/geometry.h"
#include "platform/core/ref.h"
#include "platform/model/space.h"

namespace ravok {

/// A perspective view that fills the design area, with y up.
class Camera3D : public Ref {
public:
    /// Looks straight at the scene from where the plane z = 0 lines up with the 2-D nodes.
    static Camera3D* createDefault();
    static Camera3D* create(Vec3 eye, Vec3 target, float fieldOfViewDegrees, float nearDistance, float farDistance);

    explicit Camera3D(const Matrix4& worldToClip) : m_worldToClip(worldToClip) {}

    const Matrix4& worldToClip() const { return m_worldToClip; }
    /// The line of sight through a point of the design area, such as a touch.
    Ray rayThrough(Vec2 point) const;

private:
    Matrix4 m_worldToClip;
};

} // namespace ravok
