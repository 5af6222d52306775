#pragma once

#include "games/body/fleas/flea_scene.h"
#include "shell/common.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {

/// The base of the flea hunt's games. `Kind` is the `BodyStep` that says how the game is played.
template <class Kind>
class P007GameBase : public Kind {
protected:
    using Kind::Kind;

    /// An idle pet likes what the child is doing. A smile that comes too soon to be shown is still heard.
    void petSmile() const {
        auto& hunt = static_cast<P007&>(*this->m_scene);
        if (hunt.isPetIdle() && !hunt.petSmileIfDue("P007_Game_Play_Smile")) {
            hunt.playHappyVoice();
        }
    }

    /// Takes the banner away, and gives its room back to the buttons at once.
    void hideAds() const {
        KZUtils::hideAds();
        this->m_scene->refreshAdBanner(0.f);
    }

    void showAds(bool top) const {
        hideAds();
        Common::showAds(top);
    }
};

} // namespace ravok
