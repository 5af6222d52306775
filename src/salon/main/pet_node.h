#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "salon/main/pet_node_data.h"
#include "salon/main/salon_touch.h"
#include "toolkit/layers/kz_layer.h"

namespace ravok {

class AreaDoor;
class AreaGame;
class AreaWait;
class GameBubble;
class GameLayer;
class GuideNode;
class Pet;

/// The moments of a pet's journey at which the view starts or stops following it.
enum class MainUtilEvent { PassedDoor, Seated, SetOutForWork, ReachedWork };

/// One customer of the salon. It walks to the door, comes in, takes a seat, goes to a work place when it is sent there,
/// and asks for a game in a thought bubble. Its status always says where it is on that way, so that it can be saved at
/// any moment and go on when the salon is built again.
///
/// It takes touches only while it is seated and while its bubble shows. Its position is between its feet.
class PetNode : public KZLayer {
public:
    using EventCallback = std::function<void(PetNode&, MainUtilEvent)>;

    /// A pet in its street clothes; null when its skeleton cannot be loaded.
    static PetNode* create(int petTag, GameLayer& room);
    /// A saved pet. Give it its places, then call `doLoad`.
    static PetNode* create(const PetNodeData& data, GameLayer& room);

    using KZLayer::init;
    bool init(int petTag, GameLayer& room);

    Pet* getPet() const { return m_pet; }
    int getPetTag() const;
    int getDressTag() const;
    GuideNode* getGuideNode() const { return m_guide; }
    /// Null until the pet has asked for a game.
    GameBubble* getGameBubble() const { return m_bubble; }

    /// The pets are numbered from 1 in the order in which they came.
    int getSerialNumber() const { return m_serialNumber; }
    void setSerialNumber(int number) { m_serialNumber = number; }
    /// Whether the child chose this pet for the last game.
    bool getLastGamePet() const { return m_lastGamePet; }
    void setLastGamePet(bool chosen) { m_lastGamePet = chosen; }

    void setUtilBoolCallBack(EventCallback callback) { m_onEvent = std::move(callback); }
    void setPetBubbleTouchSelector(TouchHandlers handlers) { m_bubbleHandlers = std::move(handlers); }

    // The places that it holds. Setting one also makes the place take the pet.

    AreaDoor* getDoorArea() const { return m_door; }
    AreaWait* getWaitArea() const { return m_seat; }
    AreaGame* getGameArea() const { return m_workPlace; }
    void setArea(AreaDoor& door);
    void setArea(AreaWait& seat);
    void setArea(AreaGame& workPlace);

    // Its shape

    bool isDirectionRight() const { return getScaleX() < 0.f; }
    void setDirection(bool right);
    /// Faces the way from one point to another, unless that is straight up or down.
    void setDirection(Vec2 from, Vec2 to);
    Size getPetSize() const { return {getContentSize().width * m_scaleX, getContentSize().height * m_scaleY}; }
    Vec2 getPetMidWPos() const;
    Rect getPetWorldRect() const { return getSelfRectInWorld(); }
    /// Whether none of it is beyond the left or right edge of the screen.
    bool isWhollyOnScreen() const;

    // Its games

    /// One game, or the choices of a menu; empty until it is at its work place.
    const std::vector<GameData>& getGameDataArray() const { return m_games; }
    int getGameDataTag(std::size_t index) const { return m_games.at(index).getTag(); }
    /// Whether a tap starts its game without a menu.
    bool touchEnterGame() const { return m_games.size() == 1; }
    /// Shows the bubble, making it the first time.
    void addGameBubble();
    /// The bubble has come in.
    void doGameBubbleShow() { setEnabled(true, false); }
    void showMenuHideBubble();

    // Its journey (pet_node_journey.cpp)

    PetNodeMoveStatus getMoveStatus() const { return m_moveStatus; }
    void setMoveStatus(PetNodeMoveStatus status) { m_moveStatus = status; }
    bool atDoorPlace() const { return m_moveStatus == PetNodeMoveStatus::AtTheDoor; }
    bool atWaitPlace() const { return m_moveStatus == PetNodeMoveStatus::AtTheWaitPlace; }
    bool atGamePlace() const { return m_moveStatus == PetNodeMoveStatus::AtGamePlace; }
    bool canTeleport() const { return m_moveStatus <= PetNodeMoveStatus::AtTheWaitPlace && !m_workPlace; }

    /// The flags are those of `GuideNode::beginGuide`.
    void runAsPath(bool placeAtNode, bool reloadPath, bool takeZOrder);
    /// The door has opened. True when the pet stood there and now walks in.
    bool doorOpen();
    /// Leaves its seat for the work place that it has been given.
    void doJumpToTheBeginPointOfGamePlace();
    /// Drops whatever it was doing and walks to its work place from `point` of the path.
    void doTeleport(const GuidePath& path, Vec2 point);
    /// Goes on from its saved status.
    void doLoad();
    /// A pet that has been seated wears the salon's gown.
    void doLoadGameDress();
    /// Frees its places, fades out and removes itself.
    void deletPetNode();

    // Told by its follower and by the view.
    void doDoorClose();
    void endRun();
    void doReleaseGuideFromGameLayer();

private:
    /// The x scale is negative while it faces right.
    static constexpr float m_scaleX = 0.4f;
    static constexpr float m_scaleY = 0.4f;
    static constexpr int m_petZoder = 10;
    static constexpr int m_bubbleZoder = 15;
    static constexpr const char* m_bubbleBindNode = "water2";
    static constexpr const char* m_jumpParticle = "particles/appear.plist";
    static constexpr float m_jumpToGamePlaceTime = 0.5f;

    bool createSkeletonAndSetSize(int petTag);
    void loadOldStatus(const PetNodeData& data);
    void onPetComplete();
    void playIdle();
    void report(MainUtilEvent event);

    void doRunEndAtDoor();
    void doJumpToWaitPlace();
    void jumpToWaitPlaceEnd();
    void sitDown();
    void jumpToTheBeginPointOfGamePlaceEnd();
    void doMoveToGamePlaceEnd();
    void jumpToGamePlace();
    void jumpToGamePlaceEnd();
    void askForGame();
    void resumeWalkIn();
    void appearAt(const Node& node);
    void addJumpParticle();

    GameLayer* m_room = nullptr;
    Pet* m_pet = nullptr;
    RefPtr<GuideNode> m_guide;
    GameBubble* m_bubble = nullptr;

    AreaDoor* m_door = nullptr;
    AreaWait* m_seat = nullptr;
    AreaGame* m_workPlace = nullptr;

    PetNodeMoveStatus m_moveStatus = PetNodeMoveStatus::AtInitPlace;
    std::vector<GameData> m_games;
    int m_serialNumber = 0;
    bool m_lastGamePet = false;
    std::int64_t m_lastSpecialAnimationMs = 0;

    EventCallback m_onEvent;
    TouchHandlers m_bubbleHandlers;
};

} // namespace ravok
