/*
 * Takes a picture of the scene and offers to mail, share or save it from a layer of its own.
 * showSnapshot() first clears away what does not belong in the picture, then adds a watermark and
 * perhaps a given image, captures, and takes both out again. The menu, the strip and the banner
 * stay away until the layer's close button calls onSnapshotClosed(). initSnapshot() must have run
 * before, as showSnapshot() does nothing without the layer.
 */
#include "platform/core/strings.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/color_layer.h"
#include "shell/common.h"
#include "shell/config/maker_settings.h"
#include "shell/dialogs/rn_popup_menu.h"
#include "shell/dialogs/rn_snapshot_layer.h"
#include "shell/scene/p_base.h"
#include "toolkit/sprites/kz_sprite.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr int kEmailTag = 102;
constexpr int kShareTag = 104;
constexpr int kAlbumTag = 110;

constexpr float kShareButtonScale = 0.8f;
constexpr float kKeepButtonScale = 0.7f;
constexpr float kWatermarkMargin = 20.f;
constexpr int kAlbumSaveIntervalMs = 2000;
constexpr const char* kAlbumName = "Mirtavolene";

std::string saveForSharing() {
    return KZUtils::saveLastScreenShot(true, false);
}

void sendByEmail() {
    // No address, a subject, and a body with a place for the store's page.
    std::vector<std::string> mail = split(Common::getSetting("EMAIL_SHARE"), "|");
    // Parts the setting lacks become empty strings, so the three reads below are valid however
    // short it is. The replacement must follow, since before this there may be no third part.
    mail.resize(3);
    KZUtils::replaceAll(mail[2], "%s", Common::getSetting("THIS_APP_STORE_URL_LONG"));
    KZUtils::sendEMail(mail[0], mail[1], mail[2], saveForSharing());
}

} // namespace

void PBase::initSnapshot() {
    if (m_snapshotLayer) {
        return;
    }
    m_snapshotLayer =
        RNSnapshotLayer::create([this](Node* node, KZTouchEvent* event) { onSnapshotClick(node, event); });
    m_snapshotLayer->addButton("button/snapshot/close.png", RNToolbar::kCloseButtonTag);
    // The row's buttons grow with the screen: TO_SCALE_HEIGHT is multiplied by 0.8 for sharing and
    // by 0.7 for the other two.
    const auto addToRow = [this](const char* file, int tag, float scale) {
        m_snapshotLayer->addButton(file, tag, TO_SCALE_HEIGHT * scale, 0.f, 0.f, "_", "selected");
    };
    addToRow("button/snapshot/facebook.png", kShareTag, kShareButtonScale);
    addToRow("button/snapshot/email.png", kEmailTag, kKeepButtonScale);
    addToRow("button/snapshot/photos.png", kAlbumTag, kKeepButtonScale);
    addChild(m_snapshotLayer, kSnapshotZ);
}

void PBase::showSnapshot(const std::string& imageFile) {
    if (!m_snapshotLayer) {
        return;
    }
    // Has to come before the capture, or the menu and the strip would be in the picture.
    onSnapshotBefore();
    Common::sound.play("common:takePhoto");

    // The picture and the watermark are in the scene only for the moment of the capture.
    Sprite* picture = imageFile.empty() ? nullptr : KZSprite::create(imageFile);
    if (picture) {
        // Fills the visible width, and the height follows by the same factor: an image 480 wide in
        // an area of 960 is doubled both ways.
        picture->setScale(m_visibleRect.size.width / picture->getContentSize().width);
        picture->setAnchorPoint({0.f, 0.f});
        picture->setPosition(m_visibleRect.origin);
        addChild(picture, kSnapshotZ);
    }
    Sprite* watermark = KZSprite::create("appIcon.png");
    if (watermark) {
        watermark->setScale(TO_SCALE_HEIGHT);
        // Anchored at its bottom right, the icon ends 20 inside that corner at whatever size it is
        // drawn.
        watermark->setAnchorPoint({1.f, 0.f});
        watermark->setPosition(m_visibleRect.maxX() - kWatermarkMargin, m_visibleRect.minY() + kWatermarkMargin);
        addChild(watermark, kSnapshotZ);
    }

    // The bounding box includes the scale and position set above, so it must be read after them.
    // Without an image the rectangle is empty and the third argument is true.
    m_snapshotLayer->snapShow(this, picture ? picture->getBoundingBox() : Rect(), imageFile.empty(), true);

    if (watermark) {
        watermark->removeFromParent();
    }
    if (picture) {
        // The sprite goes first, so that it no longer needs the texture when the cache lets go of
        // it. Kept there, the image would hold memory after a single use.
        picture->removeFromParent();
        TextureCache::instance().removeTexture(imageFile);
    }
    onSnapshotAfter();
}

void PBase::onSnapshotClick(Node* node, KZTouchEvent* /*event*/) {
    switch (node->getTag()) {
    case kEmailTag:
        Common::sound.play("common:button");
        sendByEmail();
        break;
    case kShareTag:
        Common::sound.play("common:button");
        // Sharing and mailing save the last capture again at each press; no path is kept between
        // them.
        KZUtils::sharePhoto(saveForSharing(), {}, maker::kSocialAppId);
        break;
    case kAlbumTag:
        // Keeps a double tap from putting the same picture in the album twice.
        if (KZUtils::canClick("photos", kAlbumSaveIntervalMs)) {
            Common::sound.play("common:button");
            KZUtils::saveLastScreenShotToSystemAlbum(kAlbumName, true, false);
        }
        break;
    case RNToolbar::kCloseButtonTag:
        Common::sound.play("common:popup");
        onSnapshotClosed();
        break;
    default:
        break;
    }
}

void PBase::onSnapshotBefore() {
    showMenuAndStrip(false);
    KZUtils::hideAds();
    // Lets the strip and the buttons follow the hidden banner at once, instead of waiting up to
    // 0.2 s for the next poll.
    refreshAdBanner(0.f);
}

void PBase::onSnapshotClosed() {
    showMenuAndStrip(true);
    showGameAds();
    Common::showChartBoost(KZChartboostLocation::Default, true, false);
}

void PBase::showMenuAndStrip(bool visible) {
    // A menu that was moved out stays hidden: showing, it would answer the back key in the back button's place.
    if (m_popupMenu && m_popupMenu->getPosition() == m_popupMenu->getSavedPosition()) {
        m_popupMenu->setVisible(visible);
    }
    if (m_bannerStrip) {
        m_bannerStrip->setVisible(visible);
    }
}

} // namespace ravok
