/*
 * Sets up the bath scene by handing its layout, sound and celebration settings to the shared pet
 * game and adding the four steps.
 */
#include "games/body/bath/bath_scene.h"

#include "games/body/bath/blower_game.h"
#include "games/body/bath/clipper_game.h"
#include "games/body/bath/foam_game.h"
#include "games/body/bath/shower_game.h"
#include "games/body/sound/p006_sound.h"
#include "shell/loading/p_loader.h"
#include "shell/state/game_util.h"
#include "shell/state/singleton.h"

namespace ravok {
namespace {

constexpr const char* kLayoutFile = "game/json/P006_bath.json";

// Constructed during static initialisation, with the bath's number, its scene factory and its
// preloader.
const PLoader s_loader(GameNumber::Bath, P006::createSceneNode, P006::asyncLoadSceneResource);

} // namespace

void P006::asyncLoadSceneResource() {
    preloadLayout(kLayoutFile);
}

P006::P006()
    : PetBodyGame({.layoutFile = kLayoutFile,
                   .sound = Singleton<P006Sound>::getInstance(),
                   .burstParticle = GameUtil::getInstance()->m_particleCompleteStep,
                   .celebrationSeconds = 2.f}) {}

int P006::componentZ(const Node& /*roleLayer*/) const {
    return zAboveLayout();
}

bool P006::initGames() {
    // The order of the calls is the order of play, and the first step that fails makes the whole
    // setup fail.
    return addStep<Game01_06>(this) && addStep<Game02_06>(this) && addStep<Game03_06>(this) && addStep<Game04_06>(this);
}

} // namespace ravok
