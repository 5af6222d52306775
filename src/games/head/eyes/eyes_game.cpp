/*
 * Registers the eye make-up scene through a static loader, which ties its game number to the
 * factory and the preload function, and gives the scene its three steps: shadow, lashes, then
 * lenses.
 */
#include "games/head/eyes/eyes_game.h"

#include "framework/pet/pet.h"
#include "games/head/eyes/lens_step.h"
#include "games/head/eyes/painting_steps.h"
#include "shell/loading/p_loader.h"

namespace ravok {
namespace {

// Used by both the preload and the constructor, so that the layout loaded ahead is the one the
// scene asks for.
constexpr const char* kLayoutFile = "game/json/P003_eyes.json";

const PLoader s_loader(GameNumber::Eyes, P003::createSceneNode, P003::asyncLoadSceneResource);

} // namespace

void P003::asyncLoadSceneResource() {
    preloadLayout(kLayoutFile);
}

P003::P003() : HeadGame({.layoutFile = kLayoutFile, .zNode = "role", .roleLayer = "role"}) {}

bool P003::initSkeleton() {
    if (!HeadGame::initSkeleton()) {
        return false;
    }
    // A blink would put its own pictures over what the child is painting.
    getPet()->setOpenEyeAutoChangeSlot(false);
    return true;
}

void P003::initSteps() {
    addStep<P003S1>(this);
    addStep<P003S2>(this);
    addStep<P003S3>(this);
}

} // namespace ravok
