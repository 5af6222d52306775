#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/skeleton_data.h"

namespace ravok {

/// A joint of one skeleton. Its "world" is the skeleton's own space, which is also the space of the node that shows it;
/// the world values are those of the last `Skeleton::updateWorldTransforms`.
class Bone {
public:
    Bone(const BoneData& data, const Bone* parent) : local(data.setup), m_data(&data), m_parent(parent) {}

    const BoneData& data() const { return *m_data; }
    const Bone* parent() const { return m_parent; }

    const Affine& worldTransform() const { return m_world; }
    Vec2 worldPosition() const { return {m_world.tx, m_world.ty}; }
    /// Degrees, anticlockwise.
    float worldRotation() const;
    Vec2 worldScale() const;
    Vec2 localToWorld(Vec2 point) const { return m_world.apply(point); }
    Vec2 worldToLocal(Vec2 point) const { return m_world.inverse().apply(point); }

    /// In the parent bone. What code writes here stays until an animation keys it.
    Placement local;

private:
    friend class Skeleton;

    const BoneData* m_data;
    const Bone* m_parent;
    Affine m_world;
};

/// A place in the drawing order, on a bone, that shows one attachment at a time.
class Slot {
public:
    Slot(const SlotData& data, size_t index, const Bone& bone) : m_data(&data), m_index(index), m_bone(&bone) {}

    const SlotData& data() const { return *m_data; }
    const Bone& bone() const { return *m_bone; }

    const Attachment* attachment() const { return m_attachment; }
    /// Shows an attachment that is in no skin, or none. The caller keeps it alive for as long as the slot shows it.
    void setAttachment(const Attachment* attachment);

    /// 0 to 1.
    float alpha() const { return m_alpha; }
    void setAlpha(float alpha) { m_alpha = std::clamp(alpha, 0.f, 1.f); }
    /// The alpha cut to 0..255. It reads back exactly what `setOpacity` was given.
    std::uint8_t opacity() const;
    void setOpacity(std::uint8_t opacity) { m_alpha = opacity / 255.f; }

    Color3 color;

private:
    friend class Skeleton;

    const SlotData* m_data;
    size_t m_index;
    const Bone* m_bone;
    const Attachment* m_attachment = nullptr;
    std::string m_attachmentName; ///< What to look up again in another skin; empty when the attachment is in none.
    float m_alpha = 1.f;
};

/// One posable instance of a `SkeletonData`. The look-ups are hashed, and quiet about names that do not exist.
class Skeleton {
public:
    /// Starts in the setup pose, with the default skin only.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete; // Bones and slots point at each other.
    Skeleton& operator=(const Skeleton&) = delete;

    const std::shared_ptr<const SkeletonData>& data() const { return m_data; }

    Bone& bone(size_t index) { return m_bones[index]; }
    Slot& slot(size_t index) { return m_slots[index]; }
    const Slot& slot(size_t index) const { return m_slots[index]; }
    Bone* findBone(const std::string& name);
    const Bone* findBone(const std::string& name) const;
    Slot* findSlot(const std::string& name);
    const Slot* findSlot(const std::string& name) const;

    /// The slots' indices, back to front.
    const std::vector<size_t>& drawOrder() const { return m_drawOrder; }
    void setDrawOrder(const std::vector<size_t>& order) { m_drawOrder = order; }

    /// Swaps the attachments at once, except those that code has set. False when there is no such skin.
    bool setSkin(const std::string& name);
    /// In the current skin, or else in the default one.
    const Attachment* findAttachment(const Slot& slot, const std::string& name) const;
    const Attachment* findSetupAttachment(const Slot& slot) const;
    /// Shows the skins' attachment of that name; nothing when they have none.
    void setAttachment(Slot& slot, const std::string& name);

    void setToSetupPose();
    void updateWorldTransforms();

    /// The box round all attached pictures, transparent ones too.
    Rect bounds() const;
    /// The outline of the hit shape that the slot shows; empty when it shows none.
    std::vector<Vec2> polygon(const Slot& slot) const;

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    std::vector<size_t> m_drawOrder;
    const Skin* m_defaultSkin;
    const Skin* m_skin = nullptr;
};

} // namespace ravok
