// The manicure's second task. Rubbing fades each rough nail away, step by step, to show the finished one beneath it.

#include "games/body/manicure/manicure_scene.h"

#include <algorithm>

#include "framework/nodes/mf_get.h"
#include "framework/nodes/mf_node.h"
#include "games/common/play_timeline.h"
#include "platform/action/actions.h"
#include "platform/scene/particle_system.h"
#include "shell/common.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr float kReturnSeconds = 0.15f;

// From an opacity of 255, eight rubs lead down to 55. The ninth would leave 30, so it finishes the
// nail.
constexpr int kOpacityPerRub = 25;
/// A rub that would leave no more than this finishes the nail.
constexpr int kSmoothOpacity = 50;
constexpr float kRubPauseSeconds = 0.25f;
constexpr float kLastFadeSeconds = 0.1f;

// Each nail adds its index to these.
constexpr int kFirstPauseTag = 2507;
constexpr int kFirstDustTag = 3509;

constexpr int kDustZ = 998;
constexpr int kSparkleZ = 999;

// Size, place and anchor come from the "collision" child, but rotation and scale from the file
// itself. Without that child the rect is a default one.
M_RotateRect rubbingRect(const Node* file) {
    const Node* face = MFGet::node("collision", file);
    if (!face) {
        return {};
    }
    return GameUtilTQ::Get_M_Rect(face->getContentSize(), MFNode::world_pos(face), face->getAnchorPoint(),
                                  file->getRotation(), file->getScale());
}

} // namespace

void P010::doTool_Task2_TouchaAble(const KZTouchEvent& event) {
    // Has to come before `stopAllActions`: the saved rotation is restored only if the wiggle is
    // still found running, so the other order could leave the file tilted.
    stopIdleAni(m_file);
    m_file->stopAllActions();
    m_file->runAction(moveTo(kToFingerSeconds, m_file->getParent()->convertToNodeSpace(event.touch.location)));
}

void P010::doTool_Task2_Moving(const KZTouchEvent& event) {
    m_file->stopAllActions();
    if (IsTouchMoveInAdsLayer(event, *m_touchLayer)) {
        return;
    }
    m_file->setPositionWorld(event.touch.location);
    // `DoneTask2` does the rubbing as well as the check, so it has to run on every move that gets
    // this far.
    if (DoneTask2()) {
        m_touchLayer->endThisTouch(event.touch);
        ShiftTask2ToTask3();
    }
}

void P010::doTool_Task2_TouchEnded() {
    m_file->stopAllActions();
    m_file->runAction(sequence(moveTo(kReturnSeconds, m_file->getSavedPosition()),
                               rotateTo(kReturnSeconds, m_file->getSavedRotation()),
                               call([this] { playIdleAni(m_file); })),
                      kTravelTag);
}

// Looks for the end before it rubs, so the move that finishes the last nail still returns false
// and the next one returns true. One move can rub several nails.
bool P010::DoneTask2() {
    if (std::ranges::all_of(m_nails, &Nail::done)) {
        return true;
    }
    const M_RotateRect face = rubbingRect(m_file);
    for (int index = 0; Nail & nail : m_nails) {
        if (!nail.done && !getActionByTag(kFirstPauseTag + index) &&
            GameUtilTQ::IsTwoRotateRectIntersect(GetSlotTextrueWorldRect(nail), face)) {
            fileNail(nail, index);
        }
        // Counts the skipped nails too, since the index must stay the nail's own for its tags to
        // match.
        ++index;
    }
    return false;
}

void P010::fileNail(Nail& nail, int index) {
    Node* parent = nail.paw->getParent();
    const Vec2 position = parent->convertToNodeSpace(nail.paw->getSlotWorldPosition(nail.overlaySlot));
    const int opacity = nail.paw->getSlotOpacity(nail.overlaySlot) - kOpacityPerRub;
    playUnlessPlaying("P010:polish");
    if (opacity <= kSmoothOpacity) {
        nail.done = true;
        // The slot still has the opacity that the rub before left, such as 55, and fades from
        // there. Returning here also keeps values of 50 or less, even negative ones, away from the
        // cast below.
        nail.paw->slotFadeOut(nail.overlaySlot, kLastFadeSeconds);
        playUnlessPlaying("P010:001");
        KZUtils::playParticle("particles/complete_step.plist", parent, kSparkleZ, true, false, position);
        return;
    }
    nail.paw->setSlotOpacity(nail.overlaySlot, static_cast<std::uint8_t>(opacity));

    auto* dust = parent->getChildByTag<ParticleSystem>(kFirstDustTag + index);
    // Each nail keeps one dust system, found again by its tag. Later rubs only restart it.
    if (!dust && (dust = KZUtils::playParticle("particles/nail_dust.plist", parent, kDustZ, false, false, position))) {
        dust->setTag(kFirstDustTag + index);
    }
    if (dust && !dust->isEmitting()) {
        dust->resetSystem();
    }
    const auto stopDust = [dust = WeakPtr<ParticleSystem>(dust)] {
        if (dust) {
            dust->stopSystem();
        }
    };
    // This action is the nail's pause: `DoneTask2` skips the nail while the tag is found.
    // `kTravelTag` is 2507 too, but it runs on the file and this on the scene, so they don't meet.
    runAction(sequence(delay(kRubPauseSeconds), call(stopDust)), kFirstPauseTag + index);
}

void P010::ShiftTask2ToTask3() {
    // Until the bar is in, the task stays `None` and the caps refuse to be touched.
    const auto onBottlesIn = [this] {
        m_task = Task::Polishing;
        m_touchLayer->setEnabled(false, false);
    };
    sendToolAway(m_file, [this, onBottlesIn] {
        Common::sound.play("common:UI2");
        playTimeline(getSceneLayout(), "barIn", onBottlesIn, {0.f, getEdgeOffset().y});
    });
}

} // namespace ravok
