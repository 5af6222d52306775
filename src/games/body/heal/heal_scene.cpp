/*
 * Sets up the healing scene, runs its opening and its end, and gives the phases a shared bucket
 * and a few picture helpers. The intro timeline leads to gameIntroFinish, and startGame unlocks
 * the thorns and starts the first hint. A phase hands a node to throwInBucket, which brings the
 * bucket in if it is away, lets the node fly and reports back after the landing. m_bucketShown and
 * m_inFlight connect these steps: the last node to land sends the bucket off.
 */
#include "games/body/heal/heal_scene.h"

#include "framework/nodes/mf_node.h"
#include "games/common/play_timeline.h"
#include "platform/action/actions.h"
#include "shell/common.h"
#include "shell/loading/loading.h"
#include "shell/loading/p_loader.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/layout/kz_layer_json_preload.h"
#include "toolkit/scroll/kz_scroll_layer.h"
#include "toolkit/sprites/kz_sprite.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

const PLoader s_loader(GameNumber::Heal, P012::createSceneNode, P012::asyncLoadSceneResource);

constexpr const char* kLayoutFile = "game/json/P012_heal.json";
constexpr int kEffectZ = 100;

constexpr Vec2 kBucketMouth{100.f, 100.f};
constexpr float kThrowSeconds = 0.5f;
constexpr float kThrowDegrees = 720.f;
constexpr float kThrowEaseRate = 2.f;

} // namespace

Node* P012::createSceneNode(void* userData) {
    return createWithUserData<P012>(userData);
}

void P012::asyncLoadSceneResource() {
    KZLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile);
}

bool P012::init() {
    if (!initWithLayout(kLayoutFile)) {
        return false;
    }
    m_salve = DraggedTool(getSceneLayout()->getSubLayer("salveLayer"));
    m_bar = MFGet::child<KZScrollLayer>("panel", "bar", getSceneLayout());
    return m_salve && m_bar && initBucket() && initPullthorns();
}

// The course of the game

void P012::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    intro();
}

void P012::intro() {
    playTimeline(getSceneLayout(), "Intro", [this] { gameIntroFinish(); });
}

void P012::startGame() {
    PBase::startGame();
    m_thornTouchAllowed = true;
    tipThornLater(kFirstHintSeconds);
}

void P012::doGameFinish() {
    PBase::doGameFinish();
    Loading::gotoScene(GameNumber::DressHands);
}

// The bucket

bool P012::initBucket() {
    m_bucketLayer = getSceneLayout()->getSubLayer("bucketLayer");
    Node* target = MFGet::node("pos", m_bucketLayer);
    const Node* back = MFGet::node("bucket_back", m_bucketLayer);
    if (!target || !back) {
        return false;
    }
    m_bucketTarget = target->getPosition();
    // One above the bucket's back, so that a thrown thing is drawn in front of it.
    m_bucketZ = back->getLocalZOrder() + 1;
    // The node only marks where things come to rest, so it can go once its position has been read.
    target->removeFromParent();
    return true;
}

void P012::throwInBucket(Node* node, std::function<void()> onLanded) {
    if (m_bucketShown) {
        flyIntoBucket(node, std::move(onLanded));
        return;
    }
    m_bucketBusy = true;
    // Set as the bucket starts to come in, so a second throw in that time does not play the
    // timeline again.
    m_bucketShown = true;
    // The RefPtr keeps the node alive until the timeline has ended and the flight begins.
    const auto fly = [this, thing = RefPtr<Node>(node), onLanded] { flyIntoBucket(thing, onLanded); };
    playTimeline(getSceneLayout(), "bucketIn", fly, -getEdgeOffset());
}

void P012::flyIntoBucket(Node* node, std::function<void()> onLanded) {
    ++m_inFlight;
    m_bucketBusy = false;
    // The slide under the finger aims at a point in the old parent's space and would pull against
    // the flight.
    node->stopActionByTag(kToFingerTag);
    moveToParent(node, m_bucketLayer, m_bucketZ);

    const float distance = node->getPosition().distance(kBucketMouth);
    // Shares out kThrowSeconds by weighing the way to the mouth against the mouth's distance from
    // the layer's origin, about 141. From 424 points away the first leg gets 0.5 * 424 / 565,
    // about 0.375 s, and the second the remaining 0.125 s.
    const float toMouthSeconds = kThrowSeconds * distance / (distance + kBucketMouth.length());
    Action* path =
        sequence(moveTo(toMouthSeconds, kBucketMouth), moveTo(kThrowSeconds - toMouthSeconds, m_bucketTarget));
    node->runAction(sequence(spawn(easeInOut(path, kThrowEaseRate), rotateBy(kThrowSeconds, kThrowDegrees)),
                             call([this, onLanded] { onLandedInBucket(onLanded); }), removeSelf()));
}

void P012::onLandedInBucket(const std::function<void()>& onLanded) {
    Common::sound.play("P012:001");
    // With two things in the air, the first landing only reports back. The second brings the count
    // to zero and reports once the bucket has left.
    if (--m_inFlight > 0) {
        onLanded();
        return;
    }
    m_bucketBusy = true;
    m_bucketShown = false;
    const auto onGone = [this, onLanded] {
        onLanded();
        m_bucketBusy = false;
    };
    playTimeline(getSceneLayout(), "bucketOut", onGone, -getEdgeOffset());
}

// What the phases share

void P012::crossFade(KZSprite& sprite, const std::string& file) {
    // A copy of the old picture fades out in the same place while the sprite itself takes the new
    // one, so pointers to the sprite stay good. Without an old picture there is nothing to copy.
    if (!sprite.getSpriteFileName().empty()) {
        Node* before = sprite.cloneToNode(sprite.getParent(), kSameZOrder, false, false)->nodeInstance();
        before->runAction(sequence(fadeOut(kCrossFadeSeconds), removeSelf()));
    }
    sprite.loadSpriteTexture(file, false);
    sprite.setOpacity(0);
    sprite.runAction(fadeIn(kCrossFadeSeconds));
}

void P012::playEffectOn(Node* node, const std::string& file) {
    // Beside the node rather than in it, where it would fade and turn with it.
    KZUtils::playParticle(file, node->getParent(), kEffectZ, true, false, node->getPosition());
}

void P012::moveToParent(Node* node, Node* parent, int z) {
    MFNode::change_parent_without_move(node, parent);
    node->setLocalZOrder(z);
}

} // namespace ravok
