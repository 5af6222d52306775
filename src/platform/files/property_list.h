#pragma once

#include "platform/files/json.h"

namespace ravok {

/// Parses an XML property list: <dict> becomes an object, <integer> and <real> numbers, and so on.
/// A malformed one is logged under `sourceName` and gives nothing.
std::optional<Json> parsePropertyList(std::string_view text, std::string_view sourceName);

/// Reads and parses a property list of the search path. A missing or malformed one is logged and gives nothing.
std::optional<Json> loadPropertyList(const std::string& file);

} // namespace ravok
