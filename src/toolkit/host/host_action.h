#pragma once

namespace ravok {

/// What the library can ask of its host, and what the host can report on its own. The numbers travel across the C and
/// Java interfaces, so they never change. Fields of a request's text are joined by "|" unless a comma is shown.
enum class HostAction : int {
    OpenUrl = 1,      ///< url
    SendEmail = 2,    ///< recipient|subject|body|attachment
    MessageYesNo = 3, ///< [title|]text; answered
    AlbumFolder = 5,  ///< query: album name -> folder
    Message = 7,      ///< [title|]text
    SharePhoto = 8,   ///< app id|path|text
    ShowBanner = 12,  ///< size letter,x,y,width,height,unit id,offset width,offset height
    HideBanner = 13,
    SplashFinished = 14,
    QuitPrompt = 16,         ///< the host confirms by reporting this action back
    AddToAlbum = 17,         ///< path
    DeviceInformation = 18,  ///< query
    ShowMoreGameButton = 19, ///< x,y,width,height,letter,app id,url
    HideMoreGameButton = 20,
    UpdateMoreGameData = 21,
    CheckRatingOnStartup = 22, ///< a,b,url,flag
    PromptForRating = 23,      ///< a,b,url,flag
    SetMoreGameFolder = 24,
    ShowMoreGameDialog = 25,  ///< app id,url
    MessageThreeButtons = 27, ///< text, or title|text|button[|button[|button]]; answered
    ListFolder = 28,          ///< query: folder|extension -> names, each followed by "|"
    ShowAwardDialog = 29,
    Camera = 30,           ///< answered
    ShowInterstitial = 31, ///< placement
    BackPressed = 32,      ///< query: "1" when the host used the key itself
    DeviceType = 33,       ///< query
    AlbumSaveFinished = 34,
    IsBannerVisible = 36, ///< query: "Y"
    TemporaryFolder = 40, ///< query: a folder ending in "/"
    PrepareFullScreenAd = 41,
    ShowFullScreenAd = 42,
    AnalyticsEvent = 43, ///< name[,value...]
    StartRecording = 45, ///< answered
    StopRecording = 46,
    PlayRecording = 47, ///< answered
    StopPlayingRecording = 48,
    ClearNotifications = 49,
    AddNotification = 50,          ///< text|seconds|flag|extra
    FullScreenContentStarted = 54, ///< from the host: silences the game and stops its frames
    FullScreenContentEnded = 55,   ///< from the host
    CustomEvent = 56,              ///< from the host: name,value
    IsBannerOnScreen = 57,         ///< query: "Y"
    ShowForParentsDialog = 63,     ///< app id|url
    IsNetworkAvailable = 64,       ///< query: "Y"
    MoreGameDialogShown = 68,      ///< from the host
    MoreGameDialogClosed = 69,     ///< from the host
    MoreGameSelected = 70,         ///< from the host
    RestoreSound = 76,             ///< from the host
    StoreName = 78,                ///< query
    IsMoreGameEnabled = 79,        ///< query: anything but "0"
    SystemUptime = 80,             ///< query
    EnableMoreGameClickResults = 83,
    EnableRateClickResults = 86,
    EnableMoreGameEvents = 89,
    PlayVideo = 90,       ///< file|skip image|x,y,width,height|x,y,width,height;
                          ///< answered exactly once
    OfferwallReward = 91, ///< from the host
    ShowOfferwall = 92,
    IsOfferwallReady = 93, ///< query: "1"
    HostSoundStarted = 94, ///< from the host: silences the game
    HostSoundEnded = 95,   ///< from the host
    CheckOfferwallReward = 96,
    EnableInterstitialParentGate = 97,
    BannerSize = 102,      ///< query: size letter -> {width,height} in pixels
    IsWifiAvailable = 104, ///< query: "Y"
    ShowVerificationDialog = 108,
};

/// A result with this code, whatever its action, says that memory is short.
constexpr int kHostLowMemoryCode = 15;

/// The custom event for the host's more-games dialog; its text is "show", "close" or "selected".
constexpr const char* kMoreGameEvent = "rnMoreGameEvent";
/// The custom event for a reward from the offer wall; its number is the host's result code.
constexpr const char* kOfferwallEvent = "rnOfferwallNotifi";

} // namespace ravok
