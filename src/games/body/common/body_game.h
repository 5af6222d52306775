#pragma once

#include <functional>
#include <string>

#include "framework/steps/base_component.h"
#include "shell/scene/p_base.h"

namespace ravok {

class UtilSound;
struct Touch;

/// The scene that the bath, the flea hunt and the massage share. The pet takes the place of the stand-in "role" in
/// "roleLayer" and fidgets; an intro plays; the games (`BodyStep`) follow one another; and the scene celebrates and
/// goes on to the body dress-up, which builds a pet of its own.
///
/// A scene passes its `Shape` to the constructor, supplies `getGameNumber` and `initGames`, and says how its pet
/// behaves. `PetBodyGame` does that for the ordinary pet.
class BodyGame : public PBase, public BaseComponent {
public:
    /// What differs from scene to scene.
    struct Shape {
        std::string layoutFile;
        const UtilSound* sound = nullptr;
        /// Empty: the games begin without an intro.
        std::string introTimeline = "Intro";
        /// Marks a finished game.
        std::string burstParticle = "particles/change02.plist";
        /// From the last game's end to the finish sequence.
        float celebrationSeconds = 1.f;
    };

    explicit BodyGame(Shape shape) : m_shape(std::move(shape)) {}

    bool init() override;
    void onEnterTransitionDidFinish() override;

    void gameIntro() override;
    void gameBeginInit() override { startGame(); }
    void startGame() override;
    void gameBegin() override;
    void gameEnd() override;
    void doGameFinish() override;

    KZSkeletonAnimation* getPetSkeleton() const { return m_pet; }
    const UtilSound& getSound() const { return *m_shape.sound; }
    /// A z-order for something that is to lie over all that the layout holds now.
    int zAboveLayout() const;

    /// Plays a range of the layout's animation, with its position keys shifted by `offset`. Frame events that are keys
    /// of the sound table are played, and "Aniend" calls `onEnd`.
    void playTimeline(const std::string& name, std::function<void()> onEnd, Vec2 offset = {});
    void addBodySucceedParticle(Vec2 offset = {});
    /// A big effect in the middle of the screen.
    void addCelebrationParticle(const std::string& file);

    /// False, and nothing plays, with `skip`.
    virtual bool petPlayAnimation(const std::string& name, bool skip = false, bool loop = false, int track = 0);
    /// Without `force` the pet first finishes whatever it is enjoying already.
    virtual void petPlayHappyAnimaiton(bool force) = 0;
    virtual void petWatchFinger(const Touch& /*touch*/) {}
    virtual void petStopWatching() {}

protected:
    /// Queues a layout on the preloader, for a scene's `asyncLoadSceneResource`.
    static void preloadLayout(const std::string& file);

    /// The component layers lie just above this z.
    virtual int componentZ(const Node& roleLayer) const = 0;
    /// Null when it cannot be loaded.
    virtual KZSkeletonAnimation* createPet() = 0;
    virtual std::string chooseIdleAnimation() const = 0;
    /// The middle of the pet's body, in the world.
    virtual Vec2 getBodyPosition() const = 0;
    /// Calls `addStep` for each game, in order. False when one of them cannot be made.
    virtual bool initGames() = 0;

private:
    bool initPet(Node& roleLayer);
    void onSkeletonComplete(int track, int loops);

    Shape m_shape;
    KZSkeletonAnimation* m_pet = nullptr;
};

} // namespace ravok
