/*
 * Keeps track of who holds a place, and runs the front door's cycle of closed, opening, open and
 * closing. `open` and the countdown in `refreshCloseTime` start a swing, and the skeleton's
 * complete listener ends it. While `m_petControlClose` is set the countdown stands still, until
 * the holder calls `doClose` or the door is given up.
 */
#include "salon/main/area.h"

#include "platform/core/strings.h"
#include "salon/main/p032_sound.h"
#include "salon/main/pet_node.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

/// Lets the pet's tail through.
constexpr float kCloseBehindPetSeconds = 0.1f;

} // namespace

std::string AreaUtil::getWaitKey(int tag) {
    return strFormat("s_%02d", tag);
}

std::string AreaUtil::getWorkKey(int tag) {
    return strFormat("w_%02d", tag);
}

std::string AreaUtil::getTapKey(int tag) {
    return strFormat("tap_%02d", tag);
}

void AreaUtil::setPetNode(PetNode* pet) {
    if (!isUse()) {
        m_pet = pet;
    }
}

AreaDoor::AreaDoor(int tag, KZSkeletonAnimation& skeleton) : AreaUtil(AreaType::Door, tag), m_skeleton(skeleton) {
    // The listener keeps `this`, so the door must stay at one address for as long as the skeleton
    // may call it.
    skeleton.setCompleteListener([this](int, int) { onDoorComplete(); });
}

void AreaDoor::open() {
    if (m_status == DoorStatus::Closed) {
        swing(DoorStatus::Opening, m_aniOpen);
    }
}

void AreaDoor::refreshCloseTime(float dt) {
    if (!isOpen() || m_petControlClose) {
        return;
    }
    m_closeTime -= dt;
    if (m_closeTime <= 0.f) {
        swing(DoorStatus::Closing, m_aniClose);
    }
}

bool AreaDoor::doPetIn(const PetNode* pet) {
    // Only the holder may pass, and a second call during the same passage answers false.
    if (pet != getPetNode() || !isOpen() || m_petControlClose) {
        return false;
    }
    m_petControlClose = true;
    return true;
}

void AreaDoor::doClose(const PetNode* pet) {
    if (pet == getPetNode()) {
        m_closeTime = kCloseBehindPetSeconds;
        m_petControlClose = false;
    }
}

void AreaDoor::unOccupy() {
    AreaUtil::unOccupy();
    // The countdown goes on with the time that was left when the pet took over.
    m_petControlClose = false;
}

void AreaDoor::onDoorComplete() {
    if (m_status == DoorStatus::Opening) {
        openFinish();
    } else if (m_status == DoorStatus::Closing) {
        m_status = DoorStatus::Closed;
    }
}

void AreaDoor::openFinish() {
    // Status and time come before the question to the pet, so that `doPetIn` finds the door open
    // if `doorOpen` leads to it.
    m_status = DoorStatus::Open;
    m_closeTime = m_autoCloseTime;
    if (isUse() && !m_petControlClose) {
        m_petControlClose = getPetNode()->doorOpen();
    }
}

void AreaDoor::swing(DoorStatus status, const char* animation) {
    m_status = status;
    m_skeleton.playAnimation(animation);
    P032Sound::play(P032Sound::kDoorMove);
}

} // namespace ravok
