// What stays put while the room scrolls: the points bar, which a heart flies to, and the album, which a photo flies to.

#include "framework/nodes/mf_create.h"
#include "framework/nodes/mf_get.h"
#include "framework/nodes/mf_node.h"
#include "framework/nodes/mf_particle.h"
#include "platform/action/actions.h"
#include "platform/scene/progress_timer.h"
#include "salon/album/photo_helper.h"
#include "salon/main/decorate_manager.h"
#include "salon/main/main_salon.h"
#include "salon/main/p032_sound.h"
#include "salon/main/salon_touch.h"
#include "salon/state/game_manager.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

/// From the top right corner of the screen.
constexpr Vec2 kBarInset{20.f, 20.f};
/// How far what flies to the bar or the album lies above it.
constexpr int kFlyerLiftZ = 10;

constexpr float kHeartSeconds = 1.f;
constexpr float kHeartDegrees = 90.f;

constexpr float kPhotoPauseSeconds = 0.5f;
constexpr float kPhotoFlightSeconds = 0.5f;
constexpr float kPhotoLandedScale = 0.3f;

/// Moves the node so that the same corner of its box, named by 0 or 1 on each axis, lies at a point of the world.
void placeCorner(Node& node, Vec2 corner, Vec2 world) {
    // Box and position are both in the parent's space, so shifting by a difference works whatever
    // the node's anchor point. A box at (100, 50) sized 200 by 80 has its corner {1, 1} at (300,
    // 130); to bring that to (780, 580) the node moves by (480, 450).
    const Rect box = node.getBoundingBox();
    const Vec2 point = box.origin + Vec2{box.size.width * corner.x, box.size.height * corner.y};
    node.setPosition(node.getPosition() + MFNode::world_to_node(&node, world) - point);
}

} // namespace

void P032::initUILayer() {
    m_uiLayer = getSceneLayout()->getSubLayer("UILayer");
    if (m_uiLayer) {
        initBar();
        initGift();
        initAlbumIcon();
    }
    // Comes after initAlbumIcon, because a photo is only shown when there is an album to fly to.
    // fileStrandedPhoto goes last, as it judges by whether initNewPhoto has made a sprite.
    initNewPhoto();
    fileStrandedPhoto();
}

void P032::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    if (m_uiLayer) {
        m_uiLayer->setVisible(false);
    }
}

void P032::onSnapshotAfter() {
    if (m_uiLayer) {
        m_uiLayer->setVisible(true);
    }
}

// The points bar

void P032::initBar() {
    m_bar = getSceneLayout()->getSubLayer("bar");
    m_progressTimer = MFCreate::progressBar_by_sprite(m_bar ? MFGet::kz_sprite("front", m_bar) : nullptr);
    refreshUIPos(0.f);
}

void P032::refreshUIPos(float /*dt*/) {
    if (m_bar) {
        // It makes room for the banner together with the buttons.
        const Vec2 topRight{getVisibleRect().maxX(), getVisibleRect().maxY()};
        // On a screen whose top right is (1024, 768) the bar's top right corner goes to (1004,
        // 748), before the banner's offset is added.
        placeCorner(*m_bar, {1.f, 1.f}, topRight - kBarInset + getTopLayerPosDistanceSavePos());
    }
}

// Flies a heart from a point of the world to the bar; the owed point is counted when it lands.
void P032::addDecorateProgressParticle(Vec2 world) {
    Node* heart = m_progressTimer ? ParticleSystemQuadEx::create("particles/heart.plist") : nullptr;
    if (!heart) {
        // With no bar or no particle there is no flight to wait for, but the point still has to be
        // counted.
        progressParticlesMoveFinish();
        return;
    }
    heart->setRotation(kHeartDegrees);
    // The heart is a child of the bar, so its start is converted to the bar's space, and it
    // travels along if refreshUIPos moves the bar during the flight.
    heart->setPosition(m_bar->convertToNodeSpace(world));
    m_bar->addChild(heart, m_progressTimer->getLocalZOrder() + kFlyerLiftZ);
    heart->runAction(sequence(easeCubicOut(moveTo(kHeartSeconds, m_progressTimer->getPosition())),
                              call([this] { progressParticlesMoveFinish(); }), removeSelf()));
    P032Sound::play(UtilSound::m_commonFly);
}

void P032::progressParticlesMoveFinish() {
    // Reads and clears the debt in one step, so one owed point is added once: a second heart
    // landing finds false and adds nothing.
    if (std::exchange(m_pointOwed, false)) {
        m_decorations->addIntegral(1);
    }
}

void P032::addLevelUpParticle() {
    if (m_progressTimer) {
        MFParticle::add_by_node("particles/gain.plist", m_progressTimer,
                                m_progressTimer->getLocalZOrder() + kFlyerLiftZ);
    }
}

// The album

void P032::initAlbumIcon() {
    m_albumIcon = getSceneLayout()->getSubSprite("albumIcon");
    if (!m_albumIcon) {
        return;
    }
    // The album takes no taps until enablePhotoSprite is called with true.
    enablePhotoSprite(false);
    listenForTouches(*m_albumIcon, TouchFlow::Swallow,
                     {[this](Node*, KZTouchEvent*) { return onPhotoSpriteTouchAble(); },
                      [this](Node*, KZTouchEvent* event) { onPhotoSpriteTouchEnd(event->isClick()); }});
    placeCorner(*m_albumIcon, {1.f, 0.f}, {getVisibleRect().maxX(), getVisibleRect().minY()});
}

void P032::enablePhotoSprite(bool enabled) {
    if (m_albumIcon) {
        m_albumIcon->setEnabled(enabled, false);
    }
}

bool P032::onPhotoSpriteTouchAble() {
    if (!getTouchOn()) {
        return false;
    }
    // The pressed look goes on as soon as the touch is accepted, so onPhotoSpriteTouchEnd has to
    // take it off again.
    showPressed(*m_albumIcon);
    P032Sound::play(P032Sound::kTap);
    return true;
}

void P032::onPhotoSpriteTouchEnd(bool isClick) {
    if (isClick && getTouchOn()) {
        goToSelectGame(GameNumber::Album, nullptr);
    }
    // Outside the condition, because a drag or a touch that no longer counts must not leave the
    // icon looking pressed.
    showReleased(*m_albumIcon);
}

void P032::initNewPhoto() {
    if (!PhotoHelper::hasNewPhoto()) {
        return;
    }
    // The sprite is only made when the album icon exists, and the icon is only looked up when
    // there is a UI layer. That is why the code for m_newPhoto uses both without checking them.
    if (m_albumIcon && isCareGame(GameManager::getInstance()->getLastGameNumber())) {
        m_newPhoto = KZSprite::create(PhotoHelper::getUitlNewPhotoFilePath(true));
    }
    if (m_newPhoto) {
        m_uiLayer->addChild(m_newPhoto, m_albumIcon->getLocalZOrder() + kFlyerLiftZ);
        m_newPhoto->setPositionWorld(getVisibleRect().centre());
    }
}

void P032::fileStrandedPhoto() {
    // Before the next photo can take its place.
    if (!m_newPhoto && PhotoHelper::hasNewPhoto()) {
        PhotoHelper().addUtilNewPhoto();
    }
}

// Sends the new photo into the album. Without a photo the flag is raised at once; otherwise it is
// raised on landing, after a pause of 0.5 and a flight of 0.5 seconds.
void P032::showPhoto() {
    if (!m_newPhoto) {
        m_loadPhotFinish = true;
        return;
    }
    // The photo is a child of the UI layer, so the centre of the icon has to be given in that
    // layer's space.
    const Vec2 target = m_uiLayer->convertToNodeSpace(m_albumIcon->getContentRectInWorld().centre());
    m_newPhoto->runAction(
        sequence(delay(kPhotoPauseSeconds),
                 spawn(moveTo(kPhotoFlightSeconds, target), scaleTo(kPhotoFlightSeconds, kPhotoLandedScale)),
                 call([this] { photoMoveToEnterEnd(); }), hide()));
    // Filed as the flight starts rather than when it lands, so that leaving the salon halfway does
    // not keep the photo out of the album.
    PhotoHelper().addUtilNewPhoto();
}

// The particle is a child of the icon, so its position is the middle of the icon's own content.
void P032::photoMoveToEnterEnd() {
    MFParticle::add("particles/revolve.plist", m_albumIcon, 0, m_albumIcon->getContentSize().centre());
    m_loadPhotFinish = true;
}

} // namespace ravok
