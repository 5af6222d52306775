#pragma once

#include <vector>

#include "platform/core/process_state.h"
#include "salon/album/choose_dialog.h"
#include "salon/album/photo_helper.h"
#include "salon/album/photo_item.h"
#include "salon/album/trash_can.h"
#include "shell/scene/p_base.h"
#include "shell/sound/sound_time.h"
#include "shell/sound/util_sound.h"
#include "shell/state/singleton.h"

namespace ravok {

class KZScrollLayer;

class P034Sound : public UtilSound, public Singleton<P034Sound> {};

/// The album: new photos wait in a bar at the right edge, and the child arranges them on a scrapbook's page, looks at
/// them full size, or throws them away.
///
/// One photo is handled at a time. It is held from the touch until it lies in a slot again or is gone.
class P034 : public PBase {
public:
    static Node* createSceneNode(void* userData) { return createWithUserData<P034>(userData); }
    static void asyncLoadSceneResource();

    P034();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onSnapshotClosed() override;
    GameNumber getGameNumber() const override { return GameNumber::Album; }

    /// The bar's twelve slots, then the page's.
    const std::vector<PhotoItem>& getItems() const { return m_items; }
    /// Whether a photo could be picked up now.
    bool isAtRest() const;
    /// Whether the whole of a bar slot is in the bar's window.
    bool itemInScrollVisibleRect(const PhotoItem& item) const;

private:
    /// Of the delete dialog and the sparkles, in the layout.
    static constexpr int kOverlayZ = kUILayerZ - 1;

    // Building and the tips (album_scene.cpp)
    bool utilInit();
    bool initItems();
    bool addItem(PhotoHelper::PhotoAttribute& slot, const Node* parent, const char* frameName);
    void initSound();
    void onEnterInit();
    void updateForSound(float dt);
    void playNewSound() const;

    // Handling a photo (album_scene_touch.cpp). "Item" is one in the bar, "photo" one on the page.
    void listenTo(PhotoItem& item);
    bool onItemTouchAble(PhotoItem& item, const KZTouchEvent& event);
    bool onPhotoTouchAble(PhotoItem& item);
    bool hold(PhotoItem& item);
    bool onItemWillMoveTo(PhotoItem& item, KZTouchEvent& event);
    void onItemTouchEnd(PhotoItem& item, const KZTouchEvent& event);
    void photoClickEnd(const PhotoItem& item);
    void itemDragOutEnd(PhotoItem& item);
    PhotoItem* findDropTarget(const PhotoItem& item);
    void photoItemExchangeAction(PhotoItem& item, PhotoItem& target);
    void exchangeItems(PhotoItem& item, PhotoItem& target);
    bool itemDragOutEndDelete(const PhotoItem& item);
    void removePhotoAction();
    void removePhotoEnd();
    void photoItemNoralBack();
    void flyBack(PhotoItem& item);
    /// Lets go of the photo, and resumes the bar.
    void settle();

    /// The bar shows off its length on the first visit of a run.
    static inline bool m_firstLoad = true;
    static inline const ProcessState::Reset s_reset{[] { m_firstLoad = true; }};

    PhotoHelper m_photoHelper;
    std::vector<PhotoItem> m_items;
    PhotoItem* m_heldItem = nullptr;
    TrashCan m_trashCan;
    ChooseDialog m_chooseDialog;
    KZScrollLayer* m_scrollLayer = nullptr;
    KZLayer* m_moveLayer = nullptr;
    SoundTime m_dragTip;
    SoundTime m_tapTip;
};

} // namespace ravok
