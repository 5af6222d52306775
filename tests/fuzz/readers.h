#pragma once

#include <array>
#include <string_view>

namespace ravok {

class TestGame;

constexpr std::array<std::string_view, 6> kFuzzedReaders{"layout", "skeleton", "atlas", "plist", "store", "photo"};

/// Gives the bytes to one of those readers as a file and, if it accepts them, uses the result for a few frames.
/// Whatever the bytes are, this must come back without a crash.
void feedReader(TestGame& game, std::string_view reader, std::string_view bytes);

} // namespace ravok
