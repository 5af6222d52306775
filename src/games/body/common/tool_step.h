#pragma once

#include <string>

#include "games/body/common/body_step.h"
#include "games/common/dragged_tool.h"

namespace ravok {

class ParticleSystem;

/// A body game played with one tool. The tool flies in and sways until it is picked up, follows the finger, goes home
/// when it is dropped, and leaves when the game calls `finishWork`. A game fills in what the tool does.
class ToolStep : public BodyStep {
public:
    /// How the tool is found and brought in.
    struct Tool {
        std::string layer;
        std::string timeline;
        std::string grip = "offset";
        /// Whether the timeline is shifted by the edge offset.
        bool keepsToEdge = true;
        bool leavesSilently = false;
        float hintDelaySeconds = 0.f;
    };

    explicit ToolStep(Tool tool) : m_description(std::move(tool)) {}

    bool init(BodyGame* scene, int tag) override;
    void stepEnter() override;

    const DraggedTool& getTool() const { return m_tool; }

protected:
    /// The tool has come in and lies in its resting place.
    virtual void onToolReady() {}
    virtual bool onToolTouchAble(Node* node, KZTouchEvent* event);
    /// The child has picked the tool up.
    virtual void startTool(const Touch& touch) = 0;
    /// Called before each step of the drag.
    virtual void moveTool(KZTouchEvent& /*event*/) {}
    /// The tool has been dropped, or its work is done.
    virtual void stopTool() {}
    /// The dropped tool is back in its place; the wait for its hint begins anew.
    virtual void onToolHome();
    /// Points at what is left, usually with `beginTip`, when `reportWork` has had no good news for a while.
    virtual void showArrow() {}
    void tipUseTool(bool show) override;

    /// Says whether the tool has just done any good.
    void reportWork(bool worked);
    /// Takes the tool out of the child's hand, celebrates and leaves the game.
    void finishWork();
    /// Adds a stopped effect that comes out of the tool's "shot" point; null when something is missing.
    ParticleSystem* addSpray(const std::string& file);

    DraggedTool m_tool;

private:
    void armTool();
    bool onToolWillMoveTo(Node* node, KZTouchEvent* event);
    void onToolTouchEnd(Node* node, KZTouchEvent* event);
    void restTool();

    Tool m_description;
    TimerComponent* m_arrowTimer = nullptr;
};

} // namespace ravok
