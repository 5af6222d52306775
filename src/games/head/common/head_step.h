#pragma once

#include <functional>
#include <string>

#include "framework/steps/game_step_base.h"
#include "games/common/dragged_tool.h"

namespace ravok {

class HeadGame;
class KZCanvas;

/// A step of a head game, with the habits that they share. Steps derive from `HeadStepOf`.
class HeadStep : public GameStep {
public:
    /// Steps without arrows have nothing to refresh.
    void beforeTipRefresh() override {}

protected:
    static constexpr int kCelebrationZ = 10;

    bool initHeadStep(HeadGame& scene, int stepTag);

    /// Plays the timeline that brings the tool in, with its sound, and then lets the child take the tool. `offset`
    /// shifts the timeline: `m_edgeOffset` for a tool that waits at the right edge.
    void bringIn(DraggedTool& tool, const std::string& timeline, DraggedTool::Handlers handlers, Vec2 offset = {});
    /// A burst of particles in the middle of the screen, and a sound.
    void celebrate(const std::string& particleFile, const std::string& soundKey, int z = kCelebrationZ);
    /// Ends the step, finished, after a pause.
    void exitAfter(float seconds);
    /// Abandons the node's touch, with no further callback, and refuses new ones.
    static void stopTouches(KZBase* base);
    /// Takes a target's arrow and its holder out of the scene.
    static void removeArrow(const TipArrow& target);
    /// Cuts to black, for a change of scenery, and fades back in.
    void fadeFromBlack(std::function<void()> onClear);
    /// Whether a point of the world lies in one of the pet's hit polygons, in its present pose.
    bool petPolygonContains(const std::string& slot, Vec2 world) const;
    /// The size of one of the pet's slots at scale 1, and the middle of its picture in the world.
    Size getSlotSize(const std::string& slot) const;
    Vec2 getSlotCentre(const std::string& slot) const;
    /// A hidden canvas as large as the slot, beside the pet. Strokes land `drawOffset` from the finger, in the world.
    /// It copies no scale from the pet: zoom the layer that holds them both.
    KZCanvas* addSlotCanvas(const std::string& slot, float penSize, Vec2 drawOffset);
};

/// The base of the steps of the head game `Game`.
template <class Game>
class HeadStepOf : public HeadStep {
public:
    /// An override calls the base first.
    virtual bool init(Game* scene, int stepTag) {
        m_scene = scene;
        return initHeadStep(*scene, stepTag);
    }

protected:
    using HeadStep::init;

    Game* m_scene = nullptr;
};

} // namespace ravok
