#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/color.h"
#include "platform/skeleton/animation.h"
#include "platform/skeleton/attachment.h"

namespace ravok {

class Atlas;

struct BoneData {
    std::string name;
    std::optional<size_t> parent; ///< Always an earlier bone.
    Placement setup;
};

struct SlotData {
    std::string name;
    size_t bone = 0;
    std::string attachmentName; ///< What the setup pose shows; empty for nothing.
    Color3 color;
    std::uint8_t opacity = 255;
    bool additive = false;
};

/// For each slot, its attachments by name.
using Skin = std::vector<std::unordered_map<std::string, Attachment>>;

/// Everything in a skeleton's files (docs/skeleton-format.md). It never changes once read, and any number of
/// `Skeleton`s share it.
struct SkeletonData {
    std::shared_ptr<Atlas> atlas;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots; ///< Back to front.
    std::unordered_map<std::string, size_t> boneIndices;
    std::unordered_map<std::string, size_t> slotIndices;
    std::unordered_map<std::string, Skin> skins;
    std::unordered_map<std::string, SkeletonAnimation> animations;
    std::unordered_set<std::string> eventNames;

    const Skin* findSkin(const std::string& name) const;
    const SkeletonAnimation* findAnimation(const std::string& name) const;
};

} // namespace ravok
