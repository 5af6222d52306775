#pragma once

#include <string>

#include "shell/config/config_data_template.h"

// The records of the compiled-in tables; read them through ConfigDataTemplate. Lists are texts joined by ":".

namespace ravok {

/// Settings by store channel and name ("Google:THIS_APP_ID"). The values come from maker_settings.h.
struct CommonTemplate {
    std::string key;
    std::string value;

    static void InitData();
};

/// Interface texts in the current language ("info:rate_us").
struct MessageTemplate {
    std::string key;
    std::string text;

    static void InitData();
};

/// The points that complete each salon level, "L001" to "L020".
struct DecorateLevelTemplate {
    std::string key;
    int points = 0;

    static void InitData();
};

/// The salon's decoration places, "DP001" to "DP020".
struct DecoratePosTemplate {
    std::string key;
    std::string nodeName;      ///< The layout's nodes that show the place.
    std::string decorationIds; ///< The decoration that stands there, which names the folder of its pictures.

    static void InitData();
};

/// What the salon shows at each level, "L000" to "L020".
struct MainDecorateTemplate {
    std::string key;
    std::string variants;  ///< One per place; 0 shows nothing.
    std::string newPlaces; ///< The places that change at this level; "0" for none.

    static void InitData();
};

/// The work place (1 to 4) at which pets ask for each care game, "1" to "12".
struct MainGameLockGroupTemplate {
    std::string key;
    int areaTag = 0;

    static void InitData();
};

/// The pets' walks through the salon ("door_to_wait").
struct MainPathTemplate {
    std::string key;
    std::string points;     ///< Guide points, in order.
    std::string doorPoints; ///< Where the door closes behind the pet; "null" for nowhere.

    static void InitData();
};

/// Three outfits for each pet, "Pet01_01" to "Pet05_03": the picture number of each slot, 0 for none.
struct PetDressTemplate {
    std::string key;
    int dress01 = 0, dress02 = 0, hat = 0;
    int leg01 = 0, leg02 = 0, leg03 = 0, leg04 = 0;
    int shoes01 = 0, shoes02 = 0, shoes03 = 0, shoes04 = 0;

    static void InitData();
};

/// Nail angles in degrees, "L:1" to "R:4".
struct nailTemplate {
    std::string key;
    float angle = 0;

    static void InitData();
};

} // namespace ravok
