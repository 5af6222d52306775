/*
 * Finds skins and animations by name, giving null for unknown ones; the pointers lead into the
 * data and must not outlive it.
 */
#include "platform/skeleton/skeleton_data.h"

namespace ravok {

const Skin* SkeletonData::findSkin(const std::string& name) const {
    const auto found = skins.find(name);
    return found == skins.end() ? nullptr : &found->second;
}

const SkeletonAnimation* SkeletonData::findAnimation(const std::string& name) const {
    const auto found = animations.find(name);
    return found == animations.end() ? nullptr : &found->second;
}

} // namespace ravok
