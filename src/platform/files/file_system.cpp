/*
 * Resolves names against the search paths and the asset root, reads what it finds, and sends
 * changes to disk through the `disk` functions. Found assets are remembered in a map, which is
 * emptied when the folders change or a file inside them does. A successful write, rename or
 * removal also raises the path's revision. One non-recursive mutex guards the members:
 * `forgetFound` expects it to be held, while `candidates` and `noteChanged` take it themselves and
 * must be called without it.
 */
#include "platform/files/file_system.h"

#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/files/disk.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace ravok {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTemporarySuffix = ".tmp";

bool isAbsolute(const std::string& path) {
    return path.starts_with('/');
}

std::string withSlash(const std::string& folder) {
    // An empty folder stays empty; adding a slash would turn it into the root of the disk.
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

std::string absoluteFolder(const std::string& folder) {
    std::error_code error;
    // Resolved against the current directory and tidied, because `noteChanged` later compares
    // these folders with paths as plain text prefixes.
    return withSlash(fs::absolute(folder, error).lexically_normal().string());
}

/// One spelling for every way of writing a path ("a//b", "a/./b").
std::string normalised(const std::string& path) {
    // Looking for "./" also catches "../", so "a/b/../c" becomes "a/c". Paths with neither pattern
    // skip the costlier conversion.
    const bool plain = path.find("//") == std::string::npos && path.find("./") == std::string::npos;
    return plain ? path : fs::path(path).lexically_normal().string();
}

bool isFileOnDisk(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool isFolderOnDisk(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<std::string> readFromDisk(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // An empty path, as `fullPath` returns for an unknown name, already fails at the size query
    // and ends as no result.
    const std::unique_ptr<FILE, int (*)(FILE*)> file(error ? nullptr : std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // A file that shrank since it was measured counts as unreadable. An empty file succeeds with
    // an empty string.
    if (std::fread(bytes.data(), 1, size, file.get()) != size) {
        return std::nullopt;
    }
    return bytes;
}

bool fail(const char* verb, const std::string& path) {
    // Reads `errno`, so call this before anything else that could overwrite it.
    logError("Files", "Cannot %s %s: %s", verb, path.c_str(), std::generic_category().message(errno).c_str());
    return false;
}

// The host sets the roots again when it starts; what the game added on top goes.
const ProcessState::Reset s_reset([] { FileSystem::instance().forgetSearchPathsAndFilter(); });

} // namespace

FileSystem& FileSystem::instance() {
    // Never destroyed: worker threads and other singletons still use it while the process exits.
    static FileSystem* const fileSystem = new FileSystem;
    return *fileSystem;
}

void FileSystem::forgetSearchPathsAndFilter() {
    const std::lock_guard lock(m_mutex);
    // The roots and the revisions stay; revisions that started again from 0 could match old cache
    // entries.
    m_searchPaths.clear();
    m_readFilter = nullptr;
    forgetFound();
}

void FileSystem::setAssetRoot(const std::string& folder) {
    const std::lock_guard lock(m_mutex);
    m_assetRoot = absoluteFolder(folder);
    forgetFound();
}

std::string FileSystem::assetRoot() const {
    const std::lock_guard lock(m_mutex);
    return m_assetRoot;
}

bool FileSystem::setWritablePath(const std::string& folder) {
    const std::string path = absoluteFolder(folder);
    {
        const std::lock_guard lock(m_mutex);
        m_writablePath = path;
    }
    return createFolders(path);
}

std::string FileSystem::writablePath() const {
    const std::lock_guard lock(m_mutex);
    return m_writablePath;
}

void FileSystem::addSearchPath(const std::string& folder, bool atFront) {
    const std::string path = withSlash(folder);
    const std::lock_guard lock(m_mutex);
    // Removing the earlier entry first keeps each folder in the list once, at its newest position.
    std::erase(m_searchPaths, path);
    m_searchPaths.insert(atFront ? m_searchPaths.begin() : m_searchPaths.end(), path);
    forgetFound();
}

std::vector<std::string> FileSystem::searchPaths() const {
    const std::lock_guard lock(m_mutex);
    return m_searchPaths;
}

std::vector<std::string> FileSystem::candidates(const std::string& name) const {
    if (isAbsolute(name)) {
        return {name};
    }
    std::vector<std::string> paths;
    const std::lock_guard lock(m_mutex);
    for (const std::string& folder : m_searchPaths) {
        // With the asset root "/game/" and the search path "hd/", the name "a.png" gives
        // "/game/hd/a.png" and then "/game/a.png". The order decides which file wins.
        paths.push_back((isAbsolute(folder) ? folder : m_assetRoot + folder) + name);
    }
    paths.push_back(m_assetRoot + name);
    return paths;
}

std::string FileSystem::fullPath(const std::string& name) const {
    uint64_t generation = 0;
    {
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_found.find(name); found != m_found.end()) {
            return found->second;
        }
        // The disk is searched without the lock, so the folders may change meanwhile. The
        // generation noted here reveals that, and the result is then returned but not remembered.
        generation = m_foundGeneration;
    }
    const std::vector<std::string> paths = candidates(name);
    const auto path = std::ranges::find_if(paths, isFileOnDisk);
    if (path == paths.end()) {
        return {};
    }
    // Only assets are remembered: saved files can come and go behind our back.
    const std::lock_guard lock(m_mutex);
    if (!isAbsolute(name) && generation == m_foundGeneration) {
        m_found[name] = *path;
        // The full path is stored as a key too, so asking for the asset by its absolute path also
        // avoids the disk.
        m_found[*path] = *path;
    }
    return *path;
}

bool FileSystem::isFolder(const std::string& name) const {
    return std::ranges::any_of(candidates(name), isFolderOnDisk);
}

std::optional<std::string> FileSystem::read(const std::string& name) const {
    auto bytes = readFromDisk(fullPath(name));
    ReadFilter filter;
    {
        const std::lock_guard lock(m_mutex);
        // Copied so that the filter runs unlocked and may use the file system itself.
        filter = m_readFilter;
    }
    if (bytes && filter) {
        filter(*bytes);
    }
    return bytes;
}

std::vector<std::string> FileSystem::listFiles(const std::string& folder, bool recursive) const {
    std::vector<std::string> names;
    // Each candidate ends with a slash, so cutting off its length leaves a relative name:
    // "/game/levels/a/b.json" under "/game/levels/" becomes "a/b.json". A folder that does not
    // exist sets `error` and adds nothing.
    for (const std::string& path : candidates(withSlash(folder))) {
        std::error_code error;
        for (fs::recursive_directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
            if (!recursive) {
                entry.disable_recursion_pending();
            }
            if (isFileOnDisk(entry->path())) {
                names.push_back(entry->path().string().substr(path.size()));
            }
        }
    }
    std::ranges::sort(names);
    // The same name can turn up in several search folders. `unique` drops only neighbours, so the
    // sort must come first.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void FileSystem::setReadFilter(ReadFilter filter) {
    const std::lock_guard lock(m_mutex);
    m_readFilter = std::move(filter);
}

bool FileSystem::write(const std::string& path, std::string_view bytes) {
    // The temporary name is fixed, so that what a killed process leaves behind is reused instead of piling up.
    // In return, writers take turns.
    static std::mutex writing;
    const std::lock_guard lock(writing);
    const std::string temporary = path + kTemporarySuffix;
    // `disk::write` syncs the data before the rename, so the final name is not given to a
    // half-written file.
    if (!disk::write(temporary, bytes) || !disk::rename(temporary, path)) {
        // Logged before the clean-up, whose own failure would replace `errno`.
        fail("write", path);
        disk::remove(temporary);
        return false;
    }
    noteChanged(path);
    return true;
}

bool FileSystem::copy(const std::string& from, const std::string& to) {
    // Going round `read` keeps the read filter from altering the copied bytes.
    const auto bytes = readFromDisk(fullPath(from));
    return bytes ? write(to, *bytes) : fail("read", from);
}

bool FileSystem::rename(const std::string& from, const std::string& to) {
    if (!disk::rename(from, to)) {
        return fail("rename", from);
    }
    // Both names count as changed: the old one no longer has its file and the new one has other
    // contents.
    noteChanged(from);
    noteChanged(to);
    return true;
}

bool FileSystem::remove(const std::string& path) {
    if (!isFileOnDisk(path)) {
        return false;
    }
    if (!disk::remove(path)) {
        return fail("remove", path);
    }
    noteChanged(path);
    return true;
}

bool FileSystem::createFolders(const std::string& path) {
    const std::string folder = withSlash(path);
    // Starting at 1 skips the leading slash. "/a/b" becomes "/a/b/" and yields the levels "/a" and
    // "/a/b", parents first because `makeFolder` makes one level.
    for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        const std::string level = folder.substr(0, slash);
        // The second check catches a plain file in the folder's place, which `makeFolder` accepts.
        // It also lets another thread create the level first.
        if (!isFolderOnDisk(level) && !(disk::makeFolder(level) && isFolderOnDisk(level))) {
            return fail("create the folder", level);
        }
    }
    return true;
}

uint64_t FileSystem::revision(const std::string& path) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_revisions.find(normalised(path));
    return found == m_revisions.end() ? 0 : found->second;
}

void FileSystem::noteChanged(const std::string& path) {
    const std::lock_guard lock(m_mutex);
    ++m_revisions[normalised(path)];
    const auto holdsPath = [&](const std::string& folder) { return path.starts_with(folder); };
    // The whole map goes, not just this path: a new file in a search folder can take precedence
    // over one remembered from a later folder. Relative search folders are covered by the asset
    // root they lie in.
    if (holdsPath(m_assetRoot) || std::ranges::any_of(m_searchPaths, holdsPath)) {
        forgetFound();
    }
}

void FileSystem::forgetFound() {
    m_found.clear();
    // Tells a `fullPath` search already under way not to store what it finds.
    ++m_foundGeneration;
}

std::string folderOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

} // namespace ravok
