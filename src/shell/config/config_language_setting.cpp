/*
 * Decides which language the game's texts use and keeps it together with its name. The first call
 * of `instance` reads the saved choice, or asks for the device's language if there is none. The
 * tables compare the name with the one they were built for, so a change made here reaches them at
 * their next read.
 */
#include "shell/config/config_language_setting.h"

#include <array>

#include "platform/core/process_state.h"
#include "platform/files/key_value_store.h"

namespace ravok {
namespace {

constexpr const char* kLanguageKey = "LanguageType";
// Lies outside the enumeration, so it can also stand for "nothing saved".
constexpr int kFollowDevice = -1;

const ProcessState::Reset s_reset([] { ConfigLanguageSetting::release(); });

} // namespace

std::unique_ptr<ConfigLanguageSetting> ConfigLanguageSetting::s_pInstance;

ConfigLanguageSetting* ConfigLanguageSetting::instance() {
    if (!s_pInstance) {
        s_pInstance = std::make_unique<ConfigLanguageSetting>();
        s_pInstance->queryUsedLanguage();
    }
    return s_pInstance.get();
}

void ConfigLanguageSetting::release() {
    s_pInstance.reset();
}

std::string ConfigLanguageSetting::calcLanguageName(Language language) {
    // In the order of the enumeration. Dutch has no name of its own.
    static constexpr std::array kNames = {"English",   "Chinese",    "French",  "Italian", "German",
                                          "Spanish",   "Default",    "Russian", "Korean",  "Japanese",
                                          "Hungarian", "Portuguese", "Arabic"};
    // A negative value becomes a huge index here, so one comparison rejects bad numbers at both
    // ends.
    const auto index = static_cast<size_t>(language);
    return index < kNames.size() ? kNames[index] : "Default";
}

void ConfigLanguageSetting::queryUsedLanguage() {
    const int saved = KeyValueStore::instance().getInt(kLanguageKey, kFollowDevice);
    use(saved == kFollowDevice ? deviceLanguage() : static_cast<Language>(saved));
}

void ConfigLanguageSetting::setCurLanguage(Language language) {
    KeyValueStore::instance().setInt(kLanguageKey, static_cast<int>(language));
    KeyValueStore::instance().flush();
    use(language);
}

// Language and name must change together: the tables rebuild by the name, while their rows choose
// texts by the language.
void ConfigLanguageSetting::use(Language language) {
    m_curLanguage = language;
    m_curLanguageName = calcLanguageName(language);
}

} // namespace ravok
