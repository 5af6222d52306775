#pragma once

#include <functional>
#include <vector>

#include "shell/scene/p_base.h"

namespace ravok {

class Image;
class TipArrowSprite;

/// The base of the scenes that run their phases themselves, without steps: `PBase` with hints and pixel tests.
class GYPBaseExtension : public PBase {
public:
    static constexpr int kTipZ = 50;
    static constexpr float kTipFadeSeconds = 0.15f;

    /// A finger that taps on the middle of the node, in place of the one before.
    void showTipFinger(Node* node);
    void hideTipFinger();

    /// One more arrow, at a random angle.
    void showTipArrow(Vec2 world);
    void showTipArrow(const Node* node);
    void showTipArrow(Vec2 world, float degrees);
    void hideTipArrows();
    bool hasTipArrows() const { return !m_tipArrows.empty(); }

    /// Rocks a toolkit node until its actions are stopped.
    static void playShakeTip(Node* node);
    /// Turns the node back to where it was before the shake. Stop its actions first.
    static void stopShakeTip(Node* node);

    /// How many pixels are not wholly transparent.
    static int getImagePixelNum(const Image& image);
    /// Whether the sprite's image file has paint at that pixel, counted from the bottom left. False outside the image,
    /// and when it cannot be read.
    static bool isTouchRealSprite(const KZSprite* sprite, Vec2 pixel);
    /// A debugging aid: outlines a toolkit node's content in red.
    static void drawNodeFrame(Node* node);

protected:
    /// A new, still transparent finger in place of the one before, for the scene to move. Null when it cannot be
    /// loaded.
    KZSkeletonAnimation* replaceTipFinger();
    /// One round of a hint for that finger to run: it appears, presses, does `drag` and fades away.
    static Action* pressAndDrag(KZSkeletonAnimation* finger, Action* drag);
    /// Shows a hint after a while, in place of any that waits under that action tag.
    void hintLater(int tag, float seconds, std::function<void()> hint);

private:
    WeakPtr<KZSkeletonAnimation> m_tipFinger;
    std::vector<WeakPtr<TipArrowSprite>> m_tipArrows;
};

} // namespace ravok
