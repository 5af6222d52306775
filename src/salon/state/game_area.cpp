/*
 * Ranks the games of one work place by sorting `m_games` in place before each hand-out. The start
 * counts and `m_lastAssignTag`, both updated here, steer the next sort.
 */
#include "salon/state/game_area.h"

#include <algorithm>
#include <tuple>

namespace ravok {

bool GameArea::hasFreeGames(int lastPlayedTag) const {
    return std::ranges::any_of(m_games, [&](const GameData& game) {
        return game.getTag() != lastPlayedTag && game.getTag() != m_lastAssignTag;
    });
}

void GameArea::getFreeGame(int lastPlayedTag, std::vector<GameData>& result) {
    result.clear();
    if (m_games.empty()) {
        return;
    }
    utilSort(lastPlayedTag);
    // Set after the sort, which still needs the previous value. The caller gets a copy with the
    // count already raised.
    m_lastAssignTag = m_games.front().getTag();
    result.push_back(m_games.front().addRef(1));
}

void GameArea::getSortMenu(int lastPlayedTag, std::vector<GameData>& result) {
    utilSort(lastPlayedTag);
    result = m_games;
}

void GameArea::addRefByTag(int gameTag) {
    const auto game = std::ranges::find(m_games, gameTag, &GameData::getTag);
    if (game != m_games.end()) {
        game->addRef(1);
    }
}

void GameArea::utilSort(int lastPlayedTag) {
    // False sorts before true, so the count decides last: A just played with 0 starts, B with 2
    // and C with 5 come out as B, C, A.
    std::ranges::stable_sort(m_games, {}, [&](const GameData& game) {
        return std::tuple(game.getTag() == lastPlayedTag, game.getTag() == m_lastAssignTag, game.getRef());
    });
}

} // namespace ravok
