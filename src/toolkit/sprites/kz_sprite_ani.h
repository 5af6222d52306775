#pragma once

#include <optional>
#include <vector>

#include "toolkit/sprites/kz_sprite.h"

namespace ravok {

/// A sprite that plays a flip book of numbered image files.
class KZSpriteAni : public KZSprite {
public:
    struct Animation {
        std::vector<RefPtr<Texture>> frames;
        float frameSeconds = 0.f;
        int loops = 1;
        /// Whether the picture from before the play comes back at its end.
        bool restoresOriginalFrame = false;
    };

    /// `file` is the picture that `restoreToOriginalFrame` goes back to. Null when it cannot be loaded.
    static KZSpriteAni* create(const std::string& file);

    /// Loads prefix + number + ".png" for `count` numbers from `first`, padded to `digits`. Missing files are skipped.
    void initAni(const std::string& prefix, int count, float frameSeconds, int loops, bool restoreOriginalFrame,
                 int first, int digits);
    /// Null before `initAni`.
    const Animation* getAnimation() const { return m_animation ? &*m_animation : nullptr; }

    /// A play replaces the one before. With `restore` the sprite goes back to its own file first.
    void playAni(bool loop, bool restore, bool reverse);
    void playAni(Action* action, bool restore);
    void stopAni(bool restore);
    void restoreToOriginalFrame();

private:
    std::optional<Animation> m_animation;
};

} // namespace ravok
