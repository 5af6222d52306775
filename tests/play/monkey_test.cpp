/*
 * Gives each scene in turn a fresh player and one minute of the monkey, and fails when a
 * `PlayFailure` comes out of it.
 */
#include "platform/core/strings.h"
#include "play/monkey.h"
#include "play/player.h"

#include <gtest/gtest.h>

namespace ravok {
namespace {

using MonkeyTest = ::testing::TestWithParam<int>;

// A short fixed set; tools/soak runs the long one.
TEST_P(MonkeyTest, LeavesTheGamePlayable) {
    SCOPED_TRACE(strFormat("autoplay monkey --scene %d --seed 1 --minutes 1", GetParam()));
    Player player;
    playMonkey(player, static_cast<GameNumber>(GetParam()), 1.0);
}

// `Range` leaves out its end, so the + 1 brings in Album.
INSTANTIATE_TEST_SUITE_P(Scenes, MonkeyTest, ::testing::Range(1, static_cast<int>(GameNumber::Album) + 1),
                         [](const auto& test) { return strFormat("Scene%02d", test.param); });

} // namespace
} // namespace ravok
