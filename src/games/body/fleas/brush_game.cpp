/*
 * Plays the brushing step. `init` measures the tool's "collision" part once, for the reach and for
 * the drawing offset, and `moveTool` works with those figures. A move counts only if `rub` accepts
 * it; then come the sound, the clearing with a smile if it succeeds, the crumbs, and last the
 * check for a clean coat, which also silences the brush.
 */
#include "games/body/fleas/brush_game.h"

#include "framework/nodes/mf_node.h"
#include "framework/nodes/mf_particle.h"
#include "games/body/fleas/p007_sound.h"
#include "shell/state/game_util.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

/// The size of the brush's "collision" over its reach to each side.
constexpr float kCollisionPerReach = 2.5f;
constexpr int kCrumbIntervalMs = 500;
constexpr int kCrumbsAbovePetZ = 10;

} // namespace

Game01_07::Game01_07()
    : P007GameBase({.layer = "brush", .timeline = "brushIn", .leavesSilently = true},
                   {.slot = GameUtil::getInstance()->m_slotBlot,
                    .pictureScale = 1.f,
                    .penSize = 0.5f,
                    .shareLeftWhenDone = 0.1f}) {}

bool Game01_07::init(BodyGame* scene, int tag) {
    if (!EraseStep::init(scene, tag)) {
        return false;
    }
    const Node* collision = m_tool.part("collision");
    // For a part 100 wide the reach is 100 / 2.5 = 40 columns. Fractions are cut off, so 99 gives
    // 39.
    m_reach.columns = static_cast<int>(collision->getContentSize().width / kCollisionPerReach);
    m_reach.rows = static_cast<int>(collision->getContentSize().height / kCollisionPerReach);
    setDrawingOffset(MFNode::world_pos(collision) - m_tool.getGripPoint());
    return true;
}

void Game01_07::startTool(const Touch& touch) {
    EraseStep::startTool(touch);
    showArrow();
}

void Game01_07::moveTool(KZTouchEvent& event) {
    if (!rub(event.touch)) {
        return;
    }
    sound().playSoundIfNotPlay(P007Sound::kBrush);
    if (clearPixel(event.touch.location, m_reach)) {
        petSmile();
    }
    // Moves arrive far more often than crumbs are wanted, so this lets through one burst in 500
    // milliseconds.
    if (KZUtils::canClick("GAME07_01_BLOT_PARTICLE", kCrumbIntervalMs)) {
        MFParticle::add_by_node("particles/blot.plist", m_pet->getParent(), m_tool.part("tool"),
                                m_pet->getLocalZOrder() + kCrumbsAbovePetZ);
    }
    if (finishIfClean()) {
        sound().stopSound(P007Sound::kBrush);
    }
}

} // namespace ravok
