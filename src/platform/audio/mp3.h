#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ravok {

constexpr int kSampleRateHz = 44100;
constexpr int kSampleChannels = 2;

// Each takes a full path, reads the file through the file system (so a scrambled one is unscrambled), is safe on any
// thread, and logs a file that is not an MP3. The encoder's padding is left out, so that loops have no gap.

/// Decodes only the file's header.
std::optional<double> mp3Seconds(const std::string& path);
/// Interleaved samples at the rate and channel count above; empty on failure.
std::vector<std::int16_t> decodeMp3(const std::string& path);

/// Samples at the rate above, in the file's own channel count: one or two.
struct RecordedSound {
    std::vector<std::int16_t> samples; ///< Interleaved; empty on failure.
    int channels = 0;
};
/// Half the memory of decodeMp3() for a mono file, with the same samples.
RecordedSound decodeMp3AsRecorded(const std::string& path);

} // namespace ravok
