/*
 * Covers the pet in foam as the player rubs it. The layout's bubbles are hidden and queued at the
 * start; each detected stroke sets the hands scrubbing and grows a few bubbles from the front of
 * the queue. An empty queue means the work is done, but the step ends only after the running
 * scrub. The end can be reached from the update or from the hands' listener, and finish lets just
 * one of them through.
 */
#include "games/body/bath/foam_game.h"

#include "framework/nodes/mf_actions.h"
#include "framework/nodes/mf_get.h"
#include "framework/nodes/mf_particle.h"
#include "framework/steps/timer_component.h"
#include "games/body/sound/p006_sound.h"
#include "platform/action/actions.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr const char* kScrubAnimation = "aniRun";
constexpr const char* kFoamParticle = "particles/foam.plist";
constexpr int kMostBubblesPerStroke = 3;
constexpr float kGrowSeconds = 0.5f;
constexpr float kFirstHintSeconds = 0.1f;
constexpr float kHandsLingerSeconds = 1.5f;
constexpr float kCelebrationSeconds = 1.5f;

} // namespace

void Game01_06::HandLayer::show() const {
    layer->setVisible(true);
}

void Game01_06::HandLayer::hide() const {
    layer->setVisible(false);
    layer->stopAllActions();
    // Stopped and put back in the setup pose, so the next scrub begins from the same place.
    for (KZSkeletonAnimation* hand : {left, right}) {
        hand->stopAllAnimation();
        hand->setToSetupPose();
    }
}

void Game01_06::HandLayer::delayHide() const {
    // Captures a copy of the three pointers, not the object. The delay is given the layer, whose
    // actions runOnce stops when a new stroke comes.
    MFDelay::callback(layer, kHandsLingerSeconds, [hands = *this] { hands.hide(); });
}

bool Game01_06::HandLayer::isRunAnimation() const {
    // The left hand speaks for both, since they are started and stopped together.
    return left->getPlayingAnimationName() == kScrubAnimation;
}

void Game01_06::HandLayer::runOnce() const {
    // A stroke during a scrub leaves it running instead of starting it over.
    if (!isRunAnimation()) {
        show();
        layer->stopAllActions();
        left->playAnimation(kScrubAnimation);
        right->playAnimation(kScrubAnimation);
    }
}

bool Game01_06::init(BodyGame* scene, int tag) {
    if (!BodyStep::init(scene, tag)) {
        return false;
    }
    std::vector<KZSprite*> bubbles;
    MFGet::child_vector("pos_", "bubble", m_layout, bubbles);
    for (KZSprite* bubble : bubbles) {
        bubble->setVisible(false);
        // The scale from the layout is kept because showBubble sets the bubble to 0: one laid out
        // at 0.8 grows back to 0.8.
        m_targets.push_back({bubble, bubble->getScaleX()});
    }
    return initHint() && initHands();
}

bool Game01_06::initHint() {
    KZLayer* layer = m_layout->getSubLayer("techLayer");
    KZSprite* arrow = MFGet::kz_sprite("arrow", layer);
    KZSkeletonAnimation* finger = MFGet::kz_skeleton("finger", layer);
    if (!arrow || !finger) {
        return false;
    }
    m_teachLayer = TeachLayer(layer, arrow, finger);
    m_teachLayer.stop();
    return true;
}

bool Game01_06::initHands() {
    Node* layer = m_layout->getSubNode("hands");
    m_hands = {layer, MFGet::kz_skeleton("L", layer), MFGet::kz_skeleton("R", layer)};
    if (!m_hands.left || !m_hands.right) {
        return false;
    }
    // Only the left hand is listened to, so a scrub by both reports once.
    m_hands.left->setCompleteListener([this](int, int) { onHandsComplete(); });
    m_hands.hide();
    return true;
}

void Game01_06::stepEnter() {
    BodyStep::stepEnter();
    // Shortens just the first wait to 0.1 s. The timer's total is untouched, so a later restart
    // waits its full time.
    m_hintTimer->setRemain(kFirstHintSeconds);
    m_hintTimer->start();
}

void Game01_06::stepExit(bool finished) {
    stopTakingTouches();
    m_hands.hide();
    m_targets.clear();
    BodyStep::stepExit(finished);
}

void Game01_06::tipUseTool(bool show) {
    if (show) {
        m_teachLayer.show(GameNumber::Bath);
    } else {
        m_teachLayer.stop();
    }
}

void Game01_06::updateSpeed(float dt) {
    if (m_targets.empty()) {
        stopTakingTouches();
        // If the hands are still scrubbing, onHandsComplete finishes the step when they are done.
        if (!m_hands.isRunAnimation()) {
            finish();
        }
        return;
    }
    // Once the hands are out, it takes a longer and brisker rub to keep them going.
    if (detectStroke(dt, m_hands.layer->isVisible(), m_teachLayer)) {
        onStroke();
    }
}

void Game01_06::onStroke() {
    m_hands.runOnce();
    petSmile(true);
    // The queue may run out first: with a count of 3 and one bubble left, only that one is shown.
    for (int count = 1 + KZUtils::randomInt(kMostBubblesPerStroke); count > 0 && !m_targets.empty(); --count) {
        showBubble(m_targets.front());
        // Removed only after the call, which takes a reference to this very element.
        m_targets.pop_front();
    }
}

void Game01_06::showBubble(const Target& target) {
    KZSprite* bubble = target.bubble;
    // The effect also removes itself when it runs out, which may be before the bubble is grown.
    const RefPtr<Node> foam = MFParticle::add_WPos(kFoamParticle, m_componentLayer3, 0, bubble->getPositionWorld());
    bubble->stopAllActions();
    bubble->setScale(0.f);
    bubble->setVisible(true);
    bubble->runAction(sequence(scaleTo(kGrowSeconds, target.scale), call([foam] {
                                   if (foam) {
                                       foam->removeFromParent();
                                   }
                               })));
    sound().playSound(P006Sound::kFoam);
}

void Game01_06::onHandsComplete() {
    // Tells the last scrub from the others: with bubbles left, the hands linger 1.5 s for another
    // stroke before they hide.
    if (m_targets.empty()) {
        finish();
    } else {
        m_hands.delayHide();
    }
}

void Game01_06::stopTakingTouches() {
    stopRubbing();
    getTouchArea()->setVisible(false);
    // Resets the time as well, so no hint comes up while the step is ending.
    m_hintTimer->stop(true);
    tipUseTool(false);
}

void Game01_06::finish() {
    // The flag is set and tested in one go, so later calls do not celebrate or leave the step
    // again.
    if (std::exchange(m_finishing, true)) {
        return;
    }
    stopTakingTouches();
    m_hands.hide();
    m_scene->addBodySucceedParticle();
    // Leaves the step 1.5 s later, which gives the success particles time to be seen.
    MFDelay::callback(this, kCelebrationSeconds, [this] {
        petSmile(false);
        stepExit(true);
    });
}

} // namespace ravok
