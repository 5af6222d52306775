#pragma once

#include "games/body/common/body_game.h"

namespace ravok {

/// The massage: comb, hot stones and hands, in that order. The pet lies on its tummy, and is a plain skeleton with no
/// voice and no eye for the finger.
class P008 : public BodyGame {
public:
    static Node* createSceneNode(void* userData) { return createWithUserData<P008>(userData); }
    static void asyncLoadSceneResource();

    P008();

    GameNumber getGameNumber() const override { return GameNumber::Massage; }
    void petPlayHappyAnimaiton(bool force) override;
    void petPlayHappyLoop();

private:
    int componentZ(const Node& roleLayer) const override { return roleLayer.getLocalZOrder(); }
    KZSkeletonAnimation* createPet() override;
    std::string chooseIdleAnimation() const override { return "aniIdle"; }
    Vec2 getBodyPosition() const override;
    bool initGames() override;
};

} // namespace ravok
