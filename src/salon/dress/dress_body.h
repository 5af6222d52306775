#pragma once

#include "salon/dress/dress_step.h"

namespace ravok {

/// The dress-up after the bath, the fleas and the massage: a hat, clothes and shoes for a fresh pet.
class P022 : public DressScene {
public:
    static Node* createSceneNode(void* userData) { return createWithUserData<P022>(userData); }
    static void asyncLoadSceneResource();

    P022();

    GameNumber getGameNumber() const override { return GameNumber::DressBody; }

private:
    Pet* takePet() override;
    bool initSteps() override;
};

class P022S1 : public DressStep {
private:
    bool initCells() override;
    void liftPet(float direction) override;
};

/// A cell that offers each pet six items of its own.
class P022Cell : public BaseCell {
public:
    static P022Cell* createCell(DressStep* step, const DressCategory& category);
    /// Shows the picture of the same name from that pet's folder, if the icon's own folder is a pet's.
    static void loadIcon(KZSprite* icon, int petTag);

    bool init(DressStep* step, const DressCategory& category) override;

private:
    std::string getPetDressPath(const std::string& slot, int index) const override;
};

} // namespace ravok
