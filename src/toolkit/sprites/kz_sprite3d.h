#pragma once

#include "platform/model/sprite3d.h"
#include "toolkit/touch/kz_node.h"

#include <optional>
#include <string>

namespace ravok {

class DrawNode3D;

/// A 3-D model that can be clicked and dragged like any toolkit node. A touch hits it when the line of sight through
/// the finger meets its touch box.
class KZSprite3D : public KZNode<Sprite3D> {
public:
    /// Null when the model cannot be loaded. A null camera is the default one.
    static KZSprite3D* create(const std::string& modelFile, Camera3D* camera = nullptr);
    static KZSprite3D* create(const std::string& modelFile, const std::string& textureFile, Camera3D* camera = nullptr);

    bool initWithFile(const std::string& modelFile, Camera3D* camera);
    const std::string& getModelFileName() const { return m_modelFile; }
    const std::string& getModelTextureFileName() const { return m_textureFile; }

    /// Plays `repeat` times, or for ever when that is below 1. Null when there is no such animation.
    Action* playAnimation(const std::string& file, const std::string& name, float from, float duration, int repeat,
                          bool stopOthers);
    /// The same with the model's own first animation.
    Action* playAnimation(float from, float duration, int repeat, bool stopOthers);

    /// The box set by hand, or else the one round the model as it is posed now.
    Aabb getTouchAABB() const { return m_customTouchBox ? *m_customTouchBox : getAABB(); }
    void setCustomizeTouchAABB(const Aabb& box) { m_customTouchBox = box; }
    void cancelCustomizeTouchAABB() { m_customTouchBox.reset(); }
    /// Outlines the touch box in green.
    void setDebugDrawEnabled(bool on);
    bool isDebugDrawEnabled() const { return m_debugDraw != nullptr; }

    KZInstanceType getKZInstanceType() const override { return KZInstanceType::Sprite3D; }
    bool containsTouchLocation(const Touch& touch) const override;
    Size getContentScaleSize() const override { return getBoundingBox().size; }
    Rect getContentRectInWorld() const override;
    Rect getContentRectInNode() const override;
    KZSprite3D* clone(bool copyAll, bool cloneOthers) override;
    void update(float dt) override;

private:
    std::string m_modelFile;
    std::string m_textureFile;
    std::optional<Aabb> m_customTouchBox;
    WeakPtr<DrawNode3D> m_debugDraw;
};

} // namespace ravok
