#pragma once

#include <string>

namespace ravok {

/// Plays and stops keys of the sound table.
class MFSound {
public:
    /// The effect's id; 0, and no new sound, when `notWhilePlaying` is set and the key still sounds.
    static int play(const std::string& key, bool notWhilePlaying = false);
    static void stop(const std::string& key);
};

} // namespace ravok
