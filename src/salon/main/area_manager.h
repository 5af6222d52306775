#pragma once

#include <deque>
#include <vector>

#include "platform/scene/node.h"
#include "salon/main/area.h"
#include "salon/main/use_times.h"
#include "shell/sound/sound_time.h"

namespace ravok {

class GameLayer;

/// Owns the salon's door, seats and work places. It finds free ones for the pets, opens the door for a pet that the
/// child leaves waiting, and now and then speaks a tip. A place whose node the room lacks is left out.
class AreaManager : public Node {
public:
    static AreaManager* create(const GameLayer& room);

    explicit AreaManager(const GameLayer& room);

    // Null when there is no such place.
    AreaDoor* getDoorArea(int tag = kDoorTag);
    AreaWait* getWaitArea(int tag);
    AreaGame* getGameArea(int tag);
    std::deque<AreaGame>& getGameAreas() { return m_workPlaces; }

    // Free places; null when all are held.
    AreaDoor* getCanUseDoorArea();
    AreaWait* getCanUseWaitArea();
    /// One of the work places that were chosen least often, which counts as chosen once more.
    AreaGame* getCanUseGameArea();

    /// The child has found out how to send a pet to work, and needs no reminder for a while.
    void touchPetResetOrder() { m_orderVoice.randomNew(); }
    /// The job of every frame.
    void updateForDoor(float dt);
    void doSave() const;

private:
    static constexpr int kDoorTag = 1;

    void autoOpenDoor(float dt);
    void updateTipSound(float dt);

    // Deques, because the pets point at their places.
    std::deque<AreaDoor> m_doors;
    std::deque<AreaWait> m_seats;
    std::deque<AreaGame> m_workPlaces;
    std::vector<UseTimes> m_workPlaceUses;

    float m_autoOpenSeconds;
    SoundTime m_orderVoice;
    SoundTime m_callVoice;
};

} // namespace ravok
