/*
 * Checks how GameManager orders the games of an area and when it makes its special offers. The
 * managers are made afresh, so nothing carries over between tests, and playGame() feeds them; its
 * effect shows in the next request() or trigger. A trigger of -1 means that nothing is on offer,
 * and 1 that something is.
 */
#include <gmock/gmock.h>

#include "platform/core/random.h"
#include "salon/state/game_manager.h"

namespace ravok {
namespace {

using ::testing::ElementsAre;

std::vector<int> tagsOf(const std::vector<GameData>& games) {
    std::vector<int> tags;
    for (const GameData& game : games) {
        tags.push_back(game.getTag());
    }
    return tags;
}

std::vector<GameData> request(GameManager& manager, int area) {
    std::vector<GameData> games;
    manager.getGameData(area, games);
    return games;
}

TEST(GameManagerTest, MenusPutTheLeastPlayedFirstAndTheLastPlayedLast) {
    GameManager manager;
    const std::vector<GameData> menu = request(manager, 1);
    EXPECT_THAT(tagsOf(menu), ElementsAre(12, 2, 6));
    manager.playGame(2, menu, 1);
    EXPECT_THAT(tagsOf(request(manager, 1)), ElementsAre(12, 6, 2));

    manager.addDistributionGameCounts(2);
    manager.playGame(2, menu, 1);
    // Game 12 has been played less than 2 but was the last one, which puts it at the end; clearing
    // the last tag moves it back before 2.
    manager.playGame(12, menu, 1);
    EXPECT_THAT(tagsOf(request(manager, 1)), ElementsAre(6, 2, 12));
    manager.setLastPlayGameTag(0);
    EXPECT_THAT(tagsOf(request(manager, 1)), ElementsAre(6, 12, 2));
    EXPECT_THAT(request(manager, 7), ::testing::IsEmpty());
}

TEST(GameManagerTest, OnlyTheThirdAndFourthPetsAskForOneGameAndNeverARepeat) {
    Random::pinSeed(1);
    constexpr int kRuns = 2000;
    // singles[2] counts the runs whose third request gave a single game. A third of 2000 runs is
    // about 667, and 561 to 719 are accepted.
    std::vector<int> singles(6);
    for (int run = 0; run < kRuns; ++run) {
        GameManager manager;
        manager.setLastPlayGameTag(12);
        std::vector<int> handedOut{12};
        for (int& count : singles) {
            if (const auto games = request(manager, 1); games.size() == 1) {
                ++count;
                ASSERT_THAT(handedOut, ::testing::Not(::testing::Contains(games[0].getTag())));
                handedOut.push_back(games[0].getTag());
            }
        }
    }
    const auto aThird = ::testing::AllOf(::testing::Gt(kRuns * 0.28), ::testing::Lt(kRuns * 0.36));
    EXPECT_THAT(singles, ElementsAre(0, 0, aThird, aThird, 0, 0));
}

TEST(GameManagerTest, TheDressingTableIsOfferedAfterThreeGamesAtOnePlaceForThreeMore) {
    GameManager manager;
    // Games at places 1 and 0 in between do not reset place 2, whose third game brings the offer.
    // The second round shows that the count starts afresh.
    for (int round = 0; round < 2; ++round) {
        for (const int area : {2, 1, 2, 0, 2}) {
            EXPECT_EQ(manager.getP14Trigger(), -1);
            manager.playGame(3, {}, area);
        }
        for (int game = 0; game < 3; ++game) {
            EXPECT_EQ(manager.getP14Trigger(), 1);
            manager.playGame(3, {}, 2);
        }
    }
    EXPECT_EQ(manager.getP14LastTrigger(), -1);
}

TEST(GameManagerTest, CleaningIsOfferedAfterFiveCareGamesUntilPlayedOrPassedOver) {
    GameManager manager;
    const auto earnOffer = [&] {
        for (const int game : {1, 2, 13, 3, 4, 12}) {
            EXPECT_EQ(manager.getP15Trigger(), -1);
            manager.playGame(game, {}, 0);
        }
    };
    earnOffer();
    // Game 14 uses up the offer, so it has to be earned again from the start; below, five other
    // games let it lapse.
    manager.playGame(14, {}, 0);
    EXPECT_EQ(manager.getP15LastTrigger(), 1);
    earnOffer();
    for (int game = 0; game < 5; ++game) {
        EXPECT_EQ(manager.getP15Trigger(), 1);
        manager.playGame(1, {}, 0);
    }
    EXPECT_EQ(manager.getP15Trigger(), -1);
}

} // namespace
} // namespace ravok
