#pragma once

#include "salon/dress/dress_step.h"

namespace ravok {

/// The dress-up after a head game: glasses, a mask and ornaments for the pet that the game hands over.
class P021 : public DressScene {
public:
    static Node* createSceneNode(void* userData) { return createWithUserData<P021>(userData); }
    static void asyncLoadSceneResource();

    P021();

    GameNumber getGameNumber() const override { return GameNumber::DressHead; }

private:
    Pet* takePet() override;
    bool initSteps() override;
};

class P021S1 : public DressStep {
private:
    bool initCells() override;
    void liftPet(float direction) override;
};

} // namespace ravok
