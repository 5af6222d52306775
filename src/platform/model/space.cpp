/*
 * Does the matrix and box arithmetic for 3-D nodes by converting to glm and back. Boxes grow point
 * by point, and the ray test moves the ray into the box's own space, where the faces line up with
 * the axes.
 */
#include "platform/model/space.h"

#include "platform/model/glm_conversions.h"

namespace ravok {

Matrix4 Matrix4::operator*(const Matrix4& inner) const {
    return fromGlm(toGlm(*this) * toGlm(inner));
}

Vec3 Matrix4::apply(Vec3 point) const {
    const glm::vec4 result = toGlm(*this) * glm::vec4(toGlm(point), 1.f);
    // The division applies perspective. It changes nothing for plain placements, whose w is 1.
    return fromGlm(glm::vec3(result) / result.w);
}

void Aabb::include(Vec3 point) {
    // The first point replaces both extreme starting values, so a box round one point has equal
    // corners.
    min = fromGlm(glm::min(toGlm(min), toGlm(point)));
    max = fromGlm(glm::max(toGlm(max), toGlm(point)));
}

std::array<Vec3, 8> Aabb::corners() const {
    return {{{min.x, max.y, max.z},
             {min.x, min.y, max.z},
             {max.x, min.y, max.z},
             {max.x, max.y, max.z},
             {max.x, max.y, min.z},
             {max.x, min.y, min.z},
             {min.x, min.y, min.z},
             {min.x, max.y, min.z}}};
}

bool Aabb::isHitBy(const Ray& ray, const Matrix4& boxToWorld) const {
    // A box flattened by a scale of 0 has a determinant of 0 and no inverse. Infinite and NaN
    // determinants are refused as well.
    if (isEmpty() || !std::isnormal(glm::determinant(toGlm(boxToWorld)))) {
        return false;
    }
    const glm::mat4 worldToBox = glm::inverse(toGlm(boxToWorld));
    const glm::vec3 origin = worldToBox * glm::vec4(toGlm(ray.origin), 1.f);
    // A w of 0 leaves out the translation, which must not bend a direction.
    const glm::vec3 direction = worldToBox * glm::vec4(toGlm(ray.direction), 0.f);
    // The ray hits if it is between all three pairs of faces at once.
    float enters = 0.f;
    float leaves = kFar;
    for (int axis = 0; axis < 3; ++axis) {
        const float toLow = toGlm(min)[axis] - origin[axis];
        const float toHigh = toGlm(max)[axis] - origin[axis];
        // A ray parallel to a pair of faces never crosses them, so it misses unless it starts
        // between them.
        if (direction[axis] != 0.f) {
            // Faces 2 and 4 away at a direction of 2 are crossed at 1 and 2; min and max sort them
            // when the direction is negative. Since `enters` starts at 0, a box behind the origin
            // is missed.
            enters = std::max(enters, std::min(toLow / direction[axis], toHigh / direction[axis]));
            leaves = std::min(leaves, std::max(toLow / direction[axis], toHigh / direction[axis]));
        } else if (toLow > 0.f || toHigh < 0.f) {
            return false;
        }
    }
    return enters <= leaves;
}

} // namespace ravok
