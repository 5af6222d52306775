#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ravok {

/// The text of a host request, made of its fields.
inline std::string joinFields(char separator, std::initializer_list<std::string_view> fields) {
    std::string text;
    for (const std::string_view& field : fields) {
        if (&field != fields.begin()) {
            text += separator;
        }
        text += field;
    }
    return text;
}

constexpr const char* flagField(bool flag) {
    return flag ? "1" : "0";
}

} // namespace ravok
