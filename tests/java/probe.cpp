// The native half of BridgeTest.java.

#include "platform/core/clock.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"
#include "shell/dialogs/rn_toolbar.h"
#include "support/offscreen_gl.h"
#include "toolkit/layers/kz_layer.h"
#include "toolkit/utils/kz_utils.h"

#include <jni.h>

#include <set>

namespace {

using namespace ravok;

// The paw lies outside the 16-bit range. JNI's modified UTF-8 spells it as two surrogates of three
// bytes each, ordinary UTF-8 as four bytes, so a text that comes back equal proves the conversion
// in both directions.
const std::string kText = "宠物沙龙 🐾";

// Names of what has happened so far. Nothing here is ever taken out, so a name stays noted for
// later questions.
std::set<std::string> s_noted;

void noteIf(bool happened, const char* what) {
    if (happened) {
        s_noted.insert(what);
    }
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_BridgeTest_openWindow(JNIEnv*, jclass, jint width, jint height) {
    // Being static, the window is made by the first call alone; the size given to later calls is
    // ignored.
    [[maybe_unused]] static const auto* s_window = new OffscreenGl(width, height);
    // From here on time moves only through advanceClock, one frame per call.
    Clock::useTestClock();
}

JNIEXPORT void JNICALL Java_BridgeTest_advanceClock(JNIEnv*, jclass) {
    Clock::advance(Director::kFrameSeconds);
}

// Needs a running scene, to which both listeners are added.
JNIEXPORT void JNICALL Java_BridgeTest_watchInput(JNIEnv*, jclass) {
    Scene* scene = Director::instance().getRunningScene();
    KZLayer* screen = KZLayer::create();
    screen->setOnClick([](Node*, KZTouchEvent*) { s_noted.insert("click"); });
    scene->addChild(screen);
    scene->addChild(RNToolbar::createBackKey([] { s_noted.insert("back"); }));
}

JNIEXPORT void JNICALL Java_BridgeTest_sendRequests(JNIEnv*, jclass) {
    KZUtils::callaction_void(HostAction::AnalyticsEvent, kText);
    // The Java side has to answer with its greeting followed by the same text.
    noteIf(KZUtils::callaction_retstr(HostAction::DeviceInformation, kText) == "你好 " + kText, "reply");
    // The answer arrives through a callback, so "result" may be noted after this method has
    // returned. It counts only with code 1 and the text unchanged.
    KZUtils::showMessageYesNo(kText, 7,
                              [](int code, const std::string& text) { noteIf(code == 1 && text == kText, "result"); });
}

JNIEXPORT jboolean JNICALL Java_BridgeTest_hasNoted(JNIEnv* env, jclass, jstring what) {
    const char* name = env->GetStringUTFChars(what, nullptr);
    // The lookup comes before the release, which ends the life of the characters.
    const bool found = s_noted.contains(name);
    env->ReleaseStringUTFChars(what, name);
    return found;
}

} // extern "C"
