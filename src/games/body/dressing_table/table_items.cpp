// The first phase of the dressing table: things fall onto the table, and the child drags them back to their shelves.

#include <array>

#include "framework/nodes/mf_node.h"
#include "games/body/dressing_table/dressing_table_scene.h"
#include "games/common/play_timeline.h"
#include "platform/action/actions.h"
#include "platform/core/random.h"
#include "platform/physics/physics_world.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/sprites/kz_sprite.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

// A sprite taken from one of these layers goes back to the same one: the layer is kept beside it
// as its home.
constexpr std::array kFrameLayers{"frameLayer_a", "frameLayer_b"};
// Two frames give at most six falling items. Further children stay in their frame.
constexpr int kItemsFromEachFrame = 3;

// Physics works in metres and the scene in points, so the 1024 by 768 frame becomes 32 by 24
// metres.
constexpr float kPointsPerMetre = 32.f;
constexpr Vec2 kGravity{0.f, -50.f};
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;
constexpr const char* kPhysicsTimer = "updateBox2d";

/// What every screen shape shows of the scene's width.
constexpr Size kFrameSize{1024.f, 768.f};
/// The table top is three invisible shelves, from its front to its back. An item meets only its own, and what is on it.
constexpr std::array kShelfHeightsMetres{4.f, 6.f, 7.f};
constexpr int kShelfCount = kShelfHeightsMetres.size();
/// The least distance between the middle of an item and a wall or its shelf; no item is that thin.
constexpr float kPenMarginMetres = 0.25f;

// In points, like the scene. dropItem divides it by kPointsPerMetre, which gives 3.125 metres.
constexpr float kDropMargin = 100.f;
constexpr Vec2 kDropVelocity{0.f, -20.f};
constexpr float kLooseScale = 1.2f;
// Loose items lie below this, at 9, 8 or 7 by shelf, so the held one is drawn over them.
constexpr int kHeldZ = 10;

// Ten times the pull of gravity. It is multiplied by the item's mass, so that heavy and light
// items follow the finger alike.
constexpr float kPullNewtonsPerKilogram = 500.f;
constexpr float kPullHz = 5.f;
constexpr float kPullDamping = 0.7f;

// In points, from the finger to the item's home.
constexpr float kHomeReach = 100.f;
constexpr float kGoHomeSeconds = 0.5f;
constexpr float kArrowGap = 15.f;
constexpr float kTipSeconds = 8.f;
constexpr float kRagWaitSeconds = 2.f;

Vec2 toMetres(Vec2 points) {
    return points / kPointsPerMetre;
}

/// Shelves count from 0; the lowest bit is the frame's.
std::uint16_t categoryOf(int shelf) {
    // Shelves 0, 1 and 2 give 2, 4 and 8: one bit each, so that a mask can admit one shelf and
    // leave out the others.
    return static_cast<std::uint16_t>(2 << shelf);
}

} // namespace

Vec2 P014::LooseItem::getHome() const {
    // The saved position is in the home layer's space, so it is that layer which converts it, even
    // while the sprite hangs elsewhere.
    return homeLayer->convertToWorldSpace(sprite->getSavedPosition());
}

// Takes up to three random sprites out of each frame and hides them until dropItem shows them.
// False when a frame is missing or there is nothing to tidy.
bool P014::initTable() {
    if (Node* tidyCloth = getSceneLayout()->getSubNode("towel_01")) {
        tidyCloth->setVisible(false);
    }
    for (const char* name : kFrameLayers) {
        Node* frameLayer = getSceneLayout()->getSubNode(name);
        if (!frameLayer) {
            return false;
        }
        // A copy of the list, because change_parent_without_move takes children out of the layer
        // while the loop runs.
        std::vector<RefPtr<Node>> things = frameLayer->getChildren();
        Random::shuffle(things);
        int taken = 0;
        for (Node* thing : things) {
            thing->setOpacity(255);
            thing->setLocalZOrder(1);
            // A child of another type fails the first test and so does not use up one of the
            // three.
            if (auto* sprite = dynamic_cast<KZSprite*>(thing); sprite && taken++ < kItemsFromEachFrame) {
                // Saved before the change of parent, since getHome and putItemHome need the
                // position as it was in the frame layer.
                sprite->saveCurrentProperties();
                sprite->setVisible(false);
                MFNode::change_parent_without_move(sprite, this);
                m_looseItems.push_back({sprite, frameLayer});
            }
        }
    }
    // Counted apart from m_looseItems: an item leaves that list when it is let go at home, but
    // this count falls only once it has arrived.
    m_itemsNotHome = static_cast<int>(m_looseItems.size());
    return m_itemsNotHome > 0;
}

// Needs the items that initTable gathered. updateBox2d reads the body of each of them, so all must
// be dropped before its first call.
void P014::initBox2d() {
    m_world = std::make_unique<PhysicsWorld>(kGravity);
    m_world->setContactListener([this](const PhysicsBody& a, const PhysicsBody& b) { BeginContact(a, b); });
    schedule(kPhysicsTimer, 0.f, [this](float dt) { updateBox2d(dt); });

    // The frame is centred in the visible width, so on a wider screen the walls stand in from the
    // edges and no item leaves what all screens show.
    const Rect frame{toMetres({getVisibleRect().midX() - kFrameSize.width / 2.f, 0.f}), kFrameSize / kPointsPerMetre};
    const float left = frame.minX();
    const float right = frame.maxX();
    const float top = frame.maxY();
    m_ground = &m_world->createBody({});
    // Two sides and a lid, but no floor: the shelves hold the items up.
    for (const EdgeShape& wall : {EdgeShape{{left, 0.f}, {left, top}}, EdgeShape{{right, 0.f}, {right, top}},
                                  EdgeShape{{left, top}, {right, top}}}) {
        m_ground->createFixture({.shape = wall});
    }
    for (int shelf = 0; shelf < kShelfCount; ++shelf) {
        const float y = kShelfHeightsMetres[shelf];
        // The shelf has its own bit alone as category, so items whose mask lacks that bit fall
        // through it.
        m_ground->createFixture({.shape = EdgeShape{{left, y}, {right, y}}, .filter = {categoryOf(shelf)}});
    }

    // Every shelf gets an item, and the rest fall where they will.
    Random::shuffle(m_looseItems);
    // The first three items get shelves 0, 1 and 2. The index then stays at 3, and the others draw
    // a shelf at random.
    for (int index = 0; LooseItem & item : m_looseItems) {
        dropItem(item, frame, index < kShelfCount ? index++ : Random::below(kShelfCount));
    }
    delayRandomTipArranges();
}

// Places one item near the top of the frame, gives it a body that meets only its own shelf's
// things, and connects its touches.
void P014::dropItem(LooseItem& item, const Rect& frame, int shelf) {
    const Rect dropZone = frame.grown(-kDropMargin / kPointsPerMetre);
    const Vec2 start{Random::range(dropZone.minX(), dropZone.maxX()), dropZone.maxY()};
    const float floor = kShelfHeightsMetres[shelf];
    // The room over the item's own shelf. For shelf 0 it runs from 4 to 24 metres, and the pen
    // from 4.25 to 23.75.
    const Rect aboveShelf{frame.minX(), floor, frame.size.width, frame.maxY() - floor};

    KZSprite* sprite = item.sprite;
    sprite->setScale(sprite->getSavedScale() * kLooseScale);
    sprite->setPosition(start * kPointsPerMetre);
    // Lower shelves are nearer the child, so shelf 0 is drawn at 9, shelf 1 at 8 and shelf 2 at 7.
    // The order is saved because lifting an item changes it.
    sprite->setLocalZOrder(kHeldZ - 1 - shelf);
    sprite->saveCurrentZOrder();
    sprite->setVisible(true);

    item.body = &m_world->createBody({.isDynamic = true,
                                      .position = start,
                                      .angleRadians = static_cast<float>(Random::between(0, 360)),
                                      .linearVelocity = kDropVelocity,
                                      .linearDamping = 0.8f,
                                      .angularDamping = 5.f,
                                      .pen = aboveShelf.grown(-kPenMarginMetres)});
    const std::uint16_t category = categoryOf(shelf);
    // An item of shelf 1 has category 4 and mask 5: it meets its shelf, the walls and other items
    // of that shelf. One of shelf 2 has category 8, which mask 5 does not admit.
    item.body->createFixture(
        {.shape = PolygonShape::box(sprite->getContentScaleSize() / kPointsPerMetre),
         .density = 8.f,
         .friction = 1.f,
         .filter = {category, static_cast<std::uint16_t>(category | CollisionFilter{}.categoryBits)}});

    sprite->noClickMoveEffect();
    // The handlers hold a copy of the item, as m_looseItems shrinks during play. The body must
    // therefore be set before this point.
    sprite->setOnTouchAble([this, item](Node*, KZTouchEvent* event) {
        onBox2dSpriteTouchAble(item, event->touch.location);
        return true;
    });
    sprite->setOnWillMoveTo([this](Node*, KZTouchEvent* event) {
        onBox2dSpriteWillMoveTo(event->touch.location);
        return false; // The joint moves it.
    });
    sprite->setOnTouchEnded(
        [this, item](Node*, KZTouchEvent* event) { onBox2dSpriteTouchEnded(item, event->touch.location); });
}

// Physics leads and the sprites follow. An item on its way home is no longer in the list, so its
// actions are not overwritten here.
void P014::updateBox2d(float dt) {
    m_world->step(dt, kVelocityIterations, kPositionIterations);
    for (const LooseItem& item : m_looseItems) {
        item.sprite->setPositionWorld(item.body->getPosition() * kPointsPerMetre);
        // Bodies count radians anticlockwise and sprites count degrees clockwise, hence the minus.
        item.sprite->setRotation(-toDegrees(item.body->getAngleRadians()));
    }
}

void P014::BeginContact(const PhysicsBody& a, const PhysicsBody& b) const {
    // Walls and shelves all belong to m_ground, so both make the sound, while two items that meet
    // stay silent.
    if (&a == m_ground || &b == m_ground) {
        Common::sound.play("P014:002");
    }
}

void P014::onBox2dSpriteTouchAble(const LooseItem& item, Vec2 finger) {
    // One mouse joint serves the whole table, so a touch that comes while it exists picks nothing
    // up.
    if (m_world->hasMouseJoint()) {
        return;
    }
    hideTipArrows();
    // Otherwise a waiting hint could point at some loose item while the arrow should show this
    // one's home.
    stopActionByTag(kTipTag);
    // Held halfway to its middle, an item swings less than it would from the finger itself.
    m_world->createMouseJoint(*m_ground, *item.body,
                              {.grabPoint = toMetres(item.sprite->getPositionWorld().lerp(finger, 0.5f)),
                               .maxForce = kPullNewtonsPerKilogram * item.body->getMass(),
                               .frequencyHz = kPullHz,
                               .dampingRatio = kPullDamping});
    // The pull starts at once. With the item at x 200 and the finger at 240, it is gripped at 220
    // and drawn 20 points to the right.
    m_world->setMouseTarget(toMetres(finger));
    Common::sound.play("common:click");
    pointAt(item.getHome());
    item.sprite->setLocalZOrder(kHeldZ);
}

void P014::onBox2dSpriteWillMoveTo(Vec2 finger) {
    m_world->setMouseTarget(toMetres(finger));
}

// Has its own copy of the item, which stays valid while putItemHome erases the entry from the
// list.
void P014::onBox2dSpriteTouchEnded(LooseItem item, Vec2 finger) {
    if (!m_world->hasMouseJoint()) {
        return;
    }
    m_world->destroyMouseJoint();
    item.sprite->restoreSavedZOrder();
    // Measured from the finger, because the item trails behind it on the joint. At 99 points it
    // goes home, at 100 it drops back.
    if (finger.distance(item.getHome()) < kHomeReach) {
        putItemHome(item);
    }
    hideTipArrows();
    // After the last item the list is empty, and no new hint is set.
    delayRandomTipArranges();
}

// The item leaves the list before its body is destroyed, since updateBox2d would otherwise read a
// body that is gone.
void P014::putItemHome(const LooseItem& item) {
    KZSprite* sprite = item.sprite;
    std::erase_if(m_looseItems, [sprite](const LooseItem& loose) { return loose.sprite == sprite; });
    m_world->destroyBody(*item.body);
    sprite->setEnabled(false, false);
    // Back under its home layer first, because the saved position that follows is in that layer's
    // space.
    MFNode::change_parent_without_move(sprite, item.homeLayer);
    sprite->restoreSavedPosition(kGoHomeSeconds);
    sprite->restoreSavedRotation(kGoHomeSeconds);
    sprite->restoreSavedScale(kGoHomeSeconds);
    // Waits as long as the three movements take. Counting down here lets the last item reach its
    // place before the phase ends.
    runActionDelay(kGoHomeSeconds, [this, sprite] {
        praise(sprite, "P014:001");
        if (--m_itemsNotHome == 0) {
            completeArrange();
        }
    });
}

void P014::pointAt(Vec2 world) {
    const auto degrees = static_cast<float>(Random::between(1, 360));
    // The arrow starts 15 points from the spot at a random angle. At 90 degrees the offset is (0,
    // -15), just below it; the minus turns clockwise degrees into anticlockwise radians.
    showTipArrow(world + Vec2{kArrowGap, 0.f}.rotated(toRadians(-degrees)), degrees);
}

void P014::delayRandomTipArranges() {
    if (!m_looseItems.empty()) {
        // The item is picked when the hint fires, not when it is set, so it is one that is still
        // loose then.
        hintLater(kTipTag, kTipSeconds, [this] { pointAt(Random::pick(m_looseItems).sprite->getPositionWorld()); });
    }
}

// Runs once the last item has arrived: particles over both frames, then a pause, then the tool
// slides in and initRag starts the next phase.
void P014::completeArrange() {
    Common::sound.play("common:complete_step");
    KZLayerJson* layout = getSceneLayout();
    for (const char* name : kFrameLayers) {
        const Node* frameLayer = layout->getSubNode(name);
        KZUtils::playParticle(GameUtil::getInstance()->m_particleChange01, layout, frameLayer->getLocalZOrder() + 1,
                              true, false, frameLayer->getPosition());
    }
    // All items are home and their bodies destroyed, so there is nothing left to step.
    unschedule(kPhysicsTimer);
    runActionDelay(kRagWaitSeconds, [this, layout] {
        Common::sound.play("common:move");
        playTimeline(layout, "toolIn", [this] { initRag(); });
    });
}

} // namespace ravok
