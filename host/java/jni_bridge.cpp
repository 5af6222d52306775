// The library's Java face: the natives of kz.utils.RavokLibrary and kz.utils.KZUtils, on top of the C interface.

#include "platform/core/log.h"
#include "shell/api/host_callbacks.h"
#include "shell/api/ravok.h"

#include <jni.h>

#include <memory>
#include <string>

namespace ravok {
namespace {

// JNI's FindClass wants slashes between the packages, not dots.
constexpr const char* kHostClass = "kz/utils/KZUtils";

/// Frees the local references made during its life. One frame of the game can make any number of calls to Java.
class LocalFrame {
public:
    // A frame has to be open before the calls that make references, so it is declared at the top
    // of a method. References made outside one last until the native method returns to Java.
    explicit LocalFrame(JNIEnv& env) : m_env(env) { env.PushLocalFrame(kCapacity); }
    // Passing null carries no reference out. Whatever a method wants to keep must be copied into
    // C++ values before this runs.
    ~LocalFrame() { m_env.PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    // This many references are assured; it is not an upper limit.
    static constexpr jint kCapacity = 16;

    JNIEnv& m_env;
};

/// An exception must not travel through the game's frames: it is logged and dropped.
bool threw(JNIEnv& env, const char* during) {
    if (!env.ExceptionCheck()) {
        return false;
    }
    // Clearing comes first, since very few JNI functions may be called while an exception is
    // pending. After a true result, the value that the failed call returned must not be used.
    env.ExceptionClear();
    logError("Java", "%s failed with an exception", during);
    return true;
}

// Texts cross as bytes, since JNI's own "UTF" is not UTF-8 for characters beyond the first plane.

jobject toJava(JNIEnv& env, const std::string& text) {
    // Calls `new String(bytes, "UTF-8")`. U+1F600, for example, takes four bytes in UTF-8, but six
    // in JNI's own form, where it is two surrogates of three bytes each. The result is a local
    // reference, so the caller's LocalFrame must outlive its use.
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env.NewByteArray(size);
    env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    jclass stringClass = env.FindClass("java/lang/String");
    jobject string = env.NewObject(stringClass, env.GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V"),
                                   bytes, env.NewStringUTF("UTF-8"));
    return threw(env, "making a string") ? nullptr : string;
}

// A null string becomes an empty one, so callers need not check for it.
std::string fromJava(JNIEnv& env, jobject string) {
    if (!string) {
        return {};
    }
    const LocalFrame frame(env);
    jmethodID getBytes = env.GetMethodID(env.GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(string, getBytes, env.NewStringUTF("UTF-8")));
    if (threw(env, "reading a string")) {
        return {};
    }
    // Sized in UTF-8 bytes, not in characters. The copy is made before the frame releases the
    // array.
    std::string text(static_cast<std::size_t>(env.GetArrayLength(bytes)), '\0');
    env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    return text;
}

/// Passes the game's requests to the three static methods of the host class. One that is missing does nothing.
class JavaHost : public Host {
public:
    /// `env` is that of the game's thread, on which every later call is made.
    explicit JavaHost(JNIEnv& env) : m_env(env) {
        jclass found = env.FindClass(kHostClass);
        // FindClass gives a local reference, which dies when the native method returns. The global
        // one lasts until the destructor. If the class is not found, the null makes each later
        // request do nothing.
        m_class = threw(env, kHostClass) ? nullptr : static_cast<jclass>(env.NewGlobalRef(found));
    }
    ~JavaHost() override { m_env.DeleteGlobalRef(m_class); }
    JavaHost(const JavaHost&) = delete;
    JavaHost& operator=(const JavaHost&) = delete;

    // The callbacks are built on this object, which therefore cannot be copied. Moving the
    // unique_ptr that owns it leaves its address unchanged.
    RavokHost callbacks() { return m_callbacks.get(); }

    void call(HostAction action, const std::string& text) override {
        callVoid("cpp_actionvoid", "(ILjava/lang/String;)V", text, static_cast<jint>(action));
    }

    void callForResult(HostAction action, int value, const std::string& text) override {
        callVoid("cpp_actionvoid_callback", "(IILjava/lang/String;)V", text, static_cast<jint>(action), jint{value});
    }

    // An empty result can mean a missing method, an exception, a null reply or a reply that really
    // is empty.
    std::string query(HostAction action, const std::string& text) override {
        constexpr const char* kName = "cpp_action_retstring";
        const LocalFrame frame(m_env);
        jmethodID method = findMethod(kName, "(ILjava/lang/String;)Ljava/lang/String;");
        jobject reply =
            method ? m_env.CallStaticObjectMethod(m_class, method, static_cast<jint>(action), toJava(m_env, text))
                   : nullptr;
        // The reply is turned into a std::string before the local frame closes and frees it.
        return threw(m_env, kName) ? std::string() : fromJava(m_env, reply);
    }

private:
    jmethodID findMethod(const char* name, const char* signature) {
        jmethodID method = m_class ? m_env.GetStaticMethodID(m_class, name, signature) : nullptr;
        // A failed lookup leaves an error pending. It is dropped without a log entry, as a host
        // may lack the method.
        m_env.ExceptionClear();
        return method;
    }

    template <class... Numbers>
    void callVoid(const char* name, const char* signature, const std::string& text, Numbers... numbers) {
        const LocalFrame frame(m_env);
        if (jmethodID method = findMethod(name, signature)) {
            // JNI reads these variable arguments by the signature, without checking them. The
            // numbers must therefore be jint, match it in count and come before the text.
            m_env.CallStaticVoidMethod(m_class, method, numbers..., toJava(m_env, text));
            threw(m_env, name);
        }
    }

    JNIEnv& m_env;
    jclass m_class = nullptr;
    HostCallbacks m_callbacks{*this};
};

// Filled by a successful start and emptied by stop.
std::unique_ptr<JavaHost>& javaHost() {
    // Never destroyed at exit: the virtual machine may be gone by then.
    static auto& s_host = *new std::unique_ptr<JavaHost>();
    return s_host;
}

} // namespace
} // namespace ravok

extern "C" {

JNIEXPORT jint JNICALL Java_kz_utils_RavokLibrary_start(JNIEnv* env, jclass, jstring assetsFolder, jstring dataFolder,
                                                        jint width, jint height) {
    if (!assetsFolder || !dataFolder) {
        return RAVOK_BAD_CONFIG;
    }
    // Made before the game starts, because the configuration carries its callbacks.
    auto host = std::make_unique<ravok::JavaHost>(*env);
    const std::string assets = ravok::fromJava(*env, assetsFolder);
    const std::string data = ravok::fromJava(*env, dataFolder);
    const RavokConfig config{.assets_folder = assets.c_str(),
                             .data_folder = data.c_str(),
                             .width = width,
                             .height = height,
                             .host = host->callbacks()};
    const RavokStatus status = ravok_start(&config);
    // After a failure the new host is destroyed on return, and a host that was already in place
    // stays.
    if (status == RAVOK_OK) {
        ravok::javaHost() = std::move(host);
    }
    return status;
}

JNIEXPORT void JNICALL Java_kz_utils_RavokLibrary_stop(JNIEnv*, jclass) {
    // The game stops before its host goes, because it was given callbacks that lead there.
    ravok_stop();
    ravok::javaHost().reset();
}

JNIEXPORT void JNICALL Java_kz_utils_RavokLibrary_resize(JNIEnv*, jclass, jint width, jint height) {
    ravok_resize(width, height);
}

JNIEXPORT jint JNICALL Java_kz_utils_RavokLibrary_frame(JNIEnv*, jclass) {
    return ravok_frame();
}

JNIEXPORT void JNICALL Java_kz_utils_RavokLibrary_touch(JNIEnv*, jclass, jint phase, jint finger, jfloat x, jfloat y) {
    // Numbers outside the enum's range are ignored, not cast.
    if (phase >= RAVOK_TOUCH_BEGAN && phase <= RAVOK_TOUCH_CANCELLED) {
        ravok_touch(static_cast<RavokTouchPhase>(phase), finger, x, y);
    }
}

JNIEXPORT void JNICALL Java_kz_utils_RavokLibrary_key(JNIEnv*, jclass, jint key) {
    if (key == RAVOK_KEY_BACK || key == RAVOK_KEY_MENU) {
        ravok_key(static_cast<RavokKey>(key));
    }
}

JNIEXPORT void JNICALL Java_kz_utils_RavokLibrary_pause(JNIEnv*, jclass) {
    ravok_pause();
}

JNIEXPORT void JNICALL Java_kz_utils_RavokLibrary_resume(JNIEnv*, jclass) {
    ravok_resume();
}

JNIEXPORT void JNICALL Java_kz_utils_KZUtils_cppcallback(JNIEnv* env, jclass, jint code, jstring text, jint action) {
    // The temporary string lives until this call returns, and null text arrives as "".
    ravok_host_result(code, ravok::fromJava(*env, text).c_str(), action);
}

} // extern "C"
