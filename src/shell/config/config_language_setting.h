#pragma once

#include <memory>
#include <string>

#include "platform/core/language.h"

namespace ravok {

/// The language of the game's texts: the saved choice or, without one, the device's.
class ConfigLanguageSetting {
public:
    static ConfigLanguageSetting* instance();
    /// Destroys the instance; the next one reads the saved choice again.
    static void release();

    /// "Default" for a language without a name of its own.
    static std::string calcLanguageName(Language language);

    void queryUsedLanguage();
    /// Also saves the choice. Records taken from a table before a change must not be used after it.
    void setCurLanguage(Language language);
    Language getCurLanguage() const { return m_curLanguage; }
    std::string getCurLanguageName() const { return m_curLanguageName; }

private:
    void use(Language language);

    static std::unique_ptr<ConfigLanguageSetting> s_pInstance;

    Language m_curLanguage = Language::English;
    std::string m_curLanguageName;
};

} // namespace ravok
