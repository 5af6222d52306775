/*
 * Gives a step its own copies of what the scene and its component share, so that it can reach them
 * without asking again.
 */
#include "framework/steps/game_step_base.h"

#include "framework/steps/base_component.h"
#include "framework/steps/game_common_func.h"
#include "shell/scene/p_base.h"

namespace ravok {

bool GameStep::initStep(const PBase& scene, const BaseComponent& component, Pet* pet, int stepTag) {
    if (!StepsNode::init()) {
        return false;
    }
    m_only = false;
    m_stepTag = stepTag;
    m_layout = scene.getSceneLayout();
    m_pet = pet;
    m_visibleOrigin = scene.getVisibleOrigin();
    m_visibleSize = scene.getVisibleSize();
    m_edgeOffset = scene.getEdgeOffset();
    m_componentLayer1 = component.getComponentLayer1();
    m_componentLayer2 = component.getComponentLayer2();
    m_componentLayer3 = component.getComponentLayer3();
    // Copied once, so `createFinger` must run before the step is added; with a null finger the
    // tips do nothing.
    m_finger = component.getFinger();
    return true;
}

void GameStep::fingerTip(Vec2 from, Vec2 to, Vec2 offset, bool repeats, float pauseSeconds) {
    GameCommonFunc::fingerTip(m_finger, from, to, offset, repeats, pauseSeconds);
}

// The finger is shared, so this also ends a hint that another step of the scene began.
void GameStep::stopTip() {
    GameCommonFunc::stopFingerTip(m_finger);
}

} // namespace ravok
