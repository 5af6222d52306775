#pragma once

#include <deque>
#include <vector>

#include "platform/render/vertex.h"
#include "platform/scene/sprite.h"

namespace ravok {

/// The way that a fish has still to swim, shown as dashes that flow along it. However long, it is one node and one
/// batch. Keep it at its parent's origin.
class DashedPath : public Sprite {
public:
    static constexpr Size kDashSize{10.f, 5.f};

    struct Dash {
        Vec2 middle;
        float headingRadians = 0.f;
    };

    /// Null when the dashes' picture cannot be loaded.
    static DashedPath* create();

    /// Oldest first.
    const std::deque<Dash>& getDashes() const { return m_dashes; }
    void addDash(Vec2 from, Vec2 to);
    Dash takeOldest();
    /// Also makes the path white again.
    void clear();

    /// Moves the dashes on towards the end of the path.
    void updateSegment(float dt);
    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

private:
    void addQuads(Size size, Color4 color);

    std::deque<Dash> m_dashes;
    float m_flow = 0.f; ///< How far each dash has come from the place of the one before, 0 to 1.
    std::vector<Quad> m_quads;
};

} // namespace ravok
