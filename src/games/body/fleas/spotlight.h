#pragma once

#include <functional>

#include "platform/scene/node.h"

namespace ravok {

class KZSkeletonAnimation;
class KZSprite;
class RenderTexture;

/// Darkens the screen but for a circle, and shows a finger tapping in it.
class Spotlight : public Node {
public:
    /// Covers `screen`, which is in the space of the parent that it will be given. It shows nothing yet.
    bool init(const Rect& screen);

    /// Closes in on a point of the world, and calls back when the finger appears.
    void focusOn(Vec2 world, std::function<void()> onFocused);
    /// Brings the light back at once and fades the finger out.
    void dismiss();

private:
    using Node::init;

    void updateRenderTeachTexture();

    RenderTexture* m_overlay = nullptr;
    KZSprite* m_hole = nullptr;
    KZSkeletonAnimation* m_finger = nullptr;
};

} // namespace ravok
