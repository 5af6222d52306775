#pragma once

#include "platform/scene/node.h"

namespace ravok {

class Action;

/// Shows its children as if through moving water. The wobble is laid over the whole screen, whose edges stay put.
///
///     water->addChild(waves);
///     water->runAction(repeatForever(water->wobble(10.f, 5)));
class LiquidNode : public Node {
public:
    /// The screen is divided into `columns` x `rows` cells, whose corners sway by up to `amplitude` units.
    static LiquidNode* create(int columns, int rows, float amplitude);

    LiquidNode(int columns, int rows, float amplitude);

    /// An action for this node that makes the water sway `waves` times. It ends as it began, so it loops smoothly.
    Action* wobble(float seconds, int waves);

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    Vec2 m_cells;
    float m_amplitude = 0.f;
    float m_phaseRadians = 0.f;
};

} // namespace ravok
