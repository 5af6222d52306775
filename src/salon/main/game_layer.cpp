/*
 * Takes the room out of the salon's layout, hangs it under this layer and decides where it stands.
 * Glides run as actions on the room, while a job run each frame scrolls after a followed pet, then
 * after a moving gift, and last puts back a room that has strayed too far. Whatever starts a new
 * movement calls `stopScroll` first, so that two movers don't fight over the same x. Targets go
 * through `scrollXShowing`, which keeps them inside the resting range.
 */
#include "salon/main/game_layer.h"

#include "framework/nodes/mf_get.h"
#include "framework/nodes/mf_node.h"
#include "framework/nodes/mf_particle.h"
#include "platform/action/actions.h"
#include "salon/main/guide_node.h"
#include "salon/main/main_salon.h"
#include "salon/main/pet_node.h"
#include "salon/main/storage.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {
namespace {

constexpr int kScrollZ = 20;
constexpr int kGiftIconZ = 9995;

/// A room this close to its resting range is at rest: a move may end a rounding error outside it.
constexpr float kRestTolerance = 0.01f;
/// A room that has got this far beyond its very end is put back.
constexpr float kLostDistance = 5.f;

constexpr float kFirstGlideSeconds = 2.5f;
constexpr float kGlidePointsPerSecond = 500.f;
constexpr float kSettleSeconds = 0.5f;

// Fractions of the screen's width.
constexpr float kCentre = 0.5f;
constexpr float kGiftLeftLimit = 0.25f;
constexpr float kGiftRightLimit = 0.75f;

} // namespace

GameLayer* GameLayer::create(P032& salon) {
    return createWithInit<GameLayer>(salon);
}

bool GameLayer::init(P032& salon) {
    m_scroll = salon.getSceneLayout()->getSubLayer("scrollLayer");
    if (!m_scroll || !KZLayer::init()) {
        return false;
    }
    m_salon = &salon;
    m_screen = salon.getVisibleRect();

    // This layer must have its parent and place before the room moves under it, because the room's
    // new local position is worked out from them. The room's old parent and z order can only be
    // read before that.
    m_scroll->getParent()->addChild(this, m_scroll->getLocalZOrder());
    setContentSize(m_screen.size);
    setPositionWorld(m_screen.origin);
    MFNode::change_parent_without_move(m_scroll, this);
    m_scroll->setPosition(getScrollDragMaxPosX(), 0.f);
    m_scroll->setLocalZOrder(kScrollZ);

    initDragSprite();
    schedule("follow", 0.f, [this](float) {
        updateGuidVec2();
        updateMoveGiftVec2();
        updateFixPosition();
    });
    return true;
}

// The room

Node* GameLayer::getScrollChildNode(const std::string& name) const {
    return MFGet::node(name, m_scroll);
}

void GameLayer::addParticleInScroll(const std::string& file, Vec2 world, int zOrder) {
    MFParticle::add_WPos(file, m_scroll, zOrder, world);
}

void GameLayer::addGiftIconScroll(Node* icon, Vec2 world) {
    icon->setPosition(toScrollPos(world));
    m_scroll->addChild(icon, kGiftIconZ);
}

bool GameLayer::isDoorRightVisible() const {
    const Node* door = m_scroll->getChildByName("door");
    return door && door->getBoundingBox().maxX() > getScrollOrigin().x;
}

// How far it goes

float GameLayer::getScrollMinPosX() const {
    // Negative for a room wider than the screen: 1000 points of screen and 3000 of room give
    // -2000, and a resting range from -1850 to -150.
    return m_screen.size.width - m_scroll->getContentSize().width;
}

float GameLayer::clampToRestingRange(float x) const {
    // The lower bound is applied last and wins if the two cross. A room of 1200 on a screen of
    // 1000 has bounds of -50 and -150, and rests at -50 whatever x is.
    return std::max(std::min(x, getScrollDragMaxPosX()), getScrollDragMinPosX());
}

bool GameLayer::isTouchOn() const {
    return std::abs(scrollX() - clampToRestingRange(scrollX())) <= kRestTolerance;
}

void GameLayer::updateFixPosition() {
    if (scrollX() >= getScrollMaxPosX() + kLostDistance || scrollX() <= getScrollMinPosX() - kLostDistance) {
        stopScroll();
        m_followedPet.reset();
        m_scroll->setPositionX(clampToRestingRange(scrollX()));
    }
}

// Moving it

void GameLayer::loadStorage() {
    const Storage& storage = *Storage::getInstance();
    const float x = storage.getGameLayerData().position.x;
    // A saved x outside the resting range, such as one from a room pulled into its margin, is
    // ignored, and the room stays where `init` put it.
    if (!storage.isFristUse() && x == clampToRestingRange(x)) {
        m_scroll->setPositionX(x);
    }
}

void GameLayer::prepareFristLoad() {
    if (const Node* start = getScrollChildNode("scenePos_02")) {
        m_scroll->setPositionX(scrollXShowing(start->getPositionX(), kCentre));
    }
}

void GameLayer::runFristLoadAction() {
    if (const Node* end = getScrollChildNode("scenePos_01")) {
        stopScroll();
        m_scroll->runAction(glideTo(scrollXShowing(end->getPositionX(), kCentre), kFirstGlideSeconds));
    }
}

void GameLayer::nodeToScreenPosByLayerMove(const Node& node, float ratio, std::function<void()> onSettled) {
    const float x = scrollXShowing(node.getBoundingBox().midX(), ratio);
    stopScroll();
    // At 500 points a second, a way of 1000 points takes two seconds. The callback is part of the
    // room's action, so a `stopScroll` before it is due drops it too.
    m_scroll->runAction(sequence(glideTo(x, std::abs(x - scrollX()) / kGlidePointsPerSecond), delay(kSettleSeconds),
                                 call(std::move(onSettled))));
}

/// The resting position that brings a point of the room nearest to that fraction of the screen's width.
float GameLayer::scrollXShowing(float roomX, float ratio) const {
    // A point of the room appears at the scroll position plus its own x. To show 1200 in the
    // middle of a screen of 1000, the room goes to 500 - 1200 = -700.
    return clampToRestingRange(ratio * m_screen.size.width - roomX);
}

Action* GameLayer::glideTo(float x, float seconds) const {
    return easeSineOut(moveTo(seconds, {x, m_scroll->getPositionY()}));
}

// Following

void GameLayer::startGuide(PetNode& pet) {
    if (m_followedPet && m_followedPet != &pet) {
        return;
    }
    m_followedPet = &pet;
    // The first step is measured from here; an older value would count as one big step.
    m_lastGuideX = pet.getGuideNode()->getPositionX();
    stopScroll();
}

void GameLayer::releaseGuide(const PetNode& pet) {
    if (m_followedPet == &pet) {
        releaseAllGuide();
    }
}

void GameLayer::releaseDoorGuide() {
    // Relies on the order of the enum: a pet whose status comes after `AtTheWaitPlace` stays
    // followed.
    if (m_followedPet && m_followedPet->getMoveStatus() <= PetNodeMoveStatus::AtTheWaitPlace) {
        releaseAllGuide();
    }
}

void GameLayer::releaseAllGuide() {
    // The pointer is cleared before the pet is told, so a release that the pet asks for in return
    // finds nothing to do.
    if (PetNode* pet = std::exchange(m_followedPet, nullptr)) {
        pet->doReleaseGuideFromGameLayer();
    }
}

void GameLayer::updateGuidVec2() {
    if (m_followedPet) {
        const float x = m_followedPet->getGuideNode()->getPositionX();
        guideMoveFocuseAndScrollX(*m_followedPet.get(), x - std::exchange(m_lastGuideX, x), kCentre, kCentre);
    }
}

void GameLayer::startMoveGift(Node& icon) {
    // The first gift keeps the view until it is released; one that starts meanwhile is not
    // followed.
    if (!m_movingGift) {
        m_movingGift = &icon;
        m_lastGiftX = icon.getPositionX();
        stopScroll();
    }
}

void GameLayer::releaseMoveGift(const Node& icon) {
    if (m_movingGift == &icon) {
        m_movingGift.reset();
    }
}

void GameLayer::updateMoveGiftVec2() {
    if (m_movingGift) {
        const float x = m_movingGift->getPositionX();
        guideMoveFocuseAndScrollX(*m_movingGift.get(), x - std::exchange(m_lastGiftX, x), kGiftLeftLimit,
                                  kGiftRightLimit);
    }
}

/// Scrolls after a child of the room that has taken a step beyond one of two lines on the screen, never faster than it.
void GameLayer::guideMoveFocuseAndScrollX(const Node& node, float step, float leftRatio, float rightRatio) {
    if (step == 0.f) {
        return;
    }
    const float wanted = scrollXShowing(node.getPositionX(), step > 0.f ? rightRatio : leftRatio);
    // With the room at -500 and a step of 8, a wanted -520 gives -508, and a wanted -480 leaves it
    // at -500. So the room never moves against the walk, and a node that is far off is caught up
    // with only as fast as it moves itself.
    m_scroll->setPositionX(clampBetween(wanted, scrollX(), scrollX() - step));
}

} // namespace ravok
