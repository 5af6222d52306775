#pragma once

#include "games/body/common/pet_body_game.h"

namespace ravok {

/// The bath: foam, shower, blower and clipper, in that order.
class P006 : public PetBodyGame {
public:
    static Node* createSceneNode(void* userData) { return createWithUserData<P006>(userData); }
    static void asyncLoadSceneResource();

    P006();

    GameNumber getGameNumber() const override { return GameNumber::Bath; }

private:
    int componentZ(const Node& roleLayer) const override;
    bool initGames() override;
};

} // namespace ravok
