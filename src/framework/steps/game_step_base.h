#pragma once

#include "framework/hints/tip_arrow_component.h"
#include "framework/steps/steps_node.h"

namespace ravok {

class BaseComponent;
class KZLayerJson;
class KZSkeletonAnimation;
class PBase;
class Pet;

/// A step with hints and with its scene's layout, pet and finger at hand: all of `GameStepBase` that does not depend on
/// the scene's class. What the steps of several scenes share takes one of these.
class GameStep : public StepsNode, public TipArrowComponent {
public:
    /// While it is set the step animates the pet itself, and the scene leaves the pet alone.
    bool getOnly() const { return m_only; }
    void setOnly(bool only) { m_only = only; }

    /// `GameCommonFunc::fingerTip` with the scene's finger.
    void fingerTip(Vec2 from, Vec2 to, Vec2 offset, bool repeats, float pauseSeconds);
    void stopTip();

    /// The middle of the screen, where a finished step is celebrated.
    Vec2 getVisibleCentre() const { return m_visibleOrigin + m_visibleSize.centre(); }

protected:
    bool initStep(const PBase& scene, const BaseComponent& component, Pet* pet, int stepTag);

    KZLayerJson* m_layout = nullptr;
    Pet* m_pet = nullptr;
    KZSkeletonAnimation* m_finger = nullptr;

private:
    bool m_only = false;
};

/// The base of the steps of the scene class `T`, which is a `PBase` and a `BaseComponent` and has `Pet* getPet()`.
template <class T>
class GameStepBase : public GameStep {
public:
    /// An override calls the base first.
    virtual bool init(T* scene, int stepTag) {
        m_scene = scene;
        return initStep(*scene, *scene, scene->getPet(), stepTag);
    }

protected:
    using GameStep::init;

    T* m_scene = nullptr;
};

} // namespace ravok
