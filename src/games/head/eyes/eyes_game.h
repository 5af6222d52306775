#pragma once

#include "games/head/common/head_game.h"

namespace ravok {

/// The make-up table: paint on eye shadow and lashes, and put in coloured lenses.
class P003 : public HeadGame {
public:
    static Node* createSceneNode(void* userData) { return createWithUserData<P003>(userData); }
    static void asyncLoadSceneResource();

    P003();

    GameNumber getGameNumber() const override { return GameNumber::Eyes; }

private:
    bool initSkeleton() override;
    void initSteps() override;
};

} // namespace ravok
