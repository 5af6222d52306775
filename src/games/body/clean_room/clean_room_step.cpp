/*
 * Gives the steps of the room cleaning their common tools: timelines with sound, particles, arrows
 * on the wall and a dragging finger as a hint. Arrows live in a list that the step owns and passes
 * in, while the delayed finger hint hangs on one named timer, so that stopDragTip can call it off.
 */
#include "games/body/clean_room/clean_room_step.h"

#include "framework/nodes/mf_particle.h"
#include "framework/steps/game_common_func.h"
#include "games/body/clean_room/clean_room_scene.h"
#include "games/common/dragged_tool.h"
#include "games/common/play_timeline.h"
#include "platform/action/actions.h"
#include "shell/common.h"

namespace ravok {
namespace {

constexpr int kEffectZ = 10;
constexpr const char* kDragTipTimer = "dragTip";

} // namespace

bool P015StepBase::init(P015* scene, int stepNumber) {
    m_scene = scene;
    return initStep(*scene, *scene, nullptr, stepNumber);
}

void P015StepBase::playStepTimeline(const std::string& name, const std::string& soundKey, std::function<void()> onEnd) {
    playTimeline(m_layout, name, std::move(onEnd), m_edgeOffset);
    Common::sound.play(soundKey);
}

Node* P015StepBase::addParticle(const std::string& file, Vec2 world) {
    return MFParticle::add_WPos(file, m_componentLayer3, kEffectZ, world);
}

void P015StepBase::refreshAdBanner(float seconds) {
    m_scene->refreshAdBanner(seconds);
}

void P015StepBase::slideHome(const DraggedTool& tool, float seconds) {
    tool.node()->stopAllActions();
    // Only x changes: a tool at (300, 450) whose home is (900, 200) goes to (900, 450).
    tool.node()->runAction(moveTo(seconds, {tool.getHome().x, tool.node()->getPositionY()}));
}

void P015StepBase::addWallArrow(std::vector<TipArrow>& arrows, Node* picture) {
    TipArrow& arrow = arrows.emplace_back();
    arrow.createArrow(m_componentLayer2);
    // The offset is measured from the top edge, so a picture 600 high gets its arrow 300 below it.
    arrow.holder->followNode(picture, {0.f, -picture->getContentSize().height / 2.f});
}

void P015StepBase::removeArrows(std::vector<TipArrow>& arrows) {
    // The list is emptied before the loop, so a second call finds nothing to remove.
    for (const TipArrow& arrow : std::exchange(arrows, {})) {
        if (arrow.holder) {
            arrow.holder->removeFromParent();
        }
    }
}

void P015StepBase::dragTip(const KZBase* node, Vec2 offset, float delaySeconds) {
    scheduleOnce(kDragTipTimer, delaySeconds, [this, node, offset] {
        // The place is read when the timer fires, not when the hint is asked for, so the finger
        // starts where the node is by then. The node therefore has to live until the timer fires
        // or stopDragTip is called.
        const Vec2 from = node->getContentRectInWorld().centre();
        fingerTip(from, from, offset, true, GameCommonFunc::kFingerPauseSeconds);
    });
}

void P015StepBase::stopDragTip() {
    unschedule(kDragTipTimer);
    stopTip();
}

} // namespace ravok
