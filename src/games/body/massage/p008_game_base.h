#pragma once

#include "games/body/massage/massage_scene.h"

namespace ravok {

/// The base of the massage's games. `Kind` is the `BodyStep` that says how the game is played.
template <class Kind>
class P008GameBase : public Kind {
protected:
    using Kind::Kind;

    /// Without `force` the pet first finishes the sigh that it has begun.
    void petPlayHappyAnimation(bool force) const { massage().petPlayHappyAnimaiton(force); }
    void petPlayHappyLoop() const { massage().petPlayHappyLoop(); }

private:
    P008& massage() const { return static_cast<P008&>(*this->m_scene); }
};

} // namespace ravok
