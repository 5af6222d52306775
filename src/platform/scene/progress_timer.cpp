/*
 * Draws a part of a sprite's picture, cut by a percentage, and animates that percentage with an
 * action. draw() turns the percentage into a range on each axis with shownRange() and cuts the
 * sprite's quad to it. Picture, quad and blend are read from the sprite at each draw, while size
 * and colour are copied once, at construction.
 */
#include "platform/scene/progress_timer.h"

#include "platform/action/action.h"
#include "platform/render/renderer.h"
#include "platform/scene/sprite.h"

namespace ravok {

namespace {

constexpr float kFullPercent = 100.f;

class ProgressTo final : public IntervalAction {
public:
    ProgressTo(float seconds, float percentage) : IntervalAction(seconds), m_to(percentage) {}

private:
    void onStart() override {
        // Read at the start rather than in the constructor, so the run begins from the percentage
        // the bar has by then. A target of another type is left alone by update().
        const auto* timer = dynamic_cast<ProgressTimer*>(getTarget());
        m_from = timer ? timer->getPercentage() : 0.f;
    }

    void update(Node& target, float progress) override {
        if (auto* timer = dynamic_cast<ProgressTimer*>(&target)) {
            timer->setPercentage(std::lerp(m_from, m_to, progress));
        }
    }

    float m_from = 0.f;
    float m_to = 0.f;
};

/// The fractions of one axis that the bar covers: centred on the midpoint, and pushed back in where it sticks out.
std::pair<float, float> shownRange(float share, float midpoint, float changeRate) {
    // A rate of 0 gives the full length, a rate of 1 gives the share itself. At share 0.3 and rate
    // 1, midpoint 0 shows 0 to 0.3, 0.5 shows 0.35 to 0.65, and 0.9 is pushed back to 0.7 to 1.
    const float length = std::clamp(std::lerp(1.f, share, changeRate), 0.f, 1.f);
    const float from = std::clamp(midpoint - length / 2.f, 0.f, 1.f - length);
    return {from, from + length};
}

} // namespace

Action* progressTo(float seconds, float percentage) {
    return autoreleased<ProgressTo>(seconds, percentage);
}

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return sprite ? autoreleased<ProgressTimer>(*sprite) : nullptr;
}

ProgressTimer::ProgressTimer(Sprite& sprite) : m_sprite(&sprite) {
    setAnchorPoint(kAnchorCentre);
    setContentSize(sprite.getContentSize());
    setColor(sprite.getColor());
}

ProgressTimer::~ProgressTimer() = default;

Sprite* ProgressTimer::getSprite() const {
    return m_sprite;
}

void ProgressTimer::setPercentage(float percentage) {
    // Written as a test for more than 0 so that NaN, which fails it, also becomes 0.
    m_percentage = percentage > 0.f ? std::min(percentage, kFullPercent) : 0.f;
}

void ProgressTimer::draw(Renderer& renderer, const Affine& nodeToWorld) {
    if (!m_sprite->getTexture()) {
        return;
    }
    const auto [left, right] = shownRange(m_percentage / kFullPercent, m_midpoint.x, m_changeRate.x);
    const auto [bottom, top] = shownRange(m_percentage / kFullPercent, m_midpoint.y, m_changeRate.y);
    Quad quad = m_sprite->getQuad().part(left, right, bottom, top);
    // Replaces the colour that getQuad() put in, so the sprite's own tint and opacity do not
    // count.
    quad.setColor(premultiply(getDisplayedColor(), getDisplayedOpacity()));
    renderer.drawQuad({m_sprite->getTexture(), m_sprite->getBlendFunc()}, quad, nodeToWorld);
}

} // namespace ravok
