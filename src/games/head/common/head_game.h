#pragma once

#include <string>

#include "framework/steps/base_component.h"
#include "shell/scene/p_base.h"

namespace ravok {

class KidTech;
class Pet;

/// The scene that the five head games share. The pet sits in close-up and fidgets; an intro plays; the steps follow one
/// another; and the groomed pet is handed on to the head dress-up.
///
/// A game passes its `Shape` to the constructor and supplies `getGameNumber` and `initSteps`.
class HeadGame : public PBase, public BaseComponent {
public:
    /// What differs from game to game.
    struct Shape {
        std::string layoutFile;
        /// The component layers lie `zOffset` above this node of the layout; at a fixed z when it is empty or missing.
        std::string zNode = {};
        int zOffset = 2;
        /// The layer that holds the pet's stand-in, the skeleton "role". Empty: the layout's first node of that name.
        std::string roleLayer = {};
        std::string introTimeline = "Intro";
        std::string introSound = "common:move";
        /// False leaves it to the game to call `beginAnimation`, or to animate the pet in its own way.
        bool fidgetsFromStart = true;
    };

    explicit HeadGame(Shape shape) : m_shape(std::move(shape)) {}

    bool init() override;
    void onEnterTransitionDidFinish() override;

    Pet* getPet() const { return m_pet; }
    /// Starts the pet's round of idle animations, with a smile now and then.
    void beginAnimation();

    /// Makes the rubbing hint of a layer of the layout that holds an "arrow" and a "finger". Null when one is missing.
    KidTech* addSwipeHint(const std::string& layerName);

    void gameIntro() override;
    void startGame() override;
    void gameBeginInit() override { gameBegin(); }
    void gameBegin() override { nextStep(); }
    void nextCallback() override { forwardNextToStep(); }
    void gameEnd() override;
    void doGameFinish() override;

protected:
    /// Queues a layout on the preloader, for a game's `asyncLoadSceneResource`.
    static void preloadLayout(const std::string& file);

    /// Puts the pet in the place of its stand-in. An override calls the base first.
    virtual bool initSkeleton();
    /// Calls `addStep` for each step, in order.
    virtual void initSteps() = 0;

private:
    int componentZ() const;
    void playIdleAnimation();
    void updateAnimation();

    Shape m_shape;
    Pet* m_pet = nullptr;
};

} // namespace ravok
