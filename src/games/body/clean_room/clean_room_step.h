#pragma once

#include <functional>
#include <string>

#include "framework/nodes/mf_get.h"
#include "framework/steps/game_step_base.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {

class DraggedTool;
class P015;

/// A step of the room cleaning. There is no pet in this game.
class P015StepBase : public GameStep {
public:
    /// An override calls the base first, and fails when the layout lacks one of its nodes.
    virtual bool init(P015* scene, int stepNumber);
    void beforeTipRefresh() override {}

protected:
    using GameStep::init;

    /// A child of one of the layout's layers.
    template <class T = KZSprite>
    T* part(const std::string& layer, const std::string& name) const {
        return MFGet::child<T>(name, layer, m_layout);
    }
    /// Plays a timeline, kept to the edge of the screen, with its sound.
    void playStepTimeline(const std::string& name, const std::string& soundKey, std::function<void()> onEnd = {});
    Node* addParticle(const std::string& file, Vec2 world);
    void refreshAdBanner(float seconds);
    /// A finished tool leaves sideways.
    static void slideHome(const DraggedTool& tool, float seconds);

    /// An arrow at the middle of a picture that hangs by the middle of its top edge.
    void addWallArrow(std::vector<TipArrow>& arrows, Node* picture);
    static void removeArrows(std::vector<TipArrow>& arrows);
    /// A finger that drags the node that far, over and over.
    void dragTip(const KZBase* node, Vec2 offset, float delaySeconds = 0.f);
    /// Also calls off a hint that was still to come.
    void stopDragTip();

    P015* m_scene = nullptr;
};

} // namespace ravok
