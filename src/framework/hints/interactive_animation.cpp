/*
 * Builds timed effects from scene actions and runs them on nodes: moves, hints, presses, idling,
 * showing, hiding and rising score labels. Effects that run once go through `play`, which replaces
 * the action under the family's tag and returns the duration. Tips and idling go through
 * `startAfter`, which keeps a wait under one tag common to both. The short forms only fill in
 * defaults and end in the long form of their family. Apart from `move` and `score`, the methods do
 * nothing for a node that KZBase cannot convert, and they work from its saved scale and rotation,
 * so that repeated effects do not add up.
 */
#include "framework/hints/interactive_animation.h"

#include "platform/action/actions.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "toolkit/touch/kz_base.h"

namespace ravok {

namespace {

using Callback = InteractiveAnimation::Callback;

// Families have different tags, so a move and a fade, for example, can run on the same node
// together.
constexpr int kChangeTag = 99990;
constexpr int kMoveTag = 99991;
constexpr int kHideTag = 99992;
constexpr int kShowTag = 99993;
// Tips need several tags, because the one found running tells `stopTip` what to undo. Wobble and
// Sway share one, since both are undone by restoring the rotation.
constexpr int kTipRotateTag = 99994;
constexpr int kTipFadeTag = 99995;
constexpr int kTipSwapTag = 99996;
constexpr int kTipBlinkTag = 99997;
constexpr int kTipPulseTag = 99998;
constexpr int kIdleTag = 99999;
constexpr int kDelayedStartTag = 100000;

// Matters only for tips that repeat forever.
constexpr float kTipPauseSeconds = 5.f;
// Used by the Fade kind alone; Pop and Zoom have times of their own.
constexpr float kShowFadeSeconds = 0.3f;
constexpr float kHideSeconds = 0.5f;
/// The swap shows "name_blink.png" in place of "name.png".
constexpr const char* kBlinkSeparator = "_";
constexpr const char* kBlinkSuffix = "blink";

/// Replaces the family's running animation with: wait, `onStart`, `body`, `onEnd`, `after`.
float play(Node& node, int tag, float delaySeconds, Callback onStart, Action* body, Callback onEnd,
           Action* after = nullptr) {
    // The old action stops even if there is no new body. In that case the result is 0 and neither
    // callback is run.
    node.stopActionByTag(tag);
    if (!body) {
        return 0.f;
    }
    // `onStart` comes after the wait, and `onEnd` before `after`, so at the end of a hide the
    // callback still finds the node in the scene. The duration includes the wait: a hide of 0.5 s
    // delayed by 2 s returns 2.5.
    Action* action = sequence(delay(delaySeconds), call(std::move(onStart)), body, call(std::move(onEnd)), after);
    return node.runAction(action, tag)->getDuration();
}

/// The wait has a tag of its own, so that stopping it does not count as interrupting the animation.
void startAfter(Node& node, float delaySeconds, Action* action, int tag) {
    // Without a wait the action gets its family tag at once. Otherwise that tag appears on the
    // node only when the wait is over.
    if (delaySeconds == 0.f) {
        node.runAction(action, tag);
        return;
    }
    // No node runs the action during the wait, so the RefPtr keeps it alive until then.
    const auto start = [waiting = RefPtr(action), tag](Node* target) { target->runAction(waiting, tag); };
    node.runAction(sequence(delay(delaySeconds), callWithNode(start)), kDelayedStartTag);
}

// One step of a scaling: how long it takes, not when it happens, and the factors it ends at. With
// a single factor both axes scale alike.
struct ScaleKey {
    float seconds;
    float x;
    float y = x;
};

// Factors are relative to `scale`, and `speed` stretches the times. The Release keys at a saved
// scale of 2 and speed 1 go to 2.1, 1.9, 2.06 and 2 within 0.37 s.
Action* scaleThrough(std::initializer_list<ScaleKey> keys, float scale, float speed) {
    std::vector<Action*> steps;
    for (const ScaleKey& key : keys) {
        steps.push_back(scaleTo(key.seconds * speed, key.x * scale, key.y * scale));
    }
    return sequence(steps);
}

Action* makeMove(Node& node, RNAniTypeMove kind, Vec2 goal, float seconds, float speed) {
    // A given duration replaces the kind's own, and `speed` multiplies either. Slow at speed 2
    // takes 1 s, or 1.6 s if 0.8 s was asked for.
    const auto travel = [&](float ownSeconds) { return moveTo((seconds == 0.f ? ownSeconds : seconds) * speed, goal); };
    switch (kind) {
    case RNAniTypeMove::Quick:
        return travel(0.2f);
    case RNAniTypeMove::Slow:
        return travel(0.5f);
    case RNAniTypeMove::Snap:
        return travel(0.1f);
    case RNAniTypeMove::Medium:
        return travel(0.3f);
    case RNAniTypeMove::DropIn:
        // The node jumps up here as soon as the move is requested, even if the animation itself
        // has a delay. On a screen 768 high, a node 100 high is put at 828.
        node.setPosition(goal.x, Director::instance().getWinSize().height + node.getContentSize().height / 2.f + 10.f);
        // Falls 20 below the goal, rises to 10 above it and settles back on it: -20 + 30 - 10 = 0.
        // This takes 0.55 s at speed 1 and ignores a requested duration.
        return sequence(moveTo(0.24f * speed, goal - Vec2{0.f, 20.f}), moveBy(0.18f * speed, {0.f, 30.f}),
                        moveBy(0.13f * speed, {0.f, -10.f}));
    case RNAniTypeMove::BackOut:
        return easeBackOut(travel(0.5f));
    case RNAniTypeMove::BackIn:
        return easeBackIn(travel(0.5f));
    }
    return nullptr;
}

// A hint with the tag to run it under. A null action means that there is nothing to run.
struct Tip {
    int tag = 0;
    Action* action = nullptr;
};

Tip makeTip(KZBase& base, RNAniTypeTip kind, int count, float t) {
    const bool rotates = kind == RNAniTypeTip::Wobble || kind == RNAniTypeTip::Sway;
    // A count of 0 gives four rounds to the rotating kinds and three to the others.
    const int times = count != 0 ? count : rotates ? 4 : 3;
    const auto toAndFro = [times](Action* to, Action* fro) { return repeat(sequence(to, fro), times); };
    // Angles are absolute, measured from the saved rotation, so a swing does not start from where
    // the last one ended.
    const auto tilt = [&](float seconds, float degrees) {
        return rotateTo(seconds * t, base.getSavedRotation() + degrees);
    };

    switch (kind) {
    case RNAniTypeTip::Pulse:
        return {kTipPulseTag, repeat(scaleThrough({{0.15f, 1.1f}, {0.15f, 1.f}}, base.getSavedScale(), t), times)};
    // Begins and ends fully transparent, and in between goes back and forth between about 30% and
    // 80% opacity (76 and 204 of 255). Three rounds at speed 1 last 0.5 + 3 * 2 + 0.5 = 7 s.
    case RNAniTypeTip::Blink:
        return {kTipBlinkTag, sequence(fadeOut(0.f), fadeTo(0.5f * t, 76), toAndFro(fadeTo(t, 204), fadeTo(t, 76)),
                                       fadeOut(0.5f * t))};
    case RNAniTypeTip::Swap:
        // Only a sprite has a texture to swap. For other nodes the tip is dropped.
        if (base.getKZInstanceType() != KZInstanceType::Sprite) {
            return {};
        }
        // Each round shows the plain picture for half a second, then the blink picture for as
        // long, at speed 1. The calls keep a reference to `base`, so it must live as long as the
        // action.
        return {kTipSwapTag,
                toAndFro(sequence(delay(0.5f * t), call([&base] {
                                      base.loadSpriteTextureAddSuffix(kBlinkSeparator, kBlinkSuffix, false);
                                  })),
                         sequence(delay(0.5f * t),
                                  call([&base] { base.loadSpriteTextureRemoveSuffix(kBlinkSeparator, false); })))};
    case RNAniTypeTip::Fade:
        return {kTipFadeTag,
                sequence(fadeIn(0.f), delay(0.5f * t), toAndFro(fadeTo(t, 127), fadeIn(t)), delay(0.5f * t))};
    // With a saved rotation of 10 degrees this tilts to 18, swings between -6 and 26, and returns
    // to 10. Four rounds at speed 1 take 0.06 + 4 * 0.22 + 0.06 = 1 s.
    case RNAniTypeTip::Wobble:
        return {kTipRotateTag,
                sequence(tilt(0.06f, 8.f), toAndFro(tilt(0.11f, -16.f), tilt(0.11f, 16.f)), tilt(0.06f, 0.f))};
    case RNAniTypeTip::Sway:
        return {kTipRotateTag, toAndFro(easeSineInOut(tilt(1.f, -30.f)), easeSineInOut(tilt(1.f, 30.f)))};
    }
    return {};
}

/// Puts the node in the state that it appears from.
Action* prepareShow(Node& node, float scale, RNAniTypeShow kind, float speed, float fadeSeconds) {
    // The starting scale and opacity are set at once, before any delay, while the `show()` in the
    // returned action waits for its turn. A node that is already visible therefore changes as soon
    // as it is called.
    switch (kind) {
    case RNAniTypeShow::Pop:
        node.setScale(0.f);
        // An earlier fade may have left the node transparent, and this kind has no fade-in of its
        // own.
        node.setOpacity(255);
        return sequence(show(), scaleThrough({{0.15f, 1.1f}, {0.15f, 1.f}}, scale, speed));
    case RNAniTypeShow::Fade:
        node.setOpacity(0);
        return sequence(show(), fadeIn(fadeSeconds * speed));
    case RNAniTypeShow::Zoom:
        node.setScale(1.5f * scale);
        node.setOpacity(0);
        return sequence(show(), spawn(scaleTo(0.2f * speed, scale), fadeIn(0.2f * speed)));
    }
    return nullptr;
}

Action* makeHide(float scale, RNAniTypeHide kind, float seconds, Vec2 point) {
    switch (kind) {
    // The only kind that uses `point`. For the others the node stays where it is.
    case RNAniTypeHide::Shrink:
        return spawn(scaleTo(seconds, 0.f), moveTo(seconds, point));
    case RNAniTypeHide::Fade:
        return fadeOut(seconds);
    case RNAniTypeHide::Burst:
        return spawn(scaleTo(seconds, 1.5f * scale), fadeOut(seconds));
    }
    return nullptr;
}

} // namespace

// Moving

float InteractiveAnimation::move(Node* node, RNAniTypeMove kind, Vec2 target, float delaySeconds, float seconds,
                                 Vec2 offset, float speed, Callback onStart, Callback onEnd) {
    // Moving needs no saved scale or rotation, so any node will do and only null is refused.
    if (!node) {
        return 0.f;
    }
    return play(*node, kMoveTag, delaySeconds, std::move(onStart),
                makeMove(*node, kind, target + offset, seconds, speed), std::move(onEnd));
}

float InteractiveAnimation::moveWithStartFunc(Node* node, RNAniTypeMove kind, Vec2 target, Callback onStart) {
    return moveWithFunc(node, kind, target, std::move(onStart), {});
}

float InteractiveAnimation::moveWithEndFunc(Node* node, RNAniTypeMove kind, Vec2 target, Callback onEnd) {
    return moveWithFunc(node, kind, target, {}, std::move(onEnd));
}

float InteractiveAnimation::moveWithFunc(Node* node, RNAniTypeMove kind, Vec2 target, Callback onStart,
                                         Callback onEnd) {
    return move(node, kind, target, 0.f, 0.f, {}, 1.f, std::move(onStart), std::move(onEnd));
}

// Hinting

void InteractiveAnimation::tip(Node* node, RNAniTypeTip kind, float delaySeconds, int count, bool forever,
                               float pauseSeconds, float speed, Callback onStart) {
    KZBase* base = KZBase::convertToKZBase(node);
    if (!base) {
        return;
    }
    // Comes first, as the earlier tip may be of another kind with another tag, or still be
    // waiting. Stopping it also puts the node back before the new tip begins.
    stopTip(node);
    if (const Tip hint = makeTip(*base, kind, count, speed); hint.action) {
        Action* once = sequence(call(std::move(onStart)), hint.action);
        // The wait happens once, but `onStart` is part of what repeats, so it runs in every round.
        // `speed` does not stretch the pause: a repeated Wobble of 1 s with a pause of 5 s starts
        // every 6 s.
        startAfter(*node, delaySeconds, forever ? repeatForever(sequence(once, delay(pauseSeconds))) : once, hint.tag);
    }
}

void InteractiveAnimation::tipDelay(Node* node, RNAniTypeTip kind, float delaySeconds) {
    tip(node, kind, delaySeconds, 0, false, kTipPauseSeconds, 1.f);
}

void InteractiveAnimation::tipRepeat(Node* node, RNAniTypeTip kind) {
    tip(node, kind, 0.f, 0, true, kTipPauseSeconds, 1.f);
}

void InteractiveAnimation::tipWithFunc(Node* node, RNAniTypeTip kind, Callback onStart) {
    tip(node, kind, 0.f, 0, false, kTipPauseSeconds, 1.f, std::move(onStart));
}

void InteractiveAnimation::stopTip(Node* node) {
    KZBase* base = KZBase::convertToKZBase(node);
    if (!base) {
        return;
    }
    // Stops the action with this tag and tells whether there was one. That decides if the node
    // needs restoring.
    const auto interrupt = [node](int tag) {
        Action* running = node->getActionByTag(tag);
        const bool wasRunning = running != nullptr;
        node->stopAction(running);
        return wasRunning;
    };
    // The result is ignored, because a tip that is still waiting has not changed the node yet.
    interrupt(kDelayedStartTag);
    // One branch is enough, since `tip` stops the previous tip before it starts another. A tip
    // that has already finished has no action left, so nothing is restored for it.
    if (interrupt(kTipPulseTag)) {
        base->restoreSavedScale();
    } else if (interrupt(kTipBlinkTag)) {
        // Transparent is the state in which the blink itself begins and ends.
        node->setOpacity(0);
    } else if (interrupt(kTipSwapTag)) {
        base->loadSpriteTextureRemoveSuffix(kBlinkSeparator, false);
    } else if (interrupt(kTipFadeTag)) {
        node->setOpacity(255);
    } else if (interrupt(kTipRotateTag)) {
        base->restoreSavedRotation();
    }
}

// Pressing and releasing

float InteractiveAnimation::change(Node* node, RNAniTypeChange kind, float delaySeconds, float speed, Callback onEnd) {
    // Press and Release share a tag, so letting go early replaces a press that is still running.
    // Release springs back from whatever scale the node has reached.
    KZBase* base = KZBase::convertToKZBase(node);
    if (!base) {
        return 0.f;
    }
    Action* spring = nullptr;
    if (kind == RNAniTypeChange::Press) {
        // The scale at this moment becomes the saved one, which Release and the other effects
        // return to. It must be stored before the keys are computed from it; the press then ends
        // at 0.9 of it.
        base->saveCurrentScale();
        spring =
            scaleThrough({{0.15f, 0.85f}, {0.1f, 0.95f}, {0.07f, 0.87f}, {0.05f, 0.9f}}, base->getSavedScale(), speed);
    } else if (kind == RNAniTypeChange::Release) {
        spring =
            scaleThrough({{0.15f, 1.05f}, {0.1f, 0.95f}, {0.07f, 1.03f}, {0.05f, 1.f}}, base->getSavedScale(), speed);
    }
    return play(*node, kChangeTag, delaySeconds, {}, spring, std::move(onEnd));
}

float InteractiveAnimation::changeDefault(Node* node, RNAniTypeChange kind) {
    return changeWithFunc(node, kind, {});
}

float InteractiveAnimation::changeWithFunc(Node* node, RNAniTypeChange kind, Callback onEnd) {
    return change(node, kind, 0.f, 1.f, std::move(onEnd));
}

// Idling

void InteractiveAnimation::idle(Node* node, RNAniTypeIdle kind, float delaySeconds, float speed, Callback onCycle) {
    const KZBase* base = KZBase::convertToKZBase(node);
    if (!base) {
        return;
    }
    // Clears a cycle that is still waiting as well as a running one, so that two do not end up
    // running in turn.
    stopIdle(node);
    const float scale = base->getSavedScale();
    // Either cycle lasts 3 s at speed 1. Breathe scales both axes together; the other kind
    // stretches one axis while it squeezes the other, such as 1.05 by 0.95 and later 0.95 by 1.05.
    Action* cycle = kind == RNAniTypeIdle::Breathe ? scaleThrough({{1.5f, 1.05f}, {1.5f, 0.95f}}, scale, speed)
                                                   : scaleThrough({{0.5f, 1.f, 1.04f},
                                                                   {0.5f, 1.04f, 0.99f},
                                                                   {0.5f, 1.05f, 0.95f},
                                                                   {0.5f, 1.f, 0.96f},
                                                                   {0.5f, 0.96f, 1.01f},
                                                                   {0.5f, 0.95f, 1.05f}},
                                                                  scale, speed);
    // `onCycle` runs after each full cycle, not just once.
    startAfter(*node, delaySeconds, repeatForever(sequence(cycle, call(std::move(onCycle)))), kIdleTag);
}

void InteractiveAnimation::idleDefault(Node* node, RNAniTypeIdle kind) {
    idleWithFunc(node, kind, {});
}

void InteractiveAnimation::idleWithFunc(Node* node, RNAniTypeIdle kind, Callback onCycle) {
    idle(node, kind, 0.f, 1.f, std::move(onCycle));
}

// The scale stays as the cycle left it; unlike `stopTip`, this restores nothing.
void InteractiveAnimation::stopIdle(Node* node) {
    if (KZBase::convertToKZBase(node)) {
        node->stopActionByTag(kDelayedStartTag);
        node->stopActionByTag(kIdleTag);
    }
}

// Appearing

float InteractiveAnimation::show(Node* node, RNAniTypeShow kind, float delaySeconds, float speed, float fadeSeconds,
                                 Callback onStart, Callback onEnd) {
    const KZBase* base = KZBase::convertToKZBase(node);
    if (!base) {
        return 0.f;
    }
    // Puts the node in its starting state right away; only the returned action waits for the
    // delay.
    Action* appear = prepareShow(*node, base->getSavedScale(), kind, speed, fadeSeconds);
    return play(*node, kShowTag, delaySeconds, std::move(onStart), appear, std::move(onEnd));
}

float InteractiveAnimation::showDelay(Node* node, RNAniTypeShow kind, float delaySeconds) {
    return show(node, kind, delaySeconds, 1.f, kShowFadeSeconds);
}

float InteractiveAnimation::showWithStartFunc(Node* node, RNAniTypeShow kind, Callback onStart) {
    return showWithFunc(node, kind, std::move(onStart), {});
}

float InteractiveAnimation::showWithEndFunc(Node* node, RNAniTypeShow kind, Callback onEnd) {
    return showWithFunc(node, kind, {}, std::move(onEnd));
}

float InteractiveAnimation::showWithFunc(Node* node, RNAniTypeShow kind, Callback onStart, Callback onEnd) {
    return show(node, kind, 0.f, 1.f, kShowFadeSeconds, std::move(onStart), std::move(onEnd));
}

// Disappearing

float InteractiveAnimation::hide(Node* node, RNAniTypeHide kind, float delaySeconds, float speed, Vec2 point,
                                 bool remove, Callback onStart, Callback onEnd) {
    const KZBase* base = KZBase::convertToKZBase(node);
    if (!base) {
        return 0.f;
    }
    // `kInPlace` is replaced by the position at the time of the call. If the node moves during the
    // delay, Shrink still draws it back to that spot.
    Action* vanish =
        makeHide(base->getSavedScale(), kind, kHideSeconds * speed, point == kInPlace ? node->getPosition() : point);
    // Once `onEnd` has run, the node is made invisible and, if asked, removed from its parent. The
    // `ravok::` is needed because a plain `hide` would mean this class's own method.
    return play(*node, kHideTag, delaySeconds, std::move(onStart), vanish, std::move(onEnd),
                sequence(ravok::hide(), remove ? removeSelf() : nullptr));
}

// For a node that will be shown again: it stays with its parent, only invisible.
float InteractiveAnimation::hideNotCleanUp(Node* node, RNAniTypeHide kind) {
    return hide(node, kind, 0.f, 1.f, kInPlace, false);
}

float InteractiveAnimation::hideDelay(Node* node, RNAniTypeHide kind, float delaySeconds) {
    return hide(node, kind, delaySeconds, 1.f, kInPlace, true);
}

float InteractiveAnimation::hideWithStartFunc(Node* node, RNAniTypeHide kind, Callback onStart) {
    return hideWithFunc(node, kind, std::move(onStart), {});
}

float InteractiveAnimation::hideWithEndFunc(Node* node, RNAniTypeHide kind, Callback onEnd) {
    return hideWithFunc(node, kind, {}, std::move(onEnd));
}

float InteractiveAnimation::hideWithFunc(Node* node, RNAniTypeHide kind, Callback onStart, Callback onEnd) {
    return hide(node, kind, 0.f, 1.f, kInPlace, true, std::move(onStart), std::move(onEnd));
}

// Scores

void InteractiveAnimation::score(Node* node, Vec2 point, RNAniTypeScore kind, const std::string& text,
                                 const std::string& fontFile, int count, const Callback& onEach) {
    constexpr int kLabelZOrder = 999;
    constexpr float kBeatSeconds = 0.5f;

    // A null node or a count of 0 or less adds no labels.
    for (int index = 0; node && kind == RNAniTypeScore::Rise && index < count; ++index) {
        Label* label = Label::createWithBMFont(fontFile, text);
        // Every label uses the same font and text, so there is no point in trying the rest.
        if (!label) {
            return;
        }
        label->setPosition(point);
        label->setScale(0.5f);
        // All labels are added at once, so each stays invisible until its turn comes.
        label->setVisible(false);
        node->addChild(label, kLabelZOrder);
        // Labels start half a second apart and live for 0.1 + 0.5 + 0.5 = 1.1 s once shown: the
        // third appears at 1 s and is gone at 2.1 s. `onEach` runs when a label has reached full
        // size, before it rises, so a counter can change along with it.
        label->runAction(sequence(delay(kBeatSeconds * static_cast<float>(index)), ravok::show(), scaleTo(0.1f, 1.f),
                                  call(onEach), moveBy(kBeatSeconds, {0.f, 5.f}),
                                  spawn(moveBy(kBeatSeconds, {0.f, 80.f}), fadeOut(kBeatSeconds)), removeSelf()));
    }
}

void InteractiveAnimation::scoreDefault(Node* node) {
    scoreWithFunc(node, {});
}

void InteractiveAnimation::scoreWithFunc(Node* node, const Callback& onEach) {
    // A single label, so `onEach` runs once, about 0.1 s after the call.
    score(node, {}, RNAniTypeScore::Rise, "+1", "fonts/num.fnt", 1, onEach);
}

} // namespace ravok
