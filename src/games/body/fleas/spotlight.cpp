/*
 * Paints a dark sheet with a hole in it and repaints it while the hole shrinks. `focusOn` runs the
 * shrinking, then shows the finger, then calls back; `dismiss` hides the sheet but leaves the node
 * for its owner to remove. The node must be in its parent before `focusOn`, since positions are
 * given in world space.
 */
#include "games/body/fleas/spotlight.h"

#include "framework/nodes/mf_node.h"
#include "platform/action/actions.h"
#include "platform/scene/render_texture.h"
#include "shell/state/game_util.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

constexpr float kDarkness = 0.6f;
constexpr float kWideScale = 8.f;
constexpr float kFocusedScale = 0.8f;
constexpr float kFocusSeconds = 0.3f;
constexpr float kFingerInSeconds = 0.3f;
constexpr float kFingerOutSeconds = 0.2f;

} // namespace

bool Spotlight::init(const Rect& screen) {
    const GameUtil& util = *GameUtil::getInstance();
    m_overlay = RenderTexture::create(static_cast<int>(std::ceil(screen.size.width)),
                                      static_cast<int>(std::ceil(screen.size.height)));
    m_hole = KZSprite::create(util.m_maskFile);
    m_finger = KZSkeletonAnimation::createWithFile(util.m_fingerSkeleton);
    if (!m_overlay || !m_hole || !m_finger) {
        return false;
    }
    setPosition(screen.origin);
    m_overlay->setPosition(screen.size.centre());
    m_hole->setBlendFunc(kBlendErase);
    // The hole is not shown as a child. `updateRenderTeachTexture` draws it into the sheet, where
    // its blend mode cuts the dark away.
    for (Node* part : std::initializer_list<Node*>{m_hole, m_overlay, m_finger}) {
        part->setVisible(false);
        addChild(part);
    }
    return true;
}

void Spotlight::focusOn(Vec2 world, std::function<void()> onFocused) {
    m_hole->setPositionWorld(world);
    m_finger->setPositionWorld(world + GameUtil::getInstance()->m_fingerOffset);
    m_overlay->setVisible(true);

    const auto narrow = [this](float scale) {
        m_hole->setScale(scale);
        updateRenderTeachTexture();
    };
    const auto tap = [this] {
        m_finger->setVisible(true);
        m_finger->setOpacity(0);
        m_finger->runAction(fadeIn(kFingerInSeconds));
        m_finger->playAnimation("aniTap", true);
    };
    // Painted once at its widest, so that the sheet has its picture before the tween begins.
    narrow(kWideScale);
    runAction(sequence(tween(kFocusSeconds, kWideScale, kFocusedScale, narrow), call(tap), call(std::move(onFocused))));
}

void Spotlight::dismiss() {
    m_overlay->setVisible(false);
    m_finger->stopAllActions();
    m_finger->runAction(fadeOut(kFingerOutSeconds));
}

void Spotlight::updateRenderTeachTexture() {
    // Cleared to 60 percent black each time, or the earlier, wider holes would remain.
    m_overlay->beginWithClear(0.f, 0.f, 0.f, kDarkness);
    MFNode::visit_node(m_hole, false);
    m_overlay->end();
}

} // namespace ravok
