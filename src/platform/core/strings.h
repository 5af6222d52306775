#pragma once

#include <cstdarg>
#include <string>
#include <string_view>
#include <vector>

namespace ravok {

/// printf into a string of whatever length it takes.
[[gnu::format(printf, 1, 2)]] std::string strFormat(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string strFormatList(const char* format, std::va_list arguments);

/// The pieces between separators, empty ones included; an empty text has none.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);
/// Without the white space at both ends.
std::string_view trim(std::string_view text);

/// The number that the text starts with, or `fallback`. Neither depends on the locale.
int parseInt(std::string_view text, int fallback = 0);
float parseFloat(std::string_view text, float fallback = 0.f);

} // namespace ravok
