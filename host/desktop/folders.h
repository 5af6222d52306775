#pragma once

#include <filesystem>

namespace ravok {

/// Where progress and photos are kept: "ravok" in the XDG data folder.
std::filesystem::path defaultDataFolder();
/// The game's folder in the user's Pictures folder, whatever that is called in their language. It may not exist yet.
std::filesystem::path defaultAlbumFolder();
/// The assets of a checkout or of an installation, found from where this program is.
std::filesystem::path defaultAssetsFolder();

/// A folder that only this user can enter, made on first use and removed with its content at the end.
class TemporaryFolder {
public:
    TemporaryFolder() = default;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// Empty when it cannot be made.
    const std::filesystem::path& path();

private:
    std::filesystem::path m_path;
};

} // namespace ravok
