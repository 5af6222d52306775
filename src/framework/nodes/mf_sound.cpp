/*
 * Forwards sound keys to the shared player, which also knows whether a key still sounds.
 */
#include "framework/nodes/mf_sound.h"

#include "shell/common.h"

namespace ravok {

int MFSound::play(const std::string& key, bool notWhilePlaying) {
    return notWhilePlaying && Common::sound.isPlaying(key) ? 0 : Common::sound.play(key);
}

void MFSound::stop(const std::string& key) {
    Common::sound.stop(key);
}

} // namespace ravok
