/*
 * Registers the flea hunt with the loader and sets it up: the layout that is preloaded is the one
 * the constructor names, and the steps are added in the order brushing, then catching.
 */
#include "games/body/fleas/flea_scene.h"

#include "games/body/fleas/brush_game.h"
#include "games/body/fleas/catch_game.h"
#include "games/body/fleas/p007_sound.h"
#include "shell/loading/p_loader.h"
#include "shell/state/singleton.h"

namespace ravok {
namespace {

constexpr const char* kLayoutFile = "game/json/P007_flea.json";

const PLoader s_loader(GameNumber::Fleas, P007::createSceneNode, P007::asyncLoadSceneResource);

} // namespace

void P007::asyncLoadSceneResource() {
    preloadLayout(kLayoutFile);
}

P007::P007() : PetBodyGame({.layoutFile = kLayoutFile, .sound = Singleton<P007Sound>::getInstance()}) {}

int P007::componentZ(const Node& roleLayer) const {
    return roleLayer.getLocalZOrder() + 1;
}

bool P007::initGames() {
    // A failed first step keeps the second from being added.
    return addStep<Game01_07>(this) && addStep<Game02_07>(this);
}

} // namespace ravok
