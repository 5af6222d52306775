#pragma once

#include <string>

namespace ravok {

/// The built assets. Like the other folders here, it ends in a slash.
std::string builtAssetsDir();
/// tests/fixtures/ of this checkout.
std::string fixturesDir();
/// Where this preset's programs and the game library are.
std::string binaryDir();

} // namespace ravok
