/*
 * Plays pointing animations that start from a saved rest pose. Playing first returns the arrow to
 * that pose, then builds one cycle from its rotation and scale, and wraps the cycle in a delay
 * and, if asked, a repeat. The order matters because most of the moves are relative and would
 * otherwise start from wherever the last animation was cut off. Opacity and visibility are not
 * part of the pose: the cycles switch them on and off, and stopTipAni clears them.
 */
#include "framework/hints/tip_arrow_sprite.h"

#include "platform/action/actions.h"

namespace ravok {

namespace {

constexpr int kBeatsPerCycle = 3;
constexpr float kFadeSeconds = 0.15f;
constexpr float kCyclePauseSeconds = 3.f;

constexpr float kHalfBeatSeconds = 0.2f;
constexpr float kNudgePoints = 10.f;
constexpr float kPulseScale = 1.1f;

constexpr float kStrokeSeconds = 1.f;
constexpr float kStrokePauseSeconds = 0.5f;
constexpr float kSlidePoints = 50.f;
constexpr float kSwingDegrees = 45.f;

/// Appears, goes there and back a few times, and disappears.
Action* beats(Action* there, Action* back) {
    // One cycle lasts 0.15 + 3 * (0.2 + 0.2) + 0.15 = 1.5 s.
    return sequence(show(), fadeIn(kFadeSeconds), repeat(sequence(there, back), kBeatsPerCycle), fadeOut(kFadeSeconds),
                    hide());
}

/// A few strokes in one direction; the way back is not seen.
Action* strokes(Action* stroke, Action* jumpBack) {
    // Fading in for 0.15 s, holding for 0.7 s and fading out for 0.15 s fills the 1 s stroke
    // exactly, so the arrow is transparent by the time it jumps back.
    Action* flash = sequence(fadeIn(kFadeSeconds), delay(kStrokeSeconds - 2.f * kFadeSeconds), fadeOut(kFadeSeconds));
    return repeat(sequence(show(), spawn(stroke, flash), jumpBack, hide(), delay(kStrokePauseSeconds)), kBeatsPerCycle);
}

} // namespace

TipArrowSprite* TipArrowSprite::create(const std::string& file, Vec2 position, float degrees, float scale) {
    auto* arrow = autoreleased<TipArrowSprite>();
    if (!arrow->initWithFile(file)) {
        return nullptr;
    }
    arrow->updatePosition(position);
    arrow->updateRotation(degrees);
    arrow->updateScale(scale);
    arrow->stopTipAni();
    return arrow;
}

TipArrowSprite* TipArrowSprite::create(KZSprite* model) {
    TipArrowSprite* arrow = model ? create(model->getSpriteFileName(), {}, 0.f, 1.f) : nullptr;
    if (arrow) {
        copyProperties(model, arrow, false);
        // The copied pose must be saved before stopTipAni, which would otherwise put back the pose
        // that create gave the arrow.
        arrow->saveCurrentProperties();
        arrow->stopTipAni();
        // Comes last because removal can destroy the model.
        model->removeFromParent();
    }
    return arrow;
}

void TipArrowSprite::onEnter() {
    KZSprite::onEnter();
    // Whatever pose the arrow has on entering the scene becomes its rest pose, even one given by
    // the plain setters.
    saveCurrentProperties();
}

void TipArrowSprite::updatePosition(Vec2 position) {
    setPosition(position);
    saveCurrentPosition();
}

void TipArrowSprite::updateRotation(float degrees) {
    setRotation(degrees);
    saveCurrentRotation();
}

void TipArrowSprite::updateScale(float scale) {
    setScale(scale);
    saveCurrentScale();
}

void TipArrowSprite::returnToRest() {
    stopAllActions();
    restoreSavedScale();
    restoreSavedPosition();
    restoreSavedRotation();
}

// Call it after returnToRest, since it reads the current rotation. Node angles run clockwise,
// hence the minus sign: at 90 degrees the leftward picture points up.
Action* TipArrowSprite::makeCycle(RNAniTypeArrow kind) {
    // The picture points along its negative x axis, at its anchor.
    const Vec2 forwards = Vec2{-1.f, 0.f}.rotated(-toRadians(getRotation()));
    switch (kind) {
    case RNAniTypeArrow::Nudge:
        return beats(moveBy(kHalfBeatSeconds, forwards * kNudgePoints),
                     moveBy(kHalfBeatSeconds, forwards * -kNudgePoints));
    case RNAniTypeArrow::Pulse:
        // Takes effect at once, before the start delay. The saved rotation is untouched and comes
        // back with the next returnToRest.
        setRotation(0.f);
        return beats(scaleTo(kHalfBeatSeconds, kPulseScale * getSavedScale()),
                     scaleTo(kHalfBeatSeconds, getSavedScale()));
    case RNAniTypeArrow::Slide:
        return strokes(moveBy(kStrokeSeconds, forwards * kSlidePoints), moveBy(0.f, forwards * -kSlidePoints));
    case RNAniTypeArrow::Swing: {
        // A mirrored picture swings the mirrored way.
        const float degrees = isFlippedX() ? -kSwingDegrees : kSwingDegrees;
        return strokes(rotateBy(kStrokeSeconds, degrees), rotateBy(0.f, -degrees));
    }
    }
    return nullptr;
}

void TipArrowSprite::playTipAni(RNAniTypeArrow kind, bool repeats, float delaySeconds, float pauseSeconds) {
    returnToRest();
    if (Action* cycle = makeCycle(kind)) {
        // The start delay stands outside the repeat, so it is waited for once, while pauseSeconds
        // follows every cycle.
        runAction(sequence(delay(m_firstTimeNotWait ? 0.f : delaySeconds),
                           repeats ? repeatForever(sequence(cycle, delay(pauseSeconds))) : cycle));
    }
}

void TipArrowSprite::playTipAniRapeat(RNAniTypeArrow kind, float delaySeconds) {
    playTipAni(kind, true, delaySeconds, kCyclePauseSeconds);
}

void TipArrowSprite::playTipAniRapeatNotDelay(RNAniTypeArrow kind, float delaySeconds) {
    playTipAni(kind, true, delaySeconds, 0.f);
}

void TipArrowSprite::stopTipAni() {
    returnToRest();
    setVisible(false);
    setOpacity(0);
}

} // namespace ravok
