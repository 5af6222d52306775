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
    /// At most every few seconds.
    void petSmile(bool onlyWhenIdle) override;

protected:
    /// How the giggles are rationed.
    struct Smiles {
        std::string throttleKey;
        /// A smile that comes too soon is still heard.
        bool alwaysVoiced = false;
    };

    PetBodyGame(Shape shape, Smiles smiles) : BodyGame(std::move(shape)), m_smiles(std::move(smiles)) {}

    KZSkeletonAnimation* createPet() override;
    std::string chooseIdleAnimation() const override;
    Vec2 getBodyPosition() const override;

private:
    bool isPetIdle() const;
    void playHappyVoice() const;

    Smiles m_smiles;
    Pet* m_actor = nullptr;
};

} // namespace ravok
