/*
 * Forwards to the shared controller `Common::sound` and adds the on/off switch. Every way to play
 * ends in `playSound`, where the switch is checked; the pet methods only build a key first, so pet
 * 3 waits with "common:wait03".
 */
#include "shell/sound/util_sound.h"

#include "platform/core/strings.h"
#include "shell/common.h"

namespace ravok {

int UtilSound::playSound(const std::string& key) const {
    return m_soundOpen ? Common::sound.play(key) : -1;
}

int UtilSound::playSoundIfNotPlay(const std::string& key) const {
    return isPlaySound(key) ? -1 : playSound(key);
}

bool UtilSound::isPlaySound(const std::string& key) const {
    return Common::sound.isPlaying(key);
}

void UtilSound::stopSound(const std::string& key) const {
    Common::sound.stop(key);
}

void UtilSound::pauseSound(const std::string& key) const {
    Common::sound.pause(key);
}

void UtilSound::resumeSound(const std::string& key) const {
    // Pausing ignores the switch but resuming does not, so a sound paused before the switch goes
    // off stays paused until it is resumed with the switch on.
    if (m_soundOpen) {
        Common::sound.resume(key);
    }
}

int UtilSound::petSoundSatisfy(int pet, bool ifNotPlay) const {
    return playVoice(strFormat("common:satisfy%02d", pet), ifNotPlay);
}

int UtilSound::petSoundWait(int pet, bool ifNotPlay) const {
    return playVoice(strFormat("common:wait%02d", pet), ifNotPlay);
}

int UtilSound::petPlayHappy(int pet, bool ifNotPlay) const {
    return playVoice(strFormat("P000:pet%02d_happy", pet), ifNotPlay);
}

int UtilSound::playVoice(const std::string& key, bool ifNotPlay) const {
    return ifNotPlay ? playSoundIfNotPlay(key) : playSound(key);
}

} // namespace ravok
