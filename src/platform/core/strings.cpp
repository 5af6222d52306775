/*
 * Formats, splits, replaces, trims and parses text without keeping any state. Formatting with
 * variable arguments goes through `strFormatList`, and both number parsers share one template that
 * trims first and falls back on failure.
 */
#include "platform/core/strings.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace ravok {
namespace {

template <class Number>
Number parseNumber(std::string_view text, Number fallback) {
    text = trim(text);
    // `from_chars` does not accept a leading plus sign, so it is dropped here.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text after the number is ignored: "12px" gives 12. No digits or an out-of-range value gives
    // the fallback, and `isfinite` turns away "inf" and "nan", which `from_chars` reads as floats.
    return result.ec == std::errc{} && std::isfinite(value) ? value : fallback;
}

} // namespace

std::string strFormat(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = strFormatList(format, arguments);
    va_end(arguments);
    return text;
}

std::string strFormatList(const char* format, std::va_list arguments) {
    if (!format) {
        return {};
    }
    std::va_list measured;
    // The measuring pass uses up its argument list, so it works on a copy and leaves the original
    // for the second pass.
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);
    if (length <= 0) {
        return {};
    }
    std::string text(static_cast<std::size_t>(length), '\0');
    // The extra byte is the terminator, which lands on the string's own closing null.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (text.empty()) {
        return pieces;
    }
    // With "," the text "a,,b" gives "a", "" and "b". An empty separator matches everywhere
    // without advancing, so it skips the loop and the text stays whole.
    for (auto end = text.find(separator); !separator.empty() && end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return text;
    }
    // The search resumes after the inserted text, so replacing "a" with "aa" ends.
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

int parseInt(std::string_view text, int fallback) {
    return parseNumber(text, fallback);
}

float parseFloat(std::string_view text, float fallback) {
    return parseNumber(text, fallback);
}

} // namespace ravok
