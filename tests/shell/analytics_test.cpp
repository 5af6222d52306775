/*
 * Drives the analytics reporter with game tags and game counts, then reads back the event texts
 * that the fake host recorded. The running count and the marks for sent milestones live in the
 * shared key-value store, so a test plants a count there before it acts and checks it afterwards.
 * A new reporter object on the same store stands for a restart.
 */
#include "platform/files/key_value_store.h"
#include "shell/analytics/umeng_message.h"
#include "support/fake_host.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

#include <limits>

namespace ravok {
namespace {

using ::testing::ElementsAre;

class Analytics : public GameTest {
protected:
    std::vector<std::string> events() const { return host.textsOf(HostAction::AnalyticsEvent); }

    FakeHost host{dataDir()};
};

// Tag 15 reports as P021 and 16 as P022, while 18, 19 and 21 report nothing. Only 7 and 15 raise
// the stored count, hence the 2 at the end.
TEST_F(Analytics, GamesAndDressUpsReportAndOnlyUpToTheHeadDressUpCount) {
    UmengMessage analytics;
    for (const int tag : {7, 15, 16, 18, 19, 21}) {
        analytics.gameFinish(tag);
    }
    analytics.gameIn(17);
    analytics.photoFinish();
    EXPECT_THAT(events(),
                ElementsAre("gameFinish_free,P007_FLea", "gamefinish_dress,P021_DressHead",
                            "gamefinish_dress,P022_DressBody", "gameIn_dress,P023_DressHands", "gamefinish_photo"));
    EXPECT_EQ(KeyValueStore::instance().getInt("UmengMessage_Finish_Game_Ref"), 2);
}

TEST_F(Analytics, MilestonesAreReportedOnceAlsoAcrossRestarts) {
    // From 12 the passes reach 13, 19 and 20: the first catches up on both 5 and 10, the last adds
    // 20.
    KeyValueStore::instance().setInt("UmengMessage_Finish_Game_Ref", 12);
    for (const int games : {1, 6, 1}) {
        UmengMessage afterRestart;
        afterRestart.addFreeFinishGameRef(games);
        afterRestart.defaultDecoAllTrigger();
    }
    EXPECT_THAT(events(), ElementsAre("game_5", "game_10", "defaultDecoAll", "game_20"));
    EXPECT_TRUE(KeyValueStore::instance().getBool("UmengMessage_Game_20"));
}

TEST_F(Analytics, ASavedCountAtTheTopStaysThere) {
    // One below the top plus 5 must stop at the top instead of wrapping round.
    for (const int saved : {std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max()}) {
        KeyValueStore::instance().setInt("UmengMessage_Finish_Game_Ref", saved);
        UmengMessage().addFreeFinishGameRef(5);
        EXPECT_EQ(KeyValueStore::instance().getInt("UmengMessage_Finish_Game_Ref"), std::numeric_limits<int>::max());
    }
}

} // namespace
} // namespace ravok
