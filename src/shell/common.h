#pragma once

#include <string>

#include "platform/core/geometry.h"
#include "shell/sound/rn_audio_controller.h"
#include "shell/state/game_number.h"

namespace ravok {

enum class KZChartboostLocation;

/// What every scene shares: the sound controller, the scenes' names, the store settings and the advertising requests.
class Common {
public:
    Common() = delete;

    static RNAudioControllerT<SoundTemplate> sound;
    /// Preloads the sounds of the group "common".
    static void loadCommonEffect();

    /// "P001WashHead" and so on; a number without a scene gives "P" and three digits.
    static std::string getGameName(GameNumber number);
    /// The inverse of `getGameName`. Any other text is read as a letter followed by a number.
    static GameNumber getGameNumber(const std::string& name);

    /// A value of the common table for this build's store: "THIS_APP_ID" reads "Google:THIS_APP_ID".
    static std::string getSetting(const std::string& name);
    /// A text of the message table, in the current language.
    static std::string getMessage(const std::string& key);
    /// Two stores allow neither advertising nor links that lead out of the game.
    static bool storeForbidsPromotion();

    static void showAds(bool top);
    /// At the edge where the banner was last asked for.
    static void showAds();
    static Size getAdsSize();
    static void showChartBoost(KZChartboostLocation location, bool flag1, bool flag2);
    static void showChartBoostOnPlayButton();
};

/// The visible size over the design size, set at launch.
extern float TO_SCALE_WIDTH;
extern float TO_SCALE_HEIGHT;

} // namespace ravok
