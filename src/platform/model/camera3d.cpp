/*
 * Builds perspective cameras, each kept as a single world-to-clip matrix, and inverts that matrix
 * to turn a point into a ray. The aspect ratio is fixed at creation, while rayThrough reads the
 * design size anew.
 */
#include "platform/model/camera3d.h"

#include "platform/model/glm_conversions.h"
#include "platform/scene/director.h"

namespace ravok {

Camera3D* Camera3D::createDefault() {
    constexpr float kFieldOfViewDegrees = 60.f;
    constexpr float kNearDistance = 10.f;
    const Vec2 centre = Director::instance().getWinSize().centre();
    // At this distance the view is exactly as high as the design area: a height of 640 gives 320 /
    // tan(30°), about 554.
    const float distance = centre.y / std::tan(toRadians(kFieldOfViewDegrees / 2.f));
    return create({centre.x, centre.y, distance}, {centre.x, centre.y, 0.f}, kFieldOfViewDegrees, kNearDistance,
                  3.f * distance);
}

Camera3D* Camera3D::create(Vec3 eye, Vec3 target, float fieldOfViewDegrees, float nearDistance, float farDistance) {
    const Size& size = Director::instance().getWinSize();
    const glm::mat4 projection =
        glm::perspective(toRadians(fieldOfViewDegrees), size.width / size.height, nearDistance, farDistance);
    return autoreleased<Camera3D>(
        fromGlm(projection * glm::lookAt(toGlm(eye), toGlm(target), glm::vec3(0.f, 1.f, 0.f))));
}

Ray Camera3D::rayThrough(Vec2 point) const {
    const Size& size = Director::instance().getWinSize();
    // Depth 0 is the near plane, where the ray starts, and 1 the far plane.
    const auto atDepth = [&](float depth) {
        return glm::unProject(glm::vec3(point.x, point.y, depth), glm::mat4(1.f), toGlm(m_worldToClip),
                              glm::vec4(0.f, 0.f, size.width, size.height));
    };
    return {fromGlm(atDepth(0.f)), fromGlm(glm::normalize(atDepth(1.f) - atDepth(0.f)))};
}

} // namespace ravok
