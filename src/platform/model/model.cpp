/*
 * Poses a loaded model on the CPU. `animate` writes sampled key values into a pose held by the
 * caller, and `posedMeshes` turns such a pose into vertex positions, following each part's parents
 * up to the root. Neither changes the model. Parts index the pose directly, so it needs a
 * placement for each part of the same model.
 */
#include "platform/model/model.h"

#include "platform/model/glm_conversions.h"

#include <glm/gtc/quaternion.hpp>

namespace ravok {
namespace {

glm::vec4 toVector(const Model::Vec4& value) {
    return glm::make_vec4(value.data());
}

glm::quat toQuaternion(const Model::Vec4& value) {
    // The glm constructor takes w first, whereas the model stores it last.
    return {value[3], value[0], value[1], value[2]};
}

Model::Vec4 sample(const Model::Channel& channel, float seconds) {
    // `next` is the first key later than `seconds`. A time exactly on a key counts as past it:
    // with keys at 0, 1 and 2, the time 1 gives 2.
    const auto next =
        static_cast<std::size_t>(std::ranges::upper_bound(channel.times, seconds) - channel.times.begin());
    // Times before the first key hold its value and times from the last key on hold the last one,
    // so a channel needs at least one value.
    if (next == 0 || next == channel.times.size() || channel.steps) {
        return channel.values[std::max<std::size_t>(next, 1) - 1];
    }
    // The divisor is above 0, because the earlier key is at or before `seconds` and the later one
    // after it. Keys at 1 and 3 and a time of 1.5 give 0.25.
    const float t = (seconds - channel.times[next - 1]) / (channel.times[next] - channel.times[next - 1]);
    const Model::Vec4& from = channel.values[next - 1];
    const Model::Vec4& to = channel.values[next];
    // Mixing quaternions number by number would shorten them and distort the part, so rotations
    // are turned along the arc instead.
    if (channel.property == &Model::Placement::rotation) {
        const glm::quat turn = glm::slerp(toQuaternion(from), toQuaternion(to), t);
        return {turn.x, turn.y, turn.z, turn.w};
    }
    const glm::vec4 value = glm::mix(toVector(from), toVector(to), t);
    return {value.x, value.y, value.z, value.w};
}

glm::mat4 partToModel(const Model& model, const Model::Pose& pose, int part) {
    glm::mat4 transform(1.f);
    // Each parent multiplies from the left, so a point passes through the part's own scale,
    // rotation, translation and fixed transform before those of its ancestors.
    for (; part >= 0; part = model.parts[part].parent) {
        const Model::Placement& placement = pose[part];
        transform = toGlm(model.parts[part].fixedTransform) *
                    glm::translate(glm::mat4(1.f), glm::vec3(toVector(placement.translation))) *
                    glm::mat4_cast(toQuaternion(placement.rotation)) *
                    glm::scale(glm::mat4(1.f), glm::vec3(toVector(placement.scale))) * transform;
    }
    return transform;
}

} // namespace

const Model::Animation* Model::findAnimation(const std::string& name) const {
    const auto found = name.empty() ? animations.begin() : std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

void Model::animate(Pose& pose, const Animation& animation, float seconds) const {
    for (const Channel& channel : animation.channels) {
        // A channel whose part this model lacks is skipped, and placements that no channel drives
        // keep their former values.
        if (const auto part = std::ranges::find(parts, channel.partName, &Part::name); part != parts.end()) {
            pose[part - parts.begin()].*channel.property = sample(channel, seconds);
        }
    }
}

std::vector<std::vector<Vertex3D>> Model::posedMeshes(const Pose& pose) const {
    std::vector<std::vector<Vertex3D>> posed;
    for (const Mesh& mesh : meshes) {
        std::vector<glm::mat4> joints;
        for (const Joint& joint : mesh.joints) {
            // The inverse bind matrix carries a vertex into the joint's own space, from which the
            // posed joint carries it on.
            joints.push_back(partToModel(*this, pose, joint.part) * toGlm(joint.inverseBind));
        }
        const glm::mat4 rigid = partToModel(*this, pose, mesh.part);
        std::vector<Vertex3D>& vertices = posed.emplace_back(mesh.vertices);
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            // A skinned vertex sums its weighted joint matrices from zero and ignores the mesh's
            // own part. Weights have to add up to 1, or the vertex is scaled towards or away from
            // the origin.
            glm::mat4 transform = joints.empty() ? rigid : glm::mat4(0.f);
            for (std::size_t k = 0; !joints.empty() && k < Vec4().size(); ++k) {
                transform +=
                    joints[static_cast<std::size_t>(mesh.influences[i].joints[k])] * mesh.influences[i].weights[k];
            }
            vertices[i].position = fromGlm(glm::vec3(transform * glm::vec4(toGlm(vertices[i].position), 1.f)));
        }
    }
    return posed;
}

} // namespace ravok
