/*
 * Puts a skeleton on stage as a node. Each update advances the player, which poses the skeleton,
 * and `draw` then walks the slots in drawing order and sends a quad or a mesh for each visible
 * picture. The player's notices come back through `onAnimationStateEvent` to the listeners. Since
 * a listener may remove the node, the calls that run the player hold a reference to it meanwhile.
 */
#include "platform/skeleton/skeleton_node.h"

#include "platform/core/log.h"
#include "platform/render/program.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/skeleton/atlas.h"

namespace ravok {
namespace {

template <class T>
T* reportIfMissing(T* found, std::string_view kind, const std::string& name) {
    if (!found) {
        logMissing(kind, name);
    }
    return found;
}

/// Takes a copy, since the listener may replace itself.
template <class Listener, class... Args>
void notify(Listener listener, const Args&... args) {
    // Calling an empty `std::function` would throw, and a listener need not be set.
    if (listener) {
        listener(args...);
    }
}

// Slot and node colours multiply channel by channel. The alpha is already 0 to 1, so it scales the
// node's opacity directly: 0.5 of 200 is 100.
Color4 vertexColor(const Slot& slot, Color3 tint, std::uint8_t opacity) {
    const auto times = [](std::uint8_t a, std::uint8_t b) { return toChannel(a * b / 255.f); };
    const Color3 color{times(slot.color.r, tint.r), times(slot.color.g, tint.g), times(slot.color.b, tint.b)};
    return premultiply(color, toChannel(slot.alpha() * opacity));
}

// From page pixels to texture coordinates of 0 to 1: a region 32 wide at x = 64 on a page 256 wide
// starts at 0.25 and is 0.125 wide.
Rect textureRect(const AtlasRegion& region) {
    const Size page = region.page->texture->size();
    return {region.topLeft.x / page.width, region.topLeft.y / page.height, region.size.width / page.width,
            region.size.height / page.height};
}

// A mesh's uvs are relative to its region, so they are shrunk and moved to the region's place on
// the page: u = 0.5 in a region at 0.25 that is 0.125 wide becomes 0.3125. There must be a uv for
// every point.
std::vector<Vertex> meshVertices(const Attachment& mesh, Color4 color) {
    const Rect uv = textureRect(*mesh.region);
    std::vector<Vertex> vertices;
    vertices.reserve(mesh.points.size());
    for (size_t i = 0; i < mesh.points.size(); ++i) {
        const Vec2 inRegion{mesh.uvs[i].x * uv.size.width, mesh.uvs[i].y * uv.size.height};
        vertices.push_back({mesh.points[i], uv.origin + inRegion, color});
    }
    return vertices;
}

} // namespace

// The skeleton is declared before the player and so exists when the player receives it. The lambda
// goes through the virtual method, which lets a subclass see the notices first.
SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data)
    : m_skeleton(std::move(data)),
      m_player(m_skeleton, [this](const TrackNotice& notice) { onAnimationStateEvent(notice); }) {}

bool SkeletonNode::setSkin(const std::string& name) {
    const bool found = m_skeleton.setSkin(name);
    if (!found) {
        logMissing("skin", name);
    }
    return found;
}

TrackEntry* SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
    // A listener called from the player may drop the last other reference to this node; this one
    // keeps `m_player` valid until the call returns.
    const RefPtr<Node> keepAlive(this);
    const SkeletonAnimation* animation = requireAnimation(name);
    return animation ? m_player.play(track, *animation, loop) : nullptr;
}

TrackEntry* SkeletonNode::queueAnimation(int track, const std::string& name, bool loop, float delaySeconds) {
    const RefPtr<Node> keepAlive(this);
    const SkeletonAnimation* animation = requireAnimation(name);
    return animation ? m_player.queue(track, *animation, loop, delaySeconds) : nullptr;
}

void SkeletonNode::setMix(const std::string& from, const std::string& to, float seconds) {
    // Both names are looked up before either is tested, so that two unknown names give two
    // reports.
    const SkeletonAnimation* first = requireAnimation(from);
    const SkeletonAnimation* second = requireAnimation(to);
    if (first && second) {
        m_player.setMix(*first, *second, seconds);
    }
}

// The polygon is in the skeleton's space, which is the node's own, so the point needs no
// conversion.
bool SkeletonNode::slotPolygonContains(const std::string& slot, Vec2 point) const {
    const Slot* found = requireSlot(slot);
    return found && polygonContains(m_skeleton.polygon(*found), point);
}

bool SkeletonNode::segmentCrossesSlotPolygon(const std::string& slot, Vec2 from, Vec2 to) const {
    const Slot* found = requireSlot(slot);
    return found && segmentCrossesPolygonEdge(m_skeleton.polygon(*found), from, to);
}

void SkeletonNode::setProgram(Program* program) {
    m_program = program;
}

Rect SkeletonNode::getBoundingBox() const {
    // Scales first and then moves: with a scale of 2 and a position of 5, x = 10 lands at 25.
    return (Affine::translation(getPosition()) * Affine::scaling(getScaleX(), getScaleY())).apply(m_skeleton.bounds());
}

void SkeletonNode::onEnter() {
    // Here and not at creation: a pet that moves on to the next scene has had its timers cleaned up.
    scheduleUpdate();
    Node::onEnter();
}

void SkeletonNode::update(float dt) {
    const RefPtr<Node> keepAlive(this);
    m_player.update(dt * m_timeScale);
}

void SkeletonNode::draw(Renderer& renderer, const Affine& nodeToWorld) {
    constexpr Rect kUnitSquare{0.f, 0.f, 1.f, 1.f};
    for (const size_t index : m_skeleton.drawOrder()) {
        const Slot& slot = m_skeleton.slot(index);
        const Attachment* attachment = slot.attachment();
        // The tests run from the outside in, since each pointer is followed by the next one.
        // Attachments without a region have nothing to draw.
        if (!attachment || !attachment->region || !attachment->region->page->texture || slot.alpha() <= 0.f) {
            continue;
        }
        const Material material{attachment->region->page->texture, slot.data().additive ? kBlendAdd : kBlendNormal,
                                m_program};
        const Color4 color = vertexColor(slot, getDisplayedColor(), getDisplayedOpacity());
        const Affine boneToWorld = nodeToWorld * slot.bone().worldTransform();
        // Mesh points are already in the bone's space. A region is a unit square that
        // `pixelsToBone` must first bring there.
        if (attachment->kind == Attachment::Kind::Mesh) {
            renderer.drawTriangles(material, meshVertices(*attachment, color), attachment->triangles, boneToWorld);
        } else {
            renderer.drawQuad(material, Quad::fromRect(kUnitSquare, textureRect(*attachment->region), color),
                              boneToWorld * attachment->pixelsToBone);
        }
    }
}

// An override has to call this one if the listeners are still to hear. Nothing here touches the
// node after a listener returns.
void SkeletonNode::onAnimationStateEvent(const TrackNotice& notice) {
    switch (notice.kind) {
    case TrackNotice::Kind::Start:
        return notify(m_onStart, notice.track);
    case TrackNotice::Kind::Event:
        return notify(m_onEvent, notice.track, *notice.event);
    case TrackNotice::Kind::Complete:
        return notify(m_onComplete, notice.track, notice.loopCount);
    case TrackNotice::Kind::End:
        return notify(m_onEnd, notice.track);
    }
}

Slot* SkeletonNode::requireSlot(const std::string& name) {
    return reportIfMissing(m_skeleton.findSlot(name), "slot", name);
}

const Slot* SkeletonNode::requireSlot(const std::string& name) const {
    return reportIfMissing(m_skeleton.findSlot(name), "slot", name);
}

const Bone* SkeletonNode::requireBone(const std::string& name) const {
    return reportIfMissing(m_skeleton.findBone(name), "bone", name);
}

const SkeletonAnimation* SkeletonNode::requireAnimation(const std::string& name) const {
    return reportIfMissing(m_skeleton.data()->findAnimation(name), "animation", name);
}

} // namespace ravok
