#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/render/blend.h"
#include "platform/render/text_style.h"

namespace ravok {

class Json;

// How the newer layout files write their values. Each parser takes the member that holds the value, and gives the
// default for a missing one.

/// The fallback for a missing member; otherwise true only for the literal true, so that 1 or "true" are false.
bool Json_getBool(const Json& json, std::string_view key, bool fallback);

/// Cut to two decimals, towards zero.
float Json_getFloatRound2(const Json& json, const char* key, float fallback = 0.f);

/// Empty for no file.
std::string parseJsonFilePath(const Json& item);
Vec2 parseJsonPosition(const Json& item);
Vec2 parseJsonScale(const Json& item);
Vec2 parseJsonAnchorPoint(const Json& item);
std::optional<Size> parseJsonSize(const Json& item);
Color3 parseJsonColor(const Json& item);
BlendFunc parseJsonBlendFunc(const Json& item);
TextHAlignment parseJsonTextHAlignment(const Json& item);
TextVAlignment parseJsonTextVAlignment(const Json& item);

/// The low eight bits of a member; 255 when it is missing.
std::uint8_t getChannel(const Json& json, const std::string& key);

/// A file that goes with `file`: its name with the first `extension` replaced.
std::string companionFile(std::string file, std::string_view extension, std::string_view replacement);

} // namespace ravok
