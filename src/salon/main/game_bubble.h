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

private:
    static constexpr const char* m_skeletonFile = "game/skeleton/P032/idea_bubble/idea_bubble";
    static constexpr const char* m_iconFile = "game/P032_main/gameIcon/gameIcon_";
    static constexpr const char* m_aniIn = "aniIn";
    static constexpr const char* m_aniIdle = "aniIdle";
    static constexpr const char* m_aniOut = "aniOut";

    // In the pet's space, which is scaled down.
    static constexpr float m_bubbleScale = 1.8f;
    static constexpr float m_gameSpriteScale = 3.f;
    static constexpr Vec2 m_gameSpritePostion{100.f, 220.f};

    static constexpr int m_bubbleZoder = 5;
    static constexpr int m_gameSpriteZoder = 10;

    bool createBubbleAndReSize();
    bool createGameSprite();
    /// Keeps the icon the right way round, whichever way the pet faces.
    void updateGameSpriteScaleX();
    void onBubbleComplete();

    PetNode* m_pet = nullptr;
    KZSkeletonAnimation* m_skeleton = nullptr;
    KZSprite* m_gameSprite = nullptr;
};

} // namespace ravok
