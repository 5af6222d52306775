#pragma once

// For the source files of this folder only: the rest of the game does not see GLM.

#include "platform/model/space.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace ravok {

inline glm::vec3 toGlm(Vec3 point) {
    return {point.x, point.y, point.z};
}

inline glm::mat4 toGlm(const Matrix4& matrix) {
    return glm::make_mat4(matrix.values.data());
}

inline Vec3 fromGlm(const glm::vec3& point) {
    return {point.x, point.y, point.z};
}

inline Matrix4 fromGlm(const glm::mat4& matrix) {
    Matrix4 result;
    std::copy_n(glm::value_ptr(matrix), result.values.size(), result.values.begin());
    return result;
}

} // namespace ravok
