// Where slots and bones are, the nodes bound to them, and slot fades.

#include "toolkit/skeleton/kz_skeleton_animation.h"

#include "platform/core/log.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

bool isRegion(const Attachment* attachment) {
    return attachment && attachment->kind == Attachment::Kind::Region;
}

Vec2 anchorOf(const Attachment* picture) {
    if (!isRegion(picture)) {
        return {};
    }
    const Placement& placement = picture->placement;
    const Vec2 extent{picture->size.width * placement.scale.x, picture->size.height * placement.scale.y};
    if (extent.x == 0.f || extent.y == 0.f) {
        return {};
    }
    // The bone's origin seen from the picture's centre, with the picture's own rotation undone. A
    // picture 40 wide, unrotated and unscaled, with its centre at x = 10 gives -10 / 40, so the
    // anchor lies a quarter of the width left of the centre.
    const Vec2 fromCentre = (-placement.position).rotated(-toRadians(placement.rotation));
    return kAnchorCentre + Vec2{fromCentre.x / extent.x, fromCentre.y / extent.y};
}

} // namespace

Vec2 KZSkeletonAnimation::getBonePosition(const std::string& bone) const {
    const Bone* found = requireBone(bone);
    // `placeBoundNode` starts from the same root offset, so the two must change together or bound
    // nodes drift from the position reported here.
    return found ? rootPosition() + found->worldPosition() : Vec2();
}

Vec2 KZSkeletonAnimation::getBoneWorldPosition(const std::string& bone) const {
    // The check keeps the answer at zeros for a missing bone; converting the zero position would
    // give this node's origin in the world instead.
    return requireBone(bone) ? convertToWorldSpace(getBonePosition(bone)) : Vec2();
}

Vec2 KZSkeletonAnimation::getSlotPosition(const std::string& slot) const {
    const Slot* found = requireSlot(slot);
    return found ? rootPosition() + found->bone().worldPosition() : Vec2();
}

Vec2 KZSkeletonAnimation::getSlotWorldPosition(const std::string& slot) const {
    return requireSlot(slot) ? convertToWorldSpace(getSlotPosition(slot)) : Vec2();
}

Vec2 KZSkeletonAnimation::getSlotAnchorPoint(const std::string& slot) const {
    const Slot* found = requireSlot(slot);
    return anchorOf(found ? found->attachment() : nullptr);
}

void KZSkeletonAnimation::getSlotInfo(const std::string& slot, Vec2& anchor, Vec2& position, Size& size,
                                      float& rotation) const {
    const Slot* found = requireSlot(slot);
    const Attachment* picture = found ? found->attachment() : nullptr;
    anchor = anchorOf(picture);
    position = found ? getPosition() + getSlotPosition(slot) : Vec2();
    size = picture ? picture->size : Size();
    rotation = found ? found->bone().local.rotation : 0.f;
}

void KZSkeletonAnimation::setSlotOpacity(const std::string& slot, std::uint8_t opacity) {
    if (Slot* found = requireSlot(slot)) {
        found->setOpacity(opacity);
    }
}

std::uint8_t KZSkeletonAnimation::getSlotOpacity(const std::string& slot) const {
    const Slot* found = requireSlot(slot);
    return found ? found->opacity() : 255;
}

void KZSkeletonAnimation::slotFadeTo(const std::string& slot, float seconds, std::uint8_t opacity) {
    Slot* found = requireSlot(slot);
    if (!found || seconds <= 0.f || found->opacity() == opacity) {
        return;
    }
    // Two fades on one slot would both move its alpha in every step, so the old one goes first.
    stopSlotFadeTo(slot);
    const float target = opacity / 255.f;
    // The speed is signed and fixed here: from alpha 1 to opacity 0 in 2 seconds it is -0.5 per
    // second.
    m_slotFades.push_back({found, (target - found->alpha()) / seconds, target});
}

void KZSkeletonAnimation::stopSlotFadeTo(const std::string& slot) {
    // A missing slot gives null and matches nothing, since only slots that were found get a fade.
    std::erase_if(m_slotFades, [found = requireSlot(slot)](const SlotFade& fade) { return fade.slot == found; });
}

bool KZSkeletonAnimation::bindNodeToBone(Node* node, const std::string& bone, Vec2 offset, bool followRotation,
                                         float rotationOffset, bool followScale, float scaleFactor) {
    const Bone* found = requireBone(bone);
    if (!node || !found) {
        return false;
    }
    m_bindings.push_back({node, found, {}, offset, followRotation, rotationOffset, followScale, scaleFactor});
    return true;
}

bool KZSkeletonAnimation::bindNodeToSlotAttachment(Node* node, const std::string& slot, const std::string& attachment,
                                                   bool followRotation, bool followScale, Vec2 offset,
                                                   float rotationOffset, float scaleFactor) {
    const Slot* found = requireSlot(slot);
    const Attachment* picture = found ? pickAttachment(*found, attachment) : nullptr;
    // The region test comes first and also covers a missing slot, so `found` is not null when its
    // bone is read.
    if (!isRegion(picture) || !bindNodeToBone(node, found->bone().data().name, offset, followRotation, rotationOffset,
                                              followScale, scaleFactor)) {
        return false;
    }
    // `bindNodeToBone` returns true only after appending, so the last binding is the one just
    // made.
    m_bindings.back().onBone = picture->placement;
    return true;
}

void KZSkeletonAnimation::removeBindNode(Node* node) {
    // Takes off one binding per call, the oldest of that node.
    const auto found = std::ranges::find(m_bindings, node, [](const Binding& binding) { return binding.node.get(); });
    if (found != m_bindings.end()) {
        m_bindings.erase(found);
    }
}

Vec2 KZSkeletonAnimation::rootPosition() const {
    return m_rootBone ? m_rootBone->worldPosition() : Vec2();
}

const Attachment* KZSkeletonAnimation::pickAttachment(const Slot& slot, const std::string& name) const {
    if (name.empty()) {
        // Having no picture at all is not logged and gives null; only an unknown name is reported.
        return slot.attachment() ? slot.attachment() : getSkeleton().findSetupAttachment(slot);
    }
    const Attachment* named = getSkeleton().findAttachment(slot, name);
    if (!named) {
        logMissing("attachment", name);
    }
    return named;
}

void KZSkeletonAnimation::updateBindings() {
    // Bindings whose node is gone are dropped first, so that a skeleton with none left skips the
    // world transforms below.
    std::erase_if(m_bindings, [](const Binding& binding) { return !binding.node; });
    if (m_bindings.empty()) {
        return;
    }
    float rotation = KZUtils::getNodeToWorldRotation(this);
    Vec2 scale = KZUtils::getNodeToWorldScale(this);
    if (m_rootBone) {
        // Subtracted because bones turn the other way from nodes. Rotation and scale are worked
        // out once here, being the same for each binding.
        rotation -= m_rootBone->worldRotation();
        scale = {scale.x * m_rootBone->worldScale().x, scale.y * m_rootBone->worldScale().y};
    }
    for (const Binding& binding : m_bindings) {
        // Without a parent there is no space to place the node in. The binding stays, and takes
        // effect once the node is added somewhere.
        if (binding.node && binding.node->getParent()) {
            placeBoundNode(binding, *binding.node.get(), rotation, scale);
        }
    }
}

void KZSkeletonAnimation::placeBoundNode(const Binding& binding, Node& node, float worldRotation,
                                         Vec2 worldScale) const {
    const Node* parent = node.getParent();
    const Bone& bone = *binding.bone;
    // The attachment's position is turned and scaled with the bone, but `offset` is added
    // afterwards, so it keeps to the skeleton's axes however the bone turns.
    const Vec2 point = rootPosition() + bone.localToWorld(binding.onBone.position) + binding.offset;
    node.setPosition(parent->convertToNodeSpace(convertToWorldSpace(point)));

    if (binding.followRotation) {
        // Bones turn anticlockwise, nodes clockwise.
        const float inSkeleton = -(bone.worldRotation() + binding.onBone.rotation);
        // The parent's rotation is taken off because the scene adds it again. With a bone at 30,
        // an attachment at 10, this node unrotated and a parent at 15, the node gets -40 - 15 =
        // -55 and shows at -40.
        node.setRotation(inSkeleton + binding.rotationOffset + worldRotation - KZUtils::getNodeToWorldRotation(parent));
    }
    if (binding.followScale) {
        const Vec2 boneScale = bone.worldScale() * binding.scaleFactor;
        const Vec2 parentScale = KZUtils::getNodeToWorldScale(parent);
        // The parent's scale is divided out, so with a zero in it the node keeps the scale it had.
        // Otherwise a bone scale of 2, a factor of 0.5, a world scale of 3 and a parent scale of
        // 1.5 give 2, for an unscaled attachment.
        if (parentScale.x != 0.f && parentScale.y != 0.f) {
            node.setScale(boneScale.x * binding.onBone.scale.x * worldScale.x / parentScale.x,
                          boneScale.y * binding.onBone.scale.y * worldScale.y / parentScale.y);
        }
    }
}

void KZSkeletonAnimation::updateSlotFades(float dt) {
    // A negative step would carry alpha away from the target, where the clamp below does not stop
    // it.
    if (dt <= 0.f) {
        return;
    }
    for (const SlotFade& fade : m_slotFades) {
        // Steps from the slot's present alpha, not from a stored start. An opacity set during the
        // fade is therefore carried on from at the old speed, and the fade ends sooner or later
        // than first asked.
        const float alpha = fade.slot->alpha() + fade.alphaPerSecond * dt;
        fade.slot->setAlpha(fade.alphaPerSecond > 0.f ? std::min(alpha, fade.targetAlpha)
                                                      : std::max(alpha, fade.targetAlpha));
    }
    // The exact comparison of floats works because the clamp hands over the target value itself.
    // At alpha 0.1, -0.5 per second and a step of 0.25, the sum is -0.025 and the slot gets
    // exactly 0.
    std::erase_if(m_slotFades, [](const SlotFade& fade) { return fade.slot->alpha() == fade.targetAlpha; });
}

} // namespace ravok
