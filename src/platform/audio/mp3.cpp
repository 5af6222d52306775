/*
 * Decodes MP3 files to 16-bit samples at one fixed rate with mpg123. The whole file is first read
 * into memory, and the decoder pulls its bytes through a read and a seek callback that share one
 * position. openDecoder settles the output format and opens the stream; the public functions then
 * ask for its length or drain it with readAll. A failed open travels on as a null decoder, which
 * ends as no value or no samples.
 */
#include "platform/audio/mp3.h"

#include "platform/core/log.h"
#include "platform/files/file_system.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace ravok {
namespace {

constexpr std::size_t kSamplesPerRead = 16384;

using Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

/// The file as the file system reads it, so that a scrambled one is decoded from its unscrambled bytes.
struct MemoryFile {
    std::string bytes;
    off_t position = 0;

    off_t size() const { return static_cast<off_t>(bytes.size()); }
};

// Copies no more than what is left: at position 90 of 100 bytes, a request for 64 gets 10. At the
// end it answers 0, which mpg123 takes as the end of the file. The subtraction stays at or above 0
// because seekMemory keeps the position within the file.
mpg123_ssize_t readMemory(void* handle, void* buffer, std::size_t wanted) {
    MemoryFile& file = *static_cast<MemoryFile*>(handle);
    const auto count = std::min<std::size_t>(wanted, static_cast<std::size_t>(file.size() - file.position));
    std::memcpy(buffer, file.bytes.data() + file.position, count);
    file.position += static_cast<off_t>(count);
    return static_cast<mpg123_ssize_t>(count);
}

off_t seekMemory(void* handle, off_t offset, int whence) {
    MemoryFile& file = *static_cast<MemoryFile*>(handle);
    off_t from = 0;
    if (whence == SEEK_CUR) {
        from = file.position;
    } else if (whence == SEEK_END) {
        from = file.size();
    } else if (whence != SEEK_SET) {
        return -1;
    }
    // Compared by subtraction, so that a huge offset cannot overflow a sum. At position 90 of 100
    // bytes, SEEK_CUR accepts offsets from -90 to 10; the end itself is a valid position.
    if (offset < -from || offset > file.size() - from) {
        return -1;
    }
    file.position = from + offset;
    return file.position;
}

/// The decoder reads from the file, which therefore outlives it.
struct OpenFile {
    // Declared before the decoder, since members are destroyed in reverse order. On the heap, so
    // that the address given to mpg123 stays the same when an OpenFile is moved.
    std::unique_ptr<MemoryFile> file;
    Decoder decoder{nullptr, &mpg123_delete};

    mpg123_handle* get() const { return decoder.get(); }
    explicit operator bool() const { return decoder != nullptr; }
};

/// `channels` is a set of MPG123_MONO and MPG123_STEREO; `chosen` receives the count that the file is decoded to.
OpenFile openDecoder(const std::string& path, int channels = MPG123_STEREO, int* chosen = nullptr) {
    OpenFile open;
    if (std::optional<std::string> bytes = FileSystem::instance().read(path)) {
        open.file = std::make_unique<MemoryFile>(MemoryFile{std::move(*bytes)});
        open.decoder.reset(mpg123_new(nullptr, nullptr));
    }
    if (open) {
        mpg123_param(open.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
        mpg123_param(open.get(), MPG123_FORCE_RATE, kSampleRateHz, 0.0);
        // Clears the formats accepted by default, so that the one added next is the only choice.
        mpg123_format_none(open.get());
        mpg123_format(open.get(), kSampleRateHz, channels, MPG123_ENC_SIGNED_16);
    }
    // The order matters: a null decoder stops the chain before mpg123 is called, and the callbacks
    // must be in place before the handle is opened. Asking for the format also uses up the
    // MPG123_NEW_FORMAT status, which would otherwise end readAll at its first read. An error from
    // mpg123_length is negative, so the last test covers it too.
    if (!open || mpg123_replace_reader_handle(open.get(), readMemory, seekMemory, nullptr) != MPG123_OK ||
        mpg123_open_handle(open.get(), open.file.get()) != MPG123_OK ||
        mpg123_getformat(open.get(), nullptr, chosen, nullptr) != MPG123_OK || mpg123_length(open.get()) <= 0) {
        logError("audio", "%s is not a playable MP3 file", path.c_str());
        open.decoder.reset();
    }
    return open;
}

std::vector<std::int16_t> readAll(mpg123_handle* decoder) {
    std::vector<std::int16_t> samples;
    for (int status = MPG123_OK; decoder && status == MPG123_OK;) {
        const std::size_t start = samples.size();
        std::size_t bytesRead = 0;
        samples.resize(start + kSamplesPerRead);
        status = mpg123_read(decoder, &samples[start], kSamplesPerRead * sizeof(std::int16_t), &bytesRead);
        // Cuts the block back to what was written. This comes before the status is tested, so
        // samples delivered along with the final status are kept.
        samples.resize(start + bytesRead / sizeof(std::int16_t));
    }
    samples.shrink_to_fit();
    return samples;
}

} // namespace

std::optional<double> mp3Seconds(const std::string& path) {
    const OpenFile decoder = openDecoder(path);
    if (!decoder) {
        return std::nullopt;
    }
    // The length counts samples per channel, so 88200 gives 2 seconds for mono and stereo alike.
    return static_cast<double>(mpg123_length(decoder.get())) / kSampleRateHz;
}

std::vector<std::int16_t> decodeMp3(const std::string& path) {
    // The temporary OpenFile lives until the full expression ends, so the decoder stays valid
    // throughout readAll.
    return readAll(openDecoder(path).get());
}

RecordedSound decodeMp3AsRecorded(const std::string& path) {
    int channels = 0;
    const OpenFile decoder = openDecoder(path, MPG123_MONO | MPG123_STEREO, &channels);
    RecordedSound sound{readAll(decoder.get()), channels};
    // The channel count may already be set although no sample came out.
    if (sound.samples.empty()) {
        sound.channels = 0;
    }
    return sound;
}

} // namespace ravok
