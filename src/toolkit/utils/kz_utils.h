#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/ref.h"
#include "toolkit/host/host_action.h"

namespace ravok {

class Action;
class Host;
class Image;
class Node;
class ParticleSystem;
class RenderTexture;
class Scene;
class Texture;

/// Which screen edge a design coordinate sticks to when the no-border fit crops the design area.
enum class KZAlignment { Plain = 0, LeftOrBottom = 1, RightOrTop = 2 };

/// Where in the game an interstitial is requested.
enum class KZChartboostLocation { Default = 0, Startup = 1, Resume = 2, BetweenGames = 3 };

enum class KZSortMode { AsFound = 0, Ascending = 1, Reversed = 2 };

/// One anchor of a bezier path with the control points on the way into and out of it.
struct KZBezierPoint {
    Vec2 anchor;
    Vec2 controlIn;
    Vec2 controlOut;
};

/// The toolkit's static helpers: time and chance, files, text, geometry and nodes, sound, screenshots and every service
/// of the host. Main thread only. Each group is implemented in a source file of its own.
class KZUtils {
public:
    using HostCallback = std::function<void(int code, const std::string& text)>;

    KZUtils() = delete;

    // ---- Start, chance and time (kz_utils.cpp)

    /// Starts the toolkit and counts this launch. Later calls do nothing.
    static void start();
    static bool isStarted();
    /// True for the whole of the first run.
    static bool isFirstRunAfterInstall();

    static void randomize();
    /// A number in [0, n), or 0 when n is 0.
    static int randomInt(int n);
    static int64_t millisecond();
    /// True when more than the interval has passed since the last accepted call with this key.
    static bool canClick(const std::string& key, int64_t intervalMs);
    /// Runs the callback once after the delay. It cannot be cancelled and survives scene changes.
    static void delayExecute(float seconds, std::function<void(float)> callback);
    static std::string getSystemYMDHMS();
    static std::string getSystemYMD();

    // ---- Files (kz_utils_files.cpp)

    static bool fileExists(const std::string& path);
    /// The folder below the writable path, created if need be, ending in "/".
    static std::string getWritableFolderPath(const std::string& folder);
    static std::string getCachesFolderPath(const std::string& folder);
    /// 0 on success.
    static int deleteFile(const std::string& path);
    static bool copyFile(const std::string& from, const std::string& to);
    /// Appends folder + "/" + name for every file of the folder that ends in the
    /// extension.
    static void getFolderFiles(const std::string& folder, std::vector<std::string>& out, const std::string& extension,
                               KZSortMode sortMode = KZSortMode::AsFound);

    /// prefix + number + ".png" for `count` numbers from `first`, each padded to
    /// `digits`.
    static std::vector<std::string> createFileList(const std::string& prefix, int count, int first, int digits);
    static std::string createFileName(const std::string& prefix, int number, int digits,
                                      const std::string& extension = ".png");
    /// prefix + a + "-" + b + ".png".
    static std::string createFileNameSuffix(const std::string& prefix, int a, int b, int digits);
    /// The folder part, with its closing slash.
    static std::string getFilePath(const std::string& path);
    static std::string getFileName(const std::string& path);
    /// The number that a file is named by ("a/12.png" gives 12); -1 without a slash or a dot.
    static int getFileNameNo(const std::string& path);
    /// Cuts from the last `suffix` of the file name to its extension: "a/b_on.png" with "_" gives "a/b.png".
    static std::string removeFileSuffix(const std::string& path, const std::string& suffix);
    /// Removes the suffix, then puts suffix + extra before the extension.
    static std::string addFileSuffix(const std::string& path, const std::string& suffix, const std::string& extra);
    static std::string addFileSuffix(const std::string& path, const std::string& suffix, int extra);

    // ---- Text (kz_utils_text.cpp)

    static bool equals(std::string_view a, std::string_view b) { return a == b; }
    static bool startWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
    static bool endWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
    /// Replaces the first occurrence; false when there is none.
    static bool replace(std::string& text, std::string_view from, std::string_view to);
    static std::string replace(const char* text, std::string_view from, std::string_view to);
    static void replaceAll(std::string& text, std::string_view from, std::string_view to);
    static std::string replaceAll(const char* text, std::string_view from, std::string_view to);
    static std::string stringAddInt(const std::string& text, int n, int width);
    /// Appends the pieces between runs of any of the separator characters.
    static void split(const std::string& text, const std::string& separators, std::vector<std::string>& out);
    /// Reads "{x,y}". Without a comma the outputs stay as they are.
    static void parsePositionString(const std::string& text, float& x, float& y);
    static void parsePositionCString(const char* text, float& x, float& y);
    /// Reads "r|g|b".
    static Color3 parseColorString(const std::string& text);
    /// Appends the numbers of "1,2,3".
    static void parseIntString(const std::string& text, std::vector<int>& out);

    // ---- Geometry and bezier paths (kz_utils_geometry.cpp, kz_utils_bezier.cpp)

    static float radianToDegree(float radians);
    static float degreeToRadian(float degrees);
    /// The slope of the line through both points, in (-pi/2, pi/2].
    static float twoPointRadian(Vec2 a, Vec2 b);
    /// The counter-clockwise direction from b to a, in [0, 2 pi). Equal points give pi.
    static float twoPointRadianNormal(Vec2 a, Vec2 b);
    static float twoPointDegreeNormal(Vec2 a, Vec2 b);
    /// The smaller angle between two directions, in [0, 180].
    static float subDegree(float a, float b);
    /// Scales a rectangle about its centre.
    static Rect zoomRect(const Rect& rect, float factor);
    /// Appends points about `spacing` apart along a cubic bezier, without its end
    /// point.
    static void getPointVector(std::vector<Vec2>& out, Vec2 from, Vec2 control1, Vec2 control2, Vec2 to, float spacing,
                               int samples);

    /// The anchors of each curve of a path file.
    static std::vector<std::vector<KZBezierPoint>> preReadBezierPlist(const std::string& file);
    /// The anchor of the first point of a path file; zero when it has none.
    static Vec2 readBezierFirstPoint(const std::string& file);
    /// Evenly spaced points along each curve of a path file.
    static std::vector<std::vector<Vec2>> readBezierPonitsFromPlist(const std::string& file, float spacing,
                                                                    int samples);
    /// For each curve a placement followed by one bezier move of `duration` seconds per further anchor.
    static std::vector<std::vector<RefPtr<Action>>> readBezierActionPlist(const std::string& file, float duration,
                                                                          bool closed, Vec2 offset = {});

    // ---- Nodes (kz_utils_nodes.cpp)

    static Rect calculateAABBInWorld(const Node* node);
    static Rect combineAABBInWorld(const Rect& rect, const Node* node);
    static Rect combineAABBInWorld(std::initializer_list<const Node*> nodes);
    /// Searches the node's own children first, then below each of them.
    static Node* findChildByTag(const Node* node, int tag);
    static Node* findChildByNameStartWith(const Node* node, std::string_view prefix);
    /// True when the node and all its ancestors are visible.
    static bool isVisibleInParent(const Node* node);
    static Vec2 getNodeToWorldScale(const Node* node);
    static float getNodeToWorldRotation(const Node* node);
    static Vec2 getNodeToWorldRotationXY(const Node* node);
    /// Changes the anchor of an unrotated node without moving it on screen.
    static void setNodeAnchorPoint(Node* node, Vec2 anchor);
    /// The same for a node that may be rotated or skewed.
    static void setNodeAnchorPoint2(Node* node, Vec2 anchor);
    /// Replaces the running scene, through a fade unless `fadeSeconds` is 0.
    static void showScene(Scene* scene, float fadeSeconds = 0);
    /// Adds a particle system, named after its file, to the parent. Null when the
    /// file cannot be read.
    static ParticleSystem* playParticle(const std::string& file, Node* parent, int z, bool autoRemove, bool atCentre,
                                        Vec2 position = {}, float scale = 1, float rotation = 0);

    /// Design points to screen pixels, for the host's own views, and back.
    static int design2RuntimeX(float x, KZAlignment alignment);
    static int design2RuntimeY(float y, KZAlignment alignment);
    static int design2RuntimeW(float width);
    static int design2RuntimeH(float height);
    static float runtime2DesignW(float width);
    static float runtime2DesignH(float height);

    // ---- Music and effects (kz_utils_sound.cpp). An id of -1 means that nothing
    // plays.

    /// Loops the file. Asking for the music that is already on does not restart it.
    static int playBackgroundMusic(const std::string& file, float volume = 1);
    static void stopBackgroundMusic();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static void setBackgroundMusicVolume(float volume);
    static float getBackgroundMusicVolume();
    static int getBackgroundMusicId();
    static bool getIsBGMusicMute();
    static void setIsBGMusicMute(bool muted);
    static bool getIsEffectMute();
    static void setIsEffectMute(bool muted);

    /// Registers and preloads an effect. Its default key is the file name without
    /// folder and extension.
    static void addEffect(const std::string& key, const std::string& file);
    static void addEffect(const std::string& file);
    static void addEffectOnce(const std::string& file);
    static std::string getEffectKeyByFileName(const std::string& path);
    static int getEffectIndexByKey(const std::string& key);
    static std::string getEffectFileNameByKey(const std::string& key);
    /// Drops the decoded sound; the registration stays.
    static void releaseEffect(const std::string& file);
    static void releaseEffectByKey(const std::string& key);
    /// Stops, drops and unregisters every effect but those of these files.
    static void clearAllEffectExcept(const std::vector<std::string>& files);
    static void clearAllEffect();
    static void clearEffect();

    static int playEffect(const std::string& key, bool loop = false, float volume = 1);
    static int playEffectByIndex(int index, bool loop = false, float volume = 1);
    /// The "force" forms do not apply the stored mute switch first.
    static int playEffectForce(const std::string& key, bool loop = false, float volume = 1);
    static int playEffectForceByIndex(int index, bool loop = false, float volume = 1);
    static void stopEffect(int id);
    static void pauseEffect(int id);
    static void resumeEffect(int id);
    static bool isEffectPlaying(int id);
    static bool isEffectPaused(int id);
    static bool isEffectPlayingOrPaused(int id);
    /// These four spare the music.
    static void stopAllEffect();
    static void stopAllEffectExcept(std::vector<int> ids);
    static void pauseAllEffect();
    static void resumeAllEffect();
    /// Pause and resume everything, the music too.
    static void pauseSound3x();
    static void resumeSound();

    /// Returns the key that `breakEffectVolumeFade` takes.
    static std::string setEffectVolumeFadeTo(int id, float duration, float target, float delay, bool stopAtEnd,
                                             std::function<void()> onDone = {});
    static std::string stopEffectFadeOut(int id, float duration, float delay, std::function<void()> onDone = {});
    /// Leaves the volume where it is; the fade's callback does not run.
    static void breakEffectVolumeFade(const std::string& key);

    // ---- The last screenshot (kz_utils_screenshot.cpp)

    /// Renders the node into a new last screenshot. A rectangle of width 0 means
    /// the visible area; with `frameSize` the picture has the window's resolution.
    static Texture* captureScreen(Node* node, const Rect& rect, bool frameSize);
    static Texture* captureScreen(Node* node, bool frameSize);
    static Texture* captureScreenFromRender(RenderTexture* renderTexture);
    static Texture* captureScreenFromFile(const std::string& file);
    static void releaseLastScreenShot();
    static Texture* getLastScreenShotTexture();
    static Image* getLastScreenShotImage();
    static bool saveLastScreenShot(const std::string& path, bool jpg, bool unpremultiply);
    /// Saves into the host's temporary folder. These two return the path, or an empty text on failure.
    static std::string saveLastScreenShot(bool jpg, bool unpremultiply);
    static std::string saveLastScreenShotToSystemAlbum(const std::string& albumName, bool jpg, bool unpremultiply);

    /// True only while a capture renders.
    static inline bool s_isCaptureScreen = false;
    static inline bool s_isCaptureScreenFrameSize = false;
    /// The captured node's temporary position.
    static inline Vec2 s_isCaptureScreenOffset;

    // ---- The bridge to the host (host/host_bridge.cpp)

    /// The host must stay alive until it is replaced. Without one, calls do nothing and queries answer "".
    static void setHost(Host* host);
    static void callaction_void(HostAction action, const std::string& text = {});
    /// Only one callback waits at a time. It stays installed after a result, until it is replaced or cleared.
    static void callaction_void_callback(HostAction action, int value, const std::string& text, HostCallback callback);
    static std::string callaction_retstr(HostAction action, const std::string& text = {});
    static void clearActionCallback();
    static HostAction getLastActionCallbackType();
    /// The host's way in. What the toolkit does not handle itself reaches the waiting callback on the next frame.
    static void onHostResult(int code, const std::string& text, HostAction action);

    // ---- Services of the host (host/host_services.cpp)

    static void openURL(const std::string& url);
    /// Opens the maker's promotion page when no address is given.
    static void openQuellory(const std::string& url = {});
    static void setPromotionPage(const std::string& url);
    static void sendEMail(const std::string& recipient, const std::string& subject, const std::string& body,
                          const std::string& attachment);
    static void sharePhoto(const std::string& path, const std::string& text, const std::string& appId);
    static void facebookUploadPhoto(const std::string& path, const std::string& text, const std::string& appId);
    static std::string getTemporaryFolderPath();
    static bool backPressed();
    static void onAppResume(bool longAway);

    /// A message box clears the waiting callback.
    static void showMessage(const std::string& text);
    static void showMessage(const std::string& title, const std::string& text);
    static void showMessageYesNo(const std::string& text, int value, HostCallback callback);
    static void showMessageYesNo(const std::string& title, const std::string& text, int value, HostCallback callback);
    static void showMessage3Button(const std::string& text, int value, HostCallback callback);
    static void showMessage3Button(const std::string& title, const std::string& text, const std::string& button1,
                                   const std::string& button2, const std::string& button3, int value,
                                   HostCallback callback);
    static void showAwardDialog(const std::string& title, const std::string& text);
    static void showForParentDialog(const std::string& appId, const std::string& url);
    static void showVerificationDialog(int kind);

    /// The rectangles are in design points of the visible area.
    static void playVideo(const std::string& file, HostCallback callback, const std::string& skipImage,
                          const Rect& skipRect, const Rect& secondRect);
    static void showARCamera(int value, const std::string& text, bool flag1, bool flag2, bool flag3, bool flag4,
                             HostCallback callback, bool flag5, const std::string& extra);
    static void selectPhotoFromDeviceAlbum(int value, HostCallback callback, bool flag);
    static void selectPhotoFromDeviceCamera(int value, HostCallback callback, bool flag);
    static void talkingStartRecord(float a, float b, float c, bool flag, float d, int value, HostCallback callback);
    static void talkingStopRecord();
    static void talkingStartPlayLast(float pitch, int value, HostCallback callback);
    static void talkingStopPlaying(bool flag);
    static void addLocalNotification(const std::string& text, float seconds, bool flag, const std::string& extra);
    static void clearAllLocalNotifications();

    static void umengEvent(const std::string& name, const std::vector<std::string>& values);
    static void umengEvent0(const std::string& name);
    static void umengEvent1(const std::string& name, const std::string& value);

    static bool isNetworkAvailable();
    static bool isWifiNetworkAvailable();
    static int getSystemUptime();
    static std::string getPlatformStoreName();
    static std::string getDeviceType();
    static bool isIPhone5();
    static bool isSmallScreen();
    static bool isLowPerformanceDevice();
    static bool isIosLowPerformanceDevice();
    static bool isIosLowPerformanceDeviceIPad2();
    static bool isIosLowPerformanceDeviceIPad2Mini1();
    static int getDeviceOSVersion() { return 0; }
    static std::string getDeviceOSFullname() { return {}; }
    static std::string getDeviceOrientation() { return "0"; }
    static std::string getStatusBarOrientation() { return "0"; }
    static bool isIosRetina() { return true; }
    static int getIOSDisplayScaleTimes() { return 1; }
    static std::string getCompassBIStyleDeviceType() { return {}; }

    // ---- Advertising, rating and cross-promotion (host/host_promotion.cpp)

    /// Negative positions are anchors that the host resolves.
    static constexpr int kBannerAtTop = -1;
    static constexpr int kBannerAtBottom = -2;
    static constexpr int kBannerCentred = -2;

    static void showAds(const std::string& unitId, char sizeLetter, int x, int y, int width, int height,
                        KZAlignment alignment, Size offset);
    static void hideAds();
    static int getAdsLastPosY();
    static Size getAdsSize(char sizeLetter);
    static bool isAdsVisible();
    static bool isAdsReallyVisible();
    static void setAdsDisabled(bool disabled);
    static bool isAdsDisabled();
    static void prepareAdsFullScreen(const std::string& unitId);
    static void showAdsFullScreen();

    static void showChartboost(KZChartboostLocation location);
    /// Requests an interstitial on every n-th call, or at once when either flag is set.
    static void showChartboost(int n, bool flag1, bool flag2, KZChartboostLocation location);
    static void showChartboostOnAppStartup(bool skip, bool flag1, bool flag2, int n);
    static void showChartboostOnAppResume(bool flag1, bool flag2, int n);
    static void showChartboostOnPlayButton(bool ignored, bool flag1, bool flag2, int n);
    static void setChartboostParentControlEnabled();
    static void showOfferwall();
    static bool isOfferwallReady();
    static void checkOfferwallRewardOnStartup();

    static void checkRatingOnStartup(const std::string& a, const std::string& b, const std::string& url, bool flag);
    static void promptForRating(const std::string& a, const std::string& b, const std::string& url, bool flag);
    static void setRateClickCallbackEnabled(bool enabled);

    static bool isMoreGameEnabled();
    static void updateMoreGameData(const std::string& first, bool flag, const std::string& appId);
    static void setMoreGameFolder(const std::string& folder);
    static void showMoreGameButton(int x, int y, int width, int height, const std::string& appId,
                                   const std::string& url, KZAlignment alignment, char letter);
    static void hideMoreGameButton();
    static void showMoreGameDialog(const std::string& appId, const std::string& url);
    static void setMoreGameDialogClickCallbackEnabled(bool enabled);
    static void setMoreGameEventCallbackEnabled();
};

} // namespace ravok
