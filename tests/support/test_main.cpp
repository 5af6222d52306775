// The main function of every test program. Each test starts in the process that the one before it leaves, so after
// each one the game's process-wide state, the environment and the working folder are put back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "support/process_reset.h"

namespace ravok {
namespace {

class FreshProcessForEachTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        m_environment.clear();
        for (char** variable = environ; *variable; ++variable) {
            m_environment.emplace_back(*variable);
        }
        std::error_code ignored;
        m_folder = std::filesystem::current_path(ignored);
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        resetProcessState();
        clearenv();
        for (const std::string& variable : m_environment) {
            const size_t equals = variable.find('=');
            if (equals == std::string::npos) {
                continue;
            }
            setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
        }
        std::error_code ignored;
        std::filesystem::current_path(m_folder, ignored);
    }

private:
    std::vector<std::string> m_environment;
    std::filesystem::path m_folder;
};

} // namespace
} // namespace ravok

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ravok::FreshProcessForEachTest());
    return RUN_ALL_TESTS();
}
