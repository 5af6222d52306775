#include "games/head/face/face_game.h"

#include "framework/pet/pet.h"
#include "games/head/face/cucumber_step.h"
#include "games/head/face/mask_steps.h"
#include "games/head/face/stir_step.h"
#include "games/head/face/wipe_step.h"
#include "platform/core/strings.h"
#include "shell/loading/p_loader.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {
namespace {

constexpr const char* kLayoutFile = "game/json/P004_face.json";
constexpr float kMuzzleScale = 0.5f;

const PLoader s_loader(GameNumber::Face, P004::createSceneNode, P004::asyncLoadSceneResource);

} // namespace

void P004::asyncLoadSceneResource() {
    preloadLayout(kLayoutFile);
}

// The pet waits out of sight, and in silence, until the paste is ready.
P004::P004() : HeadGame({.layoutFile = kLayoutFile, .zNode = "roleLayer", .fidgetsFromStart = false}) {}

bool P004::init() {
    if (!HeadGame::init()) {
        return false;
    }
    initMuzzle();
    m_faceHint = addSwipeHint("techFinger");
    return m_faceHint != nullptr;
}

// The paste lies over the whole pet, so a copy of its nose and smile rides on top: without them it would have no face.
void P004::initMuzzle() {
    const Node* face = getSceneLayout()->getSubNode("face");
    KZSprite* muzzle = KZSprite::create(strFormat("game/P004_face/muzzle%02d.png", getPet()->getPetTag()));
    if (face && muzzle) {
        face->getParent()->addChild(muzzle, face->getLocalZOrder() + 1);
        getPet()->bindNodeToBone(muzzle, "muzzle", {}, true, 0.f, true, kMuzzleScale);
    }
}

void P004::initSteps() {
    addStep<P004S1>(this);
    addStep<P004S2>(this);
    addStep<P004S2_2>(this);
    addStep<P004S3>(this);
    addStep<P004S4>(this);
}

} // namespace ravok
