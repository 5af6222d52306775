#pragma once

#include <vector>

#include "salon/state/game_data.h"

namespace ravok {

/// The three games of one work place, kept in the order in which they deserve to be played next: the least started
/// first, then the one last handed out on its own, and the one just played last. Ties keep their order from sort to
/// sort.
class GameArea {
public:
    explicit GameArea(int tag) : m_tag(tag) {}

    int getTag() const { return m_tag; }
    /// The game last handed out on its own; 0 for none.
    int getLastAssignTag() const { return m_lastAssignTag; }
    void setLastAssignTag(int tag) { m_lastAssignTag = tag; }
    std::vector<GameData>* getGameDataPointer() { return &m_games; }

    /// Whether a game can be handed out without repeating the last one played or handed out.
    bool hasFreeGames(int lastPlayedTag) const;
    /// Hands out the most deserving game and counts it as started.
    void getFreeGame(int lastPlayedTag, std::vector<GameData>& result);
    /// All the games, the most deserving first. None is counted until the child picks one.
    void getSortMenu(int lastPlayedTag, std::vector<GameData>& result);
    void addRefByTag(int gameTag);

private:
    void utilSort(int lastPlayedTag);

    int m_tag;
    int m_lastAssignTag = 0;
    std::vector<GameData> m_games;
};

} // namespace ravok
