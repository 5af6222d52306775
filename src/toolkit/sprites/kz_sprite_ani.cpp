/*
 * Plays a series of textures as one tagged action. initAni loads the frames and must come before
 * the flag-driven playAni, which turns them into alternating steps of setting a texture and
 * waiting. The playAni that takes an action runs it under the same tag, so stopAni ends either
 * kind.
 */
#include "toolkit/sprites/kz_sprite_ani.h"

#include <algorithm>

#include "platform/action/actions.h"
#include "platform/core/log.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/texture_cache.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr int kAnimationTag = 1331;

} // namespace

KZSpriteAni* KZSpriteAni::create(const std::string& file) {
    auto* sprite = createWithInit<KZSpriteAni>();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

void KZSpriteAni::initAni(const std::string& prefix, int count, float frameSeconds, int loops,
                          bool restoreOriginalFrame, int first, int digits) {
    stopAllActions();
    m_animation = Animation{{}, frameSeconds, loops, restoreOriginalFrame};
    for (const std::string& file : KZUtils::createFileList(prefix, count, first, digits)) {
        if (Texture* texture = TextureCache::instance().addImage(file)) {
            m_animation->frames.emplace_back(texture);
        } else {
            logMissing("file", file);
        }
    }
}

void KZSpriteAni::playAni(bool loop, bool restore, bool reverse) {
    // Checked before stopAni, so a call with nothing to show leaves the current play running.
    if (!m_animation || m_animation->frames.empty()) {
        return;
    }
    stopAni(restore);

    std::vector<RefPtr<Texture>> frames = m_animation->frames;
    if (reverse) {
        std::ranges::reverse(frames);
    }
    std::vector<Action*> steps;
    for (const RefPtr<Texture>& frame : frames) {
        // The captured RefPtr keeps the texture alive for as long as the step exists.
        steps.push_back(call([this, frame] { setTexture(frame.get()); }));
        steps.push_back(delay(m_animation->frameSeconds));
    }

    Action* play = repeat(sequence(steps), m_animation->loops);
    if (loop) {
        play = repeatForever(play);
    } else if (m_animation->restoresOriginalFrame) {
        // The frame is read now, after any restore above and before the first step shows. An
        // endless play has no end at which to put it back.
        play = sequence(play, call([this, original = getSpriteFrame()] { setSpriteFrame(original); }));
    }
    runAction(play, kAnimationTag);
}

void KZSpriteAni::playAni(Action* action, bool restore) {
    const RefPtr<Action> next = action; // It may be the play that is about to be stopped.
    if (next) {
        stopAni(restore);
        runAction(next, kAnimationTag);
    }
}

void KZSpriteAni::stopAni(bool restore) {
    stopActionByTag(kAnimationTag);
    if (restore) {
        restoreToOriginalFrame();
    }
}

void KZSpriteAni::restoreToOriginalFrame() {
    // The overload with a name reloads even though the sprite counts as loaded; the one without
    // would do nothing, as playing frames leaves that mark alone.
    loadSpriteTexture(getSpriteFileName(), false);
}

} // namespace ravok
