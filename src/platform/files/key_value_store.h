#pragma once

#include <map>
#include <string>
#include <variant>

namespace ravok {

/// The game's saved settings and progress: one small JSON file in the writable path. Main thread only.
///
/// Values that change together (the points and the badge they earn) must be saved together, so `flush` only asks for
/// a write, and everything set during a frame reaches the disk at its end in one atomic step.
/// A file that cannot be parsed is set aside under another name, and the game starts with its defaults.
class KeyValueStore {
public:
    using Value = std::variant<bool, double, std::string>;

    static constexpr const char* kFileName = "settings.json";

    /// The store of the current writable path, read on first use and again when that path changes.
    static KeyValueStore& instance();

    /// Reads the store kept in `path`. With an empty path it lives in memory only.
    explicit KeyValueStore(std::string path);

    // A missing key, or one that holds another kind of value, gives the fallback.
    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.f) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    bool has(const std::string& key) const { return m_values.contains(key); }

    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, static_cast<double>(value)); }
    void setFloat(const std::string& key, float value) { set(key, static_cast<double>(value)); }
    void setString(const std::string& key, const std::string& value) { set(key, value); }
    void remove(const std::string& key);

    /// Asks for the changes to be written at the end of this frame.
    void flush() { m_flushRequested = true; }
    /// Called by the director after each frame: writes if `flush` asked for it.
    void endFrame();
    /// Writes any unsaved change at once, for when the game goes to the background or quits. False when that fails;
    /// the changes are then kept for the next attempt.
    bool saveNow();

private:
    void load();
    bool setAside() const;
    void set(const std::string& key, Value value);
    template <typename T>
    const T* find(const std::string& key) const;

    std::string m_path;
    std::map<std::string, Value> m_values;
    bool m_unsaved = false;
    bool m_flushRequested = false;
    bool m_damagedFileInPlace = false;
};

} // namespace ravok
