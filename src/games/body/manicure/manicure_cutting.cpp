// The manicure's first task. The scissors follow the finger until they meet a nail; from then on they go from nail to
// nail by themselves, and each tap is a snip.

#include "games/body/manicure/manicure_scene.h"

#include "framework/nodes/mf_get.h"
#include "framework/nodes/mf_node.h"
#include "games/common/play_timeline.h"
#include "platform/action/actions.h"
#include "shell/common.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

constexpr const char* kSnipAnimation = "aniIdle";
constexpr float kReturnSeconds = 0.2f;
constexpr float kTravelSeconds = 0.1f;
constexpr float kHintDelaySeconds = 3.f;

constexpr int kRaccoon = 3;
constexpr Vec2 kClippingHop{100.f, 0.f};
constexpr float kClippingHopHeight = 50.f;
constexpr float kClippingSpinDegrees = 720.f;
constexpr Vec2 kClippingFall{0.f, -1500.f};

M_RotateRect bladeRect(const Node* scissors) {
    const Node* blade = MFGet::node("collision", scissors);
    if (!blade) {
        return {};
    }
    // The blade's own rotation is relative to the scissors, so the two are added to get its angle.
    return GameUtilTQ::Get_M_Rect(blade->getContentSize(), MFNode::world_pos(blade), {},
                                  blade->getRotation() + scissors->getRotation(), 1.f);
}

// Asked for anew each time, because the bone can move with the paw's animation.
Vec2 cutPoint(const P010::Nail& nail) {
    return nail.paw->getBoneWorldPosition(nail.cutBone);
}

} // namespace

void P010::doTool_Task1_TouchaAble(const KZTouchEvent& event) {
    stopHintFingerTipAni();
    stopIdleAni(m_scissors);
    // The order matters. Scissors already in motion ignore the touch, then the hit test may snip
    // or choose a nail, and only scissors that have no nail yet slide to the finger.
    if (m_scissors->getNumberOfRunningActions() == 0 && !DoTool1HitNail(event.touch) && !m_targetNail) {
        m_scissors->runAction(
            moveTo(kToFingerSeconds, m_scissors->getParent()->convertToNodeSpace(event.touch.location)));
    }
}

void P010::doTool_Task1_Moving(const KZTouchEvent& event) {
    // Once a nail is chosen the drag is over. Returning here also keeps stopAllActions from
    // cutting off the trip to that nail.
    if (m_targetNail) {
        return;
    }
    // The slide begun by the touch would otherwise pull the scissors away from the finger.
    m_scissors->stopAllActions();
    if (!IsTouchMoveInAdsLayer(event, *m_touchLayer) && !DoTool1HitNail(event.touch)) {
        m_scissors->setPositionWorld(event.touch.location);
    }
}

void P010::doTool_Task1_TouchEnded() {
    // No nail was met, so the scissors go back to their saved place and can be picked up again.
    if (!m_targetNail) {
        m_scissors->stopAllActions();
        m_scissors->restoreSavedPosition(kReturnSeconds);
    } else if (!m_nails[*m_targetNail].done && !m_scissors->getActionByTag(kTravelTag)) {
        // The touch missed. Its start hid the finger, and locked scissors ignore drags, so without the finger back
        // nothing would show a child what to tap next.
        playHintFingerTipAni();
    }
}

bool P010::DoTool1HitNail(const Touch& touch) {
    const M_RotateRect blade = bladeRect(m_scissors);
    const auto isChosen = [&](std::size_t index) {
        // Before the first nail is chosen, the blade has to cover the point where a nail is cut.
        // After that the touch decides: on a nail's picture, or on the scissors themselves, which
        // stand for the current nail.
        if (!m_targetNail) {
            return GameUtilTQ::IsMRotateRectCotainsPoint(blade, cutPoint(m_nails[index]));
        }
        return (index == m_targetNail && m_scissors->containsTouchLocation(touch)) ||
               GameUtilTQ::IsMRotateRectCotainsPoint(GetSlotTextrueWorldRect(m_nails[index]), touch.location);
    };
    // The first unfinished nail that fits wins, so one touch acts on one nail even where two
    // overlap.
    for (std::size_t index = 0; index < m_nails.size(); ++index) {
        if (m_nails[index].done || !isChosen(index)) {
            continue;
        }
        // A touch on the current nail snips it; one on another nail sends the scissors there
        // first, and it takes a further tap to cut.
        if (index == m_targetNail) {
            DoTool1PressDownLogic();
        } else {
            SetTool1ToRightPos(index);
        }
        return true;
    }
    return false;
}

void P010::DoTool1PressDownLogic() {
    // The name is empty until an animation has been played, and then there is no snip to wait for.
    // A tap during a snip is dropped.
    const bool isSnipping = !m_scissors->getPlayingAnimationName().empty() && !m_scissors->isSkeletonAniCompleted();
    if (isSnipping) {
        return;
    }
    Nail& nail = m_nails[*m_targetNail];
    // Marked before the clipping flies, so taps and the search for the next nail skip this one
    // from now on.
    nail.done = true;
    playUnlessPlaying("P010:cutNail");
    m_scissors->playAnimation(kSnipAnimation);
    nail.paw->setSlotTexture(nail.overlaySlot, Paws::nailImage(m_petNumber, nail.side, nail.number, NailState::Cut));
    const SkeletonAnimation* snip = m_scissors->getAnimation(kSnipAnimation);
    // Without the animation the duration is zero; the clipping's actions then take no time but
    // still lead on to the next nail.
    dropClipping(*m_targetNail, snip ? snip->duration : 0.f);
}

void P010::dropClipping(std::size_t nail, float seconds) {
    KZSprite* clipping = KZSprite::create(m_petNumber == kRaccoon ? "game/P010_manicure/nail_cuted/nail_pan.png"
                                                                  : "game/P010_manicure/nail_cuted/nail_com.png");
    // The clipping's flight is what normally moves the game on, so without a picture that has to
    // happen here.
    if (!clipping) {
        goToNextNail(nail);
        return;
    }
    getSceneLayout()->addChild(clipping, m_scissors->getLocalZOrder() + 1);
    clipping->setPositionWorld(cutPoint(m_nails[nail]));
    // The hop lasts as long as the snip and the fall just as long again: a snip of 0.5 s brings
    // the next nail after 1 s.
    clipping->runAction(
        sequence(spawn(jumpBy(seconds, kClippingHop, kClippingHopHeight, 1), rotateBy(seconds, kClippingSpinDegrees)),
                 moveBy(seconds, kClippingFall), call([this, nail] { goToNextNail(nail); }), removeSelf()));
}

void P010::goToNextNail(std::size_t cutNail) {
    // With two clippings in the air, the first to land may have ended the task.
    if (m_task != Task::Cutting) {
        return;
    }
    if (const std::optional<std::size_t> next = AutoFindNextCutNode(cutNail)) {
        SetTool1ToRightPos(*next);
    } else {
        stopHintFingerTipAni();
        ShiftTask1ToTask2();
    }
}

std::optional<std::size_t> P010::AutoFindNextCutNode(std::size_t current) const {
    // Looks forward from the nail just cut and wraps round. With five nails and current at 3 the
    // order is 4, 0, 1, 2; the current one is left out.
    for (std::size_t step = 1; step < m_nails.size(); ++step) {
        const std::size_t index = (current + step) % m_nails.size();
        if (!m_nails[index].done) {
            return index;
        }
    }
    return std::nullopt;
}

void P010::SetTool1ToRightPos(std::size_t nail) {
    // A trip is finished before another starts, so m_targetNail stays the nail the scissors are
    // heading for.
    if (m_scissors->getActionByTag(kTravelTag)) {
        return;
    }
    m_targetNail = nail;
    const Nail& target = m_nails[nail];
    const Vec2 nailDirection = target.paw->getSlotWorldPosition(target.overlaySlot) - cutPoint(target);
    const Vec2 toolDirection = m_scissors->getPositionWorld() - MFGet::child_WPos("direction", m_scissors);
    // The signed angle between the two directions, from -180 to 180, so the scissors turn the
    // shorter way. Their lengths don't matter. A nail direction of (0, 1) and a tool direction of
    // (-1, 0) have cross product 1 and dot product 0, which gives 90 degrees.
    const float degrees = toDegrees(std::atan2(nailDirection.cross(toolDirection), nailDirection.dot(toolDirection)));
    stopHintFingerTipAni();
    // Moves, then turns, 0.2 s in all. The finger comes last because it takes its place and angle
    // from the scissors as they stand at that moment.
    m_scissors->runAction(
        sequence(moveTo(kTravelSeconds, m_scissors->getParent()->convertToNodeSpace(cutPoint(target))),
                 rotateBy(kTravelSeconds, degrees), call([this] { playHintFingerTipAni(); })),
        kTravelTag);
}

void P010::playHintFingerTipAni() {
    // Starts the waiting time afresh, so repeated calls never leave two hints running.
    stopHintFingerTipAni();
    m_finger->setPositionWorld(MFGet::child_WPos("fingerNode", m_scissors));
    m_finger->setRotation(m_scissors->getRotation());
    m_finger->runAction(
        sequence(delay(kHintDelaySeconds), show(), call([this] { m_finger->playAnimation("aniTap", true); })));
}

void P010::stopHintFingerTipAni() {
    m_finger->stopAllActions();
    m_finger->stopAllAnimation();
    m_finger->setVisible(false);
}

void P010::ShiftTask1ToTask2() {
    clearNailSpriteAndPosNodeState();
    // The lock belongs to cutting alone and is lifted before the scissors are sent away.
    m_targetNail.reset();
    const auto onFileIn = [this] {
        m_task = Task::Filing;
        // Saved when the timeline has ended, so that it records the file's resting place and not a
        // point on its way in.
        m_file->saveCurrentProperties();
        playIdleAni(m_file);
    };
    sendToolAway(m_scissors, [this, onFileIn] {
        Common::sound.play("common:movein");
        playTimeline(getSceneLayout(), "fileIn", onFileIn, {0.f, getVisibleOrigin().y});
    });
}

} // namespace ravok
