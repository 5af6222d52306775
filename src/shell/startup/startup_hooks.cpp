/*
 * Connects the app's life cycle to the engine, the host and the session timer. `onLaunched` sets
 * up screen, language and promotion before it shows the first scene, and then starts the session.
 * The background and foreground hooks pause and resume scenes and sound, and the time noted
 * between them decides whether the return counts as a new session.
 */
#include "shell/startup/startup_hooks.h"

#include <array>

#include "platform/core/log.h"
#include "platform/files/file_system.h"
#include "platform/input/event_dispatcher.h"
#include "platform/scene/director.h"
#include "shell/common.h"
#include "shell/config/config_language_setting.h"
#include "shell/config/maker_settings.h"
#include "shell/startup/splash.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

/// Coming back after this long begins a new session.
constexpr int kLongAbsenceMs = 30000;

// The sizes go in first because the scales are computed from them. A visible width of 900 in a
// window 1000 wide gives a `TO_SCALE_WIDTH` of 0.9.
void fitScreen(Size framePixels) {
    Director& director = Director::instance();
    director.setDesignSize(StartupHooks::kDesignSize);
    director.setFrameSize(framePixels);
    TO_SCALE_WIDTH = director.getVisibleSize().width / director.getWinSize().width;
    TO_SCALE_HEIGHT = director.getVisibleSize().height / director.getWinSize().height;
}

/// Files in the language's folder take the place of those with the same name outside it.
void addLanguageFolder(Language language) {
    // From Language::Chinese on; English has no folder.
    constexpr std::array kFolders{"zh-cn/", "fr-fr/", "it-it/", "de-de/", "es-es/", "nl-nl/",
                                  "ru-ru/", "ko-kr/", "ja-jp/", "hu-hu/", "pt-pt/", "ar-sa/"};
    // Chinese gives 0 and so "zh-cn/"; the next language in the enum gives 1 and "fr-fr/". The
    // folders must therefore keep the order of `Language`. A language outside the range adds no
    // search path.
    const int index = static_cast<int>(language) - static_cast<int>(Language::Chinese);
    if (index >= 0 && index < std::ssize(kFolders)) {
        FileSystem::instance().addSearchPath(kFolders[index], true);
    }
}

// Other event texts are ignored.
void playMoreGameSound(const CustomEvent& event) {
    if (event.text == "show") {
        Common::sound.play("common:popup");
    } else if (event.text == "close") {
        Common::sound.play("common:close");
    } else if (event.text == "selected") {
        Common::sound.play("common:button");
    }
}

} // namespace

void StartupHooks::onLaunched(Size framePixels) {
    // Gives the first return to the foreground a time to count from, even if no change to the
    // background came before it.
    m_backgroundTimeMs = KZUtils::millisecond();
    fitScreen(framePixels);
    ConfigLanguageSetting::instance()->setCurLanguage(Language::Chinese);
    addLanguageFolder(ConfigLanguageSetting::instance()->getCurLanguage());
    if (Common::storeForbidsPromotion()) {
        KZUtils::setAdsDisabled(true);
    }
    KZUtils::setPromotionPage(maker::kPageUrl);

    // Comes after the screen and the language are set: the intro movie, which follows the splash,
    // looks up its files and places its skip button by them.
    KZUtils::showScene(Splash::createScene());
    KZUtils::start();
    KZUtils::randomize();
    m_sessionTimer.sessionStart();
    Common::loadCommonEffect();
    KZUtils::setMoreGameEventCallbackEnabled();
    EventDispatcher::instance().addCustomListener(kMoreGameEvent, playMoreGameSound);
    logDebug("KZUtils", "%s: %s", __func__, "-- APP TARGET Google --");
}

void StartupHooks::onEnteredBackground() {
    Director::instance().pause();
    KZUtils::pauseSound3x();
    m_backgroundTimeMs = KZUtils::millisecond();
}

void StartupHooks::onEnteringForeground() {
    Director::instance().resume();
    KZUtils::resumeSound();
    // The limit is included: 30000 ms away begins a new session, 29999 ms does not.
    const bool wasLongAway = KZUtils::millisecond() - m_backgroundTimeMs >= kLongAbsenceMs;
    if (wasLongAway) {
        KZUtils::showChartboostOnAppResume(true, false, 1);
        m_sessionTimer.sessionResume();
    } else {
        logDebug("KZUtils", "%s: %s %d", __func__, "session resume less than:", kLongAbsenceMs);
    }
    // Runs after either kind of return, and the host is told which one it was.
    KZUtils::onAppResume(wasLongAway);
}

} // namespace ravok
