#pragma once

#include "platform/scene/node.h"
#include "shell/state/game_number.h"

namespace ravok {

class KZLayer;
class KZSkeletonAnimation;
class KZSprite;

/// Shows how to rub: a hand on a hint layer swipes to and fro across the width of a target sprite.
/// The three nodes belong to the layout and must live as long as this does.
class KidTech : public Node {
public:
    /// Hides the hint layer. Null when a node is missing. Add the result to the layout.
    static KidTech* createKidTech(KZLayer* hintLayer, KZSprite* target, KZSkeletonAnimation* hand);

    KidTech(KZLayer& hintLayer, KZSprite& target, KZSkeletonAnimation& hand);

    /// Swipes once and hides, or goes on until stopped. Does nothing while the hint shows.
    void show(bool once);
    void stop();
    void delayShow(float delaySeconds, bool once);
    /// Also cancels a `delayShow` that is still waiting.
    void delayStop();

private:
    void resetHand();

    KZLayer& m_hintLayer;
    KZSprite& m_target;
    KZSkeletonAnimation& m_hand;
};

/// The swiping hand of the bath and the massage: across or up and down, as far each way as the target's left edge is
/// from the hand's rest position. A plain value that points at nodes of the layout.
class TeachLayer {
public:
    enum class DIR { Horizontal, Vertical };

    TeachLayer() = default;
    TeachLayer(KZLayer* hintLayer, KZSprite* target, KZSkeletonAnimation* hand);
    TeachLayer(const TeachLayer&) = default;
    /// Takes the other's nodes, but keeps its own direction and counts as not showing.
    TeachLayer& operator=(const TeachLayer& other);

    /// Does nothing while it shows. In the bath the tip is also spoken.
    void show(GameNumber game);
    void stop();

    void setDir(DIR direction) { m_direction = direction; }
    bool getShow() const { return m_showing; }
    void setShow(bool showing) { m_showing = showing; }

private:
    KZLayer* m_hintLayer = nullptr;
    KZSprite* m_target = nullptr;
    KZSkeletonAnimation* m_hand = nullptr;
    DIR m_direction = DIR::Horizontal;
    bool m_showing = false;
};

} // namespace ravok
