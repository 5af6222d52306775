/*
 * Dresses a pet by dress group. `getNew` and `loadGame` first set the group on the pet, then
 * `loadOld` builds the table key from it and fills the slots, so the group must be set before
 * `loadOld` runs. `m_lastGroupByPetTag` holds the last street group of each pet.
 */
#include "salon/state/pet_dress_manager.h"

#include <array>

#include "framework/pet/pet.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "shell/config/content_tables.h"
#include "shell/state/game_util.h"

namespace ravok {
namespace {

constexpr std::array kStreetGroups{1, 2};
constexpr int kGameGroup = 3;

} // namespace

PetDressManager::PetDressManager() {
    const GameUtil& util = *GameUtil::getInstance();
    for (int tag = util.m_petTagMin; tag <= util.m_petTagMax; ++tag) {
        // 0 matches no street group, so on the first visit both are open.
        m_lastGroupByPetTag[tag] = 0;
    }
}

std::string PetDressManager::getReadKey(const Pet* pet) {
    return pet ? strFormat("%s%02d_%02d", m_petDefaultKey, pet->getPetTag(), pet->getDressGroupTag()) : std::string();
}

void PetDressManager::loadOld(Pet* pet) const {
    const PetDressTemplate* outfit = ConfigDataTemplate<PetDressTemplate>::Tem(getReadKey(pet));
    if (!outfit) {
        return;
    }
    const GameUtil& util = *GameUtil::getInstance();
    // A picture number below 1 means the slot stays bare. It is made transparent, or a piece of
    // the previous outfit would still show; a later number of 1 or more makes it opaque again.
    const auto wear = [&](const std::string& slot, int picture) {
        if (picture >= 1) {
            pet->setSlotTexture(slot, util.getPetSlotFile(slot, picture));
        }
        pet->setSlotOpacity(slot, picture >= 1 ? 255 : 0);
    };
    wear(util.m_slotDress01, outfit->dress01);
    wear(util.m_slotDress02, outfit->dress02);
    wear(util.m_slotHat, outfit->hat);
    wear(util.m_slotLeg01, outfit->leg01);
    wear(util.m_slotLeg02, outfit->leg02);
    wear(util.m_slotLeg03, outfit->leg03);
    wear(util.m_slotLeg04, outfit->leg04);
    wear(util.m_slotShoes01, outfit->shoes01);
    wear(util.m_slotShoes02, outfit->shoes02);
    wear(util.m_slotShoes03, outfit->shoes03);
    wear(util.m_slotShoes04, outfit->shoes04);
}

void PetDressManager::getNew(Pet* pet) {
    if (!pet || !m_lastGroupByPetTag.contains(pet->getPetTag())) {
        return;
    }
    int& lastGroup = m_lastGroupByPetTag[pet->getPetTag()];
    std::vector<int> candidates(kStreetGroups.begin(), kStreetGroups.end());
    // With two street groups, a pet that last wore 1 is left with 2 alone, so after the first
    // random pick the outfits alternate.
    std::erase(candidates, lastGroup);
    lastGroup = Random::pick(candidates);
    pet->setDressGroupTag(lastGroup);
    loadOld(pet);
}

void PetDressManager::loadGame(Pet* pet) const {
    if (pet) {
        // The street group remembered for the pet is left alone, so grooming does not affect what
        // `getNew` chooses next.
        pet->setDressGroupTag(kGameGroup);
        loadOld(pet);
    }
}

} // namespace ravok
