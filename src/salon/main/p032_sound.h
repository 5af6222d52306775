#pragma once

#include <string>
#include <vector>

#include "shell/sound/util_sound.h"
#include "shell/state/singleton.h"

namespace ravok {

/// The salon's sounds. The switch is off while the salon is built and restored, so that it opens in silence.
class P032Sound : public UtilSound, public Singleton<P032Sound> {
public:
    static constexpr const char* kDoorMove = "P032:door_move";
    static constexpr const char* kDoorBell = "P032:door_bell";
    static constexpr const char* kTap = "P015:002";
    static constexpr const char* kTipGainGift = "P032:tips_gaingift";
    static constexpr const char* kTipOpenDoor = "P032:tips_opendoor";
    static constexpr const char* kTipOrder = "P032:tips_order";
    static constexpr const char* kTipCall = "P032:tips_call";
    static constexpr const char* kTipChoose = "P032:tips_choose";

    /// The voices that must not talk over each other.
    static inline const std::vector<std::string> kTips{kTipGainGift, kTipOpenDoor, kTipOrder, kTipCall, kTipChoose};

    static void play(const std::string& key) { getInstance()->playSound(key); }
};

} // namespace ravok
