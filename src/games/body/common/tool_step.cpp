/*
 * Takes one tool through its life: stepEnter plays the entry timeline, armTool hooks up the
 * touches when that ends, and finishWork sends the tool away and exits the step. In between,
 * touches reach the subclass through startTool, moveTool and stopTool. The hint timer is stopped
 * on pick-up and restarted on the drop, while the arrow timer is driven by what the subclass tells
 * reportWork. A drop and finished work share restTool.
 */
#include "games/body/common/tool_step.h"

#include "framework/hints/interactive_animation.h"
#include "framework/nodes/mf_node.h"
#include "framework/steps/timer_component.h"
#include "games/body/common/body_game.h"
#include "platform/action/actions.h"
#include "platform/scene/particle_system.h"
#include "shell/sound/util_sound.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {
namespace {

/// How long the held tool may do no good before an arrow shows where it is needed.
constexpr float kArrowDelaySeconds = 3.f;
constexpr float kLingerSeconds = 0.5f;
constexpr float kCelebrationSeconds = 1.f;
constexpr Vec2 kSprayOffset{-5.f, 0.f};

} // namespace

// Succeeds only if the tool has a part named "tool"; addSpray relies on this and reads that part's
// z-order unchecked.
bool ToolStep::init(BodyGame* scene, int tag) {
    if (!BodyStep::init(scene, tag)) {
        return false;
    }
    m_arrowTimer = TimerComponent::create(kArrowDelaySeconds, this);
    m_arrowTimer->setTimeUpCallBack([this](Node*) { showArrow(); });
    m_tool = DraggedTool(m_layout->getSubLayer(m_description.layer), m_description.grip);
    return m_tool && m_tool.part("tool");
}

void ToolStep::stepEnter() {
    BodyStep::stepEnter();
    m_scene->playTimeline(
        m_description.timeline, [this] { armTool(); }, m_description.keepsToEdge ? m_edgeOffset : Vec2{});
    sound().playSound(UtilSound::m_commonMoveIn);
}

void ToolStep::armTool() {
    m_tool.arm({.touchAble = std::bind_front(&ToolStep::onToolTouchAble, this),
                .willMoveTo = std::bind_front(&ToolStep::onToolWillMoveTo, this),
                .touchEnded = std::bind_front(&ToolStep::onToolTouchEnd, this)});
    onToolReady();
    tipUseTool(true);
}

void ToolStep::tipUseTool(bool show) {
    // Going back to the saved state first undoes what an earlier sway left, so a repeated hint
    // starts from rest.
    MFNode::restore_save_all_status(m_tool.base(), 0.f);
    if (show) {
        InteractiveAnimation::tip(m_tool.node(), RNAniTypeTip::Sway, m_description.hintDelaySeconds, 0, true, 0.f, 1.f);
    }
}

ParticleSystem* ToolStep::addSpray(const std::string& file) {
    const Node* shot = m_tool.part("shot");
    ParticleSystem* spray = shot ? ParticleSystem::create(file) : nullptr;
    if (spray) {
        spray->stopSystem();
        spray->setPosition(shot->getPosition() + kSprayOffset);
        m_tool.node()->addChild(spray, m_tool.part("tool")->getLocalZOrder() + 1);
    }
    return spray;
}

// In the child's hand

bool ToolStep::onToolTouchAble(Node* /*node*/, KZTouchEvent* event) {
    releaseMarkArrow();
    m_hintTimer->stop(true);
    m_arrowTimer->stop(true);
    tipUseTool(false);
    m_scene->petStopWatching();
    m_tool.grab(event->touch, {});
    sound().playSound(UtilSound::m_commonClick);
    startTool(event->touch);
    return true;
}

bool ToolStep::onToolWillMoveTo(Node* /*node*/, KZTouchEvent* event) {
    m_scene->petWatchFinger(event->touch);
    moveTool(*event);
    return true;
}

void ToolStep::onToolTouchEnd(Node* /*node*/, KZTouchEvent* /*event*/) {
    restTool();
    // Started here and again in onToolHome, so the wait counts from the arrival. An override that
    // leaves out the base keeps the count from the drop.
    m_hintTimer->restart();
    m_tool.putBackLocked([this] { onToolHome(); });
}

void ToolStep::onToolHome() {
    m_hintTimer->restart();
}

void ToolStep::restTool() {
    m_scene->petStopWatching();
    m_arrowTimer->stop(true);
    endTip();
    stopTool();
}

// May be called with false on every step: a running timer or a visible arrow is left alone, so the
// 3 seconds are not pushed back. Good work after 2 seconds stops the wait, and the next useless
// step begins a full 3 seconds.
void ToolStep::reportWork(bool worked) {
    if (worked) {
        m_arrowTimer->stop(true);
        dropTip();
    } else if (!m_arrowTimer->isRunTime() && !getMarkArrow()) {
        m_arrowTimer->restart();
    }
}

// Call this once per game, since each call queues its own exit.
void ToolStep::finishWork() {
    restTool();
    // restTool leaves this timer alone; still running, it could bring up a hint for a tool that is
    // leaving.
    m_hintTimer->stop(true);
    m_tool.disable();

    Node* tool = m_tool.node();
    // A sway or a flight home still running would pull against the flight out.
    tool->stopAllActions();
    // The tool leaves sideways at its present height, two of its own widths beyond the off-screen
    // position: 200 further for a tool 100 wide.
    const Vec2 outOfSight{MFNode::get_out_screen_pos(tool, true, true) + 2.f * tool->getContentSize().width,
                          tool->getPositionY()};
    const auto whoosh = [this] {
        if (!m_description.leavesSilently) {
            sound().playSound(UtilSound::m_commonMoveIn);
        }
    };
    const auto celebrate = [this] {
        m_scene->addBodySucceedParticle();
        m_scene->petPlayHappyAnimaiton(true);
    };
    // Runs on the step and not on the tool, which is only the target of the flight and is hidden
    // after it.
    runAction(sequence(delay(kLingerSeconds), call(whoosh),
                       targeted(tool, sequence(easeBackIn(moveTo(DraggedTool::kFlyOutSeconds, outOfSight)), hide())),
                       call(celebrate), delay(kCelebrationSeconds), call([this] { stepExit(true); })));
}

} // namespace ravok
