#pragma once

#include "games/body/common/pet_body_game.h"

namespace ravok {

/// The flea hunt: the child brushes the dirt out of the coat, then catches the fleas that live in it.
class P007 : public PetBodyGame {
public:
    static Node* createSceneNode(void* userData) { return createWithUserData<P007>(userData); }
    static void asyncLoadSceneResource();

    P007();

    GameNumber getGameNumber() const override { return GameNumber::Fleas; }

private:
    int componentZ(const Node& roleLayer) const override;
    bool initGames() override;
};

} // namespace ravok
