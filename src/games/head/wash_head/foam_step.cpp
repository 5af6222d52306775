/*
 * Turns the speed of a finger stroke into foam. Moves over a screen-wide touch layer are sampled
 * for speed, and a fast enough sample starts the hands rubbing and asks for a few more bubbles,
 * which appear at half size and grow. Each grown bubble is counted and keeps the hands going. The
 * step ends from the hands' animation listener, not from the bubbles: the first rub to finish
 * after the count is full closes it.
 */
#include "games/head/wash_head/foam_step.h"

#include "framework/hints/swipe_hints.h"
#include "framework/nodes/mf_particle.h"
#include "framework/pet/pet.h"
#include "platform/action/actions.h"
#include "platform/core/strings.h"
#include "shell/common.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr int kTouchAreaZ = 200;
constexpr int kFoamParticleZ = 100;

constexpr std::int64_t kSampleIntervalMs = 50;
/// How fast the finger must go to make foam. While the hands are still busy it takes a real scrub.
constexpr float kFoamPointsPerMs = 1.f;
constexpr float kBusyFoamPointsPerMs = 3.f;

constexpr int kMostBubblesAtOnce = 3;
constexpr float kNewBubbleScale = 0.5f;
// Growing from half size to full size therefore takes (1 - 0.5) / 0.625 = 0.8 seconds.
constexpr float kGrowthPerSecond = 0.625f;

constexpr float kHandsLingerSeconds = 0.5f;
constexpr float kHintDelaySeconds = 5.f;
constexpr float kExitDelaySeconds = 0.5f;

constexpr const char* kRubSound = "P001:washHead";
constexpr const char* kRubAnimation = "aniRun";

} // namespace

bool P001S1::init(P001* scene, int stepTag) {
    if (!HeadStepOf::init(scene, stepTag)) {
        return false;
    }
    m_bubbleLayer = m_layout->getSubNode("bubble");
    m_hint = scene->addSwipeHint("techLayer");
    if (!m_bubbleLayer || !m_hint || !initHands()) {
        return false;
    }
    for (Node* bubble : m_bubbleLayer->getChildren()) {
        // The scale set here is the start of the growth, and being hidden marks a bubble as
        // unused, which singleBubble() checks.
        bubble->setScale(kNewBubbleScale);
        bubble->setVisible(false);
    }
    m_totalBubbles = m_bubbleLayer->getChildrenCount();
    initTouchAreaLayer();
    // One listener is enough, since playHands() starts both hands together; a second would report
    // each rub twice.
    m_hands[0]->setCompleteListener([this](int /*track*/, int /*loops*/) { onHandComplete(); });
    stopHands();
    return true;
}

bool P001S1::initHands() {
    m_handsLayer = m_layout->getSubLayer("washHands");
    m_hands = {MFGet::kz_skeleton("hand_01", m_handsLayer), MFGet::kz_skeleton("hand_02", m_handsLayer)};
    return m_hands[0] && m_hands[1];
}

void P001S1::initTouchAreaLayer() {
    m_touchArea = KZLayer::create();
    m_layout->addChild(m_touchArea, kTouchAreaZ);
    m_touchArea->setContentSize(m_visibleSize);
    m_touchArea->setPosition(m_visibleOrigin);
    m_touchArea->noClickMoveEffect();
    m_touchArea->setOnTouchAble(std::bind_front(&P001S1::onFingerTouchAble, this));
    m_touchArea->setOnWillMoveTo(std::bind_front(&P001S1::onFingerWillMoveTo, this));
    m_touchArea->setOnTouchEnded(std::bind_front(&P001S1::onFingerTouchEnded, this));
    // Touches stay off until stepEnter(), so no foam can start while the step is only prepared.
    m_touchArea->setEnabled(false, true);
}

void P001S1::stepEnter() {
    HeadStepOf::stepEnter();
    Common::sound.play("P001:tips_bath");
    m_hint->delayShow(0.f, false);
    m_touchArea->setEnabled(true, true);
    m_shownBubbles = 0;
}

// The finger

bool P001S1::onFingerTouchAble(Node* /*node*/, KZTouchEvent* /*event*/) {
    m_pet->doEyeEnd();
    m_hint->delayStop();
    m_strokeLength = 0.f;
    return true;
}

bool P001S1::onFingerWillMoveTo(Node* /*node*/, KZTouchEvent* event) {
    m_strokeLength += event->stepWorld.length();
    const std::int64_t now = KZUtils::millisecond();
    // Distance adds up between samples, and the average speed over the interval decides. With 60
    // points in 50 ms the speed is 1.2 points per ms: enough while the hands are hidden, too slow
    // while they show, when 150 points would be needed.
    if (const std::int64_t elapsedMs = now - m_lastSampleMs; elapsedMs >= kSampleIntervalMs) {
        const float needed = m_handsLayer->isVisible() ? kBusyFoamPointsPerMs : kFoamPointsPerMs;
        if (m_strokeLength / static_cast<float>(elapsedMs) >= needed) {
            bubbleHandle();
        }
        m_strokeLength = 0.f;
        m_lastSampleMs = now;
    }
    m_pet->doEyeEnd();
    return false;
}

void P001S1::onFingerTouchEnded(Node* /*node*/, KZTouchEvent* /*event*/) {
    m_hint->delayShow(kHintDelaySeconds, false);
    m_pet->doEyeEnd();
}

// The foam

void P001S1::bubbleHandle() {
    // The count may run past the total, since numbers without a bubble are ignored in
    // singleBubble(). Once it has, strokes no longer restart the hands, so the rubbing can come to
    // an end.
    if (m_shownBubbles > m_totalBubbles) {
        return;
    }
    playHands();
    for (int count = KZUtils::randomInt(kMostBubblesAtOnce) + 1; count > 0; --count) {
        singleBubble(++m_shownBubbles);
    }
}

void P001S1::singleBubble(int number) {
    Node* bubble = number <= m_totalBubbles ? MFGet::node(strFormat("pos_%02d", number), m_bubbleLayer) : nullptr;
    if (!bubble || bubble->isVisible()) {
        return;
    }
    bubble->setVisible(true);
    // Held weakly because the particle node may be gone before the bubble has finished growing.
    const WeakPtr<Node> froth =
        MFParticle::add("particles/foam.plist", m_componentLayer3, kFoamParticleZ, bubble->getPosition());
    const auto onGrown = [this, froth] {
        // Counted before the hands are played, so the rub that follows the last bubble finds the
        // count full when it completes.
        ++m_grownBubbles;
        playHands();
        if (froth) {
            froth->removeFromParent();
        }
    };
    bubble->runAction(sequence(scaleTo((1.f - bubble->getScale()) / kGrowthPerSecond, 1.f), call(onGrown)));
}

// The hands

void P001S1::playHands() {
    Common::sound.play(kRubSound);
    // Cancels a pending stopHands() from onHandComplete(), which would otherwise hide the hands in
    // the middle of the new rub.
    m_handsLayer->stopAllActions();
    m_handsLayer->setVisible(true);
    // A rub in progress is left to run. Restarting it on every call would keep putting off the
    // completion that ends the step.
    if (m_hands[0]->getPlayingAnimationName() != kRubAnimation) {
        for (KZSkeletonAnimation* hand : m_hands) {
            hand->playAnimation(kRubAnimation);
        }
    }
}

void P001S1::stopHands() {
    Common::sound.stop(kRubSound);
    for (KZSkeletonAnimation* hand : m_hands) {
        hand->stopAllAnimation();
        hand->setToSetupPose();
    }
    m_handsLayer->stopAllActions();
    m_handsLayer->setVisible(false);
}

void P001S1::onHandComplete() {
    if (m_grownBubbles < m_totalBubbles) {
        // The hands linger for half a second, so a stroke or a grown bubble in that time carries
        // on without a flicker.
        m_handsLayer->runActionDelay(kHandsLingerSeconds, [this] { stopHands(); });
    } else {
        endHandle();
    }
}

void P001S1::endHandle() {
    m_hint->delayStop();
    stopHands();
    stopTouches(m_touchArea);
    m_pet->doEyeEnd();
    celebrate("particles/complete_step.plist", "common:complete_step");
    exitAfter(kExitDelaySeconds);
}

} // namespace ravok
