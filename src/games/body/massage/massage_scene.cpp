/*
 * Sets up the massage scene: it hands the scene's create and preload functions to the loader,
 * picks the pet's skeleton and adds the three games as steps. The games reach the pet's comfort
 * animation through the two `petPlay` methods here.
 */
#include "games/body/massage/massage_scene.h"

#include "games/body/massage/comb_game.h"
#include "games/body/massage/hand_game.h"
#include "games/body/massage/p008_sound.h"
#include "games/body/massage/stone_game.h"
#include "platform/core/strings.h"
#include "shell/loading/p_loader.h"
#include "shell/state/game_util.h"
#include "shell/state/singleton.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

constexpr const char* kLayoutFile = "game/json/P008_massage.json";
constexpr const char* kPetFolder = "game/skeleton/p008/pet_back/";
constexpr const char* kComfortAnimation = "aniComf";

const PLoader s_loader(GameNumber::Massage, P008::createSceneNode, P008::asyncLoadSceneResource);

} // namespace

void P008::asyncLoadSceneResource() {
    preloadLayout(kLayoutFile);
}

P008::P008()
    : BodyGame({.layoutFile = kLayoutFile, .sound = Singleton<P008Sound>::getInstance(), .introTimeline = ""}) {}

KZSkeletonAnimation* P008::createPet() {
    const std::string name = strFormat("pet_back%02d", GameUtil::getInstance()->getGamePetTag());
    // The file and the skin share one name, so pet tag 3 loads `pet_back03` and sets the skin
    // `pet_back03`.
    KZSkeletonAnimation* pet = KZSkeletonAnimation::createWithFile(kPetFolder + name);
    if (pet) {
        pet->setSkin(name);
    }
    return pet;
}

Vec2 P008::getBodyPosition() const {
    return getPetSkeleton()->getPositionWorld();
}

bool P008::initGames() {
    // The first step that fails stops the chain, and the later ones are not added.
    return addStep<Game01_08>(this) && addStep<Game02_08>(this) && addStep<Game03_08>(this);
}

void P008::petPlayHappyAnimaiton(bool force) {
    // The hand game calls this on every progress tick while its bar is climbing, so without the
    // name check the animation would keep starting over.
    if (force || getPetSkeleton()->getAnimationName() != kComfortAnimation) {
        petPlayAnimation(kComfortAnimation);
    }
}

void P008::petPlayHappyLoop() {
    petPlayAnimation(kComfortAnimation, false, true);
}

} // namespace ravok
