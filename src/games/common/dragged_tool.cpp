/*
 * Lets a touch hold a layout piece by a chosen grip, and sends the piece back or off the screen.
 * The constructor measures the grip and notes the home position, `arm` connects the touch
 * handlers, and the movement methods stop running actions before starting their own. They use the
 * base unchecked, so the tool must have been built with one that was found.
 */
#include "games/common/dragged_tool.h"

#include "framework/nodes/mf_node.h"
#include "platform/action/actions.h"
#include "shell/common.h"
#include "shell/state/game_util.h"

namespace ravok {

DraggedTool::DraggedTool(KZBase* base, const std::string& gripName) {
    if (!base) {
        return;
    }
    const Node* tool = base->nodeInstance();
    const Node* grip = gripName.empty() ? tool : MFGet::node(gripName, tool);
    if (grip) {
        m_base = base;
        // Measured once, in world units. With the base at (100, 100) and the grip at (120, 160) it
        // is (20, 60), so a touch at (300, 300) puts the base at (280, 240).
        m_gripOffset = MFNode::world_pos(grip) - base->getPositionWorld();
        m_home = tool->getPosition();
    }
}

Vec2 DraggedTool::positionUnder(const Touch& touch) const {
    return MFNode::world_to_node(node(), touch.location - m_gripOffset);
}

Vec2 DraggedTool::getGripPoint() const {
    return m_base->getPositionWorld() + m_gripOffset;
}

Vec2 DraggedTool::getShotPoint() const {
    return MFGet::child_WPos("shot", node());
}

Rect DraggedTool::getCollisionRect(const std::string& name) const {
    const KZBase* area = part<KZBase>(name);
    return area ? area->getContentRectInWorld() : Rect{};
}

void DraggedTool::arm(Handlers handlers) {
    // `putBack` returns to what is saved here, so arm the tool while it is at its resting place.
    m_base->saveCurrentProperties();
    m_base->noClickMoveEffect();
    m_base->setOnTouchAble(std::move(handlers.touchAble));
    m_base->setOnWillMoveTo(std::move(handlers.willMoveTo));
    m_base->setOnMoving(std::move(handlers.moving));
    m_base->setOnTouchEnded(std::move(handlers.touchEnded));
    m_base->setMoveAble(true);
    m_base->setEnabled(true, true);
}

void DraggedTool::grab(const Touch& touch, const std::string& soundKey) {
    // A return or flight still under way would pull against the new move.
    node()->stopAllActions();
    node()->runAction(moveTo(GameUtil::getInstance()->m_moveTime, positionUnder(touch)));
    if (!soundKey.empty()) {
        Common::sound.play(soundKey);
    }
}

void DraggedTool::putBack() {
    node()->stopAllActions();
    m_base->restoreSavedPosition(GameUtil::getInstance()->m_restoreTime);
}

void DraggedTool::putBackLocked(std::function<void()> onBack) {
    node()->stopAllActions();
    m_base->restoreSavedPosition(GameUtil::getInstance()->m_restoreTime, false, true, false, 0.f, std::move(onBack));
}

void DraggedTool::disable() {
    m_base->cancelThisTouch({});
    m_base->setEnabled(false, true);
}

void DraggedTool::flyOut(Exit exit, std::function<void()> onGone) {
    const Vec2 now = node()->getPosition();
    // Only one axis goes home. From (400, 500) with home (-200, 300), Horizontal leads to (-200,
    // 500), otherwise to (400, 300).
    flyOutTo(exit == Exit::Horizontal ? Vec2{m_home.x, now.y} : Vec2{now.x, m_home.y}, std::move(onGone));
}

void DraggedTool::flyOutTo(Vec2 position, std::function<void()> onGone) {
    node()->stopAllActions();
    node()->runAction(
        sequence(easeBackIn(moveTo(kFlyOutSeconds, position)), onGone ? call(std::move(onGone)) : nullptr));
}

void DraggedTool::dartOff(const Rect& screen) {
    constexpr float kSeconds = 0.2f;
    disable();
    node()->stopAllActions();
    // Half a screen beyond the right edge: for a screen from 0 to 1000, x is 1500.
    node()->runAction(easeBackIn(moveTo(kSeconds, {screen.maxX() + screen.size.width / 2.f, node()->getPositionY()})));
}

} // namespace ravok
