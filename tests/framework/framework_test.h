#pragma once

#include "platform/scene/scene.h"
#include "support/game_test.h"
#include "support/test_paths.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {

/// Runs on plain stand-ins for the arrow, the finger, the pet and the finish dialog.
class FrameworkTest : public GameTest {
protected:
    FrameworkTest() : GameTest({.assetsDir = fixturesDir() + "framework/"}) {}

    /// A blue sprite of 100 by 100 in its rest pose, in the scene unless a parent is given.
    KZSprite* addSquare(Vec2 position, Node* parent = nullptr) {
        KZSprite* square = KZSprite::create("square.png");
        square->setPosition(position);
        square->saveCurrentProperties();
        (parent ? parent : scene())->addChild(square);
        return square;
    }
};

} // namespace ravok
