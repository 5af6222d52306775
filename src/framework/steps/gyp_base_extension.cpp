/*
 * Shows the hints of a scene, a tapping finger and arrows, and tests images for painted pixels. A
 * scene has one current finger and a list of arrows, both kept as weak pointers because the nodes
 * belong to the scene graph. Hiding a hint drops the pointer at once and leaves the node to fade
 * and remove itself, so a new finger can appear while the old one is still fading. The shake keeps
 * its state in the node itself, as a saved rotation.
 */
#include "framework/steps/gyp_base_extension.h"

#include "framework/hints/tip_arrow_sprite.h"
#include "framework/nodes/mf_node.h"
#include "platform/action/actions.h"
#include "platform/core/random.h"
#include "platform/render/texture.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/draw_node.h"
#include "shell/state/game_util.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {

namespace {

constexpr float kShakeDegrees = 15.f;
constexpr float kShakeSwingSeconds = 1.f;
constexpr float kShakeRestoreSeconds = 0.1f;
constexpr const char* kPressAnimation = "aniTap_01";
constexpr float kPressHoldSeconds = 0.4f;
constexpr int kFrameZ = 9999;

/// Stops the hint first: an arrow in the middle of its cycle would fade itself in again.
void fadeAway(Node* hint) {
    // Null is fine here: there may have been no hint, or its weak pointer has gone empty.
    if (hint) {
        hint->stopAllActions();
        hint->runAction(sequence(fadeOut(GYPBaseExtension::kTipFadeSeconds), removeSelf()));
    }
}

/// Turns by that many half swings.
Action* swing(float halves) {
    // The sign gives the direction and the size gives the time: 1 turns 15 degrees in 0.5 s, -2
    // turns back 30 degrees in 1 s.
    return easeSineInOut(rotateBy(std::abs(halves) * kShakeSwingSeconds / 2.f, halves * kShakeDegrees));
}

} // namespace

KZSkeletonAnimation* GYPBaseExtension::replaceTipFinger() {
    hideTipFinger();
    KZSkeletonAnimation* finger = KZSkeletonAnimation::createWithFile(GameUtil::getInstance()->m_fingerSkeleton);
    if (finger) {
        // Starts transparent because the hint's own action fades it in.
        finger->setOpacity(0);
        addChild(finger, kTipZ);
    }
    // Also stored when loading failed, which leaves no current finger.
    m_tipFinger = finger;
    return finger;
}

Action* GYPBaseExtension::pressAndDrag(KZSkeletonAnimation* finger, Action* drag) {
    const SkeletonAnimation* press = finger->getAnimation(kPressAnimation);
    // The drag waits until the press animation has played out and 0.4 s more have passed. If the
    // skeleton lacks that animation, only the 0.4 s remain.
    return sequence(fadeIn(kTipFadeSeconds), call([finger] { finger->playAnimation(kPressAnimation); }),
                    delay((press ? press->duration : 0.f) + kPressHoldSeconds), drag, fadeOut(kTipFadeSeconds));
}

void GYPBaseExtension::hintLater(int tag, float seconds, std::function<void()> hint) {
    // The wait is itself an action under this tag, so stopping the tag cancels a hint that is not
    // yet shown.
    stopActionByTag(tag);
    runAction(sequence(delay(seconds), call(std::move(hint))), tag);
}

void GYPBaseExtension::showTipFinger(Node* node) {
    hideTipFinger();
    // A null node therefore only hides the finger that was there.
    KZSkeletonAnimation* finger = node ? replaceTipFinger() : nullptr;
    if (!finger) {
        return;
    }
    const KZBase* base = KZBase::convertToKZBase(node);
    // Toolkit nodes give their content rectangle, other nodes their content size. The finger
    // offset is added in the node's own space, so it turns and scales with the node.
    const Vec2 middle = base ? base->getContentRectInNode().centre() : node->getContentSize().centre();
    finger->setPosition(node->convertToWorldSpace(middle + GameUtil::getInstance()->m_fingerOffset));
    finger->runAction(sequence(fadeIn(kTipFadeSeconds), call([finger] { finger->playAnimation("aniTap", true); })));
}

void GYPBaseExtension::hideTipFinger() {
    if (m_tipFinger) {
        // The finger lives on while it fades, and must no longer report to whoever listened to it.
        m_tipFinger->setEndListener({});
    }
    fadeAway(std::exchange(m_tipFinger, nullptr));
}

void GYPBaseExtension::showTipArrow(Vec2 world) {
    showTipArrow(world, static_cast<float>(Random::between(1, 360)));
}

void GYPBaseExtension::showTipArrow(Vec2 world, float degrees) {
    const GameUtil& util = *GameUtil::getInstance();
    if (TipArrowSprite* arrow = TipArrowSprite::create(util.m_arrowFile, world, degrees, 1.f)) {
        arrow->setAnchorPoint(util.m_arrowAnchor);
        arrow->playTipAniRapeat(RNAniTypeArrow::Nudge);
        addChild(arrow, kTipZ);
        m_tipArrows.emplace_back(arrow);
    }
}

void GYPBaseExtension::showTipArrow(const Node* node) {
    showTipArrow(MFNode::world_pos(node));
}

void GYPBaseExtension::hideTipArrows() {
    // The newest first.
    const std::vector<WeakPtr<TipArrowSprite>> arrows = std::exchange(m_tipArrows, {});
    // The member was emptied first, so hasTipArrows is false at once, although the arrows still
    // take 0.15 s to fade.
    for (auto arrow = arrows.rbegin(); arrow != arrows.rend(); ++arrow) {
        fadeAway(arrow->get());
    }
}

void GYPBaseExtension::playShakeTip(Node* node) {
    if (KZBase* base = convertToKZBase(node)) {
        // Must come before the first swing, since stopShakeTip turns back to this saved rotation.
        base->saveCurrentRotation();
        // The first half swing goes to +15 degrees, then the loop runs between -15 and +15, evenly
        // around the start.
        node->runAction(sequence(swing(1.f), repeatForever(sequence(swing(-2.f), swing(2.f)))));
    }
}

void GYPBaseExtension::stopShakeTip(Node* node) {
    if (KZBase* base = convertToKZBase(node)) {
        base->restoreSavedRotation(kShakeRestoreSeconds);
    }
}

int GYPBaseExtension::getImagePixelNum(const Image& image) {
    const std::span<const std::uint8_t> bytes = image.bytes();
    int count = 0;
    // Alpha is the last byte of a pixel, so the index starts there and moves on by whole pixels.
    for (std::size_t alpha = Image::kBytesPerPixel - 1; alpha < bytes.size(); alpha += Image::kBytesPerPixel) {
        count += bytes[alpha] != 0;
    }
    return count;
}

bool GYPBaseExtension::isTouchRealSprite(const KZSprite* sprite, Vec2 pixel) {
    // The cached texture knows where its picture has paint, so a touch decodes nothing.
    const Texture* texture = sprite ? TextureCache::instance().addImage(sprite->getSpriteFileName()) : nullptr;
    if (!texture || !texture->coverage() || !Rect{{}, texture->size()}.contains(pixel)) {
        return false;
    }
    // The touch counts rows from the bottom, the coverage from the top: in a picture 100 high, y =
    // 0 is row 99.
    return texture->coverage()->isCovered(static_cast<int>(pixel.x), texture->height() - 1 - static_cast<int>(pixel.y));
}

void GYPBaseExtension::drawNodeFrame(Node* node) {
    if (const KZBase* base = convertToKZBase(node)) {
        DrawNode* frame = DrawNode::create();
        frame->drawRect(base->getContentRectInNode(), {1.f, 0.f, 0.f, 1.f});
        // A child of the node, so the outline follows it when it moves.
        node->addChild(frame, kFrameZ);
    }
}

} // namespace ravok
