#pragma once

#include <functional>

#include "platform/scene/node.h"

namespace ravok {

class KZLayer;

/// One chore of a scene: rub in the foam, rinse, dry. It lives hidden in the scene's layout, so that it can run actions
/// and timers, and tells the scene when it is left. Most steps derive from `GameStepBase`.
class StepsNode : public Node {
public:
    using StepOutCallback = std::function<void(StepsNode* step, bool finished)>;

    bool init() override;

    /// An override calls the base first.
    virtual void stepEnter() { stepEnterInit(); }
    virtual void stepEnterInit() {}
    /// Hands control back to the scene, which enters the step again unless it has finished. The step stays where it is.
    virtual void stepExit(bool finished);
    /// The scene's Next button was pressed during this step.
    virtual void nextCallback() {}

    void setStepOutCallBack(StepOutCallback callback) { m_onStepOut = std::move(callback); }
    bool getStepFinish() const { return m_finished; }
    /// 1, 2, 3 ... in the scene's order; 0 before `init`.
    int getStepTag() const { return m_stepTag; }

protected:
    int m_stepTag = 0;

    // The scene's component layers, bottom to top.
    KZLayer* m_componentLayer1 = nullptr;
    KZLayer* m_componentLayer2 = nullptr; ///< For the hint arrows.
    KZLayer* m_componentLayer3 = nullptr; ///< For celebrations.

    Size m_visibleSize;
    Vec2 m_visibleOrigin;
    Vec2 m_edgeOffset;

private:
    bool m_finished = false;
    StepOutCallback m_onStepOut;
};

} // namespace ravok
