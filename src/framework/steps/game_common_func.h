#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"

namespace ravok {

class Action;
class KZCanvas;
class KZSkeletonAnimation;
class KZSprite;

/// What the steps of several games share: the finger hint, hidden canvases that measure painting, putting a tool back.
class GameCommonFunc {
public:
    static constexpr float kFingerPauseSeconds = 0.2f;

    /// The finger taps at `from` and slides to `to` + `offset`; both points are in world space. Does nothing from the
    /// start of one hint until `stopFingerTip`, even when that hint has played out.
    static void fingerTip(KZSkeletonAnimation* finger, Vec2 from, Vec2 to, Vec2 offset, bool repeats,
                          float pauseSeconds = kFingerPauseSeconds);
    static void stopFingerTip(KZSkeletonAnimation* finger);
    /// The finger presses and lifts, half a second each, where it stands; an action for it to run.
    static Action* fingerPress(KZSkeletonAnimation* finger);

    /// A hidden, transparent canvas, anchored at its centre, that only code draws on. The caller adds it.
    static KZCanvas* createCanvas(Size size, float penSize, Vec2 drawOffset = {});

    /// Lays a canvas, if there is one, exactly on a slot of the pet.
    static void placeCanvasOnSlot(KZCanvas* canvas, const KZSkeletonAnimation* pet, const std::string& slot);
    /// The same for every target's `canvas` and `slotName`.
    template <class Target>
    static void changeCanvasPosition(const std::vector<Target>& targets, const KZSkeletonAnimation* pet) {
        for (const Target& target : targets) {
            placeCanvasOnSlot(target.canvas, pet, target.slotName);
        }
    }

    /// A world point as fractions of the canvas from its top left corner; zero without a canvas.
    static Vec2 convertToPixel(const KZCanvas* canvas, Vec2 world);
    template <class Target>
        requires requires(const Target& target) {
            target.canvas;
        }
    static Vec2 convertToPixel(const Target& target, Vec2 world) { return convertToPixel(target.canvas, world); }

    /// Frees a coverage grid's `rows` and `backupRows`, if it has both. Doing it twice is harmless.
    template <class Pixel>
    static void deleteClonePixelArray(Pixel& pixel) {
        if (!pixel.rows.empty() && !pixel.backupRows.empty()) {
            pixel.rows = decltype(pixel.rows)();
            pixel.backupRows = decltype(pixel.backupRows)();
        }
    }

    /// The numbers of the pet's "wethead" slots.
    static void getSlotWaterNumberVector(int petTag, std::vector<int>& out);
    /// Stops the tool's actions and brings it back to its saved position, rotation and scale.
    static void restoreTargetProperties(KZSprite* tool, float seconds);
    /// Plays the animation on track 0 and makes `onComplete` the pet's completion listener.
    static void onPetAnimation(KZSkeletonAnimation* pet, const std::string& name, bool loop,
                               std::function<void(int track, int loops)> onComplete);
};

} // namespace ravok
