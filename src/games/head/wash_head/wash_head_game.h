#pragma once

#include "games/head/common/head_game.h"

namespace ravok {

/// The wash-head game: rub up a lather, rinse it off and towel the pet dry.
class P001 : public HeadGame {
public:
    static Node* createSceneNode(void* userData) { return createWithUserData<P001>(userData); }
    static void asyncLoadSceneResource();

    P001();

    GameNumber getGameNumber() const override { return GameNumber::WashHead; }

    /// The pet's slots that show wet fur.
    std::vector<std::string> getWetSlots() const;

private:
    void initSteps() override;
};

} // namespace ravok
