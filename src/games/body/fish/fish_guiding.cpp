// A drag from a fish does not move it, but lays a path for it.

#include "games/body/fish/dashed_path.h"
#include "games/body/fish/fish_scene.h"
#include "platform/action/actions.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

constexpr float kGapLength = 3.f;
// Tested once per move of the finger, so one long move can lay somewhat more.
constexpr std::size_t kMaxDashes = 200;
constexpr float kGermReach = 70.f;
constexpr Color3 kArrivedColor{0, 255, 0};

constexpr int kSwellTag = 1718;
constexpr float kSwellFactor = 1.05f;
constexpr float kSwellSeconds = 0.1f;

void swellTo(Node& fish, float scale) {
    // A quick tap would otherwise leave the growing and the shrinking action to fight over the
    // scale.
    fish.stopActionByTag(kSwellTag);
    fish.runAction(scaleTo(kSwellSeconds, scale), kSwellTag);
}

} // namespace

// Drops what is left of the old path and starts anew at the fish. A waypoint that it already has
// stays, so it first swims there.
bool P013::onFishTouchAble(Fish& fish) {
    m_pathEnd = fish.node->getPosition();
    m_nextIsDash = true;
    fish.path->clear();
    swellTo(*fish.node, kFishScale * kSwellFactor);
    return true;
}

// Lays dashes of 10 and gaps of 3 by turns towards the finger. At 30 points away it lays 10, 3, 10
// and 3; the 4 left over are too short for a dash and wait for the next move.
bool P013::onFishWillMoveTo(Fish& fish, const Touch& touch) {
    const Vec2 finger = getSceneLayout()->convertToNodeSpace(touch.location);
    bool goesOn = fish.path->getDashes().size() <= kMaxDashes;
    while (goesOn) {
        const float length = m_nextIsDash ? DashedPath::kDashSize.width : kGapLength;
        if (m_pathEnd.distance(finger) < length) {
            return false;
        }
        const Vec2 next = m_pathEnd + (finger - m_pathEnd).normalized() * length;
        goesOn = !m_nextIsDash || createSegment(fish, m_pathEnd, next);
        m_pathEnd = next;
        m_nextIsDash = !m_nextIsDash;
    }
    // The path is too long or has reached a germ. The drag is cut off here, so the swelling is
    // undone here too.
    fish.node->cancelThisTouch(touch);
    onFishTouchEnded(fish);
    return false;
}

void P013::onFishTouchEnded(Fish& fish) {
    swellTo(*fish.node, kFishScale);
}

// Adds a dash and looks for a germ of the fish's own kind within 70 points of its end. The first
// one found becomes the target.
bool P013::createSegment(Fish& fish, Vec2 from, Vec2 to) {
    fish.path->addDash(from, to);
    for (const GermPlace& place : m_germPlaces) {
        if (place.kind == fish.kind && positionOf(place.node).distance(to) < kGermReach) {
            fish.path->setColor(kArrivedColor);
            // No new path may replace this one while the fish is on its way; returnFish lets it be
            // touched again.
            fish.node->setEnabled(false, true);
            fish.state = FishState::Sent;
            fish.target = place.node;
            return false;
        }
    }
    return true;
}

} // namespace ravok
