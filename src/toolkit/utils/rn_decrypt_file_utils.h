#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace ravok {

/// Lets resource files be shipped scrambled: while it is on, every file that is read and ends in the marker is
/// unscrambled first. This keeps casual eyes out of the files; it is not encryption. Safe on any thread.
class RNDecryptFileUtils {
public:
    static RNDecryptFileUtils* getInstance();

    /// False, with nothing changed, when it is to be switched on with an empty pass phrase.
    bool setDecryptEnabled(bool on, const std::string& passPhrase = {});

    /// Leaves data without the marker as it is, and all data while it is off.
    void decryptData(std::string& data) const;
    /// The other way, for whatever prepares the files. Does nothing while it is off.
    void encryptData(std::string& data) const;

private:
    using KeyTable = std::array<std::uint8_t, 256>;

    RNDecryptFileUtils() = default;

    std::optional<KeyTable> keyTable() const;
    static KeyTable makeKeyTable(const std::string& passPhrase);
    static void scramble(std::string& data, const KeyTable& table);

    mutable std::mutex m_mutex;
    std::optional<KeyTable> m_keyTable;
};

} // namespace ravok
