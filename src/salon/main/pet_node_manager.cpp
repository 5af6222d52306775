/*
 * Counts down to arrivals, decides which pet is to come and finds pets in the list by what they
 * are ready for. The visit counts lie outside the object, shared by all managers, so they outlast
 * a room that is torn down. A due arrival goes to the callback; getCanCreatePetTag() supplies a
 * tag, and addPet() must then enter the new pet, or neither the limit nor the test for absence
 * will notice it.
 */
#include "salon/main/pet_node_manager.h"

#include <algorithm>

#include "framework/pet/pet.h"
#include "salon/main/pet_node.h"
#include "salon/main/storage.h"
#include "salon/main/use_times.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json_preload.h"

namespace ravok {
namespace {

constexpr std::size_t kMostPets = 4;
constexpr float kArrivalSeconds = 10.f;

/// Each pet's visits since the launch.
std::vector<UseTimes>& petCreateTimes() {
    // Built at the first call, when GameUtil is asked for the tag range. The list keeps its size
    // afterwards, so pointers to its entries stay valid.
    static std::vector<UseTimes> m_petCreateTimeArray = [] {
        std::vector<UseTimes> visits;
        for (int tag = GameUtil::getInstance()->m_petTagMin; tag <= GameUtil::getInstance()->m_petTagMax; ++tag) {
            visits.push_back({tag});
        }
        return visits;
    }();
    return m_petCreateTimeArray;
}

} // namespace

void PetNodeManager::preloadPets() {
    for (const UseTimes& pet : petCreateTimes()) {
        const std::string base = Pet::getSkeletonFile(pet.tag, Pet::Resolution::Half);
        KZLayerJsonPreload::getInstance()->asyncPreloadSkeleton(base + ".json", base + ".atlas");
    }
}

PetNodeManager* PetNodeManager::create(std::function<bool()> letPetArrive) {
    return autoreleased<PetNodeManager>(std::move(letPetArrive));
}

PetNodeManager::PetNodeManager(std::function<bool()> letPetArrive) : m_letPetArrive(std::move(letPetArrive)) {
    for (const UseTimes& pet : petCreateTimes()) {
        m_understudies.emplace_back(Pet::createByTag(pet.tag, Pet::EyePictures::Later, Pet::Resolution::Half));
    }
}

void PetNodeManager::startTimer() {
    m_secondsToArrival = kArrivalSeconds;
    scheduleUpdate();
}

void PetNodeManager::update(float dt) {
    m_secondsToArrival -= dt;
    // While the callback refuses, the clock runs on below zero. Success sets a full interval
    // instead of adding to the debt, so a long wait is not followed by a burst of arrivals.
    if (m_secondsToArrival < 0.f && m_letPetArrive()) {
        m_secondsToArrival = kArrivalSeconds;
    }
}

bool PetNodeManager::canCreateNew() const {
    return m_pets.size() < kMostPets;
}

std::optional<int> PetNodeManager::getCanCreatePetTag() {
    const auto isAbsent = [this](int tag) { return std::ranges::count(m_pets, tag, &PetNode::getPetTag) == 0; };
    UseTimes* chosen = canCreateNew() ? chooseLeastUsed(petCreateTimes(), isAbsent) : nullptr;
    if (!chosen) {
        return std::nullopt;
    }
    // Counted on choosing, so a tag that is asked for and then not used still counts as a visit.
    chosen->addRef(1);
    return chosen->tag;
}

void PetNodeManager::addRef(const PetNode& pet) {
    const auto visits = std::ranges::find(petCreateTimes(), pet.getPetTag(), &UseTimes::tag);
    if (visits != petCreateTimes().end()) {
        visits->addRef(1);
    }
}

// Pets numbered 1, 3 and 4 become 1, 2 and 3, and the answer is 4. A pet's number can therefore
// change while it is in the room.
int PetNodeManager::getCreateSerial() {
    int serial = 1;
    for (PetNode* pet : m_pets) {
        pet->setSerialNumber(serial++);
    }
    return serial;
}

PetNode* PetNodeManager::getAtWaitPlacePet() const {
    return findPet(&PetNode::atWaitPlace);
}

PetNode* PetNodeManager::getTeleportPet() const {
    return findPet(&PetNode::canTeleport);
}

PetNode* PetNodeManager::findPet(bool (PetNode::*qualifies)() const) const {
    const auto found = std::ranges::find_if(m_pets, qualifies);
    return found == m_pets.end() ? nullptr : *found;
}

void PetNodeManager::deletePet(PetNode& pet) {
    pet.deletPetNode();
    std::erase(m_pets, &pet);
}

Vec2 PetNodeManager::deleteLastGamePet() {
    Vec2 position;
    while (PetNode* pet = findPet(&PetNode::getLastGamePet)) {
        // Read before the pet is deleted. deletePet() also takes it off the list, which ends the
        // loop; with several such pets the last one's position is answered.
        position = pet->getPositionWorld();
        deletePet(*pet);
    }
    return position;
}

void PetNodeManager::doSave() const {
    for (PetNode* pet : m_pets) {
        Storage::getInstance()->savePetNode(*pet);
    }
}

} // namespace ravok
