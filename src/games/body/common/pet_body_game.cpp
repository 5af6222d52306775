/*
 * Connects a body game to the shared pet: it creates the pet for the current tag and passes
 * animations, voice and eye movement on to it. The pointer stored by createPet serves the other
 * methods, so that call must come before them. GameUtil supplies the lists of idle and happy
 * animations, and its idle test decides whether a happy one may start.
 */
#include "games/body/common/pet_body_game.h"

#include "framework/pet/pet.h"
#include "platform/core/random.h"
#include "shell/sound/util_sound.h"
#include "shell/state/game_util.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr const char* kSmile = "aniSmile";
constexpr int kSmileIntervalMs = 3000;

} // namespace

KZSkeletonAnimation* PetBodyGame::createPet() {
    m_actor = Pet::createByTag(GameUtil::getInstance()->getGamePetTag());
    return m_actor;
}

std::string PetBodyGame::chooseIdleAnimation() const {
    return Random::pick(GameUtil::getInstance()->m_idleAnimations);
}

Vec2 PetBodyGame::getBodyPosition() const {
    return m_actor->getBoneWorldPosition("st");
}

// The voice follows only when the base reports that the smile plays, so a refused smile stays
// silent.
bool PetBodyGame::petPlayAnimation(const std::string& name, bool skip, bool loop, int track) {
    const bool plays = BodyGame::petPlayAnimation(name, skip, loop, track);
    if (plays && name == kSmile) {
        playHappyVoice();
    }
    return plays;
}

void PetBodyGame::petPlayHappyAnimaiton(bool /*force*/) {
    if (isPetIdle()) {
        petPlayAnimation(Random::pick(GameUtil::getInstance()->m_happyAnimations));
    }
}

// The throttle is asked first: while it refuses, no animation is requested.
bool PetBodyGame::petSmileIfDue(const std::string& throttleKey) {
    return KZUtils::canClick(throttleKey, kSmileIntervalMs) && petPlayAnimation(kSmile);
}

void PetBodyGame::petWatchFinger(const Touch& touch) {
    m_actor->doEyeMove(touch);
}

void PetBodyGame::petStopWatching() {
    m_actor->doEyeEnd();
}

bool PetBodyGame::isPetIdle() const {
    return GameUtil::getInstance()->isPlayIdleAnimation(m_actor->getPlayingAnimationName());
}

void PetBodyGame::playHappyVoice() const {
    getSound().petPlayHappy(m_actor->getPetTag(), true);
}

} // namespace ravok
