// The libFuzzer entry; tools/fuzz runs it once for each reader.

#include "fuzz/readers.h"
#include "support/test_game.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const s_reader = std::getenv("RAVOK_FUZZ_READER");
    // The game is built once, on the first input, and never deleted, so every later input runs in
    // that same game and meets whatever state the earlier ones left behind.
    static ravok::TestGame& s_game = []() -> ravok::TestGame& {
        auto* game = new ravok::TestGame({.window = {64.f, 36.f}});
        ravok::setLogSink([](ravok::LogLevel, std::string_view, std::string_view) {});
        return *game;
    }();
    ravok::feedReader(s_game, s_reader ? s_reader : "layout", {reinterpret_cast<const char*>(data), size});
    return 0;
}
