#include "shell/config/config_language_setting.h"

#include <array>
#include <utility>

#include "platform/files/key_value_store.h"

namespace ravok {
namespace {

constexpr const char* kLanguageKey = "LanguageType";
constexpr int kFollowDevice = -1;

} // namespace

ConfigLanguageSetting* ConfigLanguageSetting::s_pInstance = nullptr;

ConfigLanguageSetting* ConfigLanguageSetting::instance() {
    if (!s_pInstance) {
        s_pInstance = new ConfigLanguageSetting();
        s_pInstance->queryUsedLanguage();
    }
    return s_pInstance;
}

void ConfigLanguageSetting::release() {
    delete std::exchange(s_pInstance, nullptr);
}

std::string ConfigLanguageSetting::calcLanguageName(Language language) {
    // In the order of the enumeration. Dutch has no name of its own.
    static constexpr std::array kNames = {"English",   "Chinese",    "French",  "Italian", "German",
                                          "Spanish",   "Default",    "Russian", "Korean",  "Japanese",
                                          "Hungarian", "Portuguese", "Arabic"};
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

void ConfigLanguageSetting::use(Language language) {
    m_curLanguage = language;
    m_curLanguageName = calcLanguageName(language);
}

} // namespace ravok
