/*
 * Gives the dress-up scenes their common start: layout, pet, steps, then the intro. A derived
 * scene supplies the pet and the steps, and init asks for the pet first because cells may read it
 * while they are set up. The first step begins when the intro timeline has ended.
 */
#include "salon/dress/dress_scene.h"

#include "framework/nodes/mf_get.h"
#include "framework/pet/pet.h"
#include "games/common/play_timeline.h"
#include "games/common/stand_in.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {
namespace {

constexpr int kComponentZ = 99;

} // namespace

bool DressScene::init() {
    if (!initWithLayout(m_layoutFile)) {
        return false;
    }
    initBaseComponent(getSceneLayout(), kComponentZ);
    if (!initPet() || !initSteps()) {
        return false;
    }
    addNext(true);
    changeBack("button/home.png");
    return MFVisible::node("photoBG", getSceneLayout(), false);
}

bool DressScene::initPet() {
    Node* standIn = MFGet::child("role", "roleLayer", getSceneLayout());
    const RefPtr<Pet> pet = standIn ? takePet() : nullptr;
    if (!pet) {
        return false;
    }
    // The local reference keeps a handed-over pet alive while it is taken from its old parent.
    m_pet = pet;
    m_pet->removeFromParent();
    replaceStandIn(standIn, m_pet);
    m_pet->setLocalZOrder(0);

    // From here on `GameUtil` knows the pet only for as long as this scene keeps it.
    GameUtil::getInstance()->transmitPet(m_pet);
    GameUtil::getInstance()->releasePet();

    // The defaults let one lambda serve both the direct call and the completion listener, which
    // starts the idle animation again whenever one ends.
    const auto idle = [pet = m_pet](int /*track*/ = 0, int /*loops*/ = 0) {
        pet->playAnimation(GameUtil::getInstance()->m_aniIdle01);
    };
    idle();
    m_pet->setCompleteListener(idle);
    return true;
}

void DressScene::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    g_isMiniGame = true;
    gameBegin();
}

void DressScene::gameBegin() {
    playTimeline(getSceneLayout(), "intro", [this] { nextStep(); });
    Common::sound.play("common:move");
    startGame();
}

} // namespace ravok
