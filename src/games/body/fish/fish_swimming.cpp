// A fish follows its path, then eats or swims straight on. Once out of sight it comes back from a corner.

#include "games/body/fish/dashed_path.h"
#include "games/body/fish/fish_scene.h"
#include "games/common/fireworks.h"
#include "platform/action/actions.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "shell/common.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr int kFishZ = 35;
constexpr int kBubbleZ = 45;
// Lies outside the swimming area, so a fish put here is brought in from a corner by swimFreely on
// its next move.
constexpr Vec2 kOutOfSight{-1111.f, -1111.f};
constexpr float kSwimPointsPerSecond = 100.f;

// Turning and nibbling have separate tags, so that stopping one leaves the other running.
constexpr int kTurnTag = 1716;
constexpr int kNibbleTag = 1717;
constexpr float kNibbleReach = 10.f;
constexpr float kNibbleSeconds = 0.2f;
constexpr float kTurnToGermSeconds = 1.5f;
constexpr float kEatSeconds = 2.f;
constexpr float kBeforeFireworksSeconds = 0.8f;

constexpr float kMinBubblePauseSeconds = 4.f;
constexpr float kMaxBubblePauseSeconds = 7.f;
constexpr float kBubbleAhead = 50.f;
// A fish that is fading or has faded out blows no bubbles.
constexpr int kMinBubblingOpacity = 200;

Vec2 directionOf(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// The fish are drawn head up.
float rotationFacing(Vec2 direction) {
    // Headings count anticlockwise from the right, rotations clockwise from upright. Swimming
    // right (0) gives 90, up (90) gives 0 and left (180) gives -90.
    return 90.f - toDegrees(direction.angleRadians());
}

void turn(Node& fish, Action* rotation) {
    // A new turn replaces the one before; two at once would both set the rotation.
    fish.stopActionByTag(kTurnTag);
    fish.runAction(rotation, kTurnTag);
}

} // namespace

std::string P013::fishSkeleton(int kind) {
    return strFormat("game/skeleton/P013/fish/fish%02d", kind + 1);
}

// Called when the teaching dialog closes. A kind whose skeleton or path cannot be made is skipped,
// and its entry keeps a null node.
void P013::initFish() {
    for (int kind = 0; kind < kKindCount; ++kind) {
        auto* node = KZSkeletonAnimation::createWithFile(fishSkeleton(kind));
        DashedPath* path = DashedPath::create();
        if (!node || !path) {
            continue;
        }
        // The handlers below keep this reference. It stays valid because m_fish is an array whose
        // elements do not move.
        Fish& fish = m_fish[kind];
        fish.node = node;
        fish.path = path;
        fish.kind = kind;
        node->setScale(kFishScale);
        node->setPosition(kOutOfSight);
        node->playAnimation("aniMove", true);
        node->noClickMoveEffect();
        node->setOnTouchAble([this, &fish](Node*, KZTouchEvent*) { return onFishTouchAble(fish); });
        node->setOnWillMoveTo(
            [this, &fish](Node*, KZTouchEvent* event) { return onFishWillMoveTo(fish, event->touch); });
        node->setOnTouchEnded([&fish](Node*, KZTouchEvent*) { onFishTouchEnded(fish); });
        // One step below the fish, so that it swims over its own dashes.
        getSceneLayout()->addChild(path, kFishZ - 1);
        getSceneLayout()->addChild(node, kFishZ);
        node->schedule("moveFish", 0.f, [this, &fish](float dt) { moveFish(fish, dt); });
        node->schedule("updateSegment", 0.f, [path](float dt) { path->updateSegment(dt); });
        addBubble(node);
    }
    // The fish hold their own now.
    m_fishSkeletons.clear();
}

void P013::addBubble(KZSkeletonAnimation* fish) {
    if (KZSkeletonAnimation* bubble = KZSkeletonAnimation::createWithFile(kBubbleSkeleton)) {
        bubble->setPosition(kOutOfSight);
        bubble->setScale(kFishScale);
        // When a bubble's animation ends, the next wait begins, and so the bubbles go on without a
        // timer of their own.
        bubble->setEndListener([bubble, fish](int) { bubbleAni(bubble, fish); });
        getSceneLayout()->addChild(bubble, kBubbleZ);
        bubbleAni(bubble, fish);
    }
}

// Waits 4 to 7 seconds, then blows a bubble in front of the fish. If the fish is too faint, it
// only waits again.
void P013::bubbleAni(KZSkeletonAnimation* bubble, KZSkeletonAnimation* fish) {
    bubble->runActionDelay(Random::range(kMinBubblePauseSeconds, kMaxBubblePauseSeconds), [bubble, fish] {
        if (fish->getOpacity() <= kMinBubblingOpacity) {
            bubbleAni(bubble, fish);
            return;
        }
        // Measured in the fish's own space, where the head points up, so the bubble appears before
        // the mouth whichever way the fish faces. At a height of 200 this is 150, or 60 points at
        // the fish's scale of 0.4.
        const float ahead = fish->getContentRectInNode().size.height / 2.f + kBubbleAhead;
        bubble->setPositionWorld(fish->convertToWorldSpace({0.f, ahead}));
        bubble->playAnimation(strFormat("aniRun%02d", Random::between(1, 2)));
    });
}

// Runs every frame and spends the distance of that frame: first along the path, then on the germ
// or on free swimming. While a fish eats, its actions move it instead.
void P013::moveFish(Fish& fish, float dt) {
    if (fish.state == FishState::Eating) {
        return;
    }
    // What is left of a frame's distance at one dash is swum towards the next, so that the fish never stutters.
    float distance = kSwimPointsPerSecond * dt;
    while (fish.waypoint || !fish.path->getDashes().empty()) {
        if (!fish.waypoint) {
            headForNextDash(fish);
        }
        const Vec2 way = *fish.waypoint - fish.node->getPosition();
        // With 5 points to swim and a dash 3 away, the fish lands on the dash and has 2 left for
        // the next. Beyond this test the way is longer than zero, so it can be normalized.
        if (way.length() > distance) {
            fish.node->setPosition(fish.node->getPosition() + way.normalized() * distance);
            return;
        }
        distance -= way.length();
        fish.node->setPosition(*fish.waypoint);
        fish.waypoint.reset();
    }
    // The path has run out here, so a fish that was sent has reached its germ.
    if (fish.state == FishState::Sent) {
        eatGerm(fish);
    } else {
        swimFreely(fish, distance);
    }
}

// Takes the next dash off the path, which also makes it vanish from the screen. There must be one.
void P013::headForNextDash(Fish& fish) {
    const DashedPath::Dash dash = fish.path->takeOldest();
    fish.waypoint = dash.middle;
    // Kept after the path ends: swimFreely goes on in this direction, and eatGerm nibbles along
    // it.
    fish.course = directionOf(dash.headingRadians);
    // The turn lasts as long as the swim to the dash, so the fish faces the new way when it
    // arrives.
    const float seconds = fish.node->getPosition().distance(dash.middle) / kSwimPointsPerSecond;
    turn(*fish.node, easeSineIn(rotateTo(seconds, rotationFacing(fish.course))));
}

// Swims straight on. A fish outside the area is first put in a random corner with a random course;
// if that leads straight out again, the next frame draws another.
void P013::swimFreely(Fish& fish, float distance) const {
    if (!m_swimArea.contains(fish.node->getPosition())) {
        const float x = Random::below(2) == 0 ? m_swimArea.minX() : m_swimArea.maxX();
        const float y = Random::below(2) == 0 ? m_swimArea.minY() : m_swimArea.maxY();
        fish.course = directionOf(toRadians(static_cast<float>(Random::below(360))));
        // A turn still running would overwrite the rotation set below.
        fish.node->stopActionByTag(kTurnTag);
        fish.node->setPosition(x, y);
        fish.node->setRotation(rotationFacing(fish.course));
    }
    fish.node->setPosition(fish.node->getPosition() + fish.course * distance);
}

// Takes the germ off the list, then lets one chain of actions play the meal and decide what
// becomes of the fish.
void P013::eatGerm(Fish& fish) {
    // Set first, so that moveFish leaves the position to the actions below.
    fish.state = FishState::Eating;
    // The place is still listed: only the fish of its kind is sent there, and a place leaves the
    // list only here.
    const auto found = std::ranges::find(m_germPlaces, fish.target, &GermPlace::node);
    // Copied before the erase, which ends the entry. The actions need the place for seconds to
    // come.
    const GermPlace place = *found;
    m_germPlaces.erase(found);

    Common::sound.play("P013:fish");
    Common::sound.play("P013:eat");
    const Vec2 nibble = fish.course * kNibbleReach;
    // The course has length 1, so the fish moves 10 points forward and back every 0.4 seconds and
    // ends where it began.
    fish.node->runAction(repeatForever(sequence(moveBy(kNibbleSeconds, nibble), moveBy(kNibbleSeconds, -nibble))),
                         kNibbleTag);
    turn(*fish.node, rotateTo(kTurnToGermSeconds, rotationFacing(positionOf(place.node) - fish.node->getPosition())));

    // Asked after the erase, so it is true for the last germ of this hand that a fish begins to
    // eat.
    const bool isPawClean = std::ranges::count(m_germPlaces, place.hand, &GermPlace::hand) == 0;
    place.germ->playAnimation("aniScare", true);
    // The fish's own sequence also fades the germ, for two seconds. Then the germ is removed, and
    // the fish fades out and hides.
    Action* meal =
        sequence(targeted(place.germ, fadeOut(kEatSeconds)),
                 call([this, place, isPawClean] { onGermEaten(place, isPawClean); }), fadeOut(kFadeSeconds), hide());
    Action* afterwards = nullptr;
    // Germs count as gone once a fish begins on them, so the fish that starts the last one brings
    // the fireworks. One whose kind has run out while others remain gets no ending and stays
    // hidden.
    if (m_germPlaces.empty()) {
        afterwards = sequence(delay(kBeforeFireworksSeconds), call([this] { celebrate(); }));
    } else if (std::ranges::count(m_germPlaces, fish.kind, &GermPlace::kind) > 0) {
        afterwards = call([&fish] { returnFish(fish); });
    }
    // The nibbling repeats for ever, so it has to be stopped by its tag once the fish is hidden.
    fish.node->runAction(sequence(meal, call([&fish] { fish.node->stopActionByTag(kNibbleTag); }), afterwards));
}

// Runs when the germ has faded. The particles go on the place and the hand, which both outlast the
// germ.
void P013::onGermEaten(const GermPlace& place, bool isPawClean) {
    place.germ->removeFromParent();
    Common::sound.play("common:correct");
    KZUtils::playParticle("particles/change.plist", place.node, 0, true, true);
    if (isPawClean) {
        Common::sound.play("common:complete_step");
        KZUtils::playParticle("particles/change01.plist", place.hand, 0, true, true);
    }
}

// Undoes what the path and the meal did: the fish can be touched and seen again. From out of
// sight, its next move takes it to a corner.
void P013::returnFish(Fish& fish) {
    fish.state = FishState::Free;
    fish.node->setEnabled(true, true);
    fish.node->setPosition(kOutOfSight);
    fish.node->setOpacity(255);
    fish.node->setVisible(true);
}

void P013::celebrate() {
    Common::sound.play("common:complete_end");
    // The game is reported complete only when the fireworks call back.
    playFireworks(*this, "particles/complete_end.plist", [this] { completGame(getGameNumber()); });
}

} // namespace ravok
