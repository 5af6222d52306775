/*
 * Picks the language from the first of three environment variables that is set and not empty.
 */
#include "platform/core/language.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace ravok {

Language deviceLanguage() {
    // In the order of the enumeration.
    static constexpr std::array<std::string_view, 13> kCodes = {"en", "zh", "fr", "it", "de", "es", "nl",
                                                                "ru", "ko", "ja", "hu", "pt", "ar"};
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        const std::string_view locale = value;
        // Cuts the locale at its first separator, so "pt_BR.UTF-8" gives "pt"; without one, the
        // whole value is compared. An unlisted code such as "C" means English at once, without a
        // look at the remaining variables.
        const auto code = std::ranges::find(kCodes, locale.substr(0, locale.find_first_of("_.@")));
        return code == kCodes.end() ? Language::English : static_cast<Language>(code - kCodes.begin());
    }
    return Language::English;
}

} // namespace ravok
