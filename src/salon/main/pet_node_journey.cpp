// A pet's way from the street to its work place, step by step, and how it picks that way up again.

#include "framework/nodes/mf_sound.h"
#include "framework/pet/pet.h"
#include "platform/action/actions.h"
#include "platform/core/process_state.h"
#include "salon/main/area.h"
#include "salon/main/game_layer.h"
#include "salon/main/guide_node.h"
#include "salon/main/p032_sound.h"
#include "salon/main/pet_node.h"
#include "salon/state/game_manager.h"
#include "shell/state/game_util.h"

namespace ravok {
namespace {

using enum PetNodeMoveStatus;

/// From vanishing in front of the seats to appearing on one.
constexpr float kSeatHopSeconds = 0.2f;
constexpr Vec2 kJumpParticleOffset{0.f, 50.f};

constexpr float kWorkJumpHeight = 80.f;
/// Of the take-off and the landing.
constexpr float kWorkJumpTimeScale = 2.f;
constexpr float kLeaveSeconds = 0.5f;

/// Only the first pet of a run that finds the door shut has the child told to open it.
bool s_hasExplainedDoor = false;
// Puts the flag back when ProcessState resets, so that the next run explains the door again.
const ProcessState::Reset s_reset([] { s_hasExplainedDoor = false; });

// Nulls the caller's member before unOccupy() runs, so whatever that call reaches already sees the
// pet without the area. Calling it again on the same member does nothing.
template <class Area>
void leave(Area*& area) {
    if (area) {
        std::exchange(area, nullptr)->unOccupy();
    }
}

} // namespace

// Walking

void PetNode::runAsPath(bool placeAtNode, bool reloadPath, bool takeZOrder) {
    // The run animation needs both answers: a guide that did not start, or started without
    // walking, leaves the pet in the animation it had.
    if (m_guide->beginGuide(placeAtNode, reloadPath, takeZOrder) && m_guide->isWalking()) {
        m_pet->playAnimation(GameUtil::getInstance()->m_aniRun);
    }
}

// The status set on the way decides what follows the run. With a status not named here the pet
// just stands idle. doLoad() also comes through here for a pet that was saved right before its hop
// to the seat.
void PetNode::endRun() {
    m_pet->playAnimation(GameUtil::getInstance()->m_aniIdle01);
    if (m_moveStatus == AtTheDoor) {
        doRunEndAtDoor();
    } else if (m_moveStatus == AtWaitPlaceJumpPoint) {
        doJumpToWaitPlace();
    } else if (m_moveStatus == AtGamePlaceJumpPoint) {
        doMoveToGamePlaceEnd();
    }
}

void PetNode::doReleaseGuideFromGameLayer() {
    setPosition(m_guide->getPosition());
}

// At the door

void PetNode::doRunEndAtDoor() {
    if (!m_door) {
        return;
    }
    // A pet that is let in walks on along a freshly loaded path. One that is refused at an open
    // door waits in silence; the bell and the spoken tip are for a shut one.
    if (m_door->doPetIn(this)) {
        runAsPath(false, true, true);
    } else if (!m_door->isOpen()) {
        if (isWhollyOnScreen()) {
            MFSound::play(P032Sound::kDoorBell, true);
        }
        if (!std::exchange(s_hasExplainedDoor, true)) {
            MFSound::play(P032Sound::kTipOpenDoor, true);
        }
    }
}

// Answers whether this pet made use of the opening. A pet that is not at the door place is left as
// it is.
bool PetNode::doorOpen() {
    if (!atDoorPlace()) {
        return false;
    }
    runAsPath(false, true, true);
    return true;
}

void PetNode::doDoorClose() {
    if (m_door) {
        m_door->doClose(this);
    }
    report(MainUtilEvent::PassedDoor);
}

// Onto the seat

void PetNode::doJumpToWaitPlace() {
    // Comes before the seat check, so the door is given up even by a pet without a seat. From here
    // on a seat without a door marks a pet that has hopped, which doLoad() relies on.
    leave(m_door);
    if (!m_seat) {
        return;
    }
    m_moveStatus = JumpToWaitPlace;
    setVisible(false);
    stopAllActions();
    // The guide travels while the pet is hidden, and the callback shows the pet again. As the
    // action belongs to the guide, stopAllActions() on the pet does not cancel it.
    m_guide->runAction(sequence(moveTo(kSeatHopSeconds, m_seat->getSeatNode()->getPosition()),
                                call([this] { jumpToWaitPlaceEnd(); })));
}

void PetNode::jumpToWaitPlaceEnd() {
    report(MainUtilEvent::Seated);
    // First sitDown(), since the particle is placed at the pet's present position and
    // doLoadGameDress() tests the status that is set there.
    sitDown();
    addJumpParticle();
    doLoadGameDress();
}

// Shared by the end of the hop and by doLoad(), which wants the pet seated without report,
// particle or sound. Needs m_seat, which is not checked here.
void PetNode::sitDown() {
    m_moveStatus = AtTheWaitPlace;
    appearAt(*m_seat->getSeatNode());
    setEnabled(true, false);
}

void PetNode::doLoadGameDress() {
    // Compares by the order of the enum, so a new status must be put on the proper side of
    // AtTheWaitPlace.
    if (m_moveStatus >= AtTheWaitPlace) {
        m_pet->loadGameDress();
    }
}

// The position is taken over unconverted, so the node and the pet must have parents that share one
// coordinate space.
void PetNode::appearAt(const Node& node) {
    setPosition(node.getPosition());
    setLocalZOrder(node.getLocalZOrder());
    setDirection(true);
    setVisible(true);
}

void PetNode::addJumpParticle() {
    m_room->addParticleInScroll(m_jumpParticle, getPositionWorld() + kJumpParticleOffset);
    P032Sound::play(UtilSound::m_commonSpeed1);
}

// To the work place

void PetNode::doJumpToTheBeginPointOfGamePlace() {
    m_guide->loadGuidePath();
    // Without a current guide node the pet keeps its status and its seat, and nothing is reported.
    if (const Node* start = m_guide->getCurrentGuideNode()) {
        m_moveStatus = JumpToGamePlaceStartPoint;
        appearAt(*start);
        addJumpParticle();
        jumpToTheBeginPointOfGamePlaceEnd();
    }
}

void PetNode::jumpToTheBeginPointOfGamePlaceEnd() {
    m_moveStatus = AtTheGamePlaceStartPoint;
    // The view measures the pet's steps by its follower, which must not seem to leap here afterwards.
    m_guide->setPosition(getPosition());
    report(MainUtilEvent::SetOutForWork);
    runAsPath(true, true, true);
}

void PetNode::doTeleport(const GuidePath& path, Vec2 point) {
    stopAllActions();
    // The door is given up but the seat is not: jumpToGamePlaceEnd() frees it, and until then
    // doLoad() takes seat and work place together as the sign of a pet on its way to work.
    leave(m_door);
    m_moveStatus = MoveToGamePlace;
    setEnabled(false, false);
    setVisible(true);
    // A fade that was stopped half way would otherwise leave the pet partly transparent.
    setOpacity(255);
    m_guide->doTeleport(path, point);
    report(MainUtilEvent::SetOutForWork);
    // The guide has just been given its path and point, so it is neither placed at a node nor made
    // to load a path again.
    runAsPath(false, false, false);
}

void PetNode::doMoveToGamePlaceEnd() {
    report(MainUtilEvent::ReachedWork);
    // The pet takes the guide's position before the jump, because both the facing and the arc
    // start from where the pet stands.
    doReleaseGuideFromGameLayer();
    if (m_workPlace) {
        jumpToGamePlace();
    }
}

void PetNode::jumpToGamePlace() {
    const Vec2 target = m_workPlace->getWorkNode()->getPosition();
    m_moveStatus = JumpToGamePlace;
    // With the pet at x 300 and the work node at x 200 the argument is false; an equal x gives
    // true.
    setDirection(target.x >= getPositionX());
    m_pet->setShadowVisible(false);
    m_pet->setTimeScale(kWorkJumpTimeScale);
    m_pet->playAnimation(GameUtil::getInstance()->m_aniJump01);

    const auto land = [this] {
        m_pet->setTimeScale(kWorkJumpTimeScale);
        m_pet->playAnimation(GameUtil::getInstance()->m_aniJump03);
        P032Sound::play(UtilSound::m_commonSpeed);
    };
    stopAllActions();
    // The sequence ends with the landing animation, not with the arrival. The status stays
    // JumpToGamePlace until jumpToGamePlaceEnd() is called.
    runAction(sequence(easeSineOut(jumpTo(m_jumpToGamePlaceTime, target, kWorkJumpHeight, 1)), call(land)));
}

void PetNode::jumpToGamePlaceEnd() {
    m_moveStatus = AtGamePlace;
    m_pet->setShadowVisible(true);
    leave(m_seat);
    setDirection(false);
    // Emptied so that askForGame() fetches new games. A pet restored at its work place skips this
    // step and keeps the games it was saved with, unless there are none.
    m_games.clear();
    askForGame();
}

void PetNode::askForGame() {
    // The work places fill the room, which must stay easy to drag.
    setTouchSwallowsTouches(false);
    if (m_lastGamePet || !m_workPlace) {
        return;
    }
    if (m_games.empty()) {
        GameManager::getInstance()->getGameData(m_workPlace->getTag(), m_games);
    }
    addGameBubble();
}

// Coming back and leaving

void PetNode::doLoad() {
    const bool isComingIn = m_door && m_seat;
    const bool isGoingToWork = m_seat && m_workPlace;
    switch (m_moveStatus) {
    case AtInitPlace:
    case MoveToDoor:
        if (isComingIn) {
            runAsPath(false, false, true);
        }
        break;
    case AtTheDoor:
        break;
    case MoveToWaitPlaceJumpPoint:
        if (isComingIn) {
            resumeWalkIn();
        }
        break;
    case AtWaitPlaceJumpPoint:
        if (isComingIn) {
            endRun();
        }
        break;
    case JumpToWaitPlace:
    case AtTheWaitPlace:
        // A pet saved in mid-hop has already left the door, so it is put straight on its seat
        // instead of hopping again.
        if (m_seat && !m_door) {
            sitDown();
        }
        break;
    case JumpToGamePlaceStartPoint:
    case AtTheGamePlaceStartPoint:
        if (isGoingToWork) {
            jumpToTheBeginPointOfGamePlaceEnd();
        }
        break;
    case MoveToGamePlace:
        if (isGoingToWork) {
            runAsPath(false, false, false);
        }
        break;
    case AtGamePlaceJumpPoint:
        doMoveToGamePlaceEnd();
        break;
    case JumpToGamePlace:
        if (isGoingToWork) {
            // A jump cannot be taken up half way, so the pet is set down at its goal and the
            // arrival is carried out at once.
            setPosition(m_workPlace->getWorkNode()->getPosition());
            jumpToGamePlaceEnd();
        }
        break;
    case AtGamePlace:
        askForGame();
        break;
    }
}

void PetNode::resumeWalkIn() {
    const bool isInside = m_guide->doLoadMoveToWaitPlaceJumpPoint();
    if (!isInside) {
        // Outside, the pet is drawn just in front of the door: with the door at 5 it gets 6. The
        // run below then must not take the path's order, which is why isInside is passed on.
        setLocalZOrder(m_door->getDoorSkeleton()->getLocalZOrder() + 1);
    }
    runAsPath(false, false, isInside);
}

void PetNode::deletPetNode() {
    setEnabled(false, false);
    m_guide->removeFromParent();
    // The places are free for other pets at once, while this one still fades for half a second
    // before it removes itself.
    leave(m_door);
    leave(m_seat);
    leave(m_workPlace);
    runAction(sequence(fadeOut(kLeaveSeconds), removeSelf()));
}

} // namespace ravok
