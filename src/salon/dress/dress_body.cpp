/*
 * Sets up the dress-up scene for hat, clothes and shoes: it registers the scene with the loader,
 * hands the layout file to the base scene, creates a pet from the stored tag and adds one step
 * with three cells. The cells use the pet's tag twice, to swap the icon pictures for that pet's
 * folder and to number its dress pictures.
 */
#include "salon/dress/dress_body.h"

#include "framework/nodes/mf_node.h"
#include "framework/pet/pet.h"
#include "platform/core/strings.h"
#include "shell/loading/p_loader.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json_preload.h"

namespace ravok {
namespace {

constexpr const char* kLayoutFile = "game/json/P022_dressBody.json";
constexpr float kPhotoLiftPoints = 120.f;
constexpr int kItemsPerPet = 6;

const PLoader s_loader(GameNumber::DressBody, P022::createSceneNode, P022::asyncLoadSceneResource);

} // namespace

void P022::asyncLoadSceneResource() {
    KZLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile);
}

P022::P022() : DressScene(kLayoutFile) {}

Pet* P022::takePet() {
    return Pet::createByTag(GameUtil::getInstance()->getGamePetTag());
}

bool P022::initSteps() {
    return addStep<P022S1>(this) != nullptr;
}

bool P022S1::initCells() {
    const DressCategory categories[] = {
        {"type1", "type_01", {"hat"}, "cap"},
        {"type2", "type_02", {"dress01", "dress02", "leg01", "leg02", "leg03", "leg04", "leg05"}, "clothes"},
        {"type3", "type_03", {"shoes01", "shoes02", "shoes03", "shoes04"}, "shoes"},
    };
    // Stops at the first cell that cannot be added, and the step then reports failure.
    return std::ranges::all_of(
        categories, [this](const DressCategory& category) { return addCell(P022Cell::createCell(this, category)); });
}

void P022S1::liftPet(float direction) {
    MFNode::pos_offset(m_pet, 0.f, direction * kPhotoLiftPoints);
}

P022Cell* P022Cell::createCell(DressStep* step, const DressCategory& category) {
    return createWithInit<P022Cell>(step, category);
}

bool P022Cell::init(DressStep* step, const DressCategory& category) {
    if (!BaseCell::init(step, category)) {
        return false;
    }
    m_reactions.emplace_back("aniPride");
    for (KZSprite* icon : m_panel.getIcons()) {
        loadIcon(icon, m_pet->getPetTag());
    }
    return true;
}

void P022Cell::loadIcon(KZSprite* icon, int petTag) {
    // Only the last folder: the game itself may well be installed under "/home/peter".
    std::string file = icon->getSpriteFileName();
    const std::size_t end = file.rfind('/');
    // A slash at 0 is turned away too, because end - 1 would wrap round to the largest index.
    if (end == std::string::npos || end == 0) {
        return;
    }
    // For "game/pet001/hat.png" end is 11 and start is 5, so with tag 12 "pet001" becomes
    // "pet012". Without an earlier slash, npos + 1 wraps to 0 and the folder starts the string.
    const std::size_t start = file.rfind('/', end - 1) + 1;
    if (std::string_view(file).substr(start).starts_with("pet")) {
        icon->loadSpriteTexture(file.replace(start, end - start, strFormat("pet%03d", petTag)), false);
    }
}

std::string P022Cell::getPetDressPath(const std::string& slot, int index) const {
    // Tags count from 1 here: tag 1 leaves the index as it is, and tag 2 turns index 1 into 6 * (2
    // - 1) + 1 = 7.
    return BaseCell::getPetDressPath(slot, kItemsPerPet * (m_pet->getPetTag() - 1) + index);
}

} // namespace ravok
