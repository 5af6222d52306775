#include "games/head/face/face_game.h"

#include "games/head/face/cucumber_step.h"
#include "games/head/face/mask_steps.h"
#include "games/head/face/stir_step.h"
#include "games/head/face/wipe_step.h"
#include "shell/loading/p_loader.h"

namespace ravok {
namespace {

constexpr const char* kLayoutFile = "game/json/P004_face.json";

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
    m_faceHint = addSwipeHint("techFinger");
    return m_faceHint != nullptr;
}

void P004::initSteps() {
    addStep<P004S1>(this);
    addStep<P004S2>(this);
    addStep<P004S2_2>(this);
    addStep<P004S3>(this);
    addStep<P004S4>(this);
}

} // namespace ravok
