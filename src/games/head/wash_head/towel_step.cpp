/*
 * Dries the pet's wet slots by lowering their opacity a little with each wipe. Dragging the towel
 * first tests it against the head polygons, then wipes the wet slots it overlaps. A wiped slot
 * goes from Wet to Drying for the length of a short fade, then back to Wet or on to Dry. Arrows
 * follow the slots as the pet moves, and a timer brings tips back when wiping stalls. Once every
 * slot is dry, the timers stop and the towel flies out.
 */
#include "games/head/wash_head/towel_step.h"

#include <algorithm>

#include "framework/nodes/mf_particle.h"
#include "framework/pet/pet.h"
#include "platform/action/actions.h"
#include "shell/common.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

/// The face, the ears and the crown.
constexpr const char* kHeadPolygons[] = {"waterbox15", "waterbox16", "waterbox17", "waterbox18"};

constexpr float kWipeShare = 0.1f;
constexpr float kWipeSeconds = 0.1f;
/// At this opacity or less a slot is dry.
constexpr int kDryOpacity = 30;
constexpr float kLastDropsSeconds = 0.05f;

constexpr std::int64_t kDripIntervalMs = 500;
constexpr int kDripZ = 10;
constexpr int kStarsZ = 100;

constexpr float kSecondTipSeconds = 1.f;
constexpr float kTipCheckSeconds = 2.f;
constexpr std::int64_t kTipPatienceMs = 2000;

constexpr const char* kFollowTimer = "updateFollowPosition";
constexpr const char* kTipTimer = "tipUpdate";

} // namespace

bool P001S3::init(P001* scene, int stepTag) {
    if (!HeadStepOf::init(scene, stepTag)) {
        return false;
    }
    m_towel = DraggedTool(m_layout->getSubLayer("towel"), "pos");
    return static_cast<bool>(m_towel);
}

void P001S3::stepEnter() {
    HeadStepOf::stepEnter();
    initTarget();
    bringIn(m_towel, "towelIn",
            {.touchAble = std::bind_front(&P001S3::onToolTouchAble, this),
             .willMoveTo = std::bind_front(&P001S3::onToolWillMoveTo, this),
             .touchEnded = std::bind_front(&P001S3::onToolTouchEnded, this)});
}

// The arrows

void P001S3::initTarget() {
    m_targets.clear();
    for (const std::string& slot : m_scene->getWetSlots()) {
        Target& target = m_targets.emplace_back();
        target.slotName = slot;
        // Each wipe takes a share of this starting value, not of what is left, so the steps stay
        // equal and the slot does get dry.
        target.initialOpacity = m_pet->getSlotOpacity(slot);
        target.createArrow(m_componentLayer2);
    }
    // An interval of zero runs this every frame, which keeps the arrows on slots that move with
    // the pet's animation.
    schedule(kFollowTimer, 0.f, [this](float) { updateFollowPosition(); });
}

void P001S3::updateFollowPosition() {
    for (const Target& target : m_targets) {
        target.holder->setPositionWorld(m_pet->getSlotWorldPosition(target.slotName));
    }
}

void P001S3::beforeTipRefresh() {
    for (Target& target : m_targets) {
        target.needsTip = target.fur == Fur::Wet;
    }
}

void P001S3::tipUpdate() {
    // The last wipe time starts at zero, so a child who has not wiped yet counts as idle. An arrow
    // already showing is left alone.
    if (KZUtils::millisecond() - m_lastWipeMs > kTipPatienceMs && !getMarkArrow()) {
        beginTip(m_targets);
    }
}

// The towel in the child's hand

bool P001S3::onToolTouchAble(Node* /*node*/, KZTouchEvent* event) {
    m_towel.grab(event->touch);
    m_towel.base()->runActionDelay(kSecondTipSeconds, [this] { beginTip(m_targets); });
    beginTip(m_targets);
    schedule(kTipTimer, kTipCheckSeconds, [this](float) { tipUpdate(); });
    return true;
}

bool P001S3::onToolWillMoveTo(Node* /*node*/, KZTouchEvent* /*event*/) {
    const Rect towel = m_towel.getCollisionRect();
    // A cheap way out: away from the head, no slot rectangle has to be worked out.
    if (std::ranges::none_of(kHeadPolygons, [&](const char* box) { return isInCollisionBox(box, towel); })) {
        return true;
    }
    for (Target& target : m_targets) {
        // Slots in the middle of a fade are skipped, so however fast the towel moves, each loses
        // at most one share per 0.1 seconds. One move can wipe several slots.
        if (target.fur == Fur::Wet && towel.intersects(getCollision(target.slotName))) {
            wipe(target);
        }
    }
    return true;
}

void P001S3::onToolTouchEnded(Node* /*node*/, KZTouchEvent* /*event*/) {
    unschedule(kTipTimer);
    dropTip();
    m_towel.putBack();
}

Rect P001S3::getCollision(const std::string& slot) const {
    Vec2 anchor;
    Vec2 position;
    Size size;
    float rotation = 0.f;
    m_pet->getSlotInfo(slot, anchor, position, size, rotation);
    // The corner is found from the anchor, and the result runs from the picture's middle to its
    // opposite corner; rotation is not used. A 100 by 60 picture anchored at its middle at (200,
    // 100) has its corner at (150, 70) and gives a 50 by 30 rectangle at (200, 100).
    const Vec2 corner = m_pet->getSlotWorldPosition(slot) - Vec2{size.width * anchor.x, size.height * anchor.y};
    return {corner + size.centre(), size / 2.f};
}

bool P001S3::isInCollisionBox(const std::string& box, const Rect& towel) const {
    return m_pet->segmentCrossesSlotPolygon(box, m_pet->convertToNodeSpace(towel.origin),
                                            m_pet->convertToNodeSpace({towel.maxX(), towel.maxY()}));
}

// Drying

void P001S3::wipe(Target& target) {
    m_lastWipeMs = KZUtils::millisecond();
    playdryParticle();
    dropTip();
    Common::sound.play("P001:dry");

    const float wiped = m_pet->getSlotOpacity(target.slotName) - kWipeShare * static_cast<float>(target.initialOpacity);
    // Clamped first, because converting a negative float to an unsigned type is undefined. From
    // 255 a wipe takes 25.5, so the targets run 229, 203, 177 and so on; the ninth, 21, is the
    // first at or below 30 and counts as dry.
    const auto opacity = static_cast<std::uint8_t>(std::max(wiped, 0.f));
    target.fur = Fur::Drying;
    m_pet->slotFadeTo(target.slotName, kWipeSeconds, opacity);
    // Judged by where the fade is going, since it may be a frame short of there. The targets stay until all are dry.
    runAction(sequence(delay(kWipeSeconds), call([this, &target, opacity] {
                           target.fur = opacity > kDryOpacity ? Fur::Wet : Fur::Dry;
                           if (target.fur == Fur::Dry) {
                               m_pet->slotFadeOut(target.slotName, kLastDropsSeconds);
                               // Must stay last: for the final slot this clears the targets, and
                               // the captured reference dangles afterwards.
                               endHandle();
                           }
                       })));
}

void P001S3::playdryParticle() {
    if (const std::int64_t now = KZUtils::millisecond(); now - m_lastDripMs >= kDripIntervalMs) {
        m_lastDripMs = now;
        MFParticle::add_WPos("particles/waterdrop.plist", m_componentLayer3, kDripZ,
                             m_towel.base()->getPositionWorld());
    }
}

void P001S3::endHandle() {
    if (!std::ranges::all_of(m_targets, [](const Target& target) { return target.fur == Fur::Dry; })) {
        return;
    }
    // Both timers use the targets, so they stop before the arrows are removed and the list is
    // cleared. The tip timer may still be running, as the towel can be in the child's hand.
    unschedule(kTipTimer);
    unschedule(kFollowTimer);
    dropTip();
    m_towel.disable();
    std::ranges::for_each(m_targets, removeArrow);
    m_targets.clear();
    m_towel.flyOut(DraggedTool::Exit::Vertical, [this] { stepExit(true); });
    celebrate("particles/change02.plist", "common:complete_end", kStarsZ);
}

} // namespace ravok
