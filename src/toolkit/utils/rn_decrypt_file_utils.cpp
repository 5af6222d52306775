#include "toolkit/utils/rn_decrypt_file_utils.h"

#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/files/file_system.h"

namespace ravok {
namespace {

// Files that are already scrambled depend on these four.
constexpr std::string_view kMarker = "\x1fRV";
constexpr unsigned kSeed = 113;
constexpr unsigned kTableModulus = 251;
constexpr unsigned kMaskModulus = 255;

const ProcessState::Reset s_reset([] { RNDecryptFileUtils::getInstance()->setDecryptEnabled(false, {}); });

} // namespace

RNDecryptFileUtils* RNDecryptFileUtils::getInstance() {
    // Never destroyed: the file system calls it for as long as anything reads.
    static auto* const instance = new RNDecryptFileUtils;
    return instance;
}

bool RNDecryptFileUtils::setDecryptEnabled(bool on, const std::string& passPhrase) {
    if (on && passPhrase.empty()) {
        logError("KZUtils", "setDecryptEnabled: the pass phrase is empty");
        return false;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_keyTable = on ? std::optional(makeKeyTable(passPhrase)) : std::nullopt;
    }
    const FileSystem::ReadFilter filter = [this](std::string& data) { decryptData(data); };
    FileSystem::instance().setReadFilter(on ? filter : nullptr);
    return true;
}

void RNDecryptFileUtils::decryptData(std::string& data) const {
    if (const auto table = keyTable(); table && data.ends_with(kMarker)) {
        data.resize(data.size() - kMarker.size());
        scramble(data, *table);
    }
}

void RNDecryptFileUtils::encryptData(std::string& data) const {
    if (const auto table = keyTable()) {
        scramble(data, *table);
        data += kMarker;
    }
}

std::optional<RNDecryptFileUtils::KeyTable> RNDecryptFileUtils::keyTable() const {
    const std::lock_guard lock(m_mutex);
    return m_keyTable;
}

RNDecryptFileUtils::KeyTable RNDecryptFileUtils::makeKeyTable(const std::string& passPhrase) {
    KeyTable table{};
    unsigned sum = kSeed;
    for (size_t i = 0; i < table.size(); ++i) {
        sum += static_cast<unsigned char>(passPhrase[i % passPhrase.size()]);
        table[i] = static_cast<std::uint8_t>(sum % kTableModulus);
    }
    return table;
}

/// Its own inverse.
void RNDecryptFileUtils::scramble(std::string& data, const KeyTable& table) {
    for (size_t i = 0; i < data.size(); ++i) {
        data[i] = static_cast<char>(data[i] ^ (i + table[i % table.size()]) % kMaskModulus);
    }
}

} // namespace ravok
