#pragma once

#include "platform/core/ref.h"
#include "platform/model/depth_pass.h"
#include "platform/render/texture.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace ravok {

/// The contents of a glTF file (".gltf" or ".glb"): unlit triangle meshes, skins and animations. One unit is one point.
struct Model {
    using Vec4 = std::array<float, 4>;

    /// Where a part is, relative to its parent.
    struct Placement {
        Vec4 translation{0.f, 0.f, 0.f, 0.f};
        Vec4 rotation{0.f, 0.f, 0.f, 1.f}; ///< A quaternion: x, y, z, w.
        Vec4 scale{1.f, 1.f, 1.f, 0.f};
    };
    /// One placement for each part.
    using Pose = std::vector<Placement>;

    struct Part {
        std::string name;
        int parent = -1;
        Matrix4 fixedTransform;
    };

    struct Joint {
        int part = 0;
        Matrix4 inverseBind;
    };

    struct Influence {
        Vec4 joints{};
        Vec4 weights{};
    };

    struct Mesh {
        int part = 0;
        /// Three for each triangle.
        std::vector<Vertex3D> vertices;
        RefPtr<Texture> texture;
        /// Both empty unless the mesh is skinned; then there is an influence for each vertex.
        std::vector<Joint> joints;
        std::vector<Influence> influences;
    };

    struct Channel {
        std::string partName;
        Vec4 Placement::*property = nullptr;
        bool steps = false;
        std::vector<float> times;
        std::vector<Vec4> values;
    };

    struct Animation {
        std::string name;
        float seconds = 0.f;
        std::vector<Channel> channels;
    };

    /// Null, with a log line, for a missing or malformed file.
    static std::shared_ptr<const Model> load(const std::string& file);

    /// An empty name finds the first. Null when there is none.
    const Animation* findAnimation(const std::string& name) const;
    /// Channels find their parts by name, so the animation may come from another file.
    void animate(Pose& pose, const Animation& animation, float seconds) const;
    /// Each mesh's vertices in that pose, in the model's space.
    std::vector<std::vector<Vertex3D>> posedMeshes(const Pose& pose) const;

    /// No part is its own ancestor.
    std::vector<Part> parts;
    Pose restPose;
    std::vector<Mesh> meshes;
    std::vector<Animation> animations;
};

} // namespace ravok
