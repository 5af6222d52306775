/*
 * Offers the host's services to the game: links, sharing, dialogs, video, camera, voice recording,
 * notifications, analytics and facts about the device. Methods pack their arguments into one text
 * and send it with a callback where a result is expected, or ask a question and interpret the
 * returned string. Device type and store name are remembered after the first non-empty answer, and
 * the checks for kinds of device build on that remembered type. Requests with a callback share the
 * single slot behind callaction_void_callback, so starting one displaces the callback of another.
 */
#include "platform/core/process_state.h"
#include "platform/core/strings.h"
#include "toolkit/host/host_text.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr const char* kDefaultPromotionPage = "https://example.org/";

std::string s_promotionPage = kDefaultPromotionPage;
// Empty means that the host has not given an answer yet. The same holds for the store name.
std::string s_deviceType;
std::string s_storeName;
const ProcessState::Reset s_reset([] {
    s_promotionPage = kDefaultPromotionPage;
    s_deviceType.clear();
    s_storeName.clear();
});

/// Asks until the host has given an answer, and then keeps it.
const std::string& cachedQuery(std::string& cache, HostAction action) {
    // An empty answer is not kept, so a call made before there is a host does no lasting harm and
    // the next call asks again. The result refers to the caller's static string, which the public
    // getters copy.
    if (cache.empty()) {
        cache = KZUtils::callaction_retstr(action);
    }
    return cache;
}

std::string screenRectField(const Rect& rect) {
    // Fractions are cut off before the conversion, so an x of 10.7 is converted as 10. Position
    // and size become four comma-separated numbers, which fit into one field of a request
    // separated by '|'.
    return strFormat("%d,%d,%d,%d", KZUtils::design2RuntimeX(std::trunc(rect.origin.x), KZAlignment::LeftOrBottom),
                     KZUtils::design2RuntimeY(std::trunc(rect.origin.y), KZAlignment::LeftOrBottom),
                     KZUtils::design2RuntimeW(std::trunc(rect.size.width)),
                     KZUtils::design2RuntimeH(std::trunc(rect.size.height)));
}

// A photo is chosen through the camera request with all its flags off. Source and flag travel
// together in the last field, joined by a comma so that they stay one field. For the album with
// the flag on, the whole text is "|0|0|0|0|0|OPEN_ALBUM,1", where the first field is the empty
// text.
void selectPhoto(const char* source, int value, KZUtils::HostCallback callback, bool flag) {
    KZUtils::showARCamera(value, {}, false, false, false, false, std::move(callback), false,
                          joinFields(',', {source, flagField(flag)}));
}

} // namespace

void KZUtils::openURL(const std::string& url) {
    callaction_void(HostAction::OpenUrl, url);
}

void KZUtils::openQuellory(const std::string& url) {
    // An empty address stands for the current promotion page.
    openURL(url.empty() ? s_promotionPage : url);
}

void KZUtils::setPromotionPage(const std::string& url) {
    s_promotionPage = url;
}

void KZUtils::sendEMail(const std::string& recipient, const std::string& subject, const std::string& body,
                        const std::string& attachment) {
    // Joined with '|' so that commas in the subject or body do no harm. Nothing is escaped, so the
    // fields themselves must not contain '|'.
    callaction_void(HostAction::SendEmail, joinFields('|', {recipient, subject, body, attachment}));
}

void KZUtils::sharePhoto(const std::string& path, const std::string& text, const std::string& appId) {
    // The app id goes first in the request although it is the last parameter.
    callaction_void(HostAction::SharePhoto, joinFields('|', {appId, path, text}));
}

void KZUtils::facebookUploadPhoto(const std::string& path, const std::string& text, const std::string& appId) {
    sharePhoto(path, text, appId);
}

std::string KZUtils::getTemporaryFolderPath() {
    return callaction_retstr(HostAction::TemporaryFolder);
}

bool KZUtils::backPressed() {
    return callaction_retstr(HostAction::BackPressed).starts_with('1');
}

void KZUtils::onAppResume(bool /*longAway*/) {}

// Dialogs

void KZUtils::showMessage(const std::string& text) {
    constexpr int kNoValue = -1;
    // Sent by the callback route with an empty callback. This clears any callback still pending
    // from an earlier request and makes Message the last action type, so avoid showing a message
    // while another result is awaited.
    callaction_void_callback(HostAction::Message, kNoValue, text, {});
}

void KZUtils::showMessage(const std::string& title, const std::string& text) {
    // The title is simply the part before the first '|', so callers of the one-text form can
    // supply a title the same way. The other dialogs with a title work alike.
    showMessage(joinFields('|', {title, text}));
}

void KZUtils::showMessageYesNo(const std::string& text, int value, HostCallback callback) {
    callaction_void_callback(HostAction::MessageYesNo, value, text, std::move(callback));
}

void KZUtils::showMessageYesNo(const std::string& title, const std::string& text, int value, HostCallback callback) {
    showMessageYesNo(joinFields('|', {title, text}), value, std::move(callback));
}

void KZUtils::showMessage3Button(const std::string& text, int value, HostCallback callback) {
    callaction_void_callback(HostAction::MessageThreeButtons, value, text, std::move(callback));
}

void KZUtils::showMessage3Button(const std::string& title, const std::string& text, const std::string& button1,
                                 const std::string& button2, const std::string& button3, int value,
                                 HostCallback callback) {
    // Title, text and the first button are always sent, even when empty. The other two are added
    // only if they have a caption, so "T", "Q", "Yes", "" and "Later" give "T|Q|Yes|Later", and
    // the third button moves up to second place.
    std::string request = joinFields('|', {title, text, button1});
    for (const std::string& button : {button2, button3}) {
        if (!button.empty()) {
            request += '|' + button;
        }
    }
    showMessage3Button(request, value, std::move(callback));
}

void KZUtils::showAwardDialog(const std::string& title, const std::string& text) {
    callaction_void(HostAction::ShowAwardDialog, joinFields('|', {title, text}));
}

void KZUtils::showForParentDialog(const std::string& appId, const std::string& url) {
    callaction_void(HostAction::ShowForParentsDialog, joinFields('|', {appId, url}));
}

void KZUtils::showVerificationDialog(int kind) {
    callaction_void(HostAction::ShowVerificationDialog, std::to_string(kind));
}

// Video, camera, voice and notifications

void KZUtils::playVideo(const std::string& file, HostCallback callback, const std::string& skipImage,
                        const Rect& skipRect, const Rect& secondRect) {
    // Each rectangle takes one '|' field holding four numbers, so the request has four fields in
    // all.
    callaction_void_callback(HostAction::PlayVideo, 0,
                             joinFields('|', {file, skipImage, screenRectField(skipRect), screenRectField(secondRect)}),
                             std::move(callback));
}

void KZUtils::showARCamera(int value, const std::string& text, bool flag1, bool flag2, bool flag3, bool flag4,
                           HostCallback callback, bool flag5, const std::string& extra) {
    // The fifth flag follows the fourth here, although the callback stands between them in the
    // parameter list. The extra text comes last.
    callaction_void_callback(HostAction::Camera, value,
                             joinFields('|', {text, flagField(flag1), flagField(flag2), flagField(flag3),
                                              flagField(flag4), flagField(flag5), extra}),
                             std::move(callback));
}

void KZUtils::selectPhotoFromDeviceAlbum(int value, HostCallback callback, bool flag) {
    selectPhoto("OPEN_ALBUM", value, std::move(callback), flag);
}

void KZUtils::selectPhotoFromDeviceCamera(int value, HostCallback callback, bool flag) {
    selectPhoto("OPEN_CAMERA", value, std::move(callback), flag);
}

void KZUtils::talkingStartRecord(float a, float b, float c, bool flag, float d, int value, HostCallback callback) {
    // %f writes six decimals, so 0.5 is sent as "0.500000". The flag is the fourth of the five
    // values.
    callaction_void_callback(HostAction::StartRecording, value,
                             strFormat("%f,%f,%f,%s,%f", a, b, c, flagField(flag), d), std::move(callback));
}

void KZUtils::talkingStopRecord() {
    callaction_void(HostAction::StopRecording);
}

void KZUtils::talkingStartPlayLast(float pitch, int value, HostCallback callback) {
    callaction_void_callback(HostAction::PlayRecording, value, strFormat("%f", pitch), std::move(callback));
}

void KZUtils::talkingStopPlaying(bool flag) {
    callaction_void(HostAction::StopPlayingRecording, flagField(flag));
}

void KZUtils::addLocalNotification(const std::string& text, float seconds, bool flag, const std::string& extra) {
    callaction_void(HostAction::AddNotification,
                    joinFields('|', {text, strFormat("%f", seconds), flagField(flag), extra}));
}

void KZUtils::clearAllLocalNotifications() {
    callaction_void(HostAction::ClearNotifications);
}

// Analytics

void KZUtils::umengEvent(const std::string& name, const std::vector<std::string>& values) {
    // The name comes first and each value follows after a comma: "level" with "3" and "win"
    // becomes "level,3,win". Without values the name is sent alone. A comma inside a value would
    // look like a further value.
    std::string text = name;
    for (const std::string& value : values) {
        text += ',' + value;
    }
    callaction_void(HostAction::AnalyticsEvent, text);
}

void KZUtils::umengEvent0(const std::string& name) {
    umengEvent(name, {});
}

void KZUtils::umengEvent1(const std::string& name, const std::string& value) {
    umengEvent(name, {value});
}

// Facts about the device

bool KZUtils::isNetworkAvailable() {
    // An empty answer, as when there is no host, reads as no network.
    return callaction_retstr(HostAction::IsNetworkAvailable) == "Y";
}

bool KZUtils::isWifiNetworkAvailable() {
    return callaction_retstr(HostAction::IsWifiAvailable) == "Y";
}

int KZUtils::getSystemUptime() {
    // Asked anew on each call, since the uptime keeps changing and must not be cached.
    return parseInt(callaction_retstr(HostAction::SystemUptime));
}

std::string KZUtils::getPlatformStoreName() {
    return cachedQuery(s_storeName, HostAction::StoreName);
}

std::string KZUtils::getDeviceType() {
    return cachedQuery(s_deviceType, HostAction::DeviceType);
}

bool KZUtils::isIPhone5() {
    return getDeviceType() == "iPhone5";
}

bool KZUtils::isSmallScreen() {
    // Matches by prefix, so both "iPhone" and "iPhone5" count as small, while an "iPad1" does not.
    return getDeviceType().starts_with("iPhone");
}

bool KZUtils::isLowPerformanceDevice() {
    const std::string type = getDeviceType();
    // The two tests differ on purpose of matching: "iPhone" must be the whole type, so "iPhone5"
    // is not included, while any type that begins with "Android" is.
    return type == "iPhone" || type.starts_with("Android");
}

bool KZUtils::isIosLowPerformanceDevice() {
    const std::string type = getDeviceType();
    // The two checks below widen this set step by step: the next adds "iPad2", and the last adds
    // "iPadMini1" to that. A change here therefore reaches all three.
    return type == "iPad1" || type == "iPhone";
}

bool KZUtils::isIosLowPerformanceDeviceIPad2() {
    return isIosLowPerformanceDevice() || getDeviceType() == "iPad2";
}

bool KZUtils::isIosLowPerformanceDeviceIPad2Mini1() {
    return isIosLowPerformanceDeviceIPad2() || getDeviceType() == "iPadMini1";
}

} // namespace ravok
