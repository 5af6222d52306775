#pragma once

#include <string>

namespace ravok {

/// Lets a game of the bath, flea or massage scene take part in the scene's animation of the pet.
class AnimationControl {
public:
    virtual ~AnimationControl() = default;

    virtual bool controlSkeletonPlayAnimation(const std::string& /*name*/, bool /*loop*/, bool /*force*/,
                                              int /*track*/) {
        return true;
    }
    /// One of the pet's animations has completed while the game `currentGameTag` is on. A game that has dealt with it
    /// answers 1, and the scene then does not start its idle animation.
    virtual int controlSkeletonComplete(int /*currentGameTag*/, const std::string& /*name*/, int /*track*/,
                                        int /*loops*/) {
        return 0;
    }
};

} // namespace ravok
