#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/ref.h"
#include "shell/state/game_number.h"

namespace ravok {

class Pet;
class RenderTexture;

/// Set by the dress-up scenes when they are entered.
extern bool g_isMiniGame;

/// What outlives a scene (which pet is being groomed, the pet on its way to the dress-up, saved values) and the names,
/// files and timings that all the games share. Main thread only.
class GameUtil {
public:
    static GameUtil* getInstance();

    void saveXmlInt(const std::string& key, int value, bool flush = true);
    void saveXmlFloat(const std::string& key, float value, bool flush = true);
    void saveXmlString(const std::string& key, const std::string& value, bool flush = true);
    void saveXmlBool(const std::string& key, bool value, bool flush = true);
    /// False, leaving `out` alone, when nothing is saved under the key.
    bool getXmlInt(const std::string& key, int& out) const;
    bool getXmlFloat(const std::string& key, float& out) const;
    bool getXmlString(const std::string& key, std::string& out) const;
    /// False when nothing is saved under the key.
    bool getXmlBool(const std::string& key) const;

    /// Clamped to the pets that exist.
    void setGamePetTag(int tag);
    int getGamePetTag() const { return m_petTag; }

    /// Keeps the groomed pet alive across the scene change, in place of any pet handed over before.
    void transmitPet(Pet* pet);
    /// The next scene has taken the pet over.
    void releasePet();
    /// The pet handed over, for as long as anything keeps it alive (also after `releasePet`); then null.
    Pet* getTransmitPet() const { return m_transmitPet; }

    /// An empty name counts as idle too.
    bool isPlayIdleAnimation(const std::string& name) const;
    /// The games' names in analytics events.
    const std::map<GameNumber, std::string>& getGameNameMap() const { return m_gameNameMap; }
    /// Saves the picture in a folder of the writable path, in the format that the file's extension names.
    bool saveRenderTexture(const std::string& folder, const std::string& fileName, RenderTexture* texture) const;

    // The pictures of the pet's slots. A number below 1 gives the slot's empty picture.
    std::string getPetSlotFile(const std::string& slot, int index) const;
    std::string getPetSlotFile(const std::string& slot, int index, int variant) const;
    /// The current pet's picture in a group of five, one per pet.
    std::string getPetFileByTag(const std::string& slot, int group, int variant) const;
    std::string getPetSlotFileByColor(const std::string& slot, int a, int b) const;
    /// The current pet's hair in `m_hairStyle` (the number passed is not used) and its own colour.
    std::string getPetHairFile(const std::string& slot, int style = 0) const;
    std::string getPetHairOtherColor(const std::string& slot, int color) const;

    /// The hair style that the child chose; 0 is the pet's own.
    int m_hairStyle = 0;
    /// Scene switches counted towards the next full-screen advertisement request.
    int m_interstitialCount = 0;

    const int m_petTagMin = 1;
    const int m_petTagMax = 5;
    const int m_hairStyleCount = 6;

    // Timings, in seconds.
    const float m_moveTime = 0.1f;     ///< A tool moves under the finger.
    const float m_restoreTime = 0.2f;  ///< A dropped tool goes home.
    const float m_slotFadeTime = 0.2f; ///< Dirt or water fades off a slot.
    const float m_fadeTime = 0.5f;
    const float m_timerTotal = 4.f; ///< The child is left to try before a hint shows.
    const float m_pressTime = 0.1f; ///< A pressed button shrinks to `m_pressScale`.
    const float m_pressScale = 0.9f;

    // Hints and pens.
    const std::string m_arrowFile = "game/common/arrow.png";
    const Vec2 m_arrowAnchor{0.f, 0.5f};
    const std::string m_maskFile = "game/common/mask.png";
    const std::string m_fingerSkeleton = "game/skeleton/common/common";
    const Vec2 m_fingerOffset{30.f, -35.f};
    const std::string m_penBrushFile = "pen/solid_brush.png";
    const std::string m_penSolidFile = "pen/solid_32.png";

    const std::string m_particleChange01 = "particles/change01.plist";
    const std::string m_particleChange02 = "particles/change02.plist";
    const std::string m_particleCorrect01 = "particles/correct01.plist";
    const std::string m_particleCorrect02 = "particles/correct02.plist";
    const std::string m_particleCorrect03 = "particles/correct03.plist";
    const std::string m_particleCorrect04 = "particles/correct04.plist";
    const std::string m_particleCorrect05 = "particles/correct05.plist";
    const std::string m_particleCompleteStep = "particles/complete_step.plist";
    const std::string m_particleCompleteEnd = "particles/complete_end.plist";

    const std::string m_skinFolder = "game/skeleton/animal/images/colthes/";
    const std::string m_defaultCloth = "cloth000";
    const std::string m_clothPrefix = "clothes";
    const std::string m_pngExtension = ".png";

    // The pet's slots.
    const std::string m_slotBlot = "blot"; ///< Dirt.
    const std::string m_slotDress01 = "dress01";
    const std::string m_slotDress02 = "dress02";
    const std::string m_slotDress10 = "dress10"; ///< The pet's own hair.
    const std::string m_slotDress11 = "dress11";
    const std::string m_slotEye01 = "eye01"; ///< Left lashes.
    const std::string m_slotEye02 = "eye02";
    const std::string m_slotEyeballL = "eyeballl";
    const std::string m_slotEyeballR = "eyeballR";
    const std::string m_slotGlasses = "glasses";
    const std::string m_slotHairMess = "hairMess";
    const std::string m_slotHat = "hat";
    const std::string m_slotLeg01 = "leg01";
    const std::string m_slotLeg02 = "leg02";
    const std::string m_slotLeg03 = "leg03";
    const std::string m_slotLeg04 = "leg04";
    const std::string m_slotShoes01 = "shoes01";
    const std::string m_slotShoes02 = "shoes02";
    const std::string m_slotShoes03 = "shoes03";
    const std::string m_slotShoes04 = "shoes04";
    const std::string m_slotSt01 = "st01"; ///< Overgrown fur.
    const std::string m_slotTattoo = "tattoo";
    const std::string m_slotWetBody = "wetbody";
    const std::string m_slotWetHead01 = "wethead01";
    const std::string m_slotWetHead02 = "wethead02";
    const std::string m_slotWetHead03 = "wethead03";
    const std::string m_slotYanpiL = "yanpil"; ///< Left eyelid.
    const std::string m_slotYanpiR = "yanpir";
    const std::string m_slotTishiL = "tishiL"; ///< Left painting guide.
    const std::string m_slotTishiR = "tishiR";
    const std::string m_slotYanying01 = "yanying01"; ///< Left eye shadow.
    const std::string m_slotYanying02 = "yanying02";
    const std::string m_slotYanying01Tishi = "yanying01thishi"; ///< Its painting guide.
    const std::string m_slotYanying02Tishi = "yanying02thishi";
    const std::string m_slotDy = "dy"; ///< Ground shadow.

    // The pet's animations.
    const std::string m_aniComfort = "aniComfort";
    const std::string m_aniDance = "aniDance";
    const std::string m_aniEnd = "aniEnd";
    const std::string m_aniHappy = "aniHappy";
    const std::string m_aniIdle01 = "aniIdle01";
    const std::string m_aniIdle02 = "aniIdle02";
    const std::string m_aniRun = "aniRun";
    const std::string m_aniJump01 = "aniJump01";
    const std::string m_aniJump02 = "aniJump02";
    const std::string m_aniJump03 = "aniJump03";
    const std::vector<std::string> m_idleAnimations{m_aniIdle01, m_aniIdle02};
    const std::vector<std::string> m_happyAnimations{m_aniComfort, m_aniHappy, "aniSmile"};

private:
    GameUtil();

    std::string skinFile(const std::string& slot, const std::string& name) const;
    std::string clothFile(const std::string& slot, const std::string& number) const;

    // Any two different values: a key that answers each of them when it is given as the default is absent.
    static constexpr int m_intDefault1 = -9876;
    static constexpr int m_intDefault2 = -6789;
    static constexpr float m_floatDefault1 = -9876.543f;
    static constexpr float m_floatDefault2 = -1234.5679f;
    static constexpr const char* m_stringDefault1 = "-9876";
    static constexpr const char* m_stringDefault2 = "-6789";

    int m_petTag = 1;
    WeakPtr<Pet> m_transmitPet;
    RefPtr<Pet> m_petInTransit;
    std::map<GameNumber, std::string> m_gameNameMap;
};

} // namespace ravok
