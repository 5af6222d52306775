#include "fuzz/readers.h"
#include "platform/files/file_system.h"
#include "support/game_test.h"
#include "support/test_paths.h"

namespace ravok {
namespace {

using FuzzCases = GameTest;

// tests/fixtures/fuzz/READER/ holds the inputs that once crashed or hung that reader.
TEST_F(FuzzCases, AreSurvived) {
    for (const std::string_view reader : kFuzzedReaders) {
        const std::string folder = fixturesDir() + "fuzz/" + std::string(reader) + "/";
        for (const std::string& name : FileSystem::instance().listFiles(folder)) {
            feedReader(*this, reader, FileSystem::instance().read(folder + name).value());
        }
    }
}

} // namespace
} // namespace ravok
