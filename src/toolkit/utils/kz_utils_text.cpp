#include "platform/core/strings.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {

bool KZUtils::replace(std::string& text, std::string_view from, std::string_view to) {
    const size_t at = from.empty() ? std::string::npos : text.find(from);
    if (at == std::string::npos) {
        return false;
    }
    text.replace(at, from.size(), to);
    return true;
}

std::string KZUtils::replace(const char* text, std::string_view from, std::string_view to) {
    std::string copy = text;
    replace(copy, from, to);
    return copy;
}

void KZUtils::replaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return;
    }
    // Starting over also catches occurrences that a replacement creates, but is only sure to end when the text shrinks.
    if (to.size() < from.size()) {
        while (replace(text, from, to)) {
        }
    } else {
        text = ravok::replaceAll(std::move(text), from, to);
    }
}

std::string KZUtils::replaceAll(const char* text, std::string_view from, std::string_view to) {
    std::string copy = text;
    replaceAll(copy, from, to);
    return copy;
}

std::string KZUtils::stringAddInt(const std::string& text, int n, int width) {
    return text + strFormat("%0*d", width, n);
}

void KZUtils::split(const std::string& text, const std::string& separators, std::vector<std::string>& out) {
    for (size_t begin = 0; begin != std::string::npos;) {
        const size_t end = text.find_first_of(separators, begin);
        out.push_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(separators, end);
    }
}

void KZUtils::parsePositionString(const std::string& text, float& x, float& y) {
    const size_t comma = text.find(',', 1);
    if (comma == std::string::npos || comma + 1 == text.size()) {
        return;
    }
    const std::string_view view = text;
    x = parseFloat(view.substr(1, comma - 1));
    y = parseFloat(view.substr(comma + 1, view.size() - comma - 2));
}

void KZUtils::parsePositionCString(const char* text, float& x, float& y) {
    if (text) {
        parsePositionString(text, x, y);
    }
}

Color3 KZUtils::parseColorString(const std::string& text) {
    const std::vector<std::string> fields = ravok::split(text, "|");
    if (fields.size() < 3) {
        return kBlack;
    }
    const auto channel = [&fields](size_t index) { return static_cast<std::uint8_t>(parseInt(fields[index])); };
    return {channel(0), channel(1), channel(2)};
}

void KZUtils::parseIntString(const std::string& text, std::vector<int>& out) {
    // Every field has at least one character, so an empty one runs into the next.
    for (size_t begin = 0; begin < text.size();) {
        const size_t end = std::min(text.find(',', begin + 1), text.size());
        out.push_back(parseInt(std::string_view(text).substr(begin, end - begin)));
        begin = end + 1;
    }
}

} // namespace ravok
