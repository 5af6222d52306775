#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ravok {

/// Finds and reads the game's files, and writes its saves. Every operation is safe on any thread.
///
/// A relative name is looked for in each search path and then in the asset root; an absolute one stands for itself.
/// The host sets the asset root and the writable path before the game starts.
class FileSystem {
public:
    /// Changes the bytes of every file as it is read.
    using ReadFilter = std::function<void(std::string& bytes)>;

    static FileSystem& instance();

    // Folders are given back with a trailing "/".
    void setAssetRoot(const std::string& folder);
    std::string assetRoot() const;
    /// Creates the folder if need be; false when that fails.
    bool setWritablePath(const std::string& folder);
    std::string writablePath() const;
    /// A relative folder lies in the asset root. Adding a folder again only moves it.
    void addSearchPath(const std::string& folder, bool atFront = false);
    std::vector<std::string> searchPaths() const;

    /// Where the file is, or empty when it is nowhere. Costs no file access for an asset that was found before.
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPath(name).empty(); }
    bool isFolder(const std::string& name) const;
    /// The whole file, or nothing when it cannot be read. Quiet: the caller knows whether that is an error.
    std::optional<std::string> read(const std::string& name) const;
    /// Names of the files (not the folders) in a folder, sorted. With `recursive`, their paths from that folder.
    std::vector<std::string> listFiles(const std::string& folder, bool recursive = false) const;
    void setReadFilter(ReadFilter filter);
    /// Leaves only the asset root to look in, and reads files as they are.
    void forgetSearchPathsAndFilter();

    // These take full paths, and log why they failed.

    /// Writes under a temporary name and renames: whatever happens, the file is either the old one or the new one.
    bool write(const std::string& path, std::string_view bytes);
    /// The same, with the bytes of `from` (which may be an asset) exactly as they are stored.
    bool copy(const std::string& from, const std::string& to);
    /// Replaces a file that already has the new name.
    bool rename(const std::string& from, const std::string& to);
    /// False, quietly, when there is no such file.
    bool remove(const std::string& path);
    /// Creates every missing level of the folder.
    bool createFolders(const std::string& path);

    /// Changes whenever the file at this full path is written, renamed or removed through this class. A cache keeps
    /// it beside each entry to notice stale ones without touching the disk.
    uint64_t revision(const std::string& path) const;

private:
    FileSystem() = default;

    std::vector<std::string> candidates(const std::string& name) const;
    void noteChanged(const std::string& path);
    void forgetFound();

    mutable std::mutex m_mutex;
    std::string m_assetRoot;
    std::string m_writablePath;
    std::vector<std::string> m_searchPaths;
    ReadFilter m_readFilter;
    std::unordered_map<std::string, uint64_t> m_revisions;
    mutable std::unordered_map<std::string, std::string> m_found;
    uint64_t m_foundGeneration = 0;
};

/// The path up to and including its last "/"; empty when it has none.
std::string folderOf(std::string_view path);

} // namespace ravok
