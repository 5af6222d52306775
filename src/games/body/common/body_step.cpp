/*
 * Gives a game direct access to its scene and a countdown that brings up its hint. The links are
 * copied once in init, so the scene must have its layout, component layers and pet before a step
 * is made.
 */
#include "games/body/common/body_step.h"

#include "framework/steps/timer_component.h"
#include "games/body/common/body_game.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {
namespace {

constexpr int kTouchAreaZ = 1000;

} // namespace

bool BodyStep::init(BodyGame* scene, int tag) {
    if (!StepsNode::init() || !scene) {
        return false;
    }
    m_scene = scene;
    m_stepTag = tag;
    m_visibleOrigin = scene->getVisibleOrigin();
    m_visibleSize = scene->getVisibleSize();
    m_edgeOffset = scene->getEdgeOffset();
    m_layout = scene->getSceneLayout();
    m_componentLayer1 = scene->getComponentLayer1();
    m_componentLayer2 = scene->getComponentLayer2();
    m_componentLayer3 = scene->getComponentLayer3();
    m_pet = scene->getPetSkeleton();

    m_hintTimer = TimerComponent::create(GameUtil::getInstance()->m_timerTotal, this);
    m_hintTimer->setTimeUpCallBack([this](Node*) { tipUseTool(true); });
    return m_layout && m_componentLayer1 && m_componentLayer2 && m_componentLayer3 && m_pet;
}

void BodyStep::stepExit(bool finished) {
    // Stopped first, so that the hint cannot come up for a game that has been left.
    m_hintTimer->stop(true);
    StepsNode::stepExit(finished);
}

const UtilSound& BodyStep::sound() const {
    return m_scene->getSound();
}

KZLayer* BodyStep::createTouchArea(KZBase::TouchPredicate touchAble, std::function<void(Vec2)> moved,
                                   KZBase::TouchCallback touchEnded) {
    KZLayer* area = KZLayer::create();
    area->setContentSize(m_visibleSize);
    // The area is a child of the layout, so the screen's corner has to be expressed in the
    // layout's space.
    area->setPosition(m_layout->convertToNodeSpace(m_visibleOrigin));
    m_layout->addChild(area, kTouchAreaZ);
    area->noClickMoveEffect();
    area->setOnTouchAble(std::move(touchAble));
    // The finger's position is passed on from here, and the refusal to move keeps the area over
    // the screen during a drag.
    area->setOnWillMoveTo([moved = std::move(moved)](Node*, KZTouchEvent* event) {
        moved(event->touch.location);
        return false;
    });
    area->setOnTouchEnded(std::move(touchEnded));
    return area;
}

} // namespace ravok
