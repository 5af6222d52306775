/*
 * Gives nodes the salon's common touch behaviour and scales buttons for press and release.
 * listenForTouches() does not scale anything itself; that takes calls to showPressed() and
 * showReleased().
 */
#include "salon/main/salon_touch.h"

#include "platform/action/actions.h"
#include "platform/scene/node.h"
#include "shell/state/game_util.h"

namespace ravok {
namespace {

void scaleButton(Node& button, float scale) {
    // A quick release would otherwise leave two scalings working against each other.
    button.stopAllActions();
    button.runAction(scaleTo(GameUtil::getInstance()->m_pressTime, scale));
}

} // namespace

void listenForTouches(KZBase& node, TouchFlow flow, const TouchHandlers& handlers) {
    node.noClickMoveEffect();
    node.setTouchSwallowsTouches(flow == TouchFlow::Swallow);
    node.setOnTouchAble(handlers.touchAble);
    node.setOnWillMoveTo([](Node*, KZTouchEvent*) { return false; });
    node.setOnTouchEnded(handlers.touchEnd);
}

void showPressed(Node& button) {
    scaleButton(button, GameUtil::getInstance()->m_pressScale);
}

void showReleased(Node& button) {
    scaleButton(button, 1.f);
}

} // namespace ravok
