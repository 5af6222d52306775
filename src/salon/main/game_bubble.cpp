/*
 * Builds a pet's thought bubble from two sibling nodes, an animated skeleton and an icon drawn
 * above it. Touches stay off until `show` has played the entry animation to its end; that
 * completion starts the idle loop, turns touches on, reveals the icon and tells the pet. `hide`
 * takes the icon and the touches away at once and leaves the skeleton to animate out.
 */
#include "salon/main/game_bubble.h"

#include "platform/core/strings.h"
#include "salon/main/p032_sound.h"
#include "salon/main/pet_node.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {

GameBubble* GameBubble::create(PetNode& pet) {
    return createWithInit<GameBubble>(pet);
}

bool GameBubble::init(PetNode& pet) {
    m_pet = &pet;
    return createBubbleAndReSize() && createGameSprite();
}

bool GameBubble::createBubbleAndReSize() {
    m_skeleton = KZSkeletonAnimation::createWithFile(m_skeletonFile);
    if (!m_skeleton) {
        return false;
    }
    addChild(m_skeleton, m_bubbleZoder);
    m_skeleton->setCompleteListener([this](int, int) { onBubbleComplete(); });
    m_skeleton->setScale(m_bubbleScale);
    m_skeleton->setEnabled(false, false);
    return true;
}

bool GameBubble::createGameSprite() {
    const std::vector<GameData>& games = m_pet->getGameDataArray();
    if (games.empty()) {
        return false;
    }
    // A first game with tag 7 gives gameIcon_P007.png; when `touchEnterGame` is false the picture
    // is gameIcon_any.png.
    const std::string game = m_pet->touchEnterGame() ? strFormat("P%03d", games.front().getTag()) : "any";
    m_gameSprite = KZSprite::create(m_iconFile + game + ".png");
    if (!m_gameSprite) {
        return false;
    }
    addChild(m_gameSprite, m_gameSpriteZoder);
    m_gameSprite->setPosition(m_gameSpritePostion);
    m_gameSprite->setScale(m_gameSpriteScale);
    m_gameSprite->setVisible(false);
    schedule("updateGameSpriteScaleX", 0.f, [this](float) { updateGameSpriteScaleX(); });
    return true;
}

void GameBubble::updateGameSpriteScaleX() {
    // With the pet at -0.5 the icon gets -3, and the two signs cancel.
    m_gameSprite->setScaleX(std::copysign(m_gameSpriteScale, m_pet->getScaleX()));
}

void GameBubble::show() {
    m_skeleton->setVisible(true);
    m_skeleton->playAnimation(m_aniIn);
    // Or it would be drawn once at its full size.
    m_skeleton->update(0.f);
    P032Sound::play(UtilSound::m_commonIdea);
}

void GameBubble::hide() {
    m_gameSprite->setVisible(false);
    m_skeleton->setEnabled(false, false);
    m_skeleton->playAnimation(m_aniOut);
}

void GameBubble::onBubbleComplete() {
    // One listener serves all three animations; without this test the end of `aniOut` would start
    // the idle loop again and bring the icon back.
    if (m_skeleton->getAnimationName() == m_aniIn) {
        m_skeleton->playAnimation(m_aniIdle, true);
        m_skeleton->setEnabled(true, false);
        m_gameSprite->setVisible(true);
        m_pet->doGameBubbleShow();
    }
}

} // namespace ravok
