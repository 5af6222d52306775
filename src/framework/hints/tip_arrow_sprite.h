#pragma once

#include <string>

#include "toolkit/sprites/kz_sprite.h"

namespace ravok {

enum class RNAniTypeArrow {
    Nudge, ///< Pokes at its target.
    Pulse, ///< Swells, upright.
    Slide, ///< Glides along its own direction.
    Swing, ///< Turns about its anchor.
};

/// An arrow that points the child at what to do next. It is hidden at rest, and its saved pose is its rest pose.
class TipArrowSprite : public KZSprite {
public:
    /// Null when the image cannot be loaded.
    static TipArrowSprite* create(const std::string& file, Vec2 position, float degrees, float scale);
    /// An arrow that looks and lies like `model`, which is removed from its parent. The caller adds the arrow.
    static TipArrowSprite* create(KZSprite* model);

    void onEnter() override;

    // These change the rest pose.
    void updatePosition(Vec2 position);
    void updateRotation(float degrees);
    void updateScale(float scale);

    /// Plays one cycle, or with `repeats` cycles with a pause between them until stopped.
    void playTipAni(RNAniTypeArrow kind, bool repeats, float delaySeconds, float pauseSeconds);
    void playTipAniRapeat(RNAniTypeArrow kind, float delaySeconds = 0.f);
    void playTipAniRapeatNotDelay(RNAniTypeArrow kind, float delaySeconds = 0.f);
    void stopTipAni();

    /// When set, animations start at once whatever delay they are given.
    bool getFirstTimeNotWait() const { return m_firstTimeNotWait; }
    void setFirstTimeNotWait(bool on) { m_firstTimeNotWait = on; }

private:
    void returnToRest();
    Action* makeCycle(RNAniTypeArrow kind);

    bool m_firstTimeNotWait = false;
};

} // namespace ravok
