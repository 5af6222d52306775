// How the room moves under the child's finger, and after it has let go.

#include "salon/main/game_layer.h"
#include "salon/main/main_salon.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

/// Below the room, so that what can be tapped in the room hears a touch first.
constexpr int kDragSpriteZ = 5;

/// In a margin, the room follows half of the finger's step once it has been pulled this many points.
constexpr float kResistancePoints = 12.f;
/// The longest step that counts in a margin, as a fraction of its width.
constexpr float kLongestPullStep = 0.65f;
/// From the far side of a margin.
constexpr float kSpringBackSeconds = 1.f;

// Points a second, and points a second lost each second.
constexpr float kSlowestFling = 100.f;
constexpr float kFastestFling = 2000.f;
constexpr float kFlingDeceleration = 1500.f;
/// At the far side of a margin a fling slows this many times as fast.
constexpr float kMarginBraking = 3.f;
/// A finger that has not moved for this long is at rest.
constexpr std::int64_t kRestingFingerMs = 300;

constexpr const char* kFlingJob = "updateDragOutAutoMove";

} // namespace

void GameLayer::initDragSprite() {
    KZSprite* sprite = KZSprite::create();
    sprite->setContentSize(m_screen.size);
    sprite->setAnchorPoint({0.f, 0.f});
    sprite->setVisible(false);
    sprite->setInvisibleTouchAble(true);
    sprite->noClickMoveEffect();
    sprite->setOnTouchAble([this](Node*, KZTouchEvent* event) { return onDragSpriteTouchAble(*event); });
    sprite->setOnWillMoveTo([this](Node*, KZTouchEvent* event) {
        onDragSpriteWillMove(*event);
        return false;
    });
    sprite->setOnTouchEnded([this](Node*, KZTouchEvent* event) { onDragSpriteTouchEnd(*event); });
    addChild(sprite, kDragSpriteZ);
}

bool GameLayer::onDragSpriteTouchAble(const KZTouchEvent& event) {
    if (!m_salon->getTouchOn(false)) {
        return false;
    }
    stopScroll();
    m_drag = {.firstMs = event.duration, .lastMs = event.duration};
    return true;
}

void GameLayer::onDragSpriteWillMove(const KZTouchEvent& event) {
    releaseAllGuide();
    m_scroll->setPositionX(clampBetween(draggedX(event.touch.delta().x), getScrollMinPosX(), getScrollMaxPosX()));
    perDragSpeed(event);
}

/// The room follows the finger, except outwards into a margin, where it resists more the further it is pulled.
float GameLayer::draggedX(float step) const {
    const float x = scrollX();
    const float bound = step >= 0.f ? getScrollDragMaxPosX() : getScrollDragMinPosX();
    const float outwards = step >= 0.f ? 1.f : -1.f;
    if ((x + step - bound) * outwards <= 0.f) {
        return x + step;
    }
    const bool isInMargin = (x - bound) * outwards >= 0.f;
    const float from = isInMargin ? x : bound;
    const float longestStep = kLongestPullStep * kSideWidth;
    const float pull = std::clamp(x + step - from, -longestStep, longestStep);
    // The step that enters the margin is resisted hardest, so that the end of the room is felt.
    const float strain = std::abs(isInMargin ? x - bound : x);
    return from + pull * kResistancePoints / (strain + kResistancePoints);
}

void GameLayer::perDragSpeed(const KZTouchEvent& event) {
    if (event.duration != m_drag.lastMs) {
        m_drag = {.firstMs = m_drag.lastMs, .lastMs = event.duration};
    }
    m_drag.distance += event.touch.delta().x;

    const std::int64_t elapsedMs = m_drag.lastMs - m_drag.firstMs;
    if (elapsedMs > 0 && elapsedMs <= kRestingFingerMs) {
        const float speed = m_drag.distance * 1000.f / static_cast<float>(elapsedMs);
        m_drag.pointsPerSecond = std::clamp(speed, -kFastestFling, kFastestFling);
    }
}

void GameLayer::onDragSpriteTouchEnd(const KZTouchEvent& event) {
    if (m_followedPet || m_salon->isGameMenuVisible()) {
        return;
    }
    stopScroll();
    const bool isMoving = event.duration - m_drag.lastMs < kRestingFingerMs;
    if (!isTouchOn()) {
        springBack();
    } else if (isMoving && std::abs(m_drag.pointsPerSecond) > kSlowestFling) {
        m_flingSpeed = m_drag.pointsPerSecond;
        schedule(kFlingJob, 0.f, [this](float dt) { updateDragOutAutoMove(dt); });
    }
}

void GameLayer::updateDragOutAutoMove(float dt) {
    const float x = scrollX() + m_flingSpeed * dt;
    m_scroll->setPositionX(clampBetween(x, getScrollMinPosX(), getScrollMaxPosX()));

    const float over = getOverToMaxMinPer();
    const float loss = dt * kFlingDeceleration * (over > 0.f ? kMarginBraking * over : 1.f);
    if (scrollX() != x || loss >= std::abs(m_flingSpeed)) {
        springBack();
    } else {
        m_flingSpeed -= std::copysign(loss, m_flingSpeed);
    }
}

void GameLayer::springBack() {
    stopScroll();
    if (const float over = getOverToMaxMinPer(); over > 0.f) {
        m_scroll->runAction(glideTo(clampToRestingRange(scrollX()), over * kSpringBackSeconds));
    }
}

float GameLayer::getOverToMaxMinPer() const {
    return std::min(std::abs(scrollX() - clampToRestingRange(scrollX())) / kSideWidth, 1.f);
}

void GameLayer::stopScroll() {
    m_scroll->stopAllActions();
    unschedule(kFlingJob);
}

} // namespace ravok
