#pragma once

#include "platform/scene/node.h"

namespace ravok {

class KZSkeletonAnimation;
class KZSprite;
class PetNode;

/// The thought bubble in which a pet shows the game that it wants, or that it has a choice of games. A child of its
/// pet.
class GameBubble : public Node {
public:
    /// Null when the pet wants no game or a picture is missing.
    static GameBubble* create(PetNode& pet);

    using Node::init;
    bool init(PetNode& pet);

    /// The part that takes touches, from when the bubble has come in until it is hidden.
    KZSkeletonAnimation* getBubbleSkeleton() const { return m_skeleton; }

    /// Tells the pet when the bubble has come in.
    void show();
    void hide();

    /// Keeps the icon the right way round, whichever way the pet faces.
    void update(float dt) override;

private:
    bool createBubbleAndReSize();
    bool createGameSprite();
    void onBubbleComplete();

    PetNode* m_pet = nullptr;
    KZSkeletonAnimation* m_skeleton = nullptr;
    KZSprite* m_gameSprite = nullptr;
};

} // namespace ravok
