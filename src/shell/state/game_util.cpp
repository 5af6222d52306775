/*
 * Keeps what must survive a change of scene and builds the paths of the pet's pictures. Values are
 * saved straight into KeyValueStore, and the int, float and string getters go through readSaved,
 * which tells an absent key from a saved one. A pet is handed over with transmitPet, picked up
 * with getTransmitPet and let go with releasePet, in that order. The picture methods work out a
 * number, some of them from the current pet tag, and clothFile and skinFile turn it into a path.
 */
#include "shell/state/game_util.h"

#include <algorithm>

#include "framework/pet/pet.h"
#include "platform/core/process_state.h"
#include "platform/core/strings.h"
#include "platform/files/key_value_store.h"
#include "platform/scene/render_texture.h"
#include "shell/state/singleton.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

// Hair pictures are numbered by style, then by pet, then by colour.
constexpr int kHairColors = 7;
// Must equal m_petTagMax. With tags 1 to 5, group * 5 + tag gives each pet a number of its own in
// every group; a sixth tag would collide with the first pet of the next group.
constexpr int kPetCount = 5;

/// `read` answers its argument for a key that is absent or holds another kind of value. Asking with two different
/// defaults tells that from a saved value that happens to equal one of them.
template <class T, class Read>
bool readSaved(Read read, const T& firstDefault, const T& secondDefault, T& out) {
    T value = read(firstDefault);
    // A saved -9876 equals the first int default, but the second read still answers -9876 and not
    // -6789, so it counts as saved. The second read is made only after the first one matched.
    if (value == firstDefault && read(secondDefault) == secondDefault) {
        return false;
    }
    out = std::move(value);
    return true;
}

// One flush covers the whole store, so a caller that saves several values in a row can pass false
// for all but the last.
void flushIf(bool flush) {
    if (flush) {
        KeyValueStore::instance().flush();
    }
}

} // namespace

bool g_isMiniGame = false;

namespace {
// The flag is a plain global outside any SingletonSlot, so it needs its own reset; otherwise it
// would keep its value when GameUtil starts afresh.
const ProcessState::Reset s_reset([] { g_isMiniGame = false; });
} // namespace

GameUtil* GameUtil::getInstance() {
    // Never destroyed at exit: a pet still in transit must not outlive the renderer and then release its textures.
    static auto& s_slot = *new SingletonSlot<GameUtil>();
    // The constructor is private, so std::make_unique could not call it; this lambda can, being
    // inside a member function.
    return s_slot.get([] { return std::unique_ptr<GameUtil>(new GameUtil()); });
}

// The prefixes do not follow the enum values (Manicure is 9 but P010), so they cannot be computed.
// Title, MainSalon and TakePhoto have no entry, and a lookup must allow for that.
GameUtil::GameUtil()
    : m_gameNameMap{
          {GameNumber::WashHead, "P001_WashHead"},
          {GameNumber::HairStyle, "P002_HairStyle"},
          {GameNumber::Eyes, "P003_Eye"},
          {GameNumber::Face, "P004_Face"},
          {GameNumber::Teeth, "P005_Tooth"},
          {GameNumber::Bath, "P006_Bath"},
          {GameNumber::Fleas, "P007_FLea"},
          {GameNumber::Massage, "P008_Massage"},
          {GameNumber::Manicure, "P010_Manicure"},
          {GameNumber::Mud, "P011_Mud"},
          {GameNumber::Heal, "P012_Heal"},
          {GameNumber::Fish, "P013_Fish"},
          {GameNumber::DressingTable, "P014_Arrange"},
          {GameNumber::CleanRoom, "P015_Clean"},
          {GameNumber::DressHead, "P021_DressHead"},
          {GameNumber::DressBody, "P022_DressBody"},
          {GameNumber::DressHands, "P023_DressHands"},
          {GameNumber::Album, "P034_Album"},
      } {}

void GameUtil::saveXmlInt(const std::string& key, int value, bool flush) {
    KeyValueStore::instance().setInt(key, value);
    flushIf(flush);
}

void GameUtil::saveXmlFloat(const std::string& key, float value, bool flush) {
    KeyValueStore::instance().setFloat(key, value);
    flushIf(flush);
}

void GameUtil::saveXmlString(const std::string& key, const std::string& value, bool flush) {
    KeyValueStore::instance().setString(key, value);
    flushIf(flush);
}

void GameUtil::saveXmlBool(const std::string& key, bool value, bool flush) {
    KeyValueStore::instance().setBool(key, value);
    flushIf(flush);
}

bool GameUtil::getXmlInt(const std::string& key, int& out) const {
    const auto read = [&](int fallback) { return KeyValueStore::instance().getInt(key, fallback); };
    return readSaved(read, m_intDefault1, m_intDefault2, out);
}

bool GameUtil::getXmlFloat(const std::string& key, float& out) const {
    const auto read = [&](float fallback) { return KeyValueStore::instance().getFloat(key, fallback); };
    return readSaved(read, m_floatDefault1, m_floatDefault2, out);
}

bool GameUtil::getXmlString(const std::string& key, std::string& out) const {
    const auto read = [&](const std::string& fallback) { return KeyValueStore::instance().getString(key, fallback); };
    // The type is spelled out because the defaults are const char* and would clash with the
    // std::string of `out` in deduction.
    return readSaved<std::string>(read, m_stringDefault1, m_stringDefault2, out);
}

bool GameUtil::getXmlBool(const std::string& key) const {
    return KeyValueStore::instance().getBool(key);
}

void GameUtil::setGamePetTag(int tag) {
    m_petTag = std::clamp(tag, m_petTagMin, m_petTagMax);
}

// The weak pointer is what getTransmitPet answers from, while the strong one keeps the pet alive
// between scenes. The next scene must hold its own reference before it calls releasePet, or the
// pet may be destroyed there.
void GameUtil::transmitPet(Pet* pet) {
    m_transmitPet = pet;
    m_petInTransit = pet;
}

void GameUtil::releasePet() {
    m_petInTransit.reset();
}

bool GameUtil::isPlayIdleAnimation(const std::string& name) const {
    return name.empty() || std::ranges::find(m_idleAnimations, name) != m_idleAnimations.end();
}

bool GameUtil::saveRenderTexture(const std::string& folder, const std::string& fileName, RenderTexture* texture) const {
    return texture && texture->saveToFile(KZUtils::getWritableFolderPath(folder) + fileName);
}

std::string GameUtil::getPetSlotFile(const std::string& slot, int index) const {
    return index < 1 ? skinFile(slot, m_defaultCloth) : clothFile(slot, strFormat("%02d", index));
}

std::string GameUtil::getPetSlotFile(const std::string& slot, int index, int variant) const {
    return index < 1 || variant < 1 ? skinFile(slot, m_defaultCloth)
                                    : clothFile(slot, strFormat("%02d_%d", index, variant));
}

// Group 2 with tag 3 gives 2 * 5 + 3 = 13; with variant 1 the name is clothes13_1_ followed by the
// slot. Group 0 holds the first five pictures.
std::string GameUtil::getPetFileByTag(const std::string& slot, int group, int variant) const {
    return getPetSlotFile(slot, group * kPetCount + m_petTag, variant);
}

std::string GameUtil::getPetSlotFileByColor(const std::string& slot, int a, int b) const {
    return getPetSlotFile(slot, a < 1 || b < 1 ? 0 : a * b);
}

std::string GameUtil::getPetHairFile(const std::string& slot, int) const {
    return getPetHairOtherColor(slot, 0);
}

std::string GameUtil::getPetHairOtherColor(const std::string& slot, int color) const {
    // Numbers start at 1. Style 2, tag 3 and colour 4 give (10 + 3 - 1) * 7 + 4 + 1 = 89. The
    // colour must stay within 0 to 6, as 7 would already be the next pet's first picture.
    return clothFile(slot, strFormat("%02d", (m_hairStyle * kPetCount + m_petTag - 1) * kHairColors + color + 1));
}

std::string GameUtil::skinFile(const std::string& slot, const std::string& name) const {
    return m_skinFolder + slot + "/" + name + m_pngExtension;
}

// The slot occurs twice, as the folder and as the end of the name: number 07 in slot hat becomes
// hat/clothes07_hat.png below m_skinFolder.
std::string GameUtil::clothFile(const std::string& slot, const std::string& number) const {
    return skinFile(slot, m_clothPrefix + number + "_" + slot);
}

} // namespace ravok
