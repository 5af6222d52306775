/*
 * Keeps named booleans, numbers and strings in a map and mirrors them in a JSON file. The
 * constructor loads the file if it exists, the setters change the map and mark it unsaved, and
 * saveNow writes the whole map back. flush only raises a flag that endFrame turns into a saveNow.
 * A file that cannot be understood is renamed first, and saving is held back for as long as that
 * rename fails, so the damaged file is not overwritten.
 */
#include "platform/files/key_value_store.h"

#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/files/file_system.h"
#include "platform/files/json.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace ravok {
namespace {

// A new process reads the file again, and has no changes that could not be saved.
const ProcessState::Reset s_reset([] { KeyValueStore::instance() = KeyValueStore(""); });

} // namespace

KeyValueStore& KeyValueStore::instance() {
    static KeyValueStore store("");
    const std::string folder = FileSystem::instance().writablePath();
    // Checked on each call, so a changed writable path is noticed at the next use. The old store
    // is saved to its own path before it is replaced; references to the store stay valid because
    // the same static object is assigned to.
    if (!folder.empty() && folder + kFileName != store.m_path) {
        store.saveNow();
        store = KeyValueStore(folder + kFileName);
    }
    return store;
}

KeyValueStore::KeyValueStore(std::string path) : m_path(std::move(path)) {
    if (!m_path.empty() && FileSystem::instance().exists(m_path)) {
        load();
    }
}

void KeyValueStore::load() {
    const auto root = Json::load(m_path);
    if (!root || !root->isObject()) {
        // Remembered so that saveNow does not write over a file that could not be moved away.
        m_damagedFileInPlace = !setAside();
        return;
    }
    for (const Json& member : *root) {
        if (member.isBool()) {
            m_values[member.key()] = member.asBool();
        } else if (member.isNumber()) {
            m_values[member.key()] = member.asDouble();
        } else if (member.isString()) {
            m_values[member.key()] = member.asString();
        }
    }
}

bool KeyValueStore::setAside() const {
    FileSystem& files = FileSystem::instance();
    std::string aside = m_path + ".damaged";
    // Earlier copies are kept: the names tried are ".damaged", ".damaged2", ".damaged3" and so on,
    // until one is free.
    for (int number = 2; files.exists(aside); ++number) {
        aside = m_path + ".damaged" + std::to_string(number);
    }
    if (!files.rename(m_path, aside)) {
        // The rename failed, but if the file is gone there is nothing left to protect and saving
        // may go on.
        return !files.exists(m_path);
    }
    logError("Files", "The saved settings could not be read; they are kept as %s", aside.c_str());
    return true;
}

template <typename T>
const T* KeyValueStore::find(const std::string& key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
    const bool* value = find<bool>(key);
    return value ? *value : fallback;
}

int KeyValueStore::getInt(const std::string& key, int fallback) const {
    const double* value = find<double>(key);
    // Going through Json borrows its clamping: a stored 3e9 reads as 2147483647.
    return value ? Json::makeNumber(*value).asInt() : fallback;
}

float KeyValueStore::getFloat(const std::string& key, float fallback) const {
    const double* value = find<double>(key);
    return value ? Json::makeNumber(*value).asFloat() : fallback;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : fallback;
}

void KeyValueStore::set(const std::string& key, Value value) {
    // JSON has no infinity or NaN; they would be written as null, which load skips, so the setting
    // would be lost.
    if (const double* number = std::get_if<double>(&value); number && !std::isfinite(*number)) {
        logError("Files", "The setting %s was not changed: its value is not a number", key.c_str());
        return;
    }
    const auto [entry, added] = m_values.try_emplace(key, value);
    // Setting the value already held does not mark the store unsaved and so causes no write.
    if (added || entry->second != value) {
        entry->second = std::move(value);
        m_unsaved = true;
    }
}

void KeyValueStore::remove(const std::string& key) {
    m_unsaved |= m_values.erase(key) > 0;
}

void KeyValueStore::endFrame() {
    if (m_flushRequested) {
        saveNow();
    }
}

bool KeyValueStore::saveNow() {
    // Cleared even if the write fails, so endFrame does not retry each frame; m_unsaved stays
    // true, and the next flush or saveNow tries again.
    m_flushRequested = false;
    if (!m_unsaved || m_path.empty()) {
        return true;
    }
    m_damagedFileInPlace = m_damagedFileInPlace && !setAside();
    if (m_damagedFileInPlace) {
        return false;
    }
    auto root = nlohmann::json::object();
    for (const auto& entry : m_values) {
        std::visit([&](const auto& value) { root[entry.first] = value; }, entry.second);
    }
    // With the replace handler, invalid UTF-8 in a string becomes a replacement character; the
    // default handler would throw.
    const std::string text = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    m_unsaved = !FileSystem::instance().write(m_path, text);
    return !m_unsaved;
}

} // namespace ravok
