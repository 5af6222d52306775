/*
 * Builds the teeth scene on top of HeadGame: the constructor hands over the layout and intro
 * settings, and the overrides start the pet's idle animation and queue the four steps. Preloading
 * and the constructor share one layout path, so the file loaded ahead is the one the scene asks
 * for.
 */
#include "games/head/teeth/teeth_game.h"

#include "framework/pet/pet.h"
#include "games/head/teeth/brushing_step.h"
#include "games/head/teeth/paste_steps.h"
#include "games/head/teeth/spray_step.h"
#include "shell/loading/p_loader.h"

namespace ravok {
namespace {

constexpr const char* kLayoutFile = "game/json/P005_tooth.json";

const PLoader s_loader(GameNumber::Teeth, P005::createSceneNode, P005::asyncLoadSceneResource);

} // namespace

void P005::asyncLoadSceneResource() {
    preloadLayout(kLayoutFile);
}

// The pet waits out of sight until the last step, which animates it itself.
P005::P005()
    : HeadGame({.layoutFile = kLayoutFile,
                .roleLayer = "roleLayer",
                .introTimeline = "brushIn",
                .introSound = "common:movein",
                .fidgetsFromStart = false}) {}

bool P005::initSkeleton() {
    // The base setup has to succeed first, because the pet is used straight after it.
    if (!HeadGame::initSkeleton()) {
        return false;
    }
    getPet()->playAnimation("aniIdle01", true);
    return true;
}

void P005::initSteps() {
    addStep<P005S1>(this);
    addStep<P005S1_2>(this);
    addStep<P005S2>(this);
    addStep<P005S3>(this);
}

} // namespace ravok
