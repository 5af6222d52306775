/*
 * Checks what is left on disk when writing fails or the process dies halfway. A hook called for
 * each disk step decides whether the step goes ahead, and savedStore() reads the file anew instead
 * of asking the store in memory. FailingDisk plays a round on a full or read-only disk, while
 * KilledStore kills a child process one step later each time.
 */
#include "platform/files/disk.h"
#include "platform/files/key_value_store.h"
#include "play/journeys.h"
#include "play/play_test.h"
#include "play/salon_view.h"
#include "salon/album/photo_helper.h"
#include "salon/main/decorate_manager.h"
#include "shell/state/p032_save.h"
#include "support/game_test.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ravok {
namespace {

/// The store as the next launch would find it.
KeyValueStore savedStore(const TestGame& game) {
    return KeyValueStore(game.dataDir() + KeyValueStore::kFileName);
}

class FailingDisk : public PlayTest, public ::testing::WithParamInterface<bool> {
protected:
    FailingDisk() : PlayTest({.expectsErrors = true}) {}
    // Takes the hook off however the test ended, so that it cannot refuse steps in a later test.
    ~FailingDisk() override { disk::setStepHook({}); }
};

TEST_P(FailingDisk, TheChildPlaysOnAndWhatWasSavedStays) {
    // This round is saved normally and leaves one photo and one point, which the failing round
    // below must not touch.
    playRoad(player, GameNumber::WashHead);
    // A full disk refuses only new bytes; a read-only folder refuses everything.
    disk::setStepHook(
        [isFull = GetParam()](disk::Step step, const std::string&) { return isFull && step != disk::Step::Write; });
    player.open(GameNumber::WashHead);
    player.playUntil(look::salonIsOpen);

    EXPECT_THAT(player.game().logged(LogLevel::Error), ::testing::Contains("the new photo could not be saved"));
    EXPECT_FALSE(PhotoHelper::hasNewPhoto());
    EXPECT_TRUE(PhotoHelper().getAttribute(PhotoHelper::m_type1, 1)->getUsed());
    EXPECT_FALSE(PhotoHelper().getAttribute(PhotoHelper::m_type1, 2)->getUsed());
    EXPECT_EQ(savedStore(player.game()).getInt(DecorateManager::kIntegralKey), 1);

    disk::setStepHook({});
    // The second point was kept in memory, so once the disk works again the file goes from 1 to 2.
    EXPECT_TRUE(KeyValueStore::instance().saveNow());
    EXPECT_EQ(savedStore(player.game()).getInt(DecorateManager::kIntegralKey), 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FailingDisk, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Full" : "ReadOnly"; });

using KilledStore = GameTest;

TEST_F(KilledStore, KeepsPointsBadgeAndWallpaperTogether) {
    const std::string keys[] = {DecorateManager::kIntegralKey, DecorateManager::kBadgeKey, P032Save().m_wallPaperKey};
    const auto save = [&](int value) {
        KeyValueStore store = savedStore(*this);
        for (const std::string& key : keys) {
            store.setInt(key, value);
        }
        return store.saveNow();
    };
    bool wasKilled = true;
    // With steps at 2, two disk steps go through and the third kills the child. The loop ends with
    // the first child that lives to finish, so the number of steps need not be known.
    for (int steps = 0; wasKilled; ++steps) {
        ASSERT_TRUE(save(1));
        if (fork() == 0) {
            disk::setStepHook(
                [left = steps](disk::Step, const std::string&) mutable { return left-- > 0 || raise(SIGKILL); });
            _exit(save(2) ? 0 : 1);
        }
        int status = 0;
        wait(&status);
        wasKilled = WIFSIGNALED(status);
        for (const std::string& key : keys) {
            EXPECT_EQ(savedStore(*this).getInt(key), wasKilled ? 1 : 2) << key << ", killed at step " << steps;
        }
    }
}

} // namespace
} // namespace ravok
