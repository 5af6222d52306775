/*
 * Leafs through a ring of photo frames and keeps the neighbours of the current one decoded. An
 * arrow's click leads to changeBox(), which changes the picture in the scene and the one for the
 * name, then orders the next neighbours. Their textures arrive later through a callback, and a
 * running number tells whether they still belong to the latest order.
 */
#include "salon/photo/frame_step.h"

#include "platform/action/actions.h"
#include "platform/core/strings.h"
#include "platform/render/texture_cache.h"
#include "shell/common.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

constexpr int kFrameCount = 6;

constexpr float kNudgePoints = 15.f;
constexpr float kNudgeSeconds = 0.2f;
constexpr int kNudges = 3;
constexpr float kNudgePauseSeconds = 3.f;

int turned(int index, int turn) {
    // Counts from 1 and wraps both ways; adding kFrameCount keeps the remainder from going
    // negative. From 1, a turn of -1 gives (0 - 1 + 6) % 6 + 1 = 6; from 6, a turn of 1 gives 12 %
    // 6 + 1 = 1.
    return (index - 1 + turn + kFrameCount) % kFrameCount + 1;
}

std::string frameStem(int index) {
    return strFormat("game/P033_takePhoto/photoFrame/photoFrame%02d", index);
}

} // namespace

bool P033S1::init(P033* scene, int stepTag) {
    if (!GameStepBase::init(scene, stepTag)) {
        return false;
    }
    KZLayer* frameCut = m_layout->getSubLayer("frameCut");
    m_nameFrame = m_layout->getSubSprite("nameFrame");
    m_leftArrow = m_layout->getSubSprite("button_L");
    m_rightArrow = m_layout->getSubSprite("button_R");
    if (!frameCut || !m_nameFrame || !m_leftArrow || !m_rightArrow) {
        return false;
    }
    // Keeps touches on the frame from whatever lies under it.
    frameCut->setCustomizeTouchRect(frameCut->getSelfRectInNode(), true);
    frameCut->noClickMoveEffect();
    frameCut->setClickAble(true);

    initArrow(m_leftArrow, 1);
    initArrow(m_rightArrow, -1);
    keepFramesBeside();
    return true;
}

void P033S1::initArrow(KZSprite* arrow, int turn) {
    arrow->noClickMoveEffect();
    arrow->setOnClick([this, turn](Node*, KZTouchEvent*) {
        // Clicks are ignored while the Next button is making its entrance.
        if (!m_scene->isRunShowButtonNextAction()) {
            Common::sound.play("P015:002");
            changeBox(turn);
        }
    });
    const Vec2 home = arrow->getPosition();
    const Vec2 outwards{arrow == m_leftArrow ? -kNudgePoints : kNudgePoints, 0.f};
    // Both moves aim at fixed points, so the arrow does not drift however often they repeat. Three
    // nudges of 0.4 seconds and the pause make a cycle of 4.2 seconds.
    Action* nudge = sequence(moveTo(kNudgeSeconds, home + outwards), moveTo(kNudgeSeconds, home));
    arrow->runAction(repeatForever(sequence(repeat(nudge, kNudges), delay(kNudgePauseSeconds))));
}

void P033S1::stepEnter() {
    StepsNode::stepEnter();
    Common::sound.play("P033:tips_frame");
    m_scene->showNextBtn();
}

int P033S1::getTargetIndex(int turn) const {
    return turned(m_frameIndex, turn);
}

void P033S1::changeBox(int turn) {
    m_frameIndex = getTargetIndex(turn);
    const std::string stem = frameStem(m_frameIndex);
    m_scene->getFrame()->loadSpriteTexture(stem + ".png", false);
    m_nameFrame->loadSpriteTexture(stem + "s.png", false);
    keepFramesBeside();
}

void P033S1::keepFramesBeside() {
    m_framesBeside.clear();
    // The step may be gone when a texture arrives, hence the weak pointer. After a second quick
    // click the number has moved on, and textures ordered by the first are not kept.
    prepareFramesBeside(m_frameIndex, [step = WeakPtr<P033S1>(this), asked = ++m_framesAsked](Texture* texture) {
        if (step && step->m_framesAsked == asked) {
            step->m_framesBeside.emplace_back(texture);
        }
    });
}

void P033S1::prepareFramesBeside(int index, const std::function<void(Texture*)>& onLoaded) {
    // Decoded on the loader now, so that an arrow's frame is there at once and not read in the frame of the click.
    for (const int turn : {1, -1}) {
        const std::string stem = frameStem(turned(index, turn));
        for (const std::string& file : {stem + ".png", stem + "s.png"}) {
            TextureCache::instance().addImageAsync(file, onLoaded);
        }
    }
}

void P033S1::nextCallback() {
    for (KZSprite* arrow : {m_leftArrow, m_rightArrow}) {
        // Ends the endless nudging before the arrows are disabled and hidden.
        arrow->stopAllActions();
        arrow->setEnabled(false, true);
        arrow->setVisible(false);
    }
    m_scene->disableNextBtn();
    stepExit(true);
}

} // namespace ravok
