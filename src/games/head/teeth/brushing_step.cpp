/*
 * Scrubs stains off the teeth: each move of the brush is tested against them, and a hit lowers a
 * stain's opacity until the stain is hidden and counted. That opacity is the shared measure of
 * progress, read by the hit test, by the yellow film and by the check for a clean stain. The
 * stains are placed on entry, before the brush comes in, and the last one to go withdraws the
 * brush, plays the grin and leaves the step.
 */
#include "games/head/teeth/brushing_step.h"

#include <algorithm>

#include "framework/nodes/mf_node.h"
#include "framework/nodes/mf_particle.h"
#include "framework/pet/pet.h"
#include "games/common/stand_in.h"
#include "platform/action/actions.h"
#include "platform/core/strings.h"
#include "shell/common.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr int kStainCount = 4;
constexpr int kStainPictureCount = 4;
constexpr int kUnderBrushZ = -1;
constexpr int kOpacityPerHit = 10;
// A stain that starts at 255 is at 35 after 22 hits and at 25 after the 23rd, which finishes it.
constexpr int kCleanOpacity = 30;
constexpr float kHitSeconds = 0.05f;
/// The yellow film over all the teeth.
constexpr const char* kFilmSlot = "yachi1";

constexpr std::int64_t kFoamIntervalMs = 500;
constexpr int kFoamZ = 10;

constexpr const char* kHintTimer = "collisionUpdate";
constexpr float kHintCheckSeconds = 3.f;
constexpr std::int64_t kHintAfterMs = 2000;

constexpr float kWithdrawSeconds = 0.6f;
constexpr float kBeforeGrinSeconds = 0.2f;
constexpr float kAfterGrinSeconds = 0.5f;

} // namespace

bool P005S2::init(HeadGame* scene, int stepTag) {
    if (!HeadStepOf::init(scene, stepTag)) {
        return false;
    }
    m_brush = DraggedTool(m_layout->getSubLayer("toothbrush_back"));
    return m_brush && initPetSkeleton();
}

bool P005S2::initPetSkeleton() {
    m_mouth = KZSkeletonAnimation::createWithFile(strFormat("game/skeleton/P005/petmouth/pet%02d", m_pet->getPetTag()));
    return replaceStandIn(MFGet::child("role", "roleBigLayer", m_layout), m_mouth);
}

void P005S2::stepEnter() {
    HeadStepOf::stepEnter();
    fadeFromBlack([this] { beginAction(); });
    MFVisible::node("roleBigLayer", m_layout, true);
    initTargets();
}

// The stains are children of the brush, to be drawn just under it, so a touch on the teeth calls the brush too.
void P005S2::initTargets() {
    for (int tooth = 1; tooth <= kStainCount; ++tooth) {
        // Drawn separately for each tooth, so two teeth may get the same picture.
        const int picture = KZUtils::randomInt(kStainPictureCount) + 1;
        KZSprite* stain = KZSprite::create(strFormat("game/P005_tooth/toothBolt/toothBolt_%02d.png", picture));
        stain->setName("stain");
        m_brush.node()->addChild(stain, kUnderBrushZ);
        m_mouth->bindNodeToBone(stain, strFormat("yazi%d", tooth));

        Target& target = m_targets.emplace_back();
        target.stain = stain;
        target.createArrow(m_componentLayer2, stain);
    }
    m_mouth->update(0.f);
}

void P005S2::beginAction() {
    m_mouth->playAnimation("aniIdle", true);
    bringIn(m_brush, "brush02In",
            {.touchAble = std::bind_front(&P005S2::onToolTouchAble, this),
             .willMoveTo = std::bind_front(&P005S2::onToolWillMoveTo, this),
             .touchEnded = std::bind_front(&P005S2::onToolTouchEnded, this)});
}

// The arrows

void P005S2::beforeTipRefresh() {
    for (Target& target : m_targets) {
        // Arrows point only at stains that can take a hit now, which leaves out the ones that have
        // gone.
        target.needsTip = target.takesHit;
    }
}

void P005S2::collisionUpdate() {
    // Checks come 3 s apart and need more than 2 s without a hit, so the arrows return roughly 2
    // to 5 s after the last one.
    if (KZUtils::millisecond() - m_lastHitMs > kHintAfterMs && !getMarkArrow()) {
        beginTip(m_targets);
    }
}

// The brush

bool P005S2::onToolTouchAble(Node* /*node*/, KZTouchEvent* event) {
    m_brush.grab(event->touch);
    // Starting the interval at the grab holds back the first foam until 500 ms of brushing have
    // passed.
    m_lastFoamMs = KZUtils::millisecond();
    beginTip(m_targets);
    schedule(kHintTimer, kHintCheckSeconds, [this](float) { collisionUpdate(); });
    return true;
}

bool P005S2::onToolWillMoveTo(Node* /*node*/, KZTouchEvent* /*event*/) {
    const Rect bristles = m_brush.getCollisionRect();
    for (Target& target : m_targets) {
        if (target.stain->getOpacity() > kCleanOpacity && target.stain->getContentRectInWorld().intersects(bristles)) {
            scrub(target);
        }
    }
    // Called on every move, and not just after a hit, so that the film follows fades that are
    // still running.
    changeTooth();
    return true;
}

void P005S2::onToolTouchEnded(Node* /*node*/, KZTouchEvent* /*event*/) {
    // Must precede putBack: it hands the foam over to another layer while the brush is still at
    // the teeth.
    stopBrushing();
    m_brush.putBack();
}

void P005S2::stopBrushing() {
    unschedule(kHintTimer);
    dropTip();
    particleHandle();
}

// The stains

void P005S2::scrub(Target& target) {
    m_lastHitMs = KZUtils::millisecond();
    dropTip();
    Common::sound.play("P005:brush_teeth");
    addParticle();
    // Sound and foam answer every contact, but a new hit has to wait until the last fade is over.
    // Rapid moves therefore can't clean a stain faster than one hit per 0.05 s.
    if (target.takesHit) {
        target.takesHit = false;
        // Can't wrap below zero, since scrub is called only for an opacity above 30.
        const auto fainter = static_cast<std::uint8_t>(target.stain->getOpacity() - kOpacityPerHit);
        // The callback keeps a reference into m_targets, so the vector must not grow while a fade
        // is running.
        target.stain->runAction(
            sequence(fadeTo(kHitSeconds, fainter), call([this, &target] { toothBoltHandle(target); })));
    }
}

void P005S2::toothBoltHandle(Target& target) {
    changeTooth();
    if (target.stain->getOpacity() > kCleanOpacity) {
        target.takesHit = true;
        return;
    }
    target.stain->setVisible(false);
    ++m_cleanedCount;
    endHandle();
}

// Gives the film the average opacity of the stains. With one stain down to 25 and three at 255,
// 230 has been scrubbed off, 230 / 4 is 57, and the film stands at 198. A hidden stain keeps its
// last opacity and so still counts here.
void P005S2::changeTooth() {
    int scrubbedOff = 0;
    for (const Target& target : m_targets) {
        scrubbedOff += 255 - target.stain->getOpacity();
    }
    m_mouth->setSlotOpacity(kFilmSlot, static_cast<std::uint8_t>(255 - scrubbedOff / kStainCount));
}

// The foam

void P005S2::addParticle() {
    if (const std::int64_t now = KZUtils::millisecond(); now - m_lastFoamMs >= kFoamIntervalMs) {
        m_lastFoamMs = now;
        MFParticle::add_by_node("particles/toothFoam.plist", m_brush.part("shot"));
    }
}

// Leaves the foam on the teeth when the brush goes.
void P005S2::particleHandle() {
    const auto children = m_brush.node()->getChildren(); // A copy, since the loop takes some away.
    for (Node* child : children) {
        if (dynamic_cast<ParticleSystem*>(child)) {
            MFNode::change_parent_without_move(child, m_componentLayer3);
            child->setLocalZOrder(kFoamZ);
        }
    }
}

// The end

void P005S2::endHandle() {
    if (m_cleanedCount < m_targets.size()) {
        return;
    }
    m_brush.disable();
    // The last stain usually goes while the brush is still held, so the hint timer and the foam
    // are dealt with here and not left to the end of the touch.
    stopBrushing();
    for (const Target& target : m_targets) {
        removeArrow(target);
        m_mouth->removeBindNode(target.stain);
    }
    // The average stops short of zero, because stains are hidden at 30 or less; this clears the
    // rest of the film.
    m_mouth->setSlotOpacity(kFilmSlot, 0);

    const auto grin = [this] {
        m_mouth->playAnimation("aniRun");
        // Set only now, so that the looping idle animation could not end the step earlier.
        m_mouth->setCompleteListener([this](int /*track*/, int /*loops*/) { onAnimationComplete(); });
        Common::sound.play("P005:001");
    };
    Node* brush = m_brush.node();
    brush->stopAllActions();
    // Only the height of the home position is used, so the brush leaves straight up or down from
    // where it is.
    brush->runAction(sequence(moveTo(kWithdrawSeconds, {brush->getPositionX(), m_brush.getHome().y}),
                              delay(kBeforeGrinSeconds), call(grin)));
}

void P005S2::onAnimationComplete() {
    exitAfter(kAfterGrinSeconds);
}

} // namespace ravok
