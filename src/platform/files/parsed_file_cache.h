#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/file_system.h"

namespace ravok {

/// Keeps what was parsed from the files used last, so that using one again costs neither a read nor a parse.
/// Safe on any thread; the lock is not held while parsing.
template <class T>
class ParsedFileCache {
public:
    /// Gives nothing, after logging why, for a file that is missing or malformed.
    using Loader = std::function<std::optional<T>(const std::string& file)>;

    ParsedFileCache(size_t capacity, Loader loader) : m_capacity(capacity), m_loader(std::move(loader)) {}

    /// Null when the loader fails.
    std::shared_ptr<const T> get(const std::string& file) {
        const std::string path = FileSystem::instance().fullPath(file);
        const uint64_t revision = FileSystem::instance().revision(path);
        if (auto cached = find(path, revision)) {
            return cached;
        }
        std::optional<T> loaded = m_loader(file);
        if (!loaded) {
            return nullptr;
        }
        auto value = std::make_shared<const T>(std::move(*loaded));
        store({path, revision, value});
        return value;
    }

    void clear() {
        const std::lock_guard lock(m_mutex);
        m_entries.clear();
    }

private:
    struct Entry {
        std::string path;
        uint64_t revision = 0;
        std::shared_ptr<const T> value;
    };

    std::shared_ptr<const T> find(const std::string& path, uint64_t revision) {
        const std::lock_guard lock(m_mutex);
        const auto found = std::ranges::find(m_entries, path, &Entry::path);
        if (found == m_entries.end() || found->revision != revision) {
            return nullptr;
        }
        std::rotate(m_entries.begin(), found, found + 1);
        return m_entries.front().value;
    }

    void store(Entry entry) {
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_entries, [&](const Entry& old) { return old.path == entry.path; });
        m_entries.insert(m_entries.begin(), std::move(entry));
        m_entries.resize(std::min(m_entries.size(), m_capacity));
    }

    const size_t m_capacity;
    const Loader m_loader;
    std::mutex m_mutex;
    /// The one used last comes first.
    std::vector<Entry> m_entries;
};

} // namespace ravok
