#pragma once

#include <string>
#include <vector>

namespace ravok {

/// A row of the sound table, the one place where sound files are named. Scenes play rows by key.
struct SoundTemplate {
    /// How one of several files is chosen.
    enum class Mode { Order, NoRepetitionRandom, Random };

    /// A group, a colon and a name: "common:button".
    std::string key;
    std::vector<std::string> files;
    Mode mode = Mode::NoRepetitionRandom;
    /// Seconds after which the effect is stopped; 0 lets it run out.
    float duration = 0.f;
    /// Seconds between the request and the start.
    float delay = 0.f;
    bool loop = false;
    /// The row is refused while any of these keys sounds. It may list itself.
    std::vector<std::string> exclusive;
    float volume = 1.f;

    static void InitData();
};

bool hasSoundKey(const std::string& key);

} // namespace ravok
