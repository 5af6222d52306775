/*
 * Runs a visit to the salon from building the room to storing it. init builds the room first,
 * because pets, menu, wallpaper and lights hang on it, and touches stay shut until the welcome is
 * over. What the welcome does depends on the last game: a care or room game leads to rewards that
 * report back through two flags, polled by a job, while any other entry ends the welcome directly.
 * Choosing a game shuts the touches again and changes the scene, and onExit pays a point still
 * owed and saves the room.
 */
#include "salon/main/main_salon.h"

#include "framework/nodes/mf_get.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "salon/main/area_manager.h"
#include "salon/main/decorate_manager.h"
#include "salon/main/game_layer.h"
#include "salon/main/game_menu.h"
#include "salon/main/p032_sound.h"
#include "salon/main/pet_node.h"
#include "salon/main/pet_node_manager.h"
#include "salon/main/storage.h"
#include "salon/state/game_manager.h"
#include "salon/state/room_light_manager.h"
#include "shell/dialogs/rn_popup_menu.h"
#include "shell/loading/loading.h"
#include "shell/loading/p_loader.h"
#include "shell/state/game_util.h"
#include "shell/state/p032_save.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/layout/kz_layer_json_preload.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

const PLoader s_loader(GameNumber::MainSalon, P032::createSceneNode, P032::asyncLoadSceneResource);

constexpr const char* kLayoutFile = "game/json/P032_main.json";
constexpr int kWallPaperCount = 6;
/// The child takes in the room before anything happens in it.
constexpr float kWelcomeDelaySeconds = 0.5f;
constexpr const char* kLoadFinishJob = "updateLoadFinish";

} // namespace

Node* P032::createSceneNode(void* userData) {
    return createWithUserData<P032>(userData);
}

void P032::asyncLoadSceneResource() {
    KZLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile);
    PetNodeManager::preloadPets();
}

// Building

bool P032::init() {
    if (!PBase::init()) {
        return false;
    }
    Random::reseedFromClock();
    // doOnEnterFinish turns the sound on, and onExit turns it off again.
    P032Sound::getInstance()->openSound(false);
    initSceneJson(kLayoutFile);
    if (!getSceneLayout()) {
        return false;
    }

    initGameLayer();
    initUILayer();
    // Later code uses m_areas and m_pets on the strength of m_gameLayer alone, so both have to be
    // made whenever there is a room.
    if (m_gameLayer) {
        initArea();
        initPets();
        initMenu();
        initTriggerGame();
        initWallPaper();
        initRoomLightManager();
        initFristLoad();
    }
    initDecorate();
    // Decided now: the back button forgets the game at once, however soon it is tapped.
    const GameNumber lastGame = GameManager::getInstance()->getLastGameNumber();
    m_pointOwed = isCareGame(lastGame) || isRoomGame(lastGame);
    return true;
}

void P032::initGameLayer() {
    m_gameLayer = GameLayer::create(*this);
    if (m_gameLayer) {
        m_gameLayer->loadStorage();
    }
}

void P032::initDecorate() {
    m_decorations = DecorateManager::create(*this);
    addChild(m_decorations);
}

void P032::initFristLoad() {
    // The flag is only read here. doOnEnterFinish clears it, on the first entry with no care or
    // room game behind it.
    if (m_firstEnterGame) {
        m_gameLayer->prepareFristLoad();
    }
}

void P032::initWallPaper() {
    int number = 1;
    GameUtil::getInstance()->getXmlInt(P032Save::getInstance()->m_wallPaperKey, number);
    KZSprite* wall = MFGet::kz_sprite("wallPaper", m_gameLayer->getScroll());
    // A saved 3 loads wallPaper03.png; a number outside 1 to 6 leaves the layout's own picture.
    if (wall && number >= 1 && number <= kWallPaperCount) {
        wall->loadSpriteTexture(strFormat("game/P032_main/bg/wallpapers/wallPaper%02d.png", number), false);
    }
}

void P032::initRoomLightManager() {
    m_lights = RoomLightManager::create(m_gameLayer->getScroll(), [this] { onRoomRectClicked(); });
    addChild(m_lights);
}

void P032::onRoomRectClicked() {
    if (getTouchOn()) {
        m_lights->onRoomRectClick();
        P032Sound::play(UtilSound::m_commonLamp);
    }
}

bool P032::getTouchOn(bool andAtRest) const {
    // Without a room there is nothing to be pulled past an end, so the open gate is enough.
    return m_touchOn && (!andAtRest || !m_gameLayer || m_gameLayer->isTouchOn());
}

// The welcome

void P032::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (m_gameLayer) {
        schedule("updateForDoor", 0.f, [this](float dt) { m_areas->updateForDoor(dt); });
        m_pets->startTimer();
    }
    scheduleOnce("doOnEnterFinish", kWelcomeDelaySeconds, [this] { doOnEnterFinish(); });
}

void P032::doOnEnterFinish() {
    P032Sound::getInstance()->openSound(true);
    // Gift and photo may finish in either order, so their flags are polled rather than chained.
    schedule(kLoadFinishJob, 0.f, [this](float) { updateLoadFinish(); });

    const GameNumber lastGame = GameManager::getInstance()->getLastGameNumber();
    if (isRoomGame(lastGame)) {
        if (m_pets) {
            // A pet whose own game was left for this one would hold its work place for ever.
            m_pets->deleteLastGamePet();
        }
        doTriggerEnterScrollAction(lastGame);
        return;
    }
    if (isCareGame(lastGame)) {
        normalOnEnter();
        return;
    }
    if (m_gameLayer) {
        // The flag is static, so the opening scene is not run again when the salon is created
        // anew.
        if (std::exchange(m_firstEnterGame, false)) {
            m_gameLayer->runFristLoadAction();
        }
        // Its game was left unfinished, and earns nothing.
        m_pets->deleteLastGamePet();
    }
    // Neither flag is set on this path, so waiting for them would keep the touches shut.
    finishWelcome();
}

void P032::normalOnEnter() {
    // The heart sets out from the place that removing the pet returns, or from the origin when
    // there are no pets.
    addDecorateProgressParticle(m_pets ? m_pets->deleteLastGamePet() : Vec2{});
    showPhoto();
}

void P032::updateLoadFinish() {
    if (m_loadGiftFinish && m_loadPhotFinish) {
        finishWelcome();
    }
}

void P032::finishWelcome() {
    // The job has to stop here: with both flags set it would go on opening the gate, even after
    // the menu or a chosen game had shut it.
    unschedule(kLoadFinishJob);
    setTouchOn(true);
    enablePhotoSprite(true);
}

// Leaving

void P032::goToSelectGame(GameNumber game, PetNode* pet) {
    setTouchOn(false);
    if (m_gameMenu) {
        // The menu's buttons do not ask the gate, so the menu is marked as busy to keep a second
        // button from choosing another game.
        m_gameMenu->setRunPopAction(true);
    }
    if (m_pets) {
        m_pets->stopTimer();
    }

    GameManager& games = *GameManager::getInstance();
    if (pet) {
        // From now on touchPetSelectGame ignores taps on this pet.
        pet->setLastGamePet(true);
        GameUtil::getInstance()->setGamePetTag(pet->getPetTag());
        // The pet must have a work place by now, since its tag is read without a check.
        games.playGame(GameData::gameNumberToTag(game), pet->getGameDataArray(), pet->getGameArea()->getTag());
    } else {
        // A game of the room has no pet behind it, hence the empty list and the 0 in place of a
        // work place's tag.
        games.playGame(GameData::gameNumberToTag(game), {}, 0);
    }
    Loading::gotoScene(game);
}

void P032::closePopupMenu() {
    getPopupMenu()->closeMenu(false, false);
}

void P032::onExit() {
    // Leaving before the heart has reached the bar does not cost the child the point.
    if (std::exchange(m_pointOwed, false) && m_decorations) {
        m_decorations->addIntegral(1);
    }
    doStorage();
    P032Sound::getInstance()->openSound(false);
    PBase::onExit();
}

void P032::doStorage() {
    Storage& storage = *Storage::getInstance();
    storage.setFirstUse(false);
    // Clearing comes before saving, so the record holds just this visit's state. Without a room it
    // stays cleared.
    storage.clearStorage();
    if (m_gameLayer) {
        storage.saveGameLayer(*m_gameLayer);
        m_pets->doSave();
        m_areas->doSave();
    }
}

} // namespace ravok
