#pragma once

#include <cstdint>

#include "games/head/common/head_step.h"
#include "games/head/face/face_game.h"

namespace ravok {

/// What the two steps that build the mask share: dabs of paste that swell on the face, anywhere but on the eyes.
class MaskStep : public HeadStepOf<P004> {
public:
    bool init(P004* scene, int stepTag) override;

protected:
    /// Whether a dab may go where the finger is.
    bool IsValidArea(const KZTouchEvent& event) const;
    /// True, and the wait starts again, when the last dab is older than that.
    bool isDabDue(std::int64_t intervalMs);
    /// `position` is in the face layer's space.
    void addPlaster(Vec2 position, float startScale);
    /// Shows how to rub if the child now does nothing for a while.
    void hintLater();

    KZLayer* m_face = nullptr;
    std::int64_t m_lastDabMs = 0;

private:
    /// Called when the mask is complete and its last dab has swollen.
    virtual void endHandle() = 0;
};

/// The pet comes in, and the child carries paste from the dish to its face. Lifting the finger ends the step.
class P004S2 : public MaskStep {
public:
    bool init(P004* scene, int stepTag) override;
    void stepEnter() override;

private:
    void switchBackground();
    void beginAction();
    void initPlaster();

    bool onPlasterTouchAble(Node* node, KZTouchEvent* event);
    bool onPlasterWillMoveTo(Node* node, KZTouchEvent* event);
    void onPlasterTouchEnded(Node* node, KZTouchEvent* event);

    void dishHandle();
    void endHandle() override;

    DraggedTool m_dish;
    KZSprite* m_dishPaste = nullptr;
};

/// The child fills in the rest of the mask with taps and strokes of a finger.
class P004S2_2 : public MaskStep {
public:
    void stepEnter() override;

private:
    void initFace();
    bool onFaceWillMoveTo(Node* node, KZTouchEvent* event);
    void onFaceTouchEnded(Node* node, KZTouchEvent* event);

    /// With `scattered` the dab lands a little beside the finger, so that tapping one spot spreads the paste too.
    void generateHandle(const KZTouchEvent& event, bool scattered);
    Vec2 getAddPos(const KZTouchEvent& event, bool scattered) const;
    void endHandle() override;
};

} // namespace ravok
