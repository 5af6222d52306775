#include "salon/main/game_bubble.h"

#include "platform/core/strings.h"
#include "salon/main/p032_sound.h"
#include "salon/main/pet_node.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

constexpr const char* kSkeletonFile = "game/skeleton/P032/idea_bubble/idea_bubble";
constexpr const char* kAniIn = "aniIn";
constexpr const char* kAniIdle = "aniIdle";
constexpr const char* kAniOut = "aniOut";

// In the pet's space, which is scaled down.
constexpr float kBubbleScale = 1.8f;
constexpr float kGameSpriteScale = 3.f;
constexpr Vec2 kGameSpritePosition{100.f, 220.f};

constexpr int kBubbleZ = 5;
constexpr int kGameSpriteZ = 10;

} // namespace

GameBubble* GameBubble::create(PetNode& pet) {
    return createWithInit<GameBubble>(pet);
}

bool GameBubble::init(PetNode& pet) {
    m_pet = &pet;
    return createBubbleAndReSize() && createGameSprite();
}

bool GameBubble::createBubbleAndReSize() {
    m_skeleton = KZSkeletonAnimation::createWithFile(kSkeletonFile);
    if (!m_skeleton) {
        return false;
    }
    addChild(m_skeleton, kBubbleZ);
    m_skeleton->setCompleteListener([this](int, int) { onBubbleComplete(); });
    m_skeleton->setScale(kBubbleScale);
    m_skeleton->setEnabled(false, false);
    return true;
}

bool GameBubble::createGameSprite() {
    const std::vector<GameData>& games = m_pet->getGameDataArray();
    if (games.empty()) {
        return false;
    }
    const std::string game = m_pet->touchEnterGame() ? strFormat("P%03d", games.front().getTag()) : "any";
    m_gameSprite = KZSprite::create("game/P032_main/gameIcon/gameIcon_" + game + ".png");
    if (!m_gameSprite) {
        return false;
    }
    addChild(m_gameSprite, kGameSpriteZ);
    m_gameSprite->setPosition(kGameSpritePosition);
    m_gameSprite->setScale(kGameSpriteScale);
    m_gameSprite->setVisible(false);
    scheduleUpdate();
    return true;
}

void GameBubble::update(float /*dt*/) {
    m_gameSprite->setScaleX(std::copysign(kGameSpriteScale, m_pet->getScaleX()));
}

void GameBubble::show() {
    m_skeleton->setVisible(true);
    m_skeleton->playAnimation(kAniIn);
    // Or it would be drawn once at its full size.
    m_skeleton->update(0.f);
    P032Sound::play(UtilSound::m_commonIdea);
}

void GameBubble::hide() {
    m_gameSprite->setVisible(false);
    m_skeleton->setEnabled(false, false);
    m_skeleton->playAnimation(kAniOut);
}

void GameBubble::onBubbleComplete() {
    if (m_skeleton->getAnimationName() == kAniIn) {
        m_skeleton->playAnimation(kAniIdle, true);
        m_skeleton->setEnabled(true, false);
        m_gameSprite->setVisible(true);
        m_pet->doGameBubbleShow();
    }
}

} // namespace ravok
