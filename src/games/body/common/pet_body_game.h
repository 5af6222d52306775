#pragma once

#include "games/body/common/body_game.h"

namespace ravok {

class Pet;

/// A body game played with the ordinary pet, who has a voice and watches the finger.
class PetBodyGame : public BodyGame {
public:
    bool petPlayAnimation(const std::string& name, bool skip = false, bool loop = false, int track = 0) override;
    /// Only ever interrupts an idle animation.
    void petPlayHappyAnimaiton(bool force) override;
    void petWatchFinger(const Touch& touch) override;
    void petStopWatching() override;

    bool isPetIdle() const;
    /// False, and nothing happens, within a few seconds of the last smile under that key.
    bool petSmileIfDue(const std::string& throttleKey);
    void playHappyVoice() const;

protected:
    explicit PetBodyGame(Shape shape) : BodyGame(std::move(shape)) {}

    KZSkeletonAnimation* createPet() override;
    std::string chooseIdleAnimation() const override;
    Vec2 getBodyPosition() const override;

private:
    Pet* m_actor = nullptr;
};

} // namespace ravok
