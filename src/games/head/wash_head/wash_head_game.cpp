/*
 * Ties one game together: the static loader pairs its game number with the scene factory and the
 * preload function, preloading and construction share one layout constant, and the steps are added
 * in the order in which they are listed.
 */
#include "games/head/wash_head/wash_head_game.h"

#include "framework/pet/pet.h"
#include "framework/steps/game_common_func.h"
#include "games/head/wash_head/foam_step.h"
#include "games/head/wash_head/rinse_step.h"
#include "games/head/wash_head/towel_step.h"
#include "platform/core/strings.h"
#include "shell/loading/p_loader.h"

namespace ravok {
namespace {

constexpr const char* kLayoutFile = "game/json/P001_washHead.json";

const PLoader s_loader(GameNumber::WashHead, P001::createSceneNode, P001::asyncLoadSceneResource);

} // namespace

void P001::asyncLoadSceneResource() {
    preloadLayout(kLayoutFile);
}

P001::P001() : HeadGame({.layoutFile = kLayoutFile, .zNode = "bubble", .zOffset = 10, .introTimeline = "intro"}) {}

void P001::initSteps() {
    addStep<P001S1>(this);
    addStep<P001S2>(this);
    addStep<P001S3>(this);
}

std::vector<std::string> P001::getWetSlots() const {
    std::vector<int> numbers;
    GameCommonFunc::getSlotWaterNumberVector(getPet()->getPetTag(), numbers);
    std::vector<std::string> slots;
    for (const int number : numbers) {
        // The number is padded to two digits: 3 gives "wethead03" and 12 gives "wethead12".
        slots.push_back(strFormat("wethead%02d", number));
    }
    return slots;
}

} // namespace ravok
