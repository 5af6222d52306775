#pragma once

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace ravok {

/// The fixture for every test that needs frames, touches or pixels.
class GameTest : public ::testing::Test, public TestGame {
protected:
    explicit GameTest(const TestGameOptions& options = {}) : TestGame(options) {}
};

/// `EXPECT_TRUE(isNear(node->getPosition(), {10, 20}))`
inline ::testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
    return ::testing::AssertionResult(actual.distance(expected) <= tolerance)
           << "(" << actual.x << ", " << actual.y << ") against (" << expected.x << ", " << expected.y << ")";
}

} // namespace ravok
