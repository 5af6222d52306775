/*
 * Gives scenes one set of calls for playing, pausing and stopping sounds by key, with names for
 * the common keys and the voices of the pets. Playing and resuming depend on the switch, while
 * stopping, pausing and asking do not. The sounds themselves belong to the shared controller, so
 * an object of this class keeps nothing but its switch.
 */
#pragma once

#include <string>

namespace ravok {

/// Base of the scenes' sound singletons: plays keys through `Common::sound` behind one on/off switch.
class UtilSound {
public:
    // These strings have to match keys of the sound table letter by letter. The compiler can't
    // check that, and a key the table lacks plays nothing.
    static constexpr const char* m_commmonButton = "common:button";
    static constexpr const char* m_commonClick = "common:click";
    static constexpr const char* m_commonCompleteStep = "common:complete_step";
    static constexpr const char* m_commonMove = "common:move";
    static constexpr const char* m_commonMoveIn = "common:movein";
    static constexpr const char* m_commonCompleteEnd = "common:complete_end";
    static constexpr const char* m_commonCorrect = "common:correct";
    static constexpr const char* m_commonPopup = "common:popup";
    static constexpr const char* m_commonTakePhoto = "common:takePhoto";
    static constexpr const char* m_commonUI = "common:UI";
    static constexpr const char* m_commonUIOpen = "common:UIopen";
    static constexpr const char* m_commonFly = "common:fly";
    static constexpr const char* m_commomBox = "common:box";
    static constexpr const char* m_commonClock = "common:clock";
    static constexpr const char* m_commonSpeed = "common:speed";
    static constexpr const char* m_commonSpeed1 = "common:speed1";
    static constexpr const char* m_commonIdea = "common:idea";
    static constexpr const char* m_commonLamp = "common:lamp";
    static constexpr const char* m_common001 = "common:001";
    static constexpr const char* m_common002 = "common:002";

    bool isSoundOpen() const { return m_soundOpen; }
    // Affects later requests only: a sound that already plays goes on until it ends or is stopped.
    void openSound(bool open) { m_soundOpen = open; }

    /// The effect's id; -1 when it is refused or the switch is off.
    int playSound(const std::string& key) const;
    // Answers -1 also when the key already sounds, so -1 does not mean that nothing is heard.
    int playSoundIfNotPlay(const std::string& key) const;
    bool isPlaySound(const std::string& key) const;
    /// Stopping and pausing work with the switch off, too.
    void stopSound(const std::string& key) const;
    void pauseSound(const std::string& key) const;
    void resumeSound(const std::string& key) const;

    // The voices of pets 1 to 5.
    int petSoundSatisfy(int pet, bool ifNotPlay = false) const;
    // The table lets only one pet call at a time, so this can be refused even when `ifNotPlay` is
    // false.
    int petSoundWait(int pet, bool ifNotPlay = false) const;
    int petPlayHappy(int pet, bool ifNotPlay = false) const;

private:
    int playVoice(const std::string& key, bool ifNotPlay) const;

    bool m_soundOpen = true;
};

} // namespace ravok
