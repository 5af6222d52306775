/*
 * Builds the album from its layout and starts its spoken tips. The layout gives one photo item per
 * slot, the bar's first and then the page's, each tied to its slot in the photo helper and to the
 * nodes that show it. Touches are listened for only once the entering transition has finished, and
 * on the first visit of a run the bar then slides from its far end to its first page. What a touch
 * does is left to the handlers that are hooked up there.
 */
#include "salon/album/album_scene.h"

#include <algorithm>

#include "framework/nodes/mf_get.h"
#include "framework/nodes/mf_node.h"
#include "platform/action/actions.h"
#include "platform/core/strings.h"
#include "shell/common.h"
#include "shell/loading/p_loader.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/layout/kz_layer_json_preload.h"
#include "toolkit/scroll/kz_scroll_layer.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

constexpr const char* kLayoutFile = "game/json/P034_album.json";

constexpr float kSpaceAfterLastItem = 50.f;
constexpr float kSlideDelaySeconds = 0.5f;
constexpr float kSlideSeconds = 0.5f;

constexpr const char* kNewPhotoTip = "P034:tips_newpho";
constexpr const char* kDragTip = "P034:tips_dragpho";
constexpr const char* kTapTip = "P034:tips_tappho";
constexpr float kDragTipSeconds = 20.f;
constexpr float kTapTipSeconds = 30.f;
constexpr float kTapTipRandomSeconds = 5.f;

const PLoader s_loader(GameNumber::Album, P034::createSceneNode, P034::asyncLoadSceneResource);

} // namespace

void P034::asyncLoadSceneResource() {
    KZLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile);
}

P034::P034() : m_dragTip(kDragTip, kDragTipSeconds, 0.f), m_tapTip(kTapTip, kTapTipSeconds, kTapTipRandomSeconds) {}

bool P034::init() {
    // The order matters: `utilInit` finds the move layer that `initItems` hands to each item. The
    // first step to fail ends the chain, before any sound is scheduled.
    if (!initWithLayout(kLayoutFile) || !utilInit() || !initItems()) {
        return false;
    }
    initSound();
    return true;
}

void P034::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    onEnterInit();
}

bool P034::utilInit() {
    KZLayerJson& layout = *getSceneLayout();
    m_moveLayer = layout.getSubLayer("moveLayer");
    // Both answers act on the held photo, which stays held while the dialog is open.
    return m_moveLayer && m_trashCan.init(layout, -getEdgeOffset().y) &&
           m_chooseDialog.init(layout, kOverlayZ,
                               [this](bool deleteClick) { deleteClick ? removePhotoAction() : photoItemNoralBack(); });
}

bool P034::initItems() {
    const KZLayerJson& layout = *getSceneLayout();
    MFNode::pos_offset(layout.getSubNode("barLayer"), getEdgeOffset().x, 0.f);
    m_scrollLayer = layout.getSubScrollLayer("scroll");
    if (!m_scrollLayer) {
        return false;
    }
    m_scrollLayer->setScrollFirstLastSpace(0.f, kSpaceAfterLastItem);
    // The flag is only read here. `onEnterInit` clears it when it starts the slide, so a visit
    // that ends before its transition does leaves the slide for the next one.
    if (m_firstLoad) {
        m_scrollLayer->setPositionY(m_scrollLayer->getMaxPosition());
        m_scrollLayer->setFirstPageLoaded(true);
    }

    for (PhotoHelper::PhotoAttribute& slot : *m_photoHelper.getPhotoArray(PhotoHelper::m_type1)) {
        // Tags count from 1 and the bar's cells from 0, so tag 1 lies in cell 0 and tag 12 in cell
        // 11.
        const KZScrollItem* cell = m_scrollLayer->getItem(slot.getTag() - 1);
        if (!cell || !addItem(slot, cell->getContentNode(), "slot")) {
            return false;
        }
    }
    // Page slots are found by name: tag 3 is the node "photo_03".
    return std::ranges::all_of(*m_photoHelper.getPhotoArray(PhotoHelper::m_type2), [&](auto& slot) {
        return addItem(slot, layout.getSubNode(strFormat("photo_%02d", slot.getTag())), "photo");
    });
}

bool P034::addItem(PhotoHelper::PhotoAttribute& slot, const Node* parent, const char* frameName) {
    const bool isInBar = slot.getType() == PhotoHelper::m_type1;
    const PhotoItem::Nodes nodes{.locationSprite = MFGet::kz_sprite(frameName, parent),
                                 .touchLayer = MFGet::kz_layer("touch", parent),
                                 .newSprite = isInBar ? MFGet::kz_sprite("new", parent) : nullptr,
                                 .moveLayer = m_moveLayer};
    // A missing "new" mark is no failure; without a frame or a touch layer the whole scene is
    // refused.
    if (!nodes.locationSprite || !nodes.touchLayer) {
        return false;
    }
    m_items.emplace_back(m_photoHelper, slot, nodes);
    return true;
}

void P034::onEnterInit() {
    // The handlers keep references to the items, and `m_heldItem` a pointer, so `m_items` must not
    // grow or shrink from here on.
    for (PhotoItem& item : m_items) {
        listenTo(item);
    }
    if (std::exchange(m_firstLoad, false)) {
        // A finger may have scrolled the bar meanwhile, so it settles at the end.
        m_scrollLayer->runAction(sequence(delay(kSlideDelaySeconds),
                                          moveTo(kSlideSeconds, m_scrollLayer->getFirstPagePosition()),
                                          call([this] { m_scrollLayer->updateScrollPosition(0.f, 0); })));
    }
    playNewSound();
}

void P034::initSound() {
    m_tapTip.setPlayOnceStop(true);
    schedule("updateForSound", 0.f, [this](float dt) { updateForSound(dt); });
}

void P034::updateForSound(float dt) {
    static const std::vector<std::string> kTips{kNewPhotoTip, kDragTip, kTapTip};
    m_dragTip.updateAndPlay(dt, kTips);
    m_tapTip.updateAndPlay(dt, kTips);
}

void P034::playNewSound() const {
    if (std::ranges::any_of(m_items, &PhotoItem::showsNewMark)) {
        Common::sound.play(kNewPhotoTip);
    }
}

} // namespace ravok
