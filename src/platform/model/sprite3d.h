#pragma once

#include "platform/model/model.h"
#include "platform/model/node3d.h"

namespace ravok {

/// Shows a `Model`.
class Sprite3D : public Node3D {
public:
    /// False when the model cannot be loaded.
    bool loadModel(const std::string& file);
    /// Shows this picture on every mesh in place of the model's own.
    void setTexture(const std::string& file);

    /// The box round the model as it is posed now, in the node's space.
    Aabb getAABB() const;
    Rect getBoundingBox() const override;

    /// An action for this sprite that plays `seconds` of an animation from the time `from`; with 0 seconds, the rest
    /// of it. An empty file means the sprite's own. Null when there is no such animation.
    Action* animate(const std::string& file, const std::string& name, float from, float seconds);

private:
    void draw3D(DepthPass& pass, const Matrix4& nodeToWorld) override;

    std::shared_ptr<const Model> m_model = std::make_shared<Model>();
    Model::Pose m_pose;
    RefPtr<Texture> m_texture;
};

} // namespace ravok
