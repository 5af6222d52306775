#include "platform/audio/mp3.h"

#include "platform/core/log.h"

#include <mpg123.h>

#include <memory>

namespace ravok {
namespace {

constexpr std::size_t kSamplesPerRead = 16384;

using Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

/// `channels` is a set of MPG123_MONO and MPG123_STEREO; `chosen` receives the count that the file is decoded to.
Decoder openDecoder(const std::string& path, int channels = MPG123_STEREO, int* chosen = nullptr) {
    Decoder decoder(mpg123_new(nullptr, nullptr), &mpg123_delete);
    if (decoder) {
        mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
        mpg123_param(decoder.get(), MPG123_FORCE_RATE, kSampleRateHz, 0.0);
        mpg123_format_none(decoder.get());
        mpg123_format(decoder.get(), kSampleRateHz, channels, MPG123_ENC_SIGNED_16);
    }
    if (!decoder || mpg123_open(decoder.get(), path.c_str()) != MPG123_OK ||
        mpg123_getformat(decoder.get(), nullptr, chosen, nullptr) != MPG123_OK || mpg123_length(decoder.get()) <= 0) {
        logError("audio", "%s is not a playable MP3 file", path.c_str());
        decoder.reset();
    }
    return decoder;
}

std::vector<std::int16_t> readAll(mpg123_handle* decoder) {
    std::vector<std::int16_t> samples;
    for (int status = MPG123_OK; decoder && status == MPG123_OK;) {
        const std::size_t start = samples.size();
        std::size_t bytesRead = 0;
        samples.resize(start + kSamplesPerRead);
        status = mpg123_read(decoder, &samples[start], kSamplesPerRead * sizeof(std::int16_t), &bytesRead);
        samples.resize(start + bytesRead / sizeof(std::int16_t));
    }
    samples.shrink_to_fit();
    return samples;
}

} // namespace

std::optional<double> mp3Seconds(const std::string& path) {
    const Decoder decoder = openDecoder(path);
    if (!decoder) {
        return std::nullopt;
    }
    return static_cast<double>(mpg123_length(decoder.get())) / kSampleRateHz;
}

std::vector<std::int16_t> decodeMp3(const std::string& path) {
    return readAll(openDecoder(path).get());
}

RecordedSound decodeMp3AsRecorded(const std::string& path) {
    int channels = 0;
    const Decoder decoder = openDecoder(path, MPG123_MONO | MPG123_STEREO, &channels);
    RecordedSound sound{readAll(decoder.get()), channels};
    if (sound.samples.empty()) {
        sound.channels = 0;
    }
    return sound;
}

} // namespace ravok
