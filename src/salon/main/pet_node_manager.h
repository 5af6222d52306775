#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/scene/node.h"

namespace ravok {

class Pet;
class PetNode;

/// Keeps the list of the salon's pets and the clock by which new ones come: one every ten seconds while there is room,
/// and always one of those that have visited least.
class PetNodeManager : public Node {
public:
    /// Queues all the pets on the preloader.
    static void preloadPets();
    /// `letPetArrive` is tried every frame from the moment a pet is due until it answers true.
    static PetNodeManager* create(std::function<bool()> letPetArrive);

    explicit PetNodeManager(std::function<bool()> letPetArrive);

    /// Starts a whole interval.
    void startTimer();
    void stopTimer() { unscheduleUpdate(); }
    void update(float dt) override;

    /// In the order in which they came.
    const std::vector<PetNode*>& getPets() const { return m_pets; }
    bool canCreateNew() const;
    /// Chooses the next pet and counts its visit; nothing when the salon is full.
    std::optional<int> getCanCreatePetTag();
    /// Counts one more visit of the pet.
    static void addRef(const PetNode& pet);
    /// Closes the gaps that pets have left in the serial numbers, and answers the next one.
    int getCreateSerial();
    void addPet(PetNode& pet) { m_pets.push_back(&pet); }

    // Of the pets that qualify, the one that came first; null when none does.
    PetNode* getAtWaitPlacePet() const;
    PetNode* getTeleportPet() const;

    void deletePet(PetNode& pet);
    /// Sends the pet of the last game home. Answers where in the world it stood, or the zero point.
    Vec2 deleteLastGamePet();
    void doSave() const;

private:
    PetNode* findPet(bool (PetNode::*qualifies)() const) const;

    std::function<bool()> m_letPetArrive;
    float m_secondsToArrival = 0.f;
    /// Children of the room.
    std::vector<PetNode*> m_pets;
    /// One of each pet, never shown. They keep the pets' atlases loaded, or every arrival would make the room stutter;
    /// the blink, which each pet that comes loads ahead for itself, they do not hold.
    std::vector<RefPtr<Pet>> m_understudies;
};

} // namespace ravok
