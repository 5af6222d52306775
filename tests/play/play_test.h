#pragma once

#include "play/player.h"

#include <gtest/gtest.h>

namespace ravok {

/// The fixture for tests of one scene's behaviour: `player.open(...)`, `player.playUntilStep(...)`, then misbehave.
class PlayTest : public ::testing::Test {
protected:
    explicit PlayTest(const PlayOptions& options = {}) : player(options) {}

    Player player;
};

} // namespace ravok
