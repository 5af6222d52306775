/*
 * Holds the rows of the compiled-in tables. Each `InitData` hands `build` a function that makes
 * the rows, and `build` calls it only on first use or after the language name has changed.
 * `ConfigDataTemplate` calls `InitData` before each lookup, so a repeated call has to be cheap.
 * Tables without any text are rebuilt on a language change too, and pointers to their records
 * lapse with the rest. Rows are stored by key, so their order here does not matter to readers, and
 * of two rows with the same key the first would win.
 */
#include "shell/config/content_tables.h"

#include "shell/config/maker_settings.h"

namespace ravok {
namespace {

// Picks the text while the rows are being made, so the choice is fixed until the next rebuild.
// Every language other than Chinese gets the English text.
const char* localized(const char* english, const char* chinese) {
    return ConfigLanguageSetting::instance()->getCurLanguage() == Language::Chinese ? chinese : english;
}

} // namespace

// The mail texts are split at the bars, so a translation must keep their number and order, and the
// %s as well. The sharing text starts with a bar because its recipient is left empty.
void CommonTemplate::InitData() {
    ConfigDataTemplate<CommonTemplate>::build([] {
        return std::vector<CommonTemplate>{
            {"Google:THIS_APP_ID", maker::kAppId},
            {"Google:THIS_APP_STORE_URL", maker::kStoreUrl},
            {"Google:THIS_APP_STORE_URL_LONG", maker::kStoreWebUrl},
            {"Google:GOOGLE_ADS_ID", maker::kBannerAdUnit},
            {"Google:GOOGLE_ADS_ID_INTERSTITIAL", maker::kInterstitialAdUnit},
            // Recipient|subject; the sender appends the version.
            {"Google:EMAIL_FEEDBACK",
             std::string(maker::kFeedbackAddress) + localized("|Feedback on Ravok Game V", "|Ravok Game 意见反馈 V")},
            // Recipient|subject|body|; the sender puts the store's address for %s and appends the picture's path.
            {"Google:EMAIL_SHARE",
             localized("|Look at my pet in Ravok Game!|I made this in Ravok Game. Come and play too: %s|",
                       "|快来看我在 Ravok Game 里的宠物！|这是我在 Ravok Game 里的作品，你也来玩吧：%s|")},
        };
    });
}

// The part before the colon is a group that `Lis` can fetch. `Lis("snapshot")` returns album,
// email, photos, share and show, in key order and not in the order written here.
void MessageTemplate::InitData() {
    ConfigDataTemplate<MessageTemplate>::build([] {
        return std::vector<MessageTemplate>{
            {"info:contact_us", localized("Contact Us", "联系我们")},
            {"info:like_us", localized("Like Us", "关注我们")},
            {"info:rate_us", localized("Rate For Us", "为我们点赞")},
            {"snapshot:email", localized("E-mail", "邮件")},
            {"snapshot:share", localized("Share", "分享")},
            {"snapshot:photos", localized("Photos", "照片")},
            {"snapshot:album", localized("To Album", "相册")},
            {"snapshot:show", localized("Show", "秀")},
            {"P013_fish:fishtech",
             localized("You gotta drag the fish to the bacteria of its color.", "请用手指引导小鱼，吃掉正确的细菌。")},
            {"P034_album:delask", localized("Wanna delete this picture?", "你是否想要删除此照片？")},
        };
    });
}

// Starts at "L001", so looking up "L000" gives null, although the table of what the salon shows
// does have a row for it.
void DecorateLevelTemplate::InitData() {
    ConfigDataTemplate<DecorateLevelTemplate>::build([] {
        return std::vector<DecorateLevelTemplate>{
            {"L001", 1}, {"L002", 2}, {"L003", 3}, {"L004", 3}, {"L005", 3}, {"L006", 3}, {"L007", 4},
            {"L008", 4}, {"L009", 4}, {"L010", 5}, {"L011", 5}, {"L012", 5}, {"L013", 6}, {"L014", 6},
            {"L015", 6}, {"L016", 6}, {"L017", 6}, {"L018", 6}, {"L019", 6}, {"L020", 6},
        };
    });
}

// A place can need several nodes: "DP007" is shown by both D_7 and D_8, so node numbers run ahead
// of place numbers from there on. Readers have to split `nodeName` at the colons.
void DecoratePosTemplate::InitData() {
    ConfigDataTemplate<DecoratePosTemplate>::build([] {
        return std::vector<DecoratePosTemplate>{
            {"DP001", "D_1", "goldbird"},
            {"DP002", "D_2", "picL"},
            {"DP003", "D_3", "picR"},
            {"DP004", "D_4", "pot"},
            {"DP005", "D_5", "rugS"},
            {"DP006", "D_6", "rugW"},
            {"DP007", "D_7:D_8", "cabinet"},
            {"DP008", "D_9", "curtainS"},
            {"DP009", "D_10", "seatW01"},
            {"DP010", "D_11", "seatW02"},
            {"DP011", "D_12", "seatW03"},
            {"DP012", "D_13", "seatW04"},
            {"DP013", "D_14:D_15", "vaseW"},
            {"DP014", "D_16:D_17", "vaseS"},
            {"DP015", "D_18", "curtainL"},
            {"DP016", "D_19", "curtainR"},
            {"DP017", "D_20", "pendantS"},
            {"DP018", "D_21", "pendantW"},
            {"DP019", "D_22:D_23:D_24:D_25", "seatS"},
            {"DP020", "D_26", "medal"},
        };
    });
}

// Each row is the whole state of the salon and not a change to the row before, so a level can be
// shown without going through the earlier ones. The last column names the places, counted from 1,
// whose figure differs from the previous row. At "L004" it is 14, and the 14th figure goes from 1
// to 2; at "L013" it is 15:16, and both go from 1 to 2. An edit to one row must therefore be
// carried into the rows after it, and the last column kept in step.
void MainDecorateTemplate::InitData() {
    ConfigDataTemplate<MainDecorateTemplate>::build([] {
        return std::vector<MainDecorateTemplate>{
            {"L000", "1:1:1:0:0:0:1:1:1:1:1:1:1:1:1:1:1:1:1:0", "0"},
            {"L001", "1:1:1:0:1:0:1:1:1:1:1:1:1:1:1:1:1:1:1:0", "5"},
            {"L002", "1:1:1:0:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:0", "6"},
            {"L003", "1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:0", "4"},
            {"L004", "1:1:1:1:1:1:1:1:1:1:1:1:1:2:1:1:1:1:1:0", "14"},
            {"L005", "1:2:1:1:1:1:1:1:1:1:1:1:1:2:1:1:1:1:1:0", "2"},
            {"L006", "1:2:2:1:1:1:1:1:1:1:1:1:1:2:1:1:1:1:1:0", "3"},
            {"L007", "1:2:2:1:1:1:2:1:1:1:1:1:1:2:1:1:1:1:1:0", "7"},
            {"L008", "1:2:2:1:1:1:2:1:1:1:1:1:1:2:1:1:1:1:2:0", "19"},
            {"L009", "1:2:2:1:1:1:2:1:1:1:1:1:1:2:1:1:1:2:2:0", "18"},
            {"L010", "1:2:2:1:1:1:2:2:1:1:1:1:1:2:1:1:1:2:2:0", "8"},
            {"L011", "1:2:2:1:1:1:2:2:1:1:1:1:2:2:1:1:1:2:2:0", "13"},
            {"L012", "1:2:2:1:1:1:2:2:1:1:1:1:2:2:1:1:2:2:2:0", "17"},
            {"L013", "1:2:2:1:1:1:2:2:1:1:1:1:2:2:2:2:2:2:2:0", "15:16"},
            {"L014", "1:2:2:1:1:1:2:2:2:2:2:2:2:2:2:2:2:2:2:0", "9:10:11:12"},
            {"L015", "1:2:2:1:2:1:2:2:2:2:2:2:2:2:2:2:2:2:2:0", "5"},
            {"L016", "1:2:2:1:2:1:2:2:2:2:2:2:2:2:2:2:2:3:2:0", "18"},
            {"L017", "1:2:2:1:2:1:2:2:2:2:2:2:2:2:2:2:3:3:2:0", "17"},
            {"L018", "1:2:2:1:2:2:2:2:2:2:2:2:2:2:2:2:3:3:2:0", "6"},
            {"L019", "2:2:2:1:2:2:2:2:2:2:2:2:2:2:2:2:3:3:2:0", "1"},
            {"L020", "2:2:2:1:2:2:2:2:2:2:2:2:2:2:2:2:3:3:2:1", "20"},
        };
    });
}

// The keys are numbers without leading zeros but sort as text, so walking the table gives 1, 10,
// 11, 12, 2 and so on. Look games up by key rather than by position.
void MainGameLockGroupTemplate::InitData() {
    ConfigDataTemplate<MainGameLockGroupTemplate>::build([] {
        return std::vector<MainGameLockGroupTemplate>{
            {"1", 3}, {"2", 1}, {"3", 2}, {"4", 4},  {"5", 4},  {"6", 1},
            {"7", 2}, {"8", 3}, {"9", 3}, {"10", 2}, {"11", 4}, {"12", 1},
        };
    });
}

// The four walks to work share their start, and each goes one point further than the one before.
// "door_to_wait" begins at point 2, where "go_to_door" ends, so the two join up. The "null" is an
// ordinary text that readers must compare with, not a null pointer.
void MainPathTemplate::InitData() {
    ConfigDataTemplate<MainPathTemplate>::build([] {
        return std::vector<MainPathTemplate>{
            {"go_to_door", "1:2", "null"},           {"door_to_wait", "2:3:4", "3"},
            {"wait_to_work01", "5:6:7", "null"},     {"wait_to_work02", "5:6:7:8", "null"},
            {"wait_to_work03", "5:6:7:8:9", "null"}, {"wait_to_work04", "5:6:7:8:9:10", "null"},
        };
    });
}

// The numbers fill the members in the order of their declaration: two dresses, the hat, four legs,
// four shoes. "Pet01_03" thus has picture 6 for `dress01`, `leg01` and `leg02` and nothing in the
// other slots. Reordering the members of the struct would silently move pictures to other slots.
void PetDressTemplate::InitData() {
    ConfigDataTemplate<PetDressTemplate>::build([] {
        return std::vector<PetDressTemplate>{
            {"Pet01_01", 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1},
            {"Pet01_02", 2, 0, 2, 2, 2, 0, 0, 2, 2, 2, 2},
            {"Pet01_03", 6, 0, 0, 6, 6, 0, 0, 0, 0, 0, 0},
            {"Pet02_01", 7, 0, 7, 7, 7, 7, 7, 7, 7, 7, 7},
            {"Pet02_02", 8, 0, 8, 8, 8, 8, 8, 8, 8, 8, 8},
            {"Pet02_03", 12, 0, 0, 12, 12, 0, 0, 0, 0, 0, 0},
            {"Pet03_01", 13, 0, 13, 13, 13, 0, 0, 13, 13, 13, 13},
            {"Pet03_02", 14, 14, 14, 14, 14, 0, 0, 14, 14, 14, 14},
            {"Pet03_03", 18, 0, 0, 18, 18, 0, 0, 0, 0, 0, 0},
            {"Pet04_01", 19, 0, 19, 19, 19, 19, 19, 19, 19, 19, 19},
            {"Pet04_02", 20, 0, 20, 20, 20, 20, 20, 20, 20, 20, 20},
            {"Pet04_03", 24, 0, 0, 24, 24, 0, 0, 0, 0, 0, 0},
            {"Pet05_01", 25, 25, 25, 25, 25, 0, 0, 25, 25, 25, 25},
            {"Pet05_02", 26, 0, 26, 26, 26, 0, 26, 26, 26, 26, 26},
            {"Pet05_03", 30, 0, 0, 30, 30, 0, 0, 0, 0, 0, 0},
        };
    });
}

// The colon in the keys makes "L" and "R" groups, so `Lis("L")` returns the four records "L:1" to
// "L:4".
void nailTemplate::InitData() {
    ConfigDataTemplate<nailTemplate>::build([] {
        return std::vector<nailTemplate>{
            {"L:1", -40.f}, {"L:2", -40.f}, {"L:3", -40.f}, {"L:4", -40.f},
            {"R:1", -40.f}, {"R:2", -40.f}, {"R:3", -40.f}, {"R:4", -40.f},
        };
    });
}

} // namespace ravok
