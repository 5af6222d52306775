#pragma once

#include "games/body/bath/bath_scene.h"

namespace ravok {

/// The base of the bath's games. `Kind` is the `BodyStep` that says how the game is played.
template <class Kind>
class P006GameBase : public Kind {
protected:
    using Kind::Kind;

    /// The pet likes what the child is doing, and shows it every few seconds.
    void petSmile(bool onlyWhenIdle) const {
        auto& bath = static_cast<P006&>(*this->m_scene);
        if (!onlyWhenIdle || bath.isPetIdle()) {
            bath.petSmileIfDue("P006_Game_Play_Smile");
        }
    }
};

} // namespace ravok
