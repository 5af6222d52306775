/*
 * Builds a customer from a tag or from saved data and looks after its size, its places, its bubble
 * and its animations. The skeleton comes first, since the size is measured from it; then the guide
 * joins the room, and saved data is laid over the finished pet. From then on the skeleton's
 * complete listener keeps the pet moving: the end of one animation chooses the next, and the end
 * of a landing can carry the journey on, depending on the move status. What happens on the way is
 * passed to the view through one callback.
 */
#include "salon/main/pet_node.h"

#include <array>

#include "framework/pet/pet.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/scene/director.h"
#include "salon/main/area.h"
#include "salon/main/game_bubble.h"
#include "salon/main/game_layer.h"
#include "salon/main/guide_node.h"
#include "salon/main/p032_sound.h"
#include "shell/state/game_util.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

// Between two special animations a pet idles for at least the first time and at most the second.
constexpr std::int64_t kShortestIdleMs = 8000;
constexpr std::int64_t kLongestIdleMs = 14000;
constexpr std::array kSpecialAnimations{"aniComfort", "aniIAct02", "aniSmile"};

constexpr float kWaitVoiceChance = 0.45f;
/// For all the pets together.
constexpr std::int64_t kWaitVoiceIntervalMs = 15000;

} // namespace

PetNode* PetNode::create(int petTag, GameLayer& room) {
    PetNode* node = createWithInit<PetNode>(petTag, room);
    if (node) {
        node->m_pet->randPetDress();
    }
    return node;
}

// The saved dress is loaded by loadOldStatus, so unlike a new customer this pet gets no random
// one.
PetNode* PetNode::create(const PetNodeData& data, GameLayer& room) {
    PetNode* node = createWithInit<PetNode>(data.petTag, room);
    if (node) {
        node->loadOldStatus(data);
    }
    return node;
}

bool PetNode::init(int petTag, GameLayer& room) {
    if (!KZLayer::init() || !createSkeletonAndSetSize(petTag)) {
        return false;
    }
    m_pet->playAnimation(GameUtil::getInstance()->m_aniIdle01);
    // Counts as a special animation, so that a new pet idles for at least the shortest time before
    // its first one.
    m_lastSpecialAnimationMs = Clock::nowMs();

    m_room = &room;
    m_guide = GuideNode::create(*this, room);
    room.addChildToScroll(m_guide);
    return true;
}

bool PetNode::createSkeletonAndSetSize(int petTag) {
    // Its blink comes on the loader thread, so that an arrival does not make the room stutter. At the room's scale the
    // smaller pictures look the same.
    m_pet = Pet::createByTag(petTag, Pet::EyePictures::Later, Pet::Resolution::Half);
    if (!m_pet) {
        return false;
    }
    m_pet->loadEyePicturesAhead();
    addChild(m_pet, m_petZoder);
    m_pet->setCompleteListener([this](int, int) { onPetComplete(); });
    // The box read next is measured once and kept as the content size, from which getPetSize and
    // getPetMidWPos work.
    m_pet->update(0.f);

    setContentSize(m_pet->getBoundingBox().size);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.f});
    setScaleY(m_scaleY);
    setDirection(true);
    // Has to follow the size and the anchor. With a content width of 250 the skeleton stands at
    // (125, 0), which puts its origin on the node's own position.
    m_pet->setPosition(getAnchorPointInPoints());
    return true;
}

void PetNode::loadOldStatus(const PetNodeData& data) {
    m_lastGamePet = data.lastGamePet;
    m_serialNumber = data.serialNumber;
    m_moveStatus = data.moveStatus;
    m_games = data.games;
    setLocalZOrder(data.zOrder);
    setDirection(data.facingRight);
    setPosition(data.position);
    // The guide already exists here, because init makes it before create calls this method.
    m_guide->setGuideData(data);
    m_pet->loadPetDress(data.dressTag);
}

int PetNode::getPetTag() const {
    return m_pet->getPetTag();
}

int PetNode::getDressTag() const {
    return m_pet->getDressGroupTag();
}

void PetNode::setArea(AreaDoor& door) {
    m_door = &door;
    door.setPetNode(this);
}

void PetNode::setArea(AreaWait& seat) {
    m_seat = &seat;
    seat.setPetNode(this);
}

void PetNode::setArea(AreaGame& workPlace) {
    m_workPlace = &workPlace;
    workPlace.setPetNode(this);
}

// Its shape

void PetNode::setDirection(bool right) {
    // The pets are drawn facing left.
    setScaleX(right ? -m_scaleX : m_scaleX);
}

void PetNode::setDirection(Vec2 from, Vec2 to) {
    if (to.x != from.x) {
        setDirection(to.x > from.x);
    }
}

Vec2 PetNode::getPetMidWPos() const {
    return convertToWorldSpace(getContentSize().centre());
}

bool PetNode::isWhollyOnScreen() const {
    const Rect& screen = Director::instance().getVisibleRect();
    const Rect box = getPetWorldRect();
    return box.minX() >= screen.minX() && box.maxX() <= screen.maxX();
}

// The bubble

void PetNode::addGameBubble() {
    // A bubble that could not be made is tried again on the next call. The handlers are handed
    // over only when the bubble is made, so setPetBubbleTouchSelector has to be called before
    // that.
    if (!m_bubble && (m_bubble = GameBubble::create(*this))) {
        addChild(m_bubble, m_bubbleZoder);
        m_bubble->setPosition(convertToNodeSpace(m_pet->getBoneWorldPosition(m_bubbleBindNode)));
        listenForTouches(*m_bubble->getBubbleSkeleton(), TouchFlow::PassOn, m_bubbleHandlers);
    }
    if (m_bubble) {
        m_bubble->show();
    } else {
        // A pet that could not be tapped would hold its work place for ever.
        doGameBubbleShow();
    }
}

void PetNode::showMenuHideBubble() {
    setEnabled(false, false);
    if (m_bubble) {
        m_bubble->hide();
    }
}

// Animation

void PetNode::onPetComplete() {
    const GameUtil& util = *GameUtil::getInstance();
    const std::string ended = m_pet->getAnimationName();
    // Running and the middle of a jump last as long as the movement does, so they repeat until
    // other code plays something else. Returning here also keeps their time scale, which the lines
    // below reset.
    if (ended == util.m_aniRun || ended == util.m_aniJump02) {
        m_pet->playAnimation(ended);
        return;
    }
    m_pet->setTimeScale(1.f);
    if (ended == util.m_aniJump01) {
        m_pet->playAnimation(util.m_aniJump02);
        return;
    }
    // Only the landing at the work place ends a stage here; after any other landing the pet just
    // idles.
    if (ended == util.m_aniJump03 && m_moveStatus == PetNodeMoveStatus::JumpToGamePlace) {
        jumpToGamePlaceEnd();
    }
    playIdle();
}

void PetNode::playIdle() {
    const std::int64_t idleMs = Clock::nowMs() - m_lastSpecialAnimationMs;
    // Idle for 5000 ms, it goes on idling; at 10000 ms a draw decides; at 15000 ms a special
    // animation is certain. This is only looked at when an animation ends, so the special one may
    // start somewhat after the longest time.
    if (idleMs < kShortestIdleMs || (idleMs <= kLongestIdleMs && Random::below(2) == 0)) {
        m_pet->playAnimation(Random::pick(GameUtil::getInstance()->m_idleAnimations));
    } else {
        m_pet->playAnimation(Random::pick(kSpecialAnimations));
        m_lastSpecialAnimationMs = Clock::nowMs();
    }

    // The shared interval is asked about last, so only a pet that has passed the draw and was not
    // chosen for the last game gets that far.
    if (Random::unit() <= kWaitVoiceChance && !m_lastGamePet &&
        KZUtils::canClick("PETNODE_WAIT_SOUND_TIME", kWaitVoiceIntervalMs)) {
        P032Sound::getInstance()->petSoundWait(getPetTag(), true);
    }
}

void PetNode::report(MainUtilEvent event) {
    if (m_onEvent) {
        m_onEvent(*this, event);
    }
}

} // namespace ravok
