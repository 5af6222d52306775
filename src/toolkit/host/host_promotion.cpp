/*
 * Turns the game's calls about advertisements, rating and other games into text requests for the
 * host. Positions and sizes are converted from design units to screen pixels, joined into one
 * comma-separated text and sent through the callaction methods. Requests that show or prepare
 * advertisements pass a shared switch first, while hiding, rating and the other games do not.
 * Interstitials also share one counter, which the start-up, resume and play-button paths all
 * advance.
 */
#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/core/strings.h"
#include "platform/files/key_value_store.h"
#include "platform/scene/director.h"
#include "toolkit/host/host_text.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

// Kept in the key-value store, unlike the state below, which lives in memory.
constexpr const char* kFirstPlayKey = "isFirstPlay";
constexpr int kPlayClickIntervalMs = 3000;

bool s_adsDisabled = false;
int s_adsLastPosY = KZUtils::kBannerAtTop;
// Counts calls to the counting showChartboost() since it last passed a request on.
int s_interstitialRequests = 0;
// Turned off by the first play-button tap that reaches the counter, and turned on again only by
// the reset below.
bool s_playButtonMayRequest = true;
const ProcessState::Reset s_reset([] {
    s_adsDisabled = false;
    s_adsLastPosY = KZUtils::kBannerAtTop;
    s_interstitialRequests = 0;
    s_playButtonMayRequest = true;
});

/// Using the host before the toolkit has started is a mistake in the start-up code, and ends the game.
bool requireStarted(const char* operation) {
    // Ending the director does not leave the calling function, so callers have to check the result
    // and skip their request when it is false.
    if (!KZUtils::isStarted()) {
        logDebug("KZUtils", "%s: %s", operation, "please call ::start");
        Director::instance().end();
    }
    return KZUtils::isStarted();
}

// hideAds() goes round this check, so a banner that is already showing can still be taken down
// once advertisements are disabled.
void callUnlessAdsDisabled(HostAction action, const std::string& text = {}) {
    if (!s_adsDisabled) {
        KZUtils::callaction_void(action, text);
    }
}

/// "x,y" in screen pixels; a negative coordinate is an anchor and passes unchanged.
std::string screenPositionField(int x, int y, KZAlignment alignment) {
    // With x = -1 and y = 20, the text starts with -1 as it stands and only the 20 is converted.
    return strFormat("%d,%d", x >= 0 ? KZUtils::design2RuntimeX(static_cast<float>(x), alignment) : x,
                     y >= 0 ? KZUtils::design2RuntimeY(static_cast<float>(y), alignment) : y);
}

std::string screenSizeField(Size size) {
    return strFormat("%d,%d", KZUtils::design2RuntimeW(size.width), KZUtils::design2RuntimeH(size.height));
}

} // namespace

// Banners and full-screen advertisements

void KZUtils::showAds(const std::string& unitId, char sizeLetter, int x, int y, int width, int height,
                      KZAlignment alignment, Size offset) {
    if (!requireStarted("showAds")) {
        return;
    }
    // Noted before the check for disabled advertisements, so getAdsLastPosY() reports the y of the
    // latest call even when no banner was requested. It is the value as passed in, not in pixels.
    s_adsLastPosY = y;
    // A width or height of zero or less is passed on unconverted.
    const std::string size = strFormat("%d,%d", width > 0 ? design2RuntimeW(static_cast<float>(width)) : width,
                                       height > 0 ? design2RuntimeH(static_cast<float>(height)) : height);
    // The host gets eight values in this order: size letter, x, y, width, height, unit id, offset
    // width and offset height. The fields are joined without escaping, so the unit id must not
    // contain a comma.
    callUnlessAdsDisabled(HostAction::ShowBanner,
                          joinFields(',', {std::string(1, sizeLetter), screenPositionField(x, y, alignment), size,
                                           unitId, screenSizeField(offset)}));
}

void KZUtils::hideAds() {
    callaction_void(HostAction::HideBanner);
}

int KZUtils::getAdsLastPosY() {
    return s_adsLastPosY;
}

// The host answers in pixels, and the result is converted back to design units, the reverse of
// what showAds() does with its sizes.
Size KZUtils::getAdsSize(char sizeLetter) {
    Size pixels;
    parsePositionString(callaction_retstr(HostAction::BannerSize, std::string(1, sizeLetter)), pixels.width,
                        pixels.height);
    return {runtime2DesignW(pixels.width), runtime2DesignH(pixels.height)};
}

bool KZUtils::isAdsVisible() {
    // Any answer but "Y" means no, including the empty one given when there is no host.
    return callaction_retstr(HostAction::IsBannerVisible) == "Y";
}

bool KZUtils::isAdsReallyVisible() {
    return callaction_retstr(HostAction::IsBannerOnScreen) == "Y";
}

// Affects later requests only. A banner that is already on screen stays until hideAds() is called.
void KZUtils::setAdsDisabled(bool disabled) {
    s_adsDisabled = disabled;
}

bool KZUtils::isAdsDisabled() {
    return s_adsDisabled;
}

void KZUtils::prepareAdsFullScreen(const std::string& unitId) {
    callUnlessAdsDisabled(HostAction::PrepareFullScreenAd, unitId);
}

void KZUtils::showAdsFullScreen() {
    callUnlessAdsDisabled(HostAction::ShowFullScreenAd);
}

// Interstitials and the offer wall

void KZUtils::showChartboost(KZChartboostLocation location) {
    callUnlessAdsDisabled(HostAction::ShowInterstitial, std::to_string(static_cast<int>(location)));
}

void KZUtils::showChartboost(int n, bool flag1, bool flag2, KZChartboostLocation location) {
    // The increment comes first, so a call forced by a flag is counted too. With n = 3 and both
    // flags off, the first two calls only count, and the third makes the request and sets the
    // counter back to 0. The counter also starts again when advertisements are disabled and
    // nothing was sent.
    if (++s_interstitialRequests >= n || flag1 || flag2) {
        showChartboost(location);
        s_interstitialRequests = 0;
    }
}

void KZUtils::showChartboostOnAppStartup(bool skip, bool flag1, bool flag2, int n) {
    // A skipped start, or the first run after installation, does not advance the counter either.
    if (!skip && !isFirstRunAfterInstall()) {
        showChartboost(n, flag1, flag2, KZChartboostLocation::Startup);
    }
}

void KZUtils::showChartboostOnAppResume(bool flag1, bool flag2, int n) {
    showChartboost(n, flag1, flag2, KZChartboostLocation::Resume);
}

void KZUtils::showChartboostOnPlayButton(bool /*ignored*/, bool flag1, bool flag2, int n) {
    // A tap refused here changes nothing, so it uses up neither the first play nor the single
    // request.
    if (!canClick("playClick", kPlayClickIntervalMs)) {
        return;
    }
    KeyValueStore& store = KeyValueStore::instance();
    // A missing key reads as true, so the first accepted tap only stores false and makes no
    // request.
    if (store.getBool(kFirstPlayKey, true)) {
        store.setBool(kFirstPlayKey, false);
        store.flush();
    } else if (std::exchange(s_playButtonMayRequest, false)) {
        // Reached once until the state is reset, and even then it only takes part in the count:
        // with n = 3, both flags off and the counter at 0, it raises the counter to 1 and requests
        // nothing.
        showChartboost(n, flag1, flag2, KZChartboostLocation::Startup);
    }
}

void KZUtils::setChartboostParentControlEnabled() {
    callaction_void(HostAction::EnableInterstitialParentGate);
}

void KZUtils::showOfferwall() {
    callaction_void(HostAction::ShowOfferwall);
}

bool KZUtils::isOfferwallReady() {
    return callaction_retstr(HostAction::IsOfferwallReady) == "1";
}

void KZUtils::checkOfferwallRewardOnStartup() {
    callaction_void(HostAction::CheckOfferwallReward);
}

// Rating

void KZUtils::checkRatingOnStartup(const std::string& a, const std::string& b, const std::string& url, bool flag) {
    callaction_void(HostAction::CheckRatingOnStartup, joinFields(',', {a, b, url, flagField(flag)}));
}

void KZUtils::promptForRating(const std::string& a, const std::string& b, const std::string& url, bool flag) {
    callaction_void(HostAction::PromptForRating, joinFields(',', {a, b, url, flagField(flag)}));
}

void KZUtils::setRateClickCallbackEnabled(bool enabled) {
    callaction_void(HostAction::EnableRateClickResults, flagField(enabled));
}

// The maker's other games

bool KZUtils::isMoreGameEnabled() {
    // Anything except "0" counts as enabled, so an empty answer does too, unlike the "Y" and "1"
    // checks above.
    return callaction_retstr(HostAction::IsMoreGameEnabled) != "0";
}

void KZUtils::updateMoreGameData(const std::string& first, bool flag, const std::string& appId) {
    // The message does not stop the update. The request below is still sent if the toolkit has
    // started.
    if (appId.empty() || appId == "debug_appid") {
        showMessage("ERROR", "please set APPID");
    }
    if (requireStarted("updateMoreGameData")) {
        callaction_void(HostAction::UpdateMoreGameData, joinFields(',', {first, flagField(flag), appId}));
    }
}

void KZUtils::setMoreGameFolder(const std::string& folder) {
    callaction_void(HostAction::SetMoreGameFolder, folder);
}

void KZUtils::showMoreGameButton(int x, int y, int width, int height, const std::string& appId, const std::string& url,
                                 KZAlignment alignment, char letter) {
    const Size size(static_cast<float>(width), static_cast<float>(height));
    // The order differs from the banner request: here position and size come before the letter.
    callaction_void(HostAction::ShowMoreGameButton,
                    joinFields(',', {screenPositionField(x, y, alignment), screenSizeField(size),
                                     std::string(1, letter), appId, url}));
}

void KZUtils::hideMoreGameButton() {
    callaction_void(HostAction::HideMoreGameButton);
}

void KZUtils::showMoreGameDialog(const std::string& appId, const std::string& url) {
    callaction_void(HostAction::ShowMoreGameDialog, joinFields(',', {appId, url}));
}

void KZUtils::setMoreGameDialogClickCallbackEnabled(bool enabled) {
    callaction_void(HostAction::EnableMoreGameClickResults, flagField(enabled));
}

void KZUtils::setMoreGameEventCallbackEnabled() {
    callaction_void(HostAction::EnableMoreGameEvents);
}

} // namespace ravok
