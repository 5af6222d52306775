// A photo's way through the album: touched, dragged, and then viewed, swapped, deleted or put back.

#include "salon/album/album_scene.h"

#include <limits>

#include "framework/hints/interactive_animation.h"
#include "framework/nodes/mf_particle.h"
#include "platform/action/actions.h"
#include "shell/dialogs/rn_snapshot_layer.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/scroll/kz_scroll_layer.h"
#include "toolkit/sprites/kz_sprite.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr const char* kPutPhotoSound = "P034:putPhoto";
constexpr const char* kDeleteSound = "P012:001";

constexpr float kSlideUnderFingerSeconds = 0.1f;
constexpr float kFadeInSeconds = 0.2f;

void play(const char* key) {
    P034Sound::getInstance()->playSound(key);
}

/// In the bar only a sideways drag takes the photo along: any other scrolls.
bool isDragOut(const PhotoItem& item, const KZTouchEvent& event) {
    return item.isInBar() ? event.isDragOutLeftRight(20.f, 50.f, 10.f) : event.isDragOut(30.f, 50.f, 10.f);
}

} // namespace

// A bar photo that is held but not yet dragged out leaves the bar running, so a look at the bar
// alone would not do.
bool P034::isAtRest() const {
    return !m_heldItem && !m_scrollLayer->isScrollPaused();
}

void P034::listenTo(PhotoItem& item) {
    KZLayer& touchLayer = *item.getTouchLayer();
    touchLayer.noClickMoveEffect();
    touchLayer.setRelativeMove(true);
    // Touches on a bar slot are passed on, so that a drag that starts on a photo can still scroll
    // the bar.
    touchLayer.setTouchSwallowsTouches(!item.isInBar());
    touchLayer.setOnTouchAble([this, &item](Node*, KZTouchEvent* event) {
        return item.isInBar() ? onItemTouchAble(item, *event) : onPhotoTouchAble(item);
    });
    touchLayer.setOnWillMoveTo([this, &item](Node*, KZTouchEvent* event) { return onItemWillMoveTo(item, *event); });
    // A touch that the system takes away must not open the viewer.
    touchLayer.setOnTouchCancelled([](Node*, KZTouchEvent* event) { event->setIsClick(false); });
    touchLayer.setOnTouchEnded([this, &item](Node*, KZTouchEvent* event) { onItemTouchEnd(item, *event); });
}

// Touching and dragging

bool P034::onItemTouchAble(PhotoItem& item, const KZTouchEvent& event) {
    // The window is tested first because `hold` already presses the photo and plays the click. A
    // slot that reaches past the bar's window can only be touched on the part inside it.
    return m_scrollLayer->containsTouchLocation(event.touch) && hold(item);
}

bool P034::onPhotoTouchAble(PhotoItem& item) {
    if (!hold(item)) {
        return false;
    }
    // Pausing has to follow `hold`, which refuses every photo while the bar is paused.
    m_scrollLayer->pauseScroll();
    return true;
}

bool P034::hold(PhotoItem& item) {
    // An empty slot, or a second finger while a photo is held, is turned away without a sound.
    if (!isAtRest() || !item.getSprite()) {
        return false;
    }
    m_heldItem = &item;
    item.press();
    play(UtilSound::m_commonClick);
    return true;
}

bool P034::onItemWillMoveTo(PhotoItem& item, KZTouchEvent& event) {
    // Until the photo is out of its slot the answer is false, also for the very event that takes
    // it out. From the next event on it is true, and the trash can follows the photo's position.
    if (item.isDraggedOut()) {
        m_trashCan.hover(item.getSprite()->getPositionWorld());
        return true;
    }
    if (isDragOut(item, event)) {
        m_scrollLayer->pauseScroll();
        event.setIsClick(false);
        item.dragOut();
        KZLayer& touchLayer = *item.getTouchLayer();
        // The layer slides by its distance from the finger: from (100, 200) with the finger at
        // (130, 260) it moves by (30, 60).
        touchLayer.runAction(moveBy(kSlideUnderFingerSeconds, event.touch.location - touchLayer.getPositionWorld()));
        m_trashCan.trashMoveIn();
    }
    return false;
}

// A dragged photo is dropped. Otherwise a bar photo is simply let go, a clicked page photo opens
// the viewer and stays held until that closes, and any other page touch settles at once.
void P034::onItemTouchEnd(PhotoItem& item, const KZTouchEvent& event) {
    if (item.isDraggedOut()) {
        itemDragOutEnd(item);
        return;
    }
    item.shapeFor(item);
    if (item.isInBar()) {
        // The bar was never paused, and may be in the middle of a flick.
        m_heldItem = nullptr;
    } else if (event.isClick()) {
        photoClickEnd(item);
    } else {
        settle();
    }
}

// Ends each path that paused the bar. `m_heldItem` is null afterwards, so whatever still needs the
// photo must come before this call.
void P034::settle() {
    m_heldItem = nullptr;
    m_scrollLayer->resumeScroll();
    m_scrollLayer->updateScrollPosition(0.f, 0);
}

// Viewing

void P034::photoClickEnd(const PhotoItem& item) {
    play(UtilSound::m_commonPopup);
    KZUtils::hideAds();
    // Nothing is settled here: the photo stays held and the bar paused until `onSnapshotClosed`,
    // so no other photo can be picked up behind the viewer.
    getSnapshotLayer()->snapShow(item.getAttribute().getPath(), false);
}

void P034::onSnapshotClosed() {
    settle();
    showGameAds();
}

// Dropping

void P034::itemDragOutEnd(PhotoItem& item) {
    // A quick release can come before the slide under the finger is over, which would go on moving
    // the layer. The photo is then put where the layer is, since both the slot search and the
    // trash can test go by the photo's position. Slots are tried first and win where they overlap
    // the can.
    item.getTouchLayer()->stopAllActions();
    item.getSprite()->setPositionFromNode(item.getTouchLayer());
    if (PhotoItem* target = findDropTarget(item)) {
        photoItemExchangeAction(item, *target);
    } else if (!itemDragOutEndDelete(item)) {
        flyBack(item);
    }
}

bool P034::itemInScrollVisibleRect(const PhotoItem& item) const {
    // Only the vertical edges count, as the bar scrolls up and down. A window from 0 to 600 takes
    // a frame from 480 to 600, but not one from 481 to 601.
    const Rect window = m_scrollLayer->getTouchRectInWorld();
    const Rect frame = item.getLocationSprite()->getContentRectInWorld();
    return frame.minY() >= window.minY() && frame.maxY() <= window.maxY();
}

// A page slot is open to any photo but its own. A bar slot is open only to a photo from the page,
// and only when it is wholly in view, so a bar photo cannot be dropped on another bar slot. Where
// frames overlap the nearest one wins: at distances 40 and 25 it is the second, and a tie goes to
// the earlier item. Null when the photo lies over no open slot.
PhotoItem* P034::findDropTarget(const PhotoItem& item) {
    const Vec2 point = item.getSprite()->getPositionWorld();
    PhotoItem* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (PhotoItem& other : m_items) {
        const KZSprite& frame = *other.getLocationSprite();
        const bool isOpen =
            &other != &item && (!other.isInBar() || (!item.isInBar() && itemInScrollVisibleRect(other)));
        const float distance = point.distance(frame.getPositionWorld());
        if (isOpen && distance < least && frame.getContentRectInWorld().contains(point)) {
            nearest = &other;
            least = distance;
        }
    }
    return nearest;
}

// The photo stays held during the flight, so nothing else can be touched until it is back in its
// slot.
void P034::flyBack(PhotoItem& item) {
    m_trashCan.trashMoveOut();
    item.shapeFor(item);
    KZLayer& touchLayer = *item.getTouchLayer();
    touchLayer.runAction(sequence(moveTo(PhotoItem::kReturnSeconds, touchLayer.getSavedPosition()), call([this, &item] {
                                      item.toInitStatus();
                                      settle();
                                  })));
}

void P034::photoItemExchangeAction(PhotoItem& item, PhotoItem& target) {
    m_trashCan.trashMoveOut();
    KZSprite* photo = item.getSprite();
    photo->followNode(nullptr);
    item.shapeFor(target);
    // The slots change places only when the photo has landed; until then the files and both items
    // are as they were.
    InteractiveAnimation::moveWithEndFunc(photo, RNAniTypeMove::Quick,
                                          photo->getPositionFromNode(target.getLocationSprite()),
                                          [this, &item, &target] { exchangeItems(item, target); });
}

void P034::exchangeItems(PhotoItem& item, PhotoItem& target) {
    // Once as the photo lands, and once as the two slots have changed places.
    play(kPutPhotoSound);
    // After a successful exchange `item` has what lay in `target`, so its sprite is the displaced
    // photo, or null when the target was empty.
    if (!item.exchange(target)) {
        settle();
        return;
    }
    play(kPutPhotoSound);
    // The photo came from the bar, and so has just reached the page. The child has managed the
    // drag, and its tip need not be given again.
    if (item.isInBar()) {
        play(UtilSound::m_commonCompleteStep);
        MFParticle::add_WPos("particles/change.plist", getSceneLayout(), kOverlayZ,
                             target.getLocationSprite()->getPositionWorld());
        m_dragTip.setStop(true);
    }
    if (KZSprite* displaced = item.getSprite()) {
        // The displaced photo appears in its new slot from nothing, and the album settles only
        // when it is fully visible.
        displaced->setOpacity(0);
        displaced->runAction(sequence(fadeIn(kFadeInSeconds), call([this] { settle(); })));
    } else {
        settle();
    }
}

// Deleting

bool P034::itemDragOutEndDelete(const PhotoItem& item) {
    // True means that the dialog now decides: the photo stays held and the bar paused until
    // `removePhotoAction` or `photoItemNoralBack` runs.
    if (!m_trashCan.isTrashIn() || !m_trashCan.contains(item.getSprite()->getPositionWorld())) {
        return false;
    }
    m_trashCan.setTrashStatus(TrashCan::TrashStatus::Deleting);
    m_chooseDialog.showDialog();
    return true;
}

void P034::removePhotoAction() {
    // The held item is set here, because the dialog is opened only for a photo that has just been
    // dropped. If the deletion yields no sprite, the photo flies back as after a no.
    KZSprite* photo = m_heldItem->deletePhoto();
    if (!photo) {
        photoItemNoralBack();
        return;
    }
    play(kDeleteSound);
    m_trashCan.swallow(photo, [this] { removePhotoEnd(); });
}

void P034::removePhotoEnd() {
    m_trashCan.setTrashStatus(TrashCan::TrashStatus::In);
    m_trashCan.trashMoveOut();
    settle();
}

void P034::photoItemNoralBack() {
    // The can leaves its deleting status before `flyBack` moves it out, in the same order as in
    // `removePhotoEnd`.
    m_trashCan.setTrashStatus(TrashCan::TrashStatus::In);
    flyBack(*m_heldItem);
}

} // namespace ravok
