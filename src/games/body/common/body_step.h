#pragma once

#include "framework/hints/tip_arrow_component.h"
#include "framework/steps/animation_control.h"
#include "framework/steps/steps_node.h"

namespace ravok {

class BodyGame;
class KZLayerJson;
class KZSkeletonAnimation;
class TimerComponent;
class UtilSound;

/// One game of a `BodyGame`, with the scene's layout and pet at hand and a countdown to its hint.
class BodyStep : public StepsNode, public TipArrowComponent, public AnimationControl {
public:
    /// An override calls the base first, and fails when the layout lacks one of its nodes.
    virtual bool init(BodyGame* scene, int tag);
    void stepExit(bool finished) override;
    void beforeTipRefresh() override {}

protected:
    using StepsNode::init;

    /// Shows or hides the hint. It is shown when `m_hintTimer` runs out.
    virtual void tipUseTool(bool /*show*/) {}

    const UtilSound& sound() const;
    /// An empty layer over the whole screen that hands every touch to the game and never moves.
    KZLayer* createTouchArea(KZBase::TouchPredicate touchAble, std::function<void(Vec2)> moved,
                             KZBase::TouchCallback touchEnded);

    BodyGame* m_scene = nullptr;
    KZLayerJson* m_layout = nullptr;
    KZSkeletonAnimation* m_pet = nullptr;
    /// Stopped until the game starts it, and when the game is left.
    TimerComponent* m_hintTimer = nullptr;
};

} // namespace ravok
