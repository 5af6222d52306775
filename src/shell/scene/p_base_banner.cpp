/*
 * Makes room for the advertising banner that the host draws: a grey strip slides in behind it, and
 * the layer of buttons on that side moves inwards. A repeating action on the strip asks the host
 * for the banner's state, and refreshAdBanner() acts only when the answer differs from
 * m_bannerShown. Saved positions are the layers' resting places, from which the slides are worked
 * out.
 */
#include "platform/action/actions.h"
#include "platform/scene/color_layer.h"
#include "shell/common.h"
#include "shell/scene/p_base.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr Color4 kStripColor{110, 110, 110, 125};
/// How far outside the visible area the strip waits.
constexpr float kStripClearance = 5.f;
/// Between the strip and the buttons that made room for it.
constexpr float kButtonClearance = 10.f;

/// The host does not say when its banner comes or goes, so it is asked this often.
constexpr float kPollSeconds = 0.2f;
constexpr float kRefreshUISeconds = 0.05f;

constexpr int kPollActionTag = 2547;
constexpr int kMoveActionTag = 2548;

// Stopping by tag replaces a slide still under way but spares the poll, which runs on the strip
// under a tag of its own.
void slide(Node* node, float seconds, Vec2 position) {
    node->stopActionByTag(kMoveActionTag);
    node->runAction(moveTo(seconds, position), kMoveActionTag);
}

} // namespace

void PBase::initAdsBanner() {
    if (m_bannerStrip) {
        return;
    }
    const float height = Common::getAdsSize().height;
    m_bannerStrip = ColorLayer::create(kStripColor, {m_winSize.width, height});
    m_bannerStrip->setIgnoreAnchorPointForPosition(false);
    // The strip's y is thus its upper edge, on which the sums in refreshAdBanner() rest.
    m_bannerStrip->setAnchorPoint({0.f, 1.f});
    m_bannerStrip->setPosition(0.f, m_visibleRect.maxY() + height + kStripClearance);
    addChild(m_bannerStrip, kBannerStripZ);

    // With no slide time, a banner that is already up gets its strip at once.
    refreshAdBanner(0.f);
    m_bannerStrip->runAction(
        repeatForever(sequence(delay(kPollSeconds), call([this] { refreshAdBanner(kPollSeconds); }))), kPollActionTag);
    schedule("refreshUIPos", kRefreshUISeconds, [this](float dt) { refreshUIPos(dt); });
}

void PBase::showGameAds() {
    if (m_bannerStrip) {
        // These two games need the top of the screen.
        Common::showAds(getGameNumber() != GameNumber::Eyes && getGameNumber() != GameNumber::Manicure);
    }
}

void PBase::refreshAdBanner(float seconds) {
    if (!m_bannerStrip || KZUtils::isAdsReallyVisible() == m_bannerShown) {
        return;
    }
    m_bannerShown = !m_bannerShown;
    const bool atTop = KZUtils::getAdsLastPosY() == KZUtils::kBannerAtTop;
    const float height = m_bannerStrip->getContentSize().height;
    // With a visible area from 0 to 640 and a height of 90, a strip at the top rests with its
    // upper edge at 640 and waits at 735; one at the bottom rests at 90 and waits at -5.
    const Vec2 stripIn(0.f, atTop ? m_visibleRect.maxY() : m_visibleRect.minY() + height);
    const Vec2 inwards(0.f, atTop ? -1.f : 1.f);
    const Vec2 stripOut = stripIn - inwards * (height + kStripClearance);
    KZLayer* buttons = atTop ? m_topUILayer : m_bottomUILayer;

    if (m_bannerShown) {
        m_bannerStrip->setPosition(stripOut);
        slide(m_bannerStrip, seconds, stripIn);
        // Added to the saved position, not the present one, so shifts do not pile up: a height of
        // 90 always moves the buttons 100.
        slide(buttons, seconds, buttons->getSavedPosition() + inwards * (height + kButtonClearance));
    } else {
        slide(m_bannerStrip, seconds, stripOut);
        slide(buttons, seconds, buttons->getSavedPosition());
    }
}

Vec2 PBase::getTopLayerPosDistanceSavePos() const {
    // Zero at rest, and a part of the full shift while the layer is still sliding.
    return m_topUILayer ? m_topUILayer->getPosition() - m_topUILayer->getSavedPosition() : Vec2();
}

} // namespace ravok
