/*
 * Works out the default folders for progress, photos and assets, and makes and removes a temporary
 * folder. The lookups that depend on the user go through one helper, which takes an absolute path
 * from the environment or else a fallback, and those fallbacks mostly build on the home folder.
 * Assets are found from the location of the running program instead.
 */
#include "desktop/folders.h"

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <unistd.h>

namespace ravok {
namespace {

namespace fs = std::filesystem;

/// The XDG rules say to ignore a variable that holds no absolute path.
fs::path folderFromEnvironment(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : fallback;
}

fs::path homeFolder() {
    const passwd* user = getpwuid(getuid());
    return folderFromEnvironment("HOME", user ? user->pw_dir : "/");
}

fs::path picturesFolder() {
    constexpr std::string_view kSetting = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";
    std::ifstream settings(folderFromEnvironment("XDG_CONFIG_HOME", homeFolder() / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(kSetting)) {
            continue;
        }
        // The line XDG_PICTURES_DIR="$HOME/Bilder" gives $HOME/Bilder, and so Bilder in the home
        // folder. Without a closing quote, rfind finds the opening one at 17; 17 - 18 wraps round
        // to npos, and the rest of the line is taken.
        const std::string value = line.substr(kSetting.size(), line.rfind('"') - kSetting.size());
        if (value.starts_with(kHome)) {
            return homeFolder() / value.substr(kHome.size());
        }
        if (value.starts_with('/')) {
            return value;
        }
    }
    return homeFolder() / "Pictures";
}

} // namespace

fs::path defaultDataFolder() {
    return folderFromEnvironment("XDG_DATA_HOME", homeFolder() / ".local/share") / "ravok";
}

fs::path defaultAlbumFolder() {
    return picturesFolder() / "Ravok Game";
}

fs::path defaultAssetsFolder() {
    std::error_code error;
    // For /usr/bin/ravok this is /usr, so /usr/share/ravok/assets is tried before /usr/assets.
    const fs::path aboveProgram = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const fs::path installed = aboveProgram / "share/ravok/assets";
    return fs::is_directory(installed, error) ? installed : aboveProgram / "assets";
}

TemporaryFolder::~TemporaryFolder() {
    // The path is set only after the folder was made, so an unused object removes nothing.
    if (!m_path.empty()) {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
}

const fs::path& TemporaryFolder::path() {
    if (m_path.empty()) {
        std::string pattern = folderFromEnvironment("TMPDIR", "/tmp") / "ravok-XXXXXX";
        // mkdtemp writes the final name over the X's in the pattern itself. After a failure the
        // path stays empty, and the next call tries again.
        if (mkdtemp(pattern.data())) {
            m_path = pattern;
        }
    }
    return m_path;
}

} // namespace ravok
