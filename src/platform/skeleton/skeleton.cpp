/*
 * Builds a posable skeleton over shared data and turns its local placements into world transforms.
 * The constructor links bones and slots and takes the setup pose; after that, callers write
 * `local`, call `updateWorldTransforms`, and then read world values, bounds or hit shapes.
 * Attachments shown by name are looked up in the skins and follow a change of skin.
 */
#include "platform/skeleton/skeleton.h"

#include <numeric>
#include <utility>

namespace ravok {
namespace {

void appendWorldPoints(const Slot& slot, std::vector<Vec2>& points) {
    for (const Vec2 point : slot.attachment()->points) {
        points.push_back(slot.bone().localToWorld(point));
    }
}

} // namespace

// Adds up local rotations to the root. A mirrored parent space, seen by its negative determinant,
// turns the other way: a local 10 under a mirrored parent at 30 gives 20.
float Bone::worldRotation() const {
    if (!m_parent) {
        return local.rotation;
    }
    const bool mirrored = m_parent->m_world.determinant() < 0.f;
    return m_parent->worldRotation() + (mirrored ? -local.rotation : local.rotation);
}

Vec2 Bone::worldScale() const {
    const Vec2 inherited = m_parent ? m_parent->worldScale() : Vec2{1.f, 1.f};
    return {inherited.x * local.scale.x, inherited.y * local.scale.y};
}

// With the name cleared, `setSkin` passes this slot over and leaves the attachment alone.
void Slot::setAttachment(const Attachment* attachment) {
    m_attachment = attachment;
    m_attachmentName.clear();
}

// The cast cuts the fraction off, so an alpha of 0.5 gives 127.
std::uint8_t Slot::opacity() const {
    constexpr float kRoundingSlack = 0.001f; // n / 255 * 255 can come out just below n.
    return static_cast<std::uint8_t>(m_alpha * 255.f + kRoundingSlack);
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : m_data(std::move(data)), m_drawOrder(m_data->slots.size()), m_defaultSkin(m_data->findSkin("default")) {
    // Bones keep pointers to their parents inside this vector, so it must not reallocate while it
    // grows.
    m_bones.reserve(m_data->bones.size());
    for (const BoneData& bone : m_data->bones) {
        m_bones.emplace_back(bone, bone.parent ? &m_bones[*bone.parent] : nullptr);
    }
    for (const SlotData& slot : m_data->slots) {
        m_slots.emplace_back(slot, m_slots.size(), m_bones[slot.bone]);
    }
    setToSetupPose();
}

Bone* Skeleton::findBone(const std::string& name) {
    return const_cast<Bone*>(std::as_const(*this).findBone(name));
}

const Bone* Skeleton::findBone(const std::string& name) const {
    const auto found = m_data->boneIndices.find(name);
    return found == m_data->boneIndices.end() ? nullptr : &m_bones[found->second];
}

Slot* Skeleton::findSlot(const std::string& name) {
    return const_cast<Slot*>(std::as_const(*this).findSlot(name));
}

const Slot* Skeleton::findSlot(const std::string& name) const {
    const auto found = m_data->slotIndices.find(name);
    return found == m_data->slotIndices.end() ? nullptr : &m_slots[found->second];
}

bool Skeleton::setSkin(const std::string& name) {
    const Skin* skin = m_data->findSkin(name);
    if (!skin) {
        return false;
    }
    // Must come before the loop, as `findAttachment` reads `m_skin`.
    m_skin = skin;
    for (Slot& slot : m_slots) {
        if (!slot.m_attachmentName.empty()) {
            slot.m_attachment = findAttachment(slot, slot.m_attachmentName);
        }
    }
    return true;
}

const Attachment* Skeleton::findAttachment(const Slot& slot, const std::string& name) const {
    for (const Skin* skin : {m_skin, m_defaultSkin}) {
        if (!skin) {
            continue;
        }
        // Unchecked: a skin needs one entry for each slot, even an empty one.
        const auto& attachments = (*skin)[slot.m_index];
        if (const auto found = attachments.find(name); found != attachments.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

const Attachment* Skeleton::findSetupAttachment(const Slot& slot) const {
    return findAttachment(slot, slot.data().attachmentName);
}

void Skeleton::setAttachment(Slot& slot, const std::string& name) {
    slot.m_attachment = findAttachment(slot, name);
    // Kept even when nothing was found, so that a later skin which has the name can show it.
    slot.m_attachmentName = name;
}

void Skeleton::setToSetupPose() {
    for (Bone& bone : m_bones) {
        bone.local = bone.data().setup;
    }
    for (Slot& slot : m_slots) {
        slot.color = slot.data().color;
        slot.setOpacity(slot.data().opacity);
        setAttachment(slot, slot.data().attachmentName);
    }
    // Only overwrites the entries that are there; the constructor made one for each slot.
    std::iota(m_drawOrder.begin(), m_drawOrder.end(), 0);
    updateWorldTransforms();
}

// One pass is enough because a parent always stands before its children, so its world transform is
// already new.
void Skeleton::updateWorldTransforms() {
    for (Bone& bone : m_bones) {
        bone.m_world = bone.m_parent ? bone.m_parent->m_world * bone.local.toAffine() : bone.local.toAffine();
    }
}

Rect Skeleton::bounds() const {
    std::vector<Vec2> points;
    for (const Slot& slot : m_slots) {
        // Polygons are hit shapes without a picture.
        if (slot.attachment() && slot.attachment()->kind != Attachment::Kind::Polygon) {
            appendWorldPoints(slot, points);
        }
    }
    return Rect::bounding(points);
}

std::vector<Vec2> Skeleton::polygon(const Slot& slot) const {
    std::vector<Vec2> points;
    if (slot.attachment() && slot.attachment()->kind == Attachment::Kind::Polygon) {
        appendWorldPoints(slot, points);
    }
    return points;
}

} // namespace ravok
