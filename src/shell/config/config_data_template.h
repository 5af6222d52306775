#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shell/config/config_language_setting.h"

namespace ravok {

/// A compiled-in table of `T` records by their text member `key`. It is built on first use and again after the
/// language has changed, so a record pointer is good until then. Main thread only.
///
/// `T` supplies `static void InitData()`, which passes its rows to `build`.
template <class T>
class ConfigDataTemplate {
public:
    /// The records in key order. Call `T::InitData()` before reading.
    static inline std::map<std::string, T> mapdata;

    /// The record of `key`, or null.
    static const T* Tem(const std::string& key) {
        T::InitData();
        const auto found = mapdata.find(key);
        return found == mapdata.end() ? nullptr : &found->second;
    }

    /// The records of a group ("common" or "common:") in key order. The next call reuses the list.
    static const std::vector<const T*>& Lis(std::string prefix) {
        T::InitData();
        arr.clear();
        if (!prefix.ends_with(':')) {
            prefix += ':';
        }
        for (const auto& [key, record] : mapdata) {
            if ((key + ':').starts_with(prefix)) {
                arr.push_back(&record);
            }
        }
        return arr;
    }

    /// Fills the table from `makeRows()`, a `std::vector<T>`, unless it is already built for the current language.
    template <class MakeRows>
    static void build(MakeRows makeRows) {
        std::string language = ConfigLanguageSetting::instance()->getCurLanguageName();
        if (isInstance && language == lastLoadLanguage) {
            return;
        }
        arr.clear();
        mapdata.clear();
        lastLoadLanguage = std::move(language);
        isInstance = true;
        for (const T& row : makeRows()) {
            mapdata.emplace(row.key, row);
        }
    }

private:
    static inline std::vector<const T*> arr;
    static inline bool isInstance = false;
    static inline std::string lastLoadLanguage = "None";
};

} // namespace ravok
