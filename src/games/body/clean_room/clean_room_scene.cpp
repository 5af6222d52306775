/*
 * Sets up the room-cleaning scene and passes control from stage to stage. The end of the entry
 * transition starts gameIntro, whose timeline ends in gameIntroFinish; startGame goes through
 * gameBegin to nextStep, which sets the added steps going. The steps share the number of the
 * chosen paper through the scene: P015S4 sets it and P015S7 saves it when the work is done.
 */
#include "games/body/clean_room/clean_room_scene.h"

#include "games/body/clean_room/choose_paper_step.h"
#include "games/body/clean_room/glue_step.h"
#include "games/body/clean_room/knife_steps.h"
#include "games/body/clean_room/peel_step.h"
#include "games/body/clean_room/roll_step.h"
#include "games/body/clean_room/vacuum_step.h"
#include "games/common/play_timeline.h"
#include "shell/common.h"
#include "shell/loading/loading.h"
#include "shell/loading/p_loader.h"
#include "toolkit/layout/kz_layer_json_preload.h"

namespace ravok {
namespace {

constexpr const char* kLayoutFile = "game/json/P015_clean.json";
constexpr int kComponentZ = 1000;

const PLoader s_loader(GameNumber::CleanRoom, P015::createSceneNode, P015::asyncLoadSceneResource);

} // namespace

void P015::asyncLoadSceneResource() {
    // This has to name the same layout as init, or the preload would not help it.
    KZLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile);
}

bool P015::init() {
    if (!initWithLayout(kLayoutFile)) {
        return false;
    }
    initBaseComponent(getSceneLayout(), kComponentZ);
    createFinger();
    initSteps();
    return true;
}

void P015::initSteps() {
    // P015S4 has to come before P015S7, which reads the paper number that the former stores in the
    // scene.
    addStep<P015S1>(this);
    addStep<P015S2>(this);
    addStep<P015S3>(this);
    addStep<P015S4>(this);
    addStep<P015S5>(this);
    addStep<P015S6>(this);
    addStep<P015S7>(this);
}

void P015::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    gameIntro();
}

void P015::gameIntro() {
    playTimeline(
        getSceneLayout(), "cleanerIn", [this] { gameIntroFinish(); }, getEdgeOffset());
    Common::sound.play("common:movein");
}

void P015::startGame() {
    PBase::startGame();
    gameBegin();
}

void P015::doGameFinish() {
    Loading::gotoScene(GameNumber::MainSalon);
}

} // namespace ravok
