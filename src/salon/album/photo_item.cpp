/*
 * Shows one album slot by hanging a thumbnail sprite beside its frame, and keeps that sprite in
 * step with the files that the photo helper manages. A press swells the sprite, a drag moves it to
 * another layer where it follows the touch layer, and toInitStatus undoes both. Exchanging and
 * deleting go to the disk first, and the sprites change hands once the disk has agreed.
 */
#include "salon/album/photo_item.h"

#include <algorithm>
#include <utility>

#include "framework/nodes/mf_node.h"
#include "platform/action/actions.h"
#include "platform/core/log.h"
#include "toolkit/layers/kz_layer.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

constexpr float kBaseScale = 0.5f;
constexpr float kBarScale = kBaseScale * 0.7f;
constexpr float kDragOutScale = kBaseScale * 1.2f;
constexpr float kPressFactor = 1.1f;
constexpr float kPressSeconds = 0.1f;

/// What the photo scene saves. A thumbnail that had to be made again is smaller.
constexpr Size kThumbnailSize{312.f, 200.f};

KZSprite* loadThumbnail(const PhotoHelper::PhotoAttribute& slot) {
    const MissingAllowed mayBeLost;
    KZSprite* sprite = KZSprite::create(slot.getSmallPath());
    // A missing thumbnail is made again and loaded a second time; the result is null when that
    // fails too.
    return sprite || !PhotoHelper::createSmallPhoto(slot) ? sprite : KZSprite::create(slot.getSmallPath());
}

} // namespace

PhotoItem::PhotoItem(PhotoHelper& photoHelper, PhotoHelper::PhotoAttribute& slot, const Nodes& nodes)
    : m_photoHelper(photoHelper), m_slot(slot), m_nodes(nodes) {
    // Has to come before loadSprite, which ends in toInitStatus and so restores the position saved
    // here.
    m_nodes.touchLayer->saveCurrentProperties();
    loadSprite();
    if (m_nodes.newSprite) {
        m_nodes.newSprite->setVisible(m_sprite && m_slot.getNewPhoto());
    }
}

void PhotoItem::loadSprite() {
    if (m_sprite) {
        m_sprite->removeFromParent();
    }
    m_sprite = m_slot.getUsed() ? loadThumbnail(m_slot) : nullptr;
    if (m_sprite) {
        getLocationSprite()->getParent()->addChild(m_sprite);
    }
    toInitStatus();
}

float PhotoItem::getItemNormalScale() const {
    return isInBar() ? kBarScale : kBaseScale;
}

// Takes the smaller of the two ratios, so the whole picture stays within the usual size. A
// thumbnail of 156 by 100 gives 2 both ways, so a scale of 0.5 becomes 1. Needs a sprite.
float PhotoItem::fitted(float scale) const {
    const Size& size = m_sprite->getContentSize();
    return scale * std::min(kThumbnailSize.width / size.width, kThumbnailSize.height / size.height);
}

bool PhotoItem::showsNewMark() const {
    return m_nodes.newSprite && m_nodes.newSprite->isVisible();
}

void PhotoItem::clearNewMark() {
    if (m_nodes.newSprite) {
        m_nodes.newSprite->setVisible(false);
        // The mark exists only in the bar, so this tag is a bar slot's, as the helper expects.
        m_photoHelper.scrollPhotoTouch(m_slot.getTag());
    }
}

void PhotoItem::press() {
    clearNewMark();
    m_sprite->stopAllActions();
    m_sprite->runAction(scaleTo(kPressSeconds, fitted(getItemNormalScale() * kPressFactor)));
}

void PhotoItem::dragOut() {
    MFNode::change_parent_without_move(m_sprite, m_nodes.moveLayer);
    m_sprite->stopAllActions();
    m_sprite->runAction(spawn(rotateTo(kPressSeconds, 0.f), scaleTo(kPressSeconds, fitted(kDragOutScale))));
    m_sprite->followNode(getTouchLayer());
}

bool PhotoItem::isDraggedOut() const {
    return m_sprite && m_sprite->getParent() == m_nodes.moveLayer;
}

void PhotoItem::shapeFor(const PhotoItem& slot) const {
    m_sprite->stopAllActions();
    m_sprite->runAction(spawn(scaleTo(kReturnSeconds, fitted(slot.getItemNormalScale())),
                              rotateTo(kReturnSeconds, slot.getLocationSprite()->getRotation())));
}

void PhotoItem::toInitStatus() {
    getTouchLayer()->stopAllActions();
    getTouchLayer()->restoreSavedPosition();
    if (!m_sprite) {
        return;
    }
    const KZSprite& frame = *getLocationSprite();
    // Following ends first, or the touch layer could still move the photo. The parent changes
    // before the position is set, because the frame's position counts in the frame's own parent.
    m_sprite->followNode(nullptr);
    m_sprite->stopAllActions();
    MFNode::change_parent_without_move(m_sprite, frame.getParent());
    m_sprite->setLocalZOrder(frame.getLocalZOrder() + 1);
    m_sprite->setPosition(frame.getPosition());
    m_sprite->setRotation(frame.getRotation());
    m_sprite->setScale(fitted(getItemNormalScale()));
}

bool PhotoItem::exchange(PhotoItem& other) {
    clearNewMark();
    other.clearNewMark();
    if (!m_photoHelper.exchange(m_slot, other.m_slot)) {
        loadSprite();
        other.loadSprite();
        return false;
    }
    std::swap(m_sprite, other.m_sprite);
    toInitStatus();
    other.toInitStatus();
    return true;
}

KZSprite* PhotoItem::deletePhoto() {
    if (!m_slot.removePhoto()) {
        return nullptr;
    }
    KZSprite* photo = std::exchange(m_sprite, nullptr);
    // The member is already null, so toInitStatus resets just the touch layer and the photo stays
    // where it was let go. The slot must be showing a photo.
    photo->followNode(nullptr);
    toInitStatus();
    return photo;
}

} // namespace ravok
