#pragma once

#include <map>
#include <vector>

#include "salon/state/game_area.h"
#include "salon/state/room_game_triggers.h"
#include "shell/state/singleton.h"

namespace ravok {

/// Decides which games the pets ask for and when the room games are offered, so that a child meets them all.
/// Nothing here is saved: every launch starts afresh.
class GameManager : public Singleton<GameManager> {
public:
    GameManager();

    /// What a pet at that work place (1 to 4) asks for: one game, or a menu of three. Nothing for any other place.
    /// Answers 1 for the first three requests of a run and 0 after them.
    int getGameData(int areaTag, std::vector<GameData>& result);
    /// Counts a game that the child starts. `offered` is the pet's list; a room game has none, and work place 0.
    void playGame(int gameTag, const std::vector<GameData>& offered, int areaTag);

    /// The last game started; 0 when there is none or the child left it unfinished.
    int getLastGameTag() const { return m_lastPlayGameTag; }
    GameNumber getLastGameNumber() const { return GameData::tagToGameNumber(m_lastPlayGameTag); }
    void setLastPlayGameTag(int tag) { m_lastPlayGameTag = tag; }

    /// The tag of the dressing-table (P14) or cleaning (P15) offer, making it when it is due; -1 when there is none.
    int getP14Trigger() { return m_tableTrigger.getTriggerTag(); }
    int getP15Trigger() { return m_cleaningTrigger.getTriggerTag(); }
    /// Withdraws that offer after its game; answers its tag, or -1 when none stood.
    int getP14LastTrigger() { return m_tableTrigger.getLastTriggerTag(); }
    int getP15LastTrigger() { return m_cleaningTrigger.getLastTriggerTag(); }

    // The steps of `getGameData`.
    void addDistributionGameCounts(int count) { m_distributionGameCounts += count; }
    /// The opening requests of a run; false once they are over.
    bool getFixedGame(int areaTag, std::vector<GameData>& result);
    void getRandomGame(int areaTag, std::vector<GameData>& result);
    void getProbabilityGame(int areaTag, std::vector<GameData>& result, float menuWeight, float singleWeight);
    void getMenuGame(int areaTag, std::vector<GameData>& result);

private:
    GameArea* findArea(int areaTag);

    int m_distributionGameCounts = 0;
    int m_lastPlayGameTag = 0;
    std::map<int, GameArea> m_areas;
    P14TriggerManager m_tableTrigger;
    P15TriggerManager m_cleaningTrigger;
};

} // namespace ravok
