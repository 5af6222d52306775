#pragma once

/// Every id, address and link of whoever publishes the game. Change them here and nowhere else.
namespace ravok::maker {

/// Must not be empty: the host reports an empty id in an error box at every launch.
inline constexpr const char* kAppId = "ravok";

/// The game's store page, in the store's own link scheme and as a web address.
inline constexpr const char* kStoreUrl = "https://store.example.org/app/ravok";
inline constexpr const char* kStoreWebUrl = "https://www.example.org/ravok";
/// The store's search for the maker's other games.
inline constexpr const char* kMoreGamesUrl = "https://store.example.org/search?maker=ravok";
/// Where "Like Us" leads.
inline constexpr const char* kPageUrl = "https://www.example.org/";
inline constexpr const char* kChinesePageUrl = "https://www.example.org/zh/";

/// The information page for parents.
inline constexpr const char* kParentsPageUrl = "https://www.example.org/parents";
/// The game's id with the social network that photos are shared on.
inline constexpr const char* kSocialAppId = "ravok.example.org";

inline constexpr const char* kFeedbackAddress = "feedback@example.org";

inline constexpr const char* kBannerAdUnit = "ads.example.org/banner";
inline constexpr const char* kInterstitialAdUnit = "ads.example.org/interstitial";

} // namespace ravok::maker
