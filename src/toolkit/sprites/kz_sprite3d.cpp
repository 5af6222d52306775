/*
 * Loads a 3-D model, plays its animations and tests touches against a box in space. The touch test
 * and the debug outline both ask getTouchAABB, so the outline shows the box that clicks use. The
 * file names kept at creation are what clone loads from again.
 */
#include "toolkit/sprites/kz_sprite3d.h"

#include "platform/action/actions.h"
#include "toolkit/sprites/draw_node3d.h"

namespace ravok {

KZSprite3D* KZSprite3D::create(const std::string& modelFile, Camera3D* camera) {
    return create(modelFile, {}, camera);
}

KZSprite3D* KZSprite3D::create(const std::string& modelFile, const std::string& textureFile, Camera3D* camera) {
    auto* sprite = autoreleased<KZSprite3D>();
    if (!sprite->initWithFile(modelFile, camera)) {
        return nullptr;
    }
    sprite->setContentSize(sprite->getBoundingBox().size);
    if (!textureFile.empty()) {
        sprite->setTexture(textureFile);
        sprite->m_textureFile = textureFile;
    }
    return sprite;
}

bool KZSprite3D::initWithFile(const std::string& modelFile, Camera3D* camera) {
    setCamera3d(camera);
    m_modelFile = modelFile;
    return loadModel(modelFile);
}

Action* KZSprite3D::playAnimation(const std::string& file, const std::string& name, float from, float duration,
                                  int repeat, bool stopOthers) {
    // Looked up before anything stops, so a missing animation leaves the running actions alone.
    Action* once = animate(file, name, from, duration);
    if (!once) {
        return nullptr;
    }
    if (stopOthers) {
        stopAllActions();
    }
    // The parameter hides the function of the same name, hence the qualified call.
    return runAction(repeat < 1 ? repeatForever(once) : ravok::repeat(once, repeat));
}

Action* KZSprite3D::playAnimation(float from, float duration, int repeat, bool stopOthers) {
    return playAnimation({}, {}, from, duration, repeat, stopOthers);
}

void KZSprite3D::setDebugDrawEnabled(bool on) {
    if (on && !m_debugDraw) {
        m_debugDraw = DrawNode3D::create();
        addChild(m_debugDraw);
        scheduleUpdate();
    } else if (!on && m_debugDraw) {
        removeChild(std::exchange(m_debugDraw, nullptr));
        unscheduleUpdate();
    }
}

void KZSprite3D::update(float /*dt*/) {
    constexpr ColorF kGreen{0.f, 1.f, 0.f, 1.f};
    if (m_debugDraw) {
        // Drawn afresh at each update, since the box can follow the model's pose; without clear
        // the old outlines would pile up.
        m_debugDraw->clear();
        m_debugDraw->drawCube(getTouchAABB().corners(), kGreen);
    }
}

bool KZSprite3D::containsTouchLocation(const Touch& touch) const {
    // The ray is in world space and the box in the model's own, so the test needs the node's
    // transform.
    return getTouchAABB().isHitBy(effectiveCamera().rayThrough(touch.location), getNodeToWorldTransform3D());
}

Rect KZSprite3D::getContentRectInWorld() const {
    // The bounding box is in the parent's space, so the parent's transform takes it to the world;
    // without a parent it is returned as it is.
    return getParent() ? getParent()->getNodeToWorldTransform().apply(getBoundingBox()) : getBoundingBox();
}

Rect KZSprite3D::getContentRectInNode() const {
    return getWorldToNodeTransform().apply(getContentRectInWorld());
}

KZSprite3D* KZSprite3D::clone(bool copyAll, bool cloneOthers) {
    KZSprite3D* copy = create(m_modelFile, m_textureFile);
    if (copy) {
        copyProperties(this, copy, copyAll);
        copy->setOpacity(getOpacity());
        copy->setColor(getColor());
        cloneSubNodes(this, copy, copyAll, cloneOthers);
    }
    return copy;
}

} // namespace ravok
