/*
 * Gives the scenes a single way to names, settings, texts, sounds and adverts. Settings and
 * messages both go through `readTable`, which looks up a record in a compiled-in table and copies
 * one column out of it. Scene names and numbers convert through one array, where the position
 * gives the number. The advertising calls fill in fixed arguments and pass on to `KZUtils`.
 */
#include "shell/common.h"

#include <array>

#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/core/strings.h"
#include "shell/config/content_tables.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr char kBannerSizeLetter = '5';

/// From game number to scene name: the first entry is that of number 1.
constexpr std::array<std::string_view, 21> s_gameNamesMap{
    "P001WashHead",  "P002HairStyle", "P003Eye",        "P004Face",   "P005Tooth", "P006Bath",      "P007Flea",
    "P008Massage",   "P010Manicure",  "P011Mud",        "P012Heal",   "P013Fish",  "P014Arrange",   "P015Clean",
    "P021DressHead", "P022DressBody", "P023DressHands", "P031Tittle", "P032Main",  "P033TakePhoto", "P034Album"};

// The result is a copy, so it stays good after a language change has rebuilt the table.
template <class Record>
std::string readTable(const std::string& key, std::string Record::*column) {
    const Record* record = ConfigDataTemplate<Record>::Tem(key);
    if (!record) {
        logMissing("text", key);
    }
    // A missing key reads as an empty text, which the caller cannot tell from an empty value; only
    // the log shows the difference.
    return record ? record->*column : std::string();
}

} // namespace

float TO_SCALE_WIDTH = 1.f;
float TO_SCALE_HEIGHT = 1.f;

RNAudioControllerT<SoundTemplate> Common::sound;

namespace {
const ProcessState::Reset s_soundReset([] { Common::sound = {}; });
} // namespace

void Common::loadCommonEffect() {
    // This walks the table's shared list, so nothing called in the loop may ask for another group
    // of sounds.
    for (const SoundTemplate* row : ConfigDataTemplate<SoundTemplate>::Lis("common")) {
        sound.preloadOne(row->key);
    }
}

std::string Common::getGameName(GameNumber number) {
    const int value = static_cast<int>(number);
    // The digits in a name are not its number: 9 gives "P010Manicure", the ninth entry. 22 lies
    // past the array and becomes "P022".
    const bool isScene = value >= 1 && value <= std::ssize(s_gameNamesMap);
    return isScene ? std::string(s_gameNamesMap[value - 1]) : KZUtils::stringAddInt("P", value, 3);
}

GameNumber Common::getGameNumber(const std::string& name) {
    // Full names must be looked up first, since parsing "P010Manicure" for its digits would not
    // lead to 9.
    if (const auto found = std::ranges::find(s_gameNamesMap, name); found != s_gameNamesMap.end()) {
        return static_cast<GameNumber>(found - s_gameNamesMap.begin() + 1);
    }
    return name.empty() ? GameNumber::None : static_cast<GameNumber>(parseInt(name.substr(1)));
}

std::string Common::getSetting(const std::string& name) {
    return readTable("Google:" + name, &CommonTemplate::value);
}

std::string Common::getMessage(const std::string& key) {
    return readTable(key, &MessageTemplate::text);
}

bool Common::storeForbidsPromotion() {
    return KZUtils::getPlatformStoreName() == "China_Telecom" || KZUtils::getPlatformStoreName() == "Huawei_InTouch";
}

void Common::showAds(bool top) {
    KZUtils::showAds(getSetting("GOOGLE_ADS_ID"), kBannerSizeLetter, KZUtils::kBannerCentred,
                     top ? KZUtils::kBannerAtTop : KZUtils::kBannerAtBottom, 0, 0, KZAlignment::Plain, {});
}

void Common::showAds() {
    showAds(KZUtils::getAdsLastPosY() == KZUtils::kBannerAtTop);
}

Size Common::getAdsSize() {
    return KZUtils::getAdsSize(kBannerSizeLetter);
}

void Common::showChartBoost(KZChartboostLocation location, bool flag1, bool flag2) {
    KZUtils::showChartboost(1, flag1, flag2, location);
}

void Common::showChartBoostOnPlayButton() {
    KZUtils::showChartboostOnPlayButton(true, true, true, 1);
}

} // namespace ravok
