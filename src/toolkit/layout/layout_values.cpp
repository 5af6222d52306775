/*
 * Turns the values of the newer layout files into engine types. Coordinates, sizes, scales and
 * anchors all pass through one helper that keeps two decimals, and colours through getChannel, so
 * a change to either affects every parser built on it. The functions keep no state.
 */
#include "toolkit/layout/layout_values.h"

#include <cmath>

#include "platform/files/json.h"

namespace ravok {
namespace {

// Anchor points are written with the same member names as scales; just the fallback differs.
Vec2 parseScalePair(const Json& item, float fallback) {
    return {Json_getFloatRound2(item, "ScaleX", fallback), Json_getFloatRound2(item, "ScaleY", fallback)};
}

} // namespace

bool Json_getBool(const Json& json, std::string_view key, bool fallback) {
    const Json* member = json.find(key);
    return member ? member->isBool() && member->asBool() : fallback;
}

float Json_getFloatRound2(const Json& json, const char* key, float fallback) {
    // In binary, 0.29 times 100 is a hair under 29: without the nudge a value of two decimals would lose a hundredth.
    constexpr double kNudge = 1e-6;
    const double hundredths = json[key].asDouble(fallback) * 100.0;
    // The nudge points away from zero for either sign: -1.239 becomes -123.900001, is cut to -123
    // and gives -1.23.
    return Json::makeNumber(std::trunc(hundredths + std::copysign(kNudge, hundredths)) / 100.0).asFloat();
}

std::string parseJsonFilePath(const Json& item) {
    return item.getString("Path");
}

Vec2 parseJsonPosition(const Json& item) {
    return {Json_getFloatRound2(item, "X"), Json_getFloatRound2(item, "Y")};
}

Vec2 parseJsonScale(const Json& item) {
    return parseScalePair(item, 1.f);
}

Vec2 parseJsonAnchorPoint(const Json& item) {
    return parseScalePair(item, 0.f);
}

std::optional<Size> parseJsonSize(const Json& item) {
    // No object means no size, but an object that lacks a member counts as a size with 0 there.
    if (!item.isObject()) {
        return std::nullopt;
    }
    const Vec2 size = parseJsonPosition(item);
    return Size{size.x, size.y};
}

Color3 parseJsonColor(const Json& item) {
    return {getChannel(item, "R"), getChannel(item, "G"), getChannel(item, "B")};
}

BlendFunc parseJsonBlendFunc(const Json& item) {
    return {blendFactorFromCode(item.getInt("Src", -1), kBlendNormal.src),
            blendFactorFromCode(item.getInt("Dst", -1), kBlendNormal.dst)};
}

TextHAlignment parseJsonTextHAlignment(const Json& item) {
    if (item.isNull()) {
        return TextHAlignment::Left;
    }
    // Left is expressed by leaving the member out; any text other than the centre one gives right.
    return item.asString() == "HT_Center" ? TextHAlignment::Center : TextHAlignment::Right;
}

TextVAlignment parseJsonTextVAlignment(const Json& item) {
    if (item.isNull()) {
        return TextVAlignment::Top;
    }
    return item.asString() == "VT_Center" ? TextVAlignment::Center : TextVAlignment::Bottom;
}

std::uint8_t getChannel(const Json& json, const std::string& key) {
    // A value of 300 wraps to 44 instead of stopping at 255.
    return static_cast<std::uint8_t>(json.getInt(key, 255));
}

std::string companionFile(std::string file, std::string_view extension, std::string_view replacement) {
    // Matches the first occurrence, not necessarily the end; without a match the name comes back
    // unchanged.
    if (const size_t at = file.find(extension); at != std::string::npos) {
        file.replace(at, extension.size(), replacement);
    }
    return file;
}

} // namespace ravok
