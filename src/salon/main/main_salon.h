#pragma once

#include <optional>
#include <vector>

#include "salon/main/pet_node_data.h"
#include "salon/main/trigger_sprite.h"
#include "shell/scene/p_base.h"

namespace ravok {

class AreaGame;
class AreaManager;
class DecorateManager;
class GameLayer;
class GameMenu;
class PetNode;
class PetNodeManager;
class ProgressTimer;
class RoomLightManager;
enum class MainUtilEvent;
struct LevelUpSprite;

/// The main salon, which every game starts from and comes back to. Pets come in and take a seat; the child sends them
/// to the work places and starts the games they ask for. On the way back a heart carries a point to the bar, a new
/// level brings a gift of decorations, and the new photo flies into the album.
///
/// Touches pass a gate, which is shut during that welcome, while the game menu is open and once a game has been chosen.
/// A node that the layout lacks takes away only what needs it, and never leaves the gate shut.
class P032 : public PBase {
public:
    static Node* createSceneNode(void* userData);
    static void asyncLoadSceneResource();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    GameNumber getGameNumber() const override { return GameNumber::MainSalon; }

    /// Whether the gate is open; with `andAtRest`, also that the room is not pulled past an end.
    bool getTouchOn(bool andAtRest = true) const;
    bool isGameMenuVisible() const;

    // Its parts. Those in the room are null when the layout has no room.

    GameLayer* getGameLayer() const { return m_gameLayer; }
    AreaManager* getAreaManager() const { return m_areas; }
    PetNodeManager* getPetNodeManager() const { return m_pets; }
    GameMenu* getGameMenu() const { return m_gameMenu; }
    const std::vector<TriggerSprite>& getTriggerSprites() const { return m_triggerSprites; }
    DecorateManager* getDecorateManager() const { return m_decorations; }
    ProgressTimer* getProgressTimer() const { return m_progressTimer; }

    // Told by the decoration manager as the bar fills.
    void addLevelUpParticle();
    void doProgressIncreaseFinish(bool levelRose);

    void refreshUIPos(float dt) override;
    void onSnapshotBefore() override;
    void onSnapshotAfter() override;

private:
    // Coming and going (main_salon.cpp)
    void initGameLayer();
    void initDecorate();
    void initFristLoad();
    void initWallPaper();
    void initRoomLightManager();
    void onRoomRectClicked();
    void setTouchOn(bool on) { m_touchOn = on; }
    void doOnEnterFinish();
    void normalOnEnter();
    void updateLoadFinish();
    void finishWelcome();
    void goToSelectGame(GameNumber game, PetNode* pet);
    void closePopupMenu();
    void doStorage();

    // The room games (main_salon_room_items.cpp)
    void initTriggerGame();
    void addTriggerSprite(GameNumber game, const std::string& nodeName, int tag, bool now);
    void doTriggerEnterScrollAction(GameNumber game);
    void triggerOnEnter(const TriggerSprite& item);
    void addTriggerParticle(const TriggerSprite& item);

    // The pets and their places (main_salon_pets.cpp)
    void initArea();
    bool onTapLayerTouchAble() const;
    void onTapLayerTouchEnd(AreaGame& workPlace, bool isClick);
    void initPets();
    void loadPets();
    void createDataPet(const PetNodeData& data);
    bool createNormalPathPet();
    PetNode* createNewPet();
    void addPet(PetNode& pet);
    void utilBoolCallBack(PetNode& pet, MainUtilEvent event);
    void petDoCloseCallBack(PetNode& pet);
    void petJumpToGameStartPlaceCallBack(PetNode& pet);
    bool onPetNodeTouchAble(const PetNode& pet) const;
    void onPetNodeTouchEnd(PetNode& pet);
    void petMoveToGamePlace(PetNode& pet, AreaGame* workPlace);
    void selectTeleportPet(AreaGame& workPlace);
    void createTeleportPet(AreaGame& workPlace);
    bool petTeleportToGamePlace(PetNode& pet, AreaGame& workPlace);
    std::optional<Vec2> searchTeleportSection(const PetNode& pet, GuidePath& path) const;

    // Choosing a pet's game (main_salon_menu.cpp)
    void initMenu();
    void touchPetSelectGame(PetNode& pet);
    bool onMenuItemTouchAble(KZSprite& item);
    void onMenuItemTouchEnd(KZSprite& item, std::size_t index, bool isClick);
    bool onMenuCancelTouchAble(Node& button);
    void onMenuCancelTouchEnd(Node& button, bool isClick);

    // The points bar and the album icon (main_salon_ui.cpp)
    void initUILayer();
    void initBar();
    void addDecorateProgressParticle(Vec2 world);
    void progressParticlesMoveFinish();
    void initAlbumIcon();
    void enablePhotoSprite(bool enabled);
    bool onPhotoSpriteTouchAble();
    void onPhotoSpriteTouchEnd(bool isClick);
    /// The photo that the last care game brought, ready to fly into the album.
    void initNewPhoto();
    /// Files a photo that is still waiting to be filed when none flies in: the game was closed before it got here.
    void fileStrandedPhoto();
    void showPhoto();
    void photoMoveToEnterEnd();

    // The gift of a new level (main_salon_gift.cpp)
    void initGift();
    bool canShowGift() const;
    void openGift();
    void onGiftComplete();
    bool onGiftButtonTouchAble();
    void onGiftButtonTouchEnd(bool isClick);
    void updateGiftAction();
    bool flyIconTo(const LevelUpSprite& decoration, float delaySeconds);
    void iconMoveToDecorateEnd(const LevelUpSprite& decoration);

    /// True until the salon has been entered once without a game behind it.
    static inline bool m_firstEnterGame = true;

    bool m_touchOn = false;
    /// The point that the game behind this visit has earned, until the points bar has it.
    bool m_pointOwed = false;
    bool m_loadGiftFinish = false;
    bool m_loadPhotFinish = false;

    GameLayer* m_gameLayer = nullptr;
    AreaManager* m_areas = nullptr;
    PetNodeManager* m_pets = nullptr;
    GameMenu* m_gameMenu = nullptr;
    RoomLightManager* m_lights = nullptr;
    DecorateManager* m_decorations = nullptr;
    std::vector<TriggerSprite> m_triggerSprites;

    KZLayer* m_uiLayer = nullptr;
    KZLayer* m_bar = nullptr;
    ProgressTimer* m_progressTimer = nullptr;
    KZSprite* m_albumIcon = nullptr;
    KZSprite* m_newPhoto = nullptr;

    KZSkeletonAnimation* m_giftBox = nullptr;
    KZLayer* m_giftPop = nullptr;
    KZSprite* m_giftIcon = nullptr;
    KZSprite* m_giftButton = nullptr;
    int m_iconsInFlight = 0;
};

} // namespace ravok
