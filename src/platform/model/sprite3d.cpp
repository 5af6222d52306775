/*
 * Keeps a pose for a shared model and draws the meshes in that pose. The sprite starts with an
 * empty model, so its methods need no null check. Actions made by `animate` change the pose over
 * time, and drawing and bounds each work out the vertices afresh from it.
 */
#include "platform/model/sprite3d.h"

#include "platform/action/action.h"
#include "platform/core/log.h"
#include "platform/render/texture_cache.h"

namespace ravok {
namespace {

// Turns the action's progress into seconds: halfway through an action of 4 seconds it passes on 2.
class Animate3D : public IntervalAction {
public:
    Animate3D(float seconds, std::function<void(float)> showTime)
        : IntervalAction(seconds), m_showTime(std::move(showTime)) {}

private:
    void update(Node&, float progress) override { m_showTime(progress * getDuration()); }

    std::function<void(float)> m_showTime;
};

} // namespace

bool Sprite3D::loadModel(const std::string& file) {
    auto model = Model::load(file);
    if (!model) {
        return false;
    }
    // Model and pose change together, since the pose is indexed by the model's parts. A failed
    // load returns earlier and leaves both as they were.
    m_model = std::move(model);
    m_pose = m_model->restPose;
    return true;
}

void Sprite3D::setTexture(const std::string& file) {
    // A failed load leaves this null, and drawing falls back to the model's own textures.
    m_texture = TextureCache::instance().addImage(file);
    if (!m_texture) {
        logMissing("file", file);
    }
}

Aabb Sprite3D::getAABB() const {
    Aabb box;
    for (const auto& mesh : m_model->posedMeshes(m_pose)) {
        for (const Vertex3D& vertex : mesh) {
            box.include(vertex.position);
        }
    }
    return box;
}

Rect Sprite3D::getBoundingBox() const {
    const Aabb box = getAABB();
    // The corners of an empty box are the largest floats, which must not go through the transform.
    if (box.isEmpty()) {
        return {getPosition(), Size()};
    }
    std::vector<Vec2> corners;
    // A tilt can bring any corner to the outline, so all eight are placed. The camera's
    // perspective is not counted.
    for (const Vec3 corner : box.corners()) {
        const Vec3 placed = getNodeToParentTransform3D().apply(corner);
        corners.emplace_back(placed.x, placed.y);
    }
    return Rect::bounding(corners);
}

Action* Sprite3D::animate(const std::string& file, const std::string& name, float from, float seconds) {
    const auto source = file.empty() ? m_model : Model::load(file);
    const Model::Animation* animation = source ? source->findAnimation(name) : nullptr;
    if (!animation) {
        logMissing("animation", name);
        return nullptr;
    }
    // An animation of 3 seconds started from 1 plays for 2.
    const float length = seconds > 0.f ? seconds : animation->seconds - from;
    // Holding `source` keeps the `animation` pointer valid even if the sprite loads another model
    // meanwhile. The weak pointer lets the action outlive the sprite.
    return autoreleased<Animate3D>(length, [self = WeakPtr<Sprite3D>(this), source, animation, from](float time) {
        if (self) {
            self->m_model->animate(self->m_pose, *animation, from + time);
        }
    });
}

void Sprite3D::draw3D(DepthPass& pass, const Matrix4& nodeToWorld) {
    const auto meshes = m_model->posedMeshes(m_pose);
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        // The posed meshes come in the order of the model's meshes, so one index serves both.
        pass.draw(DepthPass::Shape::Triangles, meshes[i], nodeToWorld,
                  m_texture ? m_texture : m_model->meshes[i].texture);
    }
}

} // namespace ravok
