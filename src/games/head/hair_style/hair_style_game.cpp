/*
 * Ties the hair game to its layout and its four steps, and a static loader object passes on the
 * functions that preload the layout and create the scene.
 */
#include "games/head/hair_style/hair_style_game.h"

#include "games/head/hair_style/color_step.h"
#include "games/head/hair_style/cutting_steps.h"
#include "games/head/hair_style/style_step.h"
#include "shell/loading/p_loader.h"

namespace ravok {
namespace {

// Preloading and building must name the same layout.
constexpr const char* kLayoutFile = "game/json/P002_hairStyle.json";

const PLoader s_loader(GameNumber::HairStyle, P002::createSceneNode, P002::asyncLoadSceneResource);

} // namespace

void P002::asyncLoadSceneResource() {
    preloadLayout(kLayoutFile);
}

P002::P002() : HeadGame({.layoutFile = kLayoutFile, .zNode = "roleLayer"}) {}

void P002::initSteps() {
    addStep<P002S1>(this);
    addStep<P002S2>(this);
    addStep<P002S3>(this);
    addStep<P002S4>(this);
}

} // namespace ravok
