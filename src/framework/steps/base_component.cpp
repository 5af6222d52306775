/*
 * Plays a scene's steps in the order in which they were added. Each step reports back through its
 * callback when it is left, and `nextStep` then enters another or ends the game. The finger and
 * the steps are added to the layout that `initBaseComponent` stores.
 */
#include "framework/steps/base_component.h"

#include "shell/state/game_util.h"
#include "toolkit/layers/kz_layer.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {

void BaseComponent::initBaseComponent(Node* layout, int z) {
    m_stepParent = layout;
    for (KZLayer** layer : {&m_componentLayer1, &m_componentLayer2, &m_componentLayer3}) {
        *layer = KZLayer::create();
        layout->addChild(*layer, ++z);
    }
    m_holderSprite = KZSprite::create();
    m_holderSprite->setVisible(false);
    layout->addChild(m_holderSprite, 0);
}

void BaseComponent::createFinger() {
    m_finger = KZSkeletonAnimation::createWithFile(GameUtil::getInstance()->m_fingerSkeleton);
    if (m_finger) {
        m_finger->setVisible(false);
        m_finger->setUserTag(0.f);
        m_stepParent->addChild(m_finger, kFingerZ);
    }
}

void BaseComponent::adoptStep(StepsNode* step) {
    if (step) {
        step->setVisible(false);
        // The callback holds a plain `this`, so the component must outlive any call from its
        // steps.
        step->setStepOutCallBack([this](StepsNode* left, bool finished) { stepFinishCallBack(left, finished); });
        m_stepParent->addChild(step);
        m_steps.push_back(step);
    }
}

void BaseComponent::nextStep() {
    // The search starts from the front each time, so a step left unfinished is entered again
    // before later ones. The callback's `finished` argument plays no part.
    const auto unfinished = std::ranges::find(m_steps, false, &StepsNode::getStepFinish);
    if (unfinished == m_steps.end()) {
        gameEnd();
        return;
    }
    m_currentStep = *unfinished;
    m_currentStep->stepEnter();
}

void BaseComponent::stepFinishCallBack(StepsNode* /*step*/, bool /*finished*/) {
    nextStep();
}

void BaseComponent::forwardNextToStep() {
    if (m_currentStep) {
        m_currentStep->nextCallback();
    }
}

} // namespace ravok
