/*
 * Holds the sound table as constants and turns it into the `SoundTemplate` records that are looked
 * up by key. A line of `kRows` states only what differs from the defaults in `Options`; `toRecord`
 * splits its joined strings, builds the file paths and resolves the lists of exclusive keys.
 * `InitData` hands `ConfigDataTemplate<SoundTemplate>` the function that makes the records, and
 * `hasSoundKey` asks that same store. A new sound therefore needs a line in the table and no other
 * change here.
 */
#include "shell/sound/sound_template.h"

#include <string_view>

#include "platform/core/strings.h"
#include "shell/config/config_data_template.h"

namespace ravok {
namespace {

using Mode = SoundTemplate::Mode;

// Lists of exclusive keys.
constexpr std::string_view kItself = "itself";
// Each of the five rows named here carries the whole list, itself included, so a call is refused
// while any of the five sounds, whichever pet it belongs to. A further call would have to be added
// here and also take this list in its own row: the list alone would let it hold back the others
// without being held back itself.
constexpr std::string_view kPetCalls = "common:wait01,common:wait02,common:wait03,common:wait04,common:wait05";
// "P032:tips_gaingift" is not in this list and has none of its own, so it neither holds back these
// four tips nor waits for them.
constexpr std::string_view kSalonTips = "P032:tips_opendoor,P032:tips_order,P032:tips_call,P032:tips_choose";
constexpr std::string_view kPhotoTips = "P033:tips_frame,P033:tips_name";
constexpr std::string_view kAlbumTips = "P034:tips_newpho,P034:tips_dragpho,P034:tips_tappho";

// The rows fill this with designated initializers, which C++ accepts only in the order of
// declaration. `{.delay = 0.3f, .exclusive = kItself}` compiles, the reverse does not, so moving a
// field here can break rows. A field left out keeps the default given here.
struct Options {
    Mode mode = Mode::NoRepetitionRandom;
    float duration = 0.f;
    float delay = 0.f;
    bool loop = false;
    // Either `kItself` or full keys joined by commas. A colon could not part them, because the
    // keys contain colons themselves.
    std::string_view exclusive;
};

// The views point at string literals, which live as long as the program, so the table can be
// constexpr and owns no memory. `toRecord` copies the text into strings.
struct Row {
    std::string_view key;
    /// Names of MP3 files in "sound/", joined by ":".
    std::string_view names;
    // May be left out of a row altogether, as in `{"common:move", "move"}`, which then plays at
    // once, without looping, stopping early or minding other keys.
    Options options;
};

// Exclusion goes by key, not by file. "P014:002" and "P014:003" share one file, but only the first
// is refused while it sounds itself. It also works one way: "P005:001" is refused during
// "P005:perfumeJet", while the jet minds only itself. A duration together with `kItself` suits
// actions that ask for their sound over and over: with 0.7 seconds, requests made while it sounds
// are refused, and the first one after the stop starts it again.
constexpr Row kRows[] = {
    {"BGM:BGM1", "BGM1", {.loop = true}},
    {"BGM:BGM2", "BGM2", {.loop = true}},
    {"BGM:BGM3", "BGM3", {.loop = true}},
    {"BGM:BGM4", "BGM4", {.loop = true}},
    {"BGM:BGM5", "BGM5", {.loop = true}},
    {"BGM:BGM6", "BGM6"},

    {"homepage:001", "homepage_001"},

    {"common:button", "button"},
    {"common:click", "click_item"},
    {"common:complete_step", "complete_step"},
    {"common:move", "move"},
    {"common:movein", "movein", {.delay = 0.1f}},
    {"common:complete_end", "complete_end"},
    {"common:correct", "correct"},
    {"common:popup", "popup"},
    {"common:close", "close"},
    {"common:takePhoto", "takePhoto"},
    {"common:UI", "UI"},
    {"common:UI2", "UI2"},
    {"common:pen", "pen", {.exclusive = kItself}},
    {"common:UIopen", "Uiopen"},
    {"common:fly", "fly"},
    {"common:box", "common_box"},
    {"common:clock", "clock"},
    {"common:change", "change"},
    {"common:lamp", "lamp"},
    {"common:speed", "speed"},
    {"common:speed1", "Progressbar"},
    {"common:idea", "idea", {.delay = 0.3f, .exclusive = kItself}},
    {"common:loading", "1:2:3", {.mode = Mode::Order}},
    {"common:loading2", "loading"},
    {"common:001", "common_001", {.delay = 0.7f}},
    {"common:002", "common_002"},
    {"common:003", "common_003"},
    {"common:004", "common_004"},
    {"common:005", "Common_sfx_22"},
    {"common:satisfy01", "satisfy01"},
    {"common:satisfy02", "satisfy02"},
    {"common:satisfy03", "satisfy03"},
    {"common:satisfy04", "satisfy04"},
    {"common:satisfy05", "satisfy05"},
    {"common:wait01", "Common_role01_call", {.exclusive = kPetCalls}},
    {"common:wait02", "Common_role02_call", {.exclusive = kPetCalls}},
    {"common:wait03", "Common_role03_call", {.exclusive = kPetCalls}},
    {"common:wait04", "Common_role04_call", {.exclusive = kPetCalls}},
    {"common:wait05", "Common_role05_call", {.exclusive = kPetCalls}},

    {"P000:photo", "takePhoto"},
    {"P000:cheer", "cheer", {.loop = true}},
    {"P000:car1", "car1"},
    {"P000:car_stop", "car_stop"},
    {"P000:car_bugle", "car_bugle"},
    {"P000:car_door", "car_door"},
    {"P000:car_door1", "car_door1"},
    {"P000:car2", "car2"},
    {"P000:surprised", "surprised"},
    {"P000:door_bell", "door_bell"},
    {"P000:door", "door_move"},
    {"P000:Street", "Street"},
    {"P000:happy", "happy"},
    {"P000:001", "P000_001"},
    {"P000:002", "P000_002"},
    {"P000:003", "washHead"},
    {"P000:004", "P000_004"},
    {"P000:005", "P000_005"},
    {"P000:006", "fly"},
    {"P000:pet01_happy", "Common_pet01_happy"},
    {"P000:pet02_happy", "Common_pet02_happy"},
    {"P000:pet03_happy", "Common_pet03_happy"},
    {"P000:pet04_happy", "Common_pet04_happy"},
    {"P000:pet05_happy", "Common_pet05_happy"},

    {"P001:washHead", "washHead", {.duration = 0.7f, .exclusive = kItself}},
    {"P001:waterJet", "waterJet", {.loop = true}},
    {"P001:dry", "dry", {.duration = 0.7f, .exclusive = kItself}},
    {"P001:tips_bath", "tips_bath"},

    {"P002:scissors", "scissors"},
    {"P002:clipper", "clipper", {.loop = true}},
    {"P002:clipper_cutting", "clipper1:clipper2:clipper3", {.exclusive = kItself}},
    {"P002:Spray", "spray", {.loop = true}},
    {"P002:hairtool01", "hairtool01"},
    {"P002:hairtool03", "hairtool03", {.delay = 0.4f}},
    {"P002:hairtool02", "hairtool02"},

    {"P003:eyelash", "eyelash", {.duration = 0.6f, .exclusive = kItself}},
    {"P003:eyeshadow", "eyelash", {.duration = 0.6f, .exclusive = kItself}},

    {"P004:whip", "whip", {.exclusive = kItself}},
    {"P004:facial_mask", "facial_mask1:facial_mask2", {.duration = 0.7f, .exclusive = kItself}},
    {"P004:cuke", "cuke"},
    {"P004:dry", "dry", {.duration = 0.7f, .exclusive = kItself}},
    {"P004:001", "P004_001"},
    {"P004:002", "P004_002"},

    {"P005:push_tooth", "push_tooth", {.duration = 1.0f, .exclusive = kItself}},
    {"P005:brush_teeth",
     "tooth_brush1:tooth_brush2:tooth_brush3:tooth_brush4",
     {.duration = 0.5f, .exclusive = kItself}},
    {"P005:perfumeJet", "perfumeJet", {.exclusive = kItself}},
    {"P005:001", "P005_001", {.exclusive = "P005:perfumeJet"}},
    {"P005:002", "P005_002", {.loop = true}},
    {"P005:ah01", "ah01"},
    {"P005:ah02", "ah02"},
    {"P005:ah03", "ah03"},
    {"P005:ah04", "ah04"},
    {"P005:ah05", "ah05"},

    {"P006:hair", "P006_hair", {.loop = true}},

    {"P007:brush", "facial_mask1:facial_mask2", {.duration = 0.7f, .exclusive = kItself}},
    // Fleas jump silently.
    {"P007:fleaJump", ""},
    {"P007:Progressbar", "Progressbar", {.exclusive = kItself}},
    {"P007:fleaDeath", "fleaDeath"},
    {"P007:click", "click"},

    {"P008:carding", "carding", {.duration = 0.7f, .exclusive = kItself}},
    {"P008:getStone", "getStone"},
    {"P008:putStone", "putStone"},
    {"P008:pinch", "pinch:pinch1", {.duration = 0.8f, .exclusive = kItself}},

    {"P010:cutNail", "cutNail"},
    {"P010:polish", "polish", {.duration = 0.6f, .exclusive = kItself}},
    {"P010:closeCap", "closeCap"},
    {"P010:001", "P010_001", {.exclusive = kItself}},

    {"P011:scrub", "facial_mask1:facial_mask2", {.duration = 0.7f, .exclusive = kItself}},
    {"P011:tapShell", "click"},
    {"P011:breakShell", "breakShell"},
    {"P011:chip", "chip"},

    {"P012:thorn", "thorn"},
    {"P012:salve", "salve", {.duration = 0.7f}},
    {"P012:001", "P012_001"},
    {"P012:woundplast", "woundplast", {.delay = 0.2f}},
    {"P012:woundplast_drop", "woundplast"},

    {"P013:fish", "fish", {.delay = 0.5f}},
    {"P013:environmental", "environmental", {.loop = true}},
    {"P013:eat", "P013_eat"},

    {"P014:openBox", "openBox"},
    {"P014:closeBox", "closeBox"},
    {"P014:wipe", "P014_wipe", {.duration = 0.7f, .exclusive = kItself}},
    {"P014:001", "P014_001"},
    {"P014:002", "P014_002", {.exclusive = kItself}},
    {"P014:003", "P014_002"},

    {"P015:cleaner_work", "cleaner_work", {.loop = true}},
    {"P015:001", "P015_001"},
    {"P015:uncover", "uncover"},
    {"P015:smear", "smear", {.duration = 0.9f, .exclusive = kItself}},
    {"P015:002", "P015_002"},
    {"P015:rollPaper", "rollPaper", {.duration = 1.0f, .exclusive = kItself}},
    {"P015:knife", "knife", {.duration = 1.2f, .exclusive = kItself}},
    {"P015:003", "P015_003", {.exclusive = kItself}},

    {"P031:title", "title"},

    {"P032:door_move", "door_move"},
    {"P032:door_bell", "door_bell"},
    {"P032:gain", "gain"},
    {"P032:tips_gaingift", "tips_gaingift"},
    {"P032:tips_opendoor", "tips_opendoor", {.exclusive = kSalonTips}},
    {"P032:tips_order", "tips_order", {.exclusive = kSalonTips}},
    {"P032:tips_call", "tips_call", {.exclusive = kSalonTips}},
    {"P032:tips_choose", "tips_choose", {.exclusive = kSalonTips}},

    {"P033:tips_frame", "tips_frame", {.exclusive = kPhotoTips}},
    {"P033:tips_name", "tips_name", {.exclusive = kPhotoTips}},

    {"P034:putPhoto", "putPhoto"},
    {"P034:tips_newpho", "tips_newpho", {.exclusive = kAlbumTips}},
    {"P034:tips_dragpho", "tips_dragpho", {.exclusive = kAlbumTips}},
    {"P034:tips_tappho", "tips_tappho", {.exclusive = kAlbumTips}},
};

// Expands one line of the table into the record that the rest of the program reads. `volume` is
// not set, as `Options` has no such field, so every row of this table gets the record's default of
// 1.
SoundTemplate toRecord(const Row& row) {
    const Options& options = row.options;
    // `kItself` is replaced before the split: "P001:dry" ends up with the list {"P001:dry"}, and
    // "P033:tips_name" with the two keys of `kPhotoTips`. The comparison is by content, so the
    // word "itself" can't serve as a key in a list of one.
    SoundTemplate record{.key = std::string(row.key),
                         .mode = options.mode,
                         .duration = options.duration,
                         .delay = options.delay,
                         .loop = options.loop,
                         .exclusive = split(options.exclusive == kItself ? row.key : options.exclusive, ",")};
    // The files keep the order of the names, which matters to `Mode::Order`: "1:2:3" becomes
    // "sound/1.mp3", "sound/2.mp3" and "sound/3.mp3". The names are copied as they stand, so their
    // letter case has to match the files.
    for (const std::string& name : split(row.names, ":")) {
        record.files.push_back("sound/" + name + ".mp3");
    }
    return record;
}

} // namespace

// Passes a builder instead of finished records. It captures nothing and reads only constants, so
// it gives the same records in table order whenever it is run.
void SoundTemplate::InitData() {
    ConfigDataTemplate<SoundTemplate>::build([] {
        std::vector<SoundTemplate> records;
        for (const Row& row : kRows) {
            records.push_back(toRecord(row));
        }
        return records;
    });
}

// Tells a known key from an unknown one without playing it, which is useful because the controller
// stays silent on an unknown key.
bool hasSoundKey(const std::string& key) {
    return ConfigDataTemplate<SoundTemplate>::Tem(key) != nullptr;
}

} // namespace ravok
