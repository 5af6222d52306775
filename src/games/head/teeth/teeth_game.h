#pragma once

#include "games/head/common/head_game.h"

namespace ravok {

/// The teeth game: choose a toothpaste, squeeze it onto the brush, scrub the stains away and spray the breath fresh.
class P005 : public HeadGame {
public:
    static Node* createSceneNode(void* userData) { return createWithUserData<P005>(userData); }
    static void asyncLoadSceneResource();

    P005();

    GameNumber getGameNumber() const override { return GameNumber::Teeth; }

private:
    bool initSkeleton() override;
    void initSteps() override;
};

} // namespace ravok
