/*
 * Checks the content tables and the small saved state of the shell. Rows are looked up by a full
 * key or listed by the group in front of the colon, and texts follow the language held by a
 * singleton. That language and the saved numbers outlive a single test through the key-value
 * store, so a test that needs a blank start clears its key first.
 */
#include <gtest/gtest.h>

#include "platform/core/strings.h"
#include "platform/files/key_value_store.h"
#include "shell/config/content_tables.h"
#include "shell/state/game_util.h"

namespace ravok {
namespace {

// The smallest row type a table takes: a key, and a static InitData that hands over the function
// making the rows. The rows stand out of key order on purpose, and "reddish" shares its first
// letters with "red", so both sorting and group matching are put to the test.
struct Fruit {
    std::string key;

    static void InitData() {
        ConfigDataTemplate<Fruit>::build([] {
            return std::vector<Fruit>{{"red:plum"}, {"reddish:peach"}, {"red:apple"}};
        });
    }
};

TEST(ConfigTest, TablesFollowTheLanguage) {
    const auto rateUs = [](Language language) {
        ConfigLanguageSetting::instance()->setCurLanguage(language);
        return ConfigDataTemplate<MessageTemplate>::Tem("info:rate_us")->text;
    };
    EXPECT_EQ(rateUs(Language::English), "Rate For Us");
    EXPECT_EQ(rateUs(Language::Chinese), "为我们点赞");
    // A language number outside the known ones falls back to the English text.
    EXPECT_EQ(rateUs(static_cast<Language>(99)), "Rate For Us");
    // "info" is merely the group of "info:rate_us", and a lookup needs the full key.
    EXPECT_EQ(ConfigDataTemplate<MessageTemplate>::Tem("info"), nullptr);
    EXPECT_NE(ConfigDataTemplate<CommonTemplate>::Tem("Google:THIS_APP_ID")->value, "");
}

TEST(ConfigTest, ASavedLanguageBeatsTheDevices) {
    // Without this a language saved earlier would win over the device's.
    KeyValueStore::instance().remove("LanguageType");
    ConfigLanguageSetting::release();
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "French");
    ConfigLanguageSetting::instance()->setCurLanguage(Language::Dutch);
    // Dropping the singleton makes the next instance() start afresh, so Dutch can come only from
    // the store.
    ConfigLanguageSetting::release();
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguage(), Language::Dutch);
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "Default");
}

TEST(ConfigTest, AGroupIsListedInKeyOrderWithoutItsLookalikes) {
    for (const char* group : {"red", "red:"}) {
        const auto& fruits = ConfigDataTemplate<Fruit>::Lis(group);
        ASSERT_EQ(fruits.size(), 2u);
        EXPECT_EQ(fruits[0]->key, "red:apple");
        EXPECT_EQ(fruits[1]->key, "red:plum");
    }
}

TEST(ConfigTest, EachLevelNamesExactlyThePlacesThatItChanges) {
    const auto stage = [](int level) {
        // Pads the level to three digits, so level 7 is looked up as "L007". L000 serves as the
        // state before level 1.
        return *ConfigDataTemplate<MainDecorateTemplate>::Tem(strFormat("L%03d", level));
    };
    for (int level = 1; level <= 20; ++level) {
        const auto before = split(stage(level - 1).variants, ":");
        const auto after = split(stage(level).variants, ":");
        std::vector<std::string> changed;
        for (size_t place = 0; place < 20; ++place) {
            if (before.at(place) != after.at(place)) {
                // Places count from 1 in newPlaces but from 0 in the split list: a difference at
                // index 4 is noted as "5". The list must also name them in ascending order.
                changed.push_back(std::to_string(place + 1));
            }
        }
        EXPECT_EQ(changed, split(stage(level).newPlaces, ":")) << level;
    }
}

// The return value alone says whether a key exists; an absent one leaves the caller's number
// untouched. Zero and negative numbers count as saved like the rest.
TEST(GameUtilTest, TellsAnAbsentKeyFromAnySavedValue) {
    GameUtil& util = *GameUtil::getInstance();
    int number = 42;
    EXPECT_FALSE(util.getXmlInt("absent", number));
    EXPECT_EQ(number, 42);
    for (const int saved : {-9876, -6789, 0}) {
        util.saveXmlInt("number", saved);
        EXPECT_TRUE(util.getXmlInt("number", number));
        EXPECT_EQ(number, saved);
    }
    float fraction = 0;
    util.saveXmlFloat("fraction", 2.75f);
    EXPECT_TRUE(util.getXmlFloat("fraction", fraction));
    EXPECT_EQ(fraction, 2.75f);
}

TEST(GameUtilTest, NamesThePetsPictures) {
    GameUtil& util = *GameUtil::getInstance();
    util.setGamePetTag(9);
    EXPECT_EQ(util.getGamePetTag(), 5);
    util.setGamePetTag(2);
    util.m_hairStyle = 1;
    // These names are expected with pet tag 2 and hair style 1 as set above. A zero or negative
    // number gives the shared cloth000 picture, whichever of the arguments it is in.
    const std::pair<std::string, const char*> files[] = {
        {util.getPetSlotFile("hat", 0), "hat/cloth000.png"},
        {util.getPetSlotFile("hat", 3), "hat/clothes03_hat.png"},
        {util.getPetSlotFile("hat", 3, 2), "hat/clothes03_2_hat.png"},
        {util.getPetSlotFile("hat", 3, 0), "hat/cloth000.png"},
        {util.getPetFileByTag("hat", 2, 1), "hat/clothes12_1_hat.png"},
        {util.getPetSlotFileByColor("hat", -2, -3), "hat/cloth000.png"},
        {util.getPetHairFile("dress10", 5), "dress10/clothes43_dress10.png"},
        {util.getPetHairOtherColor("dress10", 3), "dress10/clothes46_dress10.png"},
    };
    for (const auto& [actual, expected] : files) {
        EXPECT_EQ(actual, std::string("game/skeleton/animal/images/colthes/") + expected);
    }
}

} // namespace
} // namespace ravok
