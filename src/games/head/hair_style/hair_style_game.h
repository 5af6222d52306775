#pragma once

#include "games/head/common/head_game.h"

namespace ravok {

/// The hairdresser's: cut the overgrown hair, clip what is left, choose a style and spray it in colours.
class P002 : public HeadGame {
public:
    static Node* createSceneNode(void* userData) { return createWithUserData<P002>(userData); }
    static void asyncLoadSceneResource();

    P002();

    GameNumber getGameNumber() const override { return GameNumber::HairStyle; }

private:
    void initSteps() override;
};

} // namespace ravok
