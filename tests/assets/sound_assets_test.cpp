/*
 * Measures the decoded audio behind the sound table. The test fills the table, walks its rows and
 * hands each file's samples to checkSound, which compares the loudest moment of the opening, the
 * peak of the whole sound and, for loops, the jump from end to start. The row's key and loop flag
 * choose the limits.
 */
#include "platform/audio/mp3.h"
#include "shell/config/config_data_template.h"
#include "shell/sound/sound_template.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace ravok {
namespace {

using Samples = std::span<const std::int16_t>;

constexpr double kFullScale = 32768.0;
constexpr std::size_t kSamplesPerSecond = kSampleRateHz * kSampleChannels;

/// The level of the loudest seventh of a second.
double loudnessDb(Samples samples) {
    constexpr std::size_t kWindow = kSamplesPerSecond / 7;
    // With two interleaved channels an odd stride visits both in turn; an even one would hear only
    // the first.
    constexpr std::size_t kStride = 7;
    double loudest = 0.0;
    for (std::size_t start = 0; start < samples.size(); start += kWindow / 2) {
        const Samples window = samples.subspan(start, std::min(kWindow, samples.size() - start));
        double energy = 0.0;
        for (std::size_t i = 0; i < window.size(); i += kStride) {
            energy += window[i] * window[i];
        }
        // A shorter last window is still divided by the full length, so a brief tail cannot pass
        // for a loud one.
        loudest = std::max(loudest, energy * kStride / kWindow);
    }
    // A constant level of 3277 gives about -20 dB. Silence gives minus infinity, which no expected
    // level accepts.
    return 10.0 * std::log10(loudest / (kFullScale * kFullScale));
}

/// A difference between neighbouring samples of one channel that only one in a thousand steps exceeds.
int rareStep(Samples samples) {
    std::vector<int> steps;
    steps.reserve(samples.size());
    for (std::size_t i = kSampleChannels; i < samples.size(); ++i) {
        steps.push_back(std::abs(samples[i] - samples[i - kSampleChannels]));
    }
    // For 2000 steps this is index 1998, which leaves one larger step above it.
    const auto rare = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000);
    std::ranges::nth_element(steps, rare);
    return *rare;
}

void checkSound(const SoundTemplate& row, Samples samples) {
    ASSERT_FALSE(samples.empty());
    const bool isMusic = row.key.starts_with("BGM:");
    if (isMusic) {
        EXPECT_GE(samples.size(), 30 * kSamplesPerSecond);
    }
    const Samples opening = samples.first(std::min(samples.size(), 10 * kSamplesPerSecond));
    // Loops lie under the effects, and music under both.
    EXPECT_NEAR(loudnessDb(opening), isMusic ? -22.0 : row.loop ? -20.0 : -17.0, 3.5);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The unary signs promote to int, so -32768 can be negated and both arguments have one type.
    EXPECT_LT(std::max(-lowest, +highest), 0.95 * kFullScale) << "clipped";
    if (row.loop) {
        // Going round, the sound should step no further than it rarely does anywhere else.
        const int seam = std::abs(samples.front() - samples[samples.size() - kSampleChannels]);
        EXPECT_LE(seam, rareStep(opening)) << "clicks as it loops";
    }
}

TEST(SoundAssets, EveryFileOfTheTableIsEvenlyLoudUnclippedAndLoopsCleanly) {
    SoundTemplate::InitData();
    for (const auto& [key, row] : ConfigDataTemplate<SoundTemplate>::mapdata) {
        // Only this key may, and must, have no files.
        EXPECT_EQ(row.files.empty(), key == "P007:fleaJump") << key;
        for (const std::string& file : row.files) {
            SCOPED_TRACE(file);
            checkSound(row, decodeMp3(builtAssetsDir() + file));
        }
    }
}

} // namespace
} // namespace ravok
