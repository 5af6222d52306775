/*
 * Sets up the dress-up scene for glasses, mask and ornaments. It prefers the pet passed on through
 * GameUtil, detaches it from its former listeners, and creates a new one from the stored tag if
 * there is none. The base scene gets this pet through takePet and one step with three cells
 * through initSteps.
 */
#include "salon/dress/dress_head.h"

#include "framework/nodes/mf_node.h"
#include "framework/pet/pet.h"
#include "salon/dress/ornament_cell.h"
#include "shell/loading/p_loader.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json_preload.h"

namespace ravok {
namespace {

constexpr const char* kLayoutFile = "game/json/P021_dressHead.json";
constexpr float kPhotoLiftPoints = 100.f;

const PLoader s_loader(GameNumber::DressHead, P021::createSceneNode, P021::asyncLoadSceneResource);

} // namespace

void P021::asyncLoadSceneResource() {
    KZLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile);
}

P021::P021() : DressScene(kLayoutFile) {}

Pet* P021::takePet() {
    const GameUtil& util = *GameUtil::getInstance();
    Pet* pet = util.getTransmitPet();
    if (!pet) {
        return Pet::createByTag(util.getGamePetTag());
    }
    // Whatever the game before hooked onto the pet has gone with that game.
    pet->setEnabled(false, true);
    pet->setStartListener({});
    pet->setEndListener({});
    // Bound to the bare pointer, so the pet's own listener does not hold a reference that would
    // keep the pet alive.
    pet->setEventListener(std::bind_front(&Pet::petEventListener, pet));
    pet->setOpenEyeAutoChangeSlot(true);
    return pet;
}

bool P021::initSteps() {
    return addStep<P021S1>(this) != nullptr;
}

bool P021S1::initCells() {
    // The chain stops at the first failure, and the cells after it are not created.
    return addCell(createWithInit<BaseCell>(this, DressCategory{"type1", "type_01", {"glasses"}, "glass"})) &&
           addCell(createWithInit<BaseCell>(this, DressCategory{"type2", "type_02", {"mask"}, "mask"})) &&
           addCell(P021Cell::createCell(this, {"type3", "type_03", {"wei01"}, "orn"}));
}

void P021S1::liftPet(float direction) {
    // The parent, so that the ornaments come along.
    MFNode::pos_offset(m_pet->getParent(), 0.f, direction * kPhotoLiftPoints);
}

} // namespace ravok
