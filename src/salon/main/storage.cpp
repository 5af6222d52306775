/*
 * Turns the room, its pets and its areas into plain records that outlast the nodes. Links between
 * pets and areas are kept as tags and serial numbers, with kNone for no link, so the numbers must
 * not change between saving the pets and saving the areas. Pets are appended while areas replace
 * their earlier record, so clearStorage() has to come before a new round of saving.
 */
#include "salon/main/storage.h"

#include "salon/main/game_layer.h"
#include "salon/main/guide_node.h"
#include "salon/main/pet_node.h"

namespace ravok {
namespace {

int tagOf(const AreaUtil* area) {
    return area ? area->getTag() : PetNodeData::kNone;
}

} // namespace

void Storage::clearStorage() {
    m_layer = {};
    m_pets.clear();
    m_areas.clear();
}

void Storage::saveGameLayer(const GameLayer& layer) {
    const Vec2 position = layer.getScroll()->getPosition();
    // Just x is brought into the resting range; y is kept as it is.
    m_layer.position = {layer.clampToRestingRange(position.x), position.y};
}

void Storage::savePetNode(PetNode& pet) {
    // Comes first, so that the record below is read after the guide has prepared itself.
    pet.getGuideNode()->doBeforSave();
    m_pets.push_back({.lastGamePet = pet.getLastGamePet(),
                      .petTag = pet.getPetTag(),
                      .serialNumber = pet.getSerialNumber(),
                      .zOrder = pet.getLocalZOrder(),
                      .facingRight = pet.isDirectionRight(),
                      .position = pet.getPosition(),
                      .moveStatus = pet.getMoveStatus(),
                      .doorTag = tagOf(pet.getDoorArea()),
                      .waitTag = tagOf(pet.getWaitArea()),
                      .gameTag = tagOf(pet.getGameArea()),
                      .dressTag = pet.getDressTag(),
                      .guidePath = pet.getGuideNode()->getPath(),
                      .games = pet.getGameDataArray()});
}

void Storage::saveArea(const AreaUtil& area) {
    const int serial = area.isUse() ? area.getPetNode()->getSerialNumber() : PetNodeData::kNone;
    // The type belongs to the key, so a door and a seat may bear the same tag.
    m_areas[{area.getAreaType(), area.getTag()}] = {area.getTag(), serial};
}

const GameAreaData* Storage::getGameAreaData(AreaUtil::AreaType type, int tag) const {
    const auto found = m_areas.find({type, tag});
    return found == m_areas.end() ? nullptr : &found->second;
}

} // namespace ravok
