#pragma once

#include <vector>

#include "framework/steps/steps_node.h"

namespace ravok {

class KZSkeletonAnimation;
class KZSprite;

/// The second base, beside `PBase`, of a scene that is played in steps: it keeps the steps and takes them in turn, and
/// gives them three layers and a hinting finger to share. All these nodes are children of the scene's layout.
///
///     init:       initBaseComponent(layout, z); createFinger(); addStep<Rub>(this); addStep<Rinse>(this);
///     gameBegin:  nextStep();
///     gameEnd:    completGame(getGameNumber());
class BaseComponent {
public:
    static constexpr int kFingerZ = 4000;

    virtual ~BaseComponent() = default;

    /// Puts the component layers into the layout at `z` + 1, + 2 and + 3. Call it before anything else here.
    void initBaseComponent(Node* layout, int z);
    KZLayer* getComponentLayer1() const { return m_componentLayer1; }
    KZLayer* getComponentLayer2() const { return m_componentLayer2; }
    KZLayer* getComponentLayer3() const { return m_componentLayer3; }
    /// An empty, hidden sprite at z 0.
    KZSprite* getHolderSprite() const { return m_holderSprite; }

    /// Makes the hidden finger of `GameCommonFunc::fingerTip`. Steps take it when they are added.
    void createFinger();
    KZSkeletonAnimation* getFinger() const { return m_finger; }

    /// Makes the next step with `init(scene, tag)`. One whose `init` fails is dropped: null, and its tag stays unused.
    template <class Step, class SceneClass>
    Step* addStep(SceneClass* scene) {
        Step* step = createWithInit<Step>(scene, ++m_lastStepTag);
        adoptStep(step);
        return step;
    }
    const std::vector<StepsNode*>& getSteps() const { return m_steps; }
    /// The step that was entered last; null before the first.
    StepsNode* getCurrentStep() const { return m_currentStep; }
    int getCurrentStepTag() const { return m_currentStep ? m_currentStep->getStepTag() : 0; }

    /// Enters the first step that has not finished, or calls `gameEnd` when there is none.
    void nextStep();
    /// Called whenever a step is left; goes on with `nextStep`.
    void stepFinishCallBack(StepsNode* step, bool finished);
    /// For a scene's `nextCallback`: passes the Next button on to the current step.
    void forwardNextToStep();

    // The course of a game, for the scene to fill in.
    virtual void gameIntro() {}
    virtual void gameBeginInit() {}
    virtual void gameBegin() {}
    virtual void gameEnd() {}
    virtual void teachBegin() {}
    virtual void teachEnd() {}

private:
    void adoptStep(StepsNode* step);

    Node* m_stepParent = nullptr;
    KZLayer* m_componentLayer1 = nullptr;
    KZLayer* m_componentLayer2 = nullptr;
    KZLayer* m_componentLayer3 = nullptr;
    KZSprite* m_holderSprite = nullptr;
    KZSkeletonAnimation* m_finger = nullptr;
    std::vector<StepsNode*> m_steps;
    StepsNode* m_currentStep = nullptr;
    int m_lastStepTag = 0;
};

} // namespace ravok
