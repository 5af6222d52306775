/*
 * Appends fixed folder names to root paths that the build supplies as string macros.
 */
#include "support/test_paths.h"

namespace ravok {

std::string builtAssetsDir() {
    return RAVOK_SOURCE_DIR "/build/assets/";
}

std::string fixturesDir() {
    return RAVOK_SOURCE_DIR "/tests/fixtures/";
}

std::string binaryDir() {
    return RAVOK_BINARY_DIR "/";
}

} // namespace ravok
