/*
 * Plays whole journeys through the game: a road for each combination of game, pet and screen that
 * `roads()` lists, the story, and one road begun with the points at the top of an int.
 */
#include "platform/core/strings.h"
#include "platform/files/key_value_store.h"
#include "play/journeys.h"
#include "play/player.h"
#include "play/tactic.h"
#include "salon/main/decorate_manager.h"

#include <gtest/gtest.h>

#include <limits>

namespace ravok {
namespace {

constexpr Size kScreens[] = {{1363.f, 768.f}, {1024.f, 768.f}, {1600.f, 720.f}};
constexpr int kPetCount = 5;

struct Road {
    GameNumber game;
    int pet;
    Size screen;
};

/// The first game with every pet on every screen; the others once on each screen, with the pets taking turns.
std::vector<Road> roads() {
    std::vector<Road> all;
    for (const GameNumber game : Tactic::knownScenes()) {
        const int rounds = game == GameNumber::WashHead ? kPetCount : game <= GameNumber::CleanRoom ? 1 : 0;
        for (int round = 0; round < rounds; ++round) {
            for (const Size screen : kScreens) {
                // The pets go round from 1 to 5 while the screens go round in threes. As 5 and 3
                // share no factor, the 15 roads of the first game meet each pair once.
                all.push_back({game, static_cast<int>(all.size()) % kPetCount + 1, screen});
            }
        }
    }
    return all;
}

using RoadTest = ::testing::TestWithParam<Road>;

TEST_P(RoadTest, LeadsBackToTheSalon) {
    Player player({.game = {.window = GetParam().screen}, .pet = GetParam().pet});
    playRoad(player, GetParam().game);
}

// GoogleTest calls `roads()` when it is initialised, after the static `TacticFor` objects have
// filled the list of known scenes.
INSTANTIATE_TEST_SUITE_P(Games, RoadTest, ::testing::ValuesIn(roads()), [](const auto& test) {
    const Road& road = test.param;
    return strFormat("Game%02d_Pet%d_%.0fx%.0f", static_cast<int>(road.game), road.pet, road.screen.width,
                     road.screen.height);
});
// Without registered tactics there are no roads, which GoogleTest would otherwise report as a
// failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RoadTest);

TEST(StoryTest, EveryGameIsReachedFromTheSalon) {
    Player player;
    playStory(player);
}

TEST(Road, PointsAtTheTopOfAnIntStayThere) {
    Player player;
    KeyValueStore::instance().setInt(DecorateManager::kIntegralKey, std::numeric_limits<int>::max());
    playRoad(player, GameNumber::WashHead);
    EXPECT_EQ(KeyValueStore::instance().getInt(DecorateManager::kIntegralKey), std::numeric_limits<int>::max());
}

} // namespace
} // namespace ravok
