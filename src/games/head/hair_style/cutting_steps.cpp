#include "games/head/hair_style/cutting_steps.h"

#include <utility>

#include "framework/nodes/mf_node.h"
#include "framework/nodes/mf_particle.h"
#include "framework/pet/pet.h"
#include "framework/steps/game_common_func.h"
#include "platform/action/actions.h"
#include "platform/core/strings.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/canvas/kz_canvas.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {
namespace {

// Nobody should have to hunt for the last wisps: they fade away by themselves.
constexpr float kShareLeftWhenDone = 0.18f;
constexpr float kPenSize = 3.f;
constexpr float kHairDropSeconds = 0.5f;
constexpr int kHairDropZ = 10;
constexpr int kTwoTonePet = 3;
constexpr const char* kFollowTimer = "updateFollowPosition";
constexpr const char* kToolAnimation = "aniRun";

} // namespace

bool CuttingStep::init(HeadGame* scene, int stepTag) {
    if (!HeadStepOf::init(scene, stepTag)) {
        return false;
    }
    m_tool = DraggedTool(m_layout->getSubLayer(m_cutter.toolLayer));
    m_toolSkeleton = m_tool ? m_tool.part<KZSkeletonAnimation>("tool") : nullptr;
    return m_toolSkeleton && initTarget();
}

bool CuttingStep::initTarget() {
    const std::string file = GameUtil::getInstance()->getPetSlotFile(m_cutter.slot, m_pet->getPetTag());
    m_hair = BrushedPicture(file);
    m_grid = CoverageGrid(file);
    m_canvas = addSlotCanvas(m_cutter.slot, kPenSize, m_tool.getShotPoint() - m_tool.getGripPoint());
    if (!m_hair || !m_canvas) {
        return false;
    }
    m_pet->setSlotTexture(m_cutter.slot, m_hair.getTexture());
    m_targets.front().createArrow(m_componentLayer2);
    return true;
}

void CuttingStep::stepEnter() {
    HeadStepOf::stepEnter();
    schedule(kFollowTimer, 0.f, [this](float) { updateFollowPosition(); });
    bringIn(m_tool, m_cutter.timeline,
            {.touchAble = [this](Node*, KZTouchEvent* event) { return onToolTouchAble(event->touch); },
             .willMoveTo = [this](Node*, KZTouchEvent* event) { return onToolWillMoveTo(event->touch); },
             .touchEnded = [this](Node*, KZTouchEvent* event) { onToolTouchEnded(event->touch); }});
}

void CuttingStep::updateFollowPosition() {
    MFNode::follow_by_world_pos(m_targets.front().holder, getSlotCentre(m_cutter.slot));
    GameCommonFunc::placeCanvasOnSlot(m_canvas, m_pet, m_cutter.slot);
}

bool CuttingStep::onToolTouchAble(const Touch& touch) {
    beginTip(m_targets);
    m_tool.grab(touch);
    m_canvas->doTouchBegan(touch);
    m_grid.followPen(*m_canvas);
    onToolTaken();
    return true;
}

bool CuttingStep::onToolWillMoveTo(const Touch& touch) {
    if (!paintAllFinish()) {
        painting(touch);
        // With no hair in sight there may never be another move to end the step.
        if (!m_grid.looksDone()) {
            return true;
        }
    }
    paintComplete(touch);
    return false;
}

void CuttingStep::onToolTouchEnded(const Touch& touch) {
    dropTip();
    m_canvas->doTouchEnded(touch);
    stopToolAnimation();
    m_tool.putBack();
}

void CuttingStep::painting(const Touch& touch) {
    m_canvas->doTouchMoved(touch);
    m_grid.followPen(*m_canvas);
    erasePixel();
}

void CuttingStep::erasePixel() {
    const Vec2 blade = m_tool.getShotPoint();
    if (!m_canvas->getContentRectInWorld().contains(blade)) {
        return;
    }
    endTip();
    if (m_grid.clear(GameCommonFunc::convertToPixel(m_canvas, blade), {m_cutter.reach})) {
        onHairCut();
        canAddParticle();
    }
    m_hair.erase(*m_canvas);
}

bool CuttingStep::paintAllFinish() const {
    return m_grid.shareLeft() <= kShareLeftWhenDone;
}

void CuttingStep::paintComplete(const Touch& touch) {
    dropTip();
    m_tool.disable();
    stopToolAnimation();
    unschedule(kFollowTimer);
    m_canvas->doTouchEnded(touch);
    std::exchange(m_canvas, nullptr)->removeFromParent();
    removeArrow(m_targets.front());

    const GameUtil& util = *GameUtil::getInstance();
    m_pet->slotFadeOut(m_cutter.slot, util.m_fadeTime);
    celebrate(util.m_particleChange02, "common:complete_step");
    m_tool.flyOut(DraggedTool::Exit::Vertical, [this] { stepExit(true); });
}

void CuttingStep::canAddParticle() {
    if (!std::exchange(m_particleReady, false)) {
        return;
    }
    addParticle();
    runAction(sequence(delay(kHairDropSeconds), call([this] { m_particleReady = true; })));
}

void CuttingStep::addParticle() {
    const int pet = m_pet->getPetTag();
    MFParticle::add_by_node(strFormat("particles/hairDrop_%02d%s.plist", pet, pet == kTwoTonePet ? "_01" : ""),
                            m_tool.part("shot"), kHairDropZ);
}

void CuttingStep::runTool(const std::string& soundKey, bool loop) {
    if (m_toolSkeleton->getPlayingAnimationName() != kToolAnimation) {
        Common::sound.play(soundKey);
        m_toolSkeleton->playAnimation(kToolAnimation, loop);
    }
}

void CuttingStep::stopToolAnimation() {
    m_toolSkeleton->stopAllAnimation();
    m_toolSkeleton->setToSetupPose();
    onToolStopped();
}

// The scissors

P002S1::P002S1()
    : CuttingStep({.slot = "longhair01", .toolLayer = "scissors", .timeline = "scissorsIn", .reach = 25}) {}

void P002S1::onHairCut() {
    runTool("P002:scissors", false);
}

// The clipper

P002S2::P002S2() : CuttingStep({.slot = "longhair02", .toolLayer = "clipper", .timeline = "clipperIn", .reach = 22}) {}

void P002S2::onToolTaken() {
    runTool("P002:clipper", true);
}

void P002S2::onHairCut() {
    Common::sound.play("P002:clipper_cutting");
}

void P002S2::onToolStopped() {
    Common::sound.stop("P002:clipper");
    Common::sound.stop("P002:clipper_cutting");
}

} // namespace ravok
