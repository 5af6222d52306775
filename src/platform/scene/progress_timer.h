#pragma once

#include "platform/scene/node.h"

namespace ravok {

class Action;
class Sprite;

/// A bar that shows part of a sprite's picture, by a percentage. It has the sprite's size and a centred anchor, and
/// uses only the sprite's picture and blend: the sprite may be hidden, or not on stage at all.
class ProgressTimer : public Node {
public:
    /// Starts at 0 percent. Null for a null sprite.
    static ProgressTimer* create(Sprite* sprite);

    explicit ProgressTimer(Sprite& sprite);
    ~ProgressTimer() override;

    Sprite* getSprite() const;
    /// Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    /// Where the bar grows from, 0..1 on each axis: x = 0 fills from the left.
    void setMidpoint(Vec2 midpoint) { m_midpoint = midpoint; }
    /// How much each axis follows the percentage: (1, 0) is a horizontal bar of full height.
    void setBarChangeRate(Vec2 rate) { m_changeRate = rate; }

    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

private:
    RefPtr<Sprite> m_sprite;
    float m_percentage = 0.f;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_changeRate{1.f, 1.f};
};

/// Takes the ProgressTimer that runs it from its percentage to another.
Action* progressTo(float seconds, float percentage);

} // namespace ravok
