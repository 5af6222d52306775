/*
 * Answers a pet's request with a single game or a menu. `getGameData` counts the request, then
 * `getFixedGame` or `getRandomGame` picks the kind of answer by that count, and the `GameArea` of
 * the work place supplies the games. `playGame` feeds the child's choice back: the last tag shapes
 * the next ranking, and both room-game triggers count the start.
 */
#include "salon/state/game_manager.h"

#include <cstdlib>

#include "platform/core/random.h"
#include "shell/config/content_tables.h"

namespace ravok {
namespace {

constexpr int kAreaCount = 4;
// A run opens with two menus. Only the third and fourth pets may ask for one game outright.
constexpr int kOpeningMenus = 2;
constexpr int kFixedRequests = 3;
constexpr int kLastWeightedRequest = 4;
constexpr float kMenuWeight = 0.34f;
constexpr float kSingleWeight = 0.16f;

} // namespace

GameManager::GameManager() {
    // The first argument is the key, the second goes to the constructor of `GameArea`, built
    // inside the map.
    for (int tag = 1; tag <= kAreaCount; ++tag) {
        m_areas.try_emplace(tag, tag);
    }

    MainGameLockGroupTemplate::InitData();
    for (const auto& [key, row] : ConfigDataTemplate<MainGameLockGroupTemplate>::mapdata) {
        // The row's key is the game's tag. Rows for a place outside 1 to 4 are skipped.
        if (GameArea* area = findArea(row.areaTag)) {
            area->getGameDataPointer()->emplace_back(std::atoi(key.c_str()), row.areaTag);
        }
    }
}

int GameManager::getGameData(int areaTag, std::vector<GameData>& result) {
    // Counted before the choice, so the first request is number 1. Requests 1 and 2 give menus, 3
    // and 4 draw by weight, and from 5 on it is menus again.
    addDistributionGameCounts(1);
    if (getFixedGame(areaTag, result)) {
        return 1;
    }
    getRandomGame(areaTag, result);
    return 0;
}

void GameManager::playGame(int gameTag, const std::vector<GameData>& offered, int areaTag) {
    m_lastPlayGameTag = gameTag;
    // A single game was counted when it was handed out.
    if (offered.size() > 1) {
        // The offered games are copies, so the count is raised on the area's own entry.
        if (GameArea* area = findArea(offered.front().getAreaTag())) {
            area->addRefByTag(gameTag);
        }
    }
    m_tableTrigger.playGame(areaTag);
    m_cleaningTrigger.playGame(gameTag);
}

bool GameManager::getFixedGame(int areaTag, std::vector<GameData>& result) {
    if (m_distributionGameCounts > kFixedRequests) {
        return false;
    }
    if (m_distributionGameCounts <= kOpeningMenus) {
        getMenuGame(areaTag, result);
    } else {
        getProbabilityGame(areaTag, result, kMenuWeight, kSingleWeight);
    }
    return true;
}

void GameManager::getRandomGame(int areaTag, std::vector<GameData>& result) {
    if (m_distributionGameCounts <= kLastWeightedRequest) {
        getProbabilityGame(areaTag, result, kMenuWeight, kSingleWeight);
    } else {
        getMenuGame(areaTag, result);
    }
}

void GameManager::getProbabilityGame(int areaTag, std::vector<GameData>& result, float menuWeight, float singleWeight) {
    GameArea* area = findArea(areaTag);
    const float totalWeight = menuWeight + singleWeight;
    // The weights give a single game a chance of 0.16 / 0.50 = 0.32. The draw comes last, so no
    // random number is used up when a single game is ruled out anyway.
    if (area && totalWeight > 0 && area->hasFreeGames(m_lastPlayGameTag) &&
        Random::unit() < singleWeight / totalWeight) {
        area->getFreeGame(m_lastPlayGameTag, result);
    } else {
        getMenuGame(areaTag, result);
    }
}

void GameManager::getMenuGame(int areaTag, std::vector<GameData>& result) {
    result.clear();
    if (GameArea* area = findArea(areaTag)) {
        area->getSortMenu(m_lastPlayGameTag, result);
    }
}

GameArea* GameManager::findArea(int areaTag) {
    const auto found = m_areas.find(areaTag);
    return found == m_areas.end() ? nullptr : &found->second;
}

} // namespace ravok
