/*
 * Converts points by way of world space: a point goes up from a node's own or parent space to the
 * world, then down into the space of the target. Methods that place a node against the screen or
 * another node convert the goal into the node's parent space, because that is where a position
 * counts. Re-parenting and measuring use the same conversions, while drawing moves a node only for
 * the length of one visit. Nothing is remembered between calls; the screen's measures are read
 * from the Director each time.
 */
#include "framework/nodes/mf_node.h"

#include "platform/render/renderer.h"
#include "platform/scene/director.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/touch/kz_base.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {

namespace {

Vec2 scaled(Size size, Vec2 factors) {
    return {size.width * factors.x, size.height * factors.y};
}

/// The point of the content that the position places.
Vec2 placingAnchor(const Node& node) {
    // A node that ignores its anchor is placed by its bottom left corner, whatever anchor it has
    // stored.
    return node.isIgnoreAnchorPointForPosition() ? Vec2{} : node.getAnchorPoint();
}

// A node flipped by a negative scale gives a negative length on that axis.
Size scaledSize(const Node& node) {
    return {node.getContentSize().width * node.getScaleX(), node.getContentSize().height * node.getScaleY()};
}

void setCoordinate(Node& node, Vec2 source, bool xAxis) {
    if (xAxis) {
        node.setPositionX(source.x);
    } else {
        node.setPositionY(source.y);
    }
}

void reparent(Node& node, Node& newParent) {
    // The old parent may hold the last reference, and without this one the node could be destroyed
    // before the new parent takes it.
    const RefPtr<Node> keepAlive(&node);
    node.removeFromParent(false);
    newParent.addChild(&node);
}

bool isScreenSide(float side) {
    // Exact comparison works here because 0, 0.5 and 1 have exact float values.
    return side == 0.f || side == 0.5f || side == 1.f;
}

/// One coordinate of `set_pos_by_screen_anchor`.
float alignedToScreen(float side, float screenStart, float screenLength, float length, float anchor, bool inside) {
    // Side 0 means the zero of the parent's space, so screenStart counts only for the middle and
    // the far side.
    const float edge = side == 0.f ? 0.f : screenStart + side * screenLength;
    // Inside, the node's matching side lies on the edge; outside, its opposite side does. With the
    // edge at 800, length 100 and anchor 0.5, side 1 gives 750 inside (700 to 800) and 850 outside
    // (800 to 900). Side 0.5 centres the node either way.
    const float pointOnEdge = inside ? side : 1.f - side;
    return edge + (anchor - pointOnEdge) * length;
}

} // namespace

Vec2 MFNode::world_pos(const Node* node) {
    // A position is stored in the parent's space, hence false for own.
    return node ? world_pos_by_vec2(node, node->getPosition(), false) : Vec2{};
}

Vec2 MFNode::world_pos_by_point(const Node* node, float x, float y, bool own) {
    return world_pos_by_vec2(node, {x, y}, own);
}

Vec2 MFNode::world_pos_by_vec2(const Node* node, Vec2 point, bool own) {
    if (!node) {
        return {};
    }
    const Node* space = own ? node : node->getParent();
    return space ? space->convertToWorldSpace(point) : point;
}

// The fractions are not clamped, so values beyond 0..1 give points outside the content. The node's
// scale comes in through the conversion, not through the size.
Vec2 MFNode::world_pos_by_percentage(const Node* node, float fx, float fy) {
    return node ? node->convertToWorldSpace(scaled(node->getContentSize(), {fx, fy})) : Vec2{};
}

Vec2 MFNode::saved_pos_world(const KZBase* base) {
    return base ? world_pos_by_vec2(base->nodeInstance(), base->getSavedPosition(), false) : Vec2{};
}

Vec2 MFNode::world_to_node(const Node* node, Vec2 world, bool own) {
    if (!node) {
        return {};
    }
    const Node* space = own ? node : node->getParent();
    return space ? space->convertToNodeSpace(world) : world;
}

Vec2 MFNode::pos_to_other(const Node* node, const Node* other, bool own) {
    // The test for null keeps the zero result from being converted: the world origin is usually
    // some other point in the space of other.
    return node ? world_to_node(other, world_pos(node), own) : Vec2{};
}

Vec2 MFNode::pos_to_other(const Node* node, const Node* other, Vec2 point, bool pointOwn, bool resultOwn) {
    return node ? world_to_node(other, world_pos_by_vec2(node, point, pointOwn), resultOwn) : Vec2{};
}

Vec2 MFNode::self_pos_to_other(const Node* node, const Node* other, float fx, float fy, bool own) {
    return node ? world_to_node(other, world_pos_by_percentage(node, fx, fy), own) : Vec2{};
}

Vec2 MFNode::size_to_vec2(const Node* node, float fx, float fy) {
    return node ? size_to_vec2(node->getContentSize(), fx, fy) : Vec2{};
}

Vec2 MFNode::size_to_vec2(Size size, float fx, float fy) {
    // A fraction of 1.5 counts as 1 and gives the full length.
    return scaled(size, {std::clamp(fx, 0.f, 1.f), std::clamp(fy, 0.f, 1.f)});
}

Vec2 MFNode::size_to_vec2_by_anchor(const Node* node) {
    return node ? node->getAnchorPointInPoints() : Vec2{};
}

Vec2 MFNode::touch_Pos(const Node* node, const Touch& touch) {
    return world_to_node(node, touch.location, false);
}

Vec2 MFNode::touch_WPos(const Node* node, const Touch& touch) {
    return node ? touch.location : Vec2{};
}

Vec2 MFNode::touch_WPos(const Node* node, const KZTouchEvent* event) {
    return event ? touch_WPos(node, event->touch) : Vec2{};
}

void MFNode::in_screen_percentage(Node* node, float fraction, bool xAxis) {
    if (node) {
        const Rect& visible = Director::instance().getVisibleRect();
        // Only the origin is converted and the size is added as it is, so this assumes a parent
        // space with the world's scale and no rotation. With the origin at 0 and a width of 800, a
        // fraction of 0.25 gives x = 200.
        setCoordinate(*node, world_to_node(node, visible.origin) + visible.size.toVec2() * fraction, xAxis);
    }
}

void MFNode::in_parent_percentage(Node* node, float fraction, bool xAxis) {
    if (node && node->getParent()) {
        setCoordinate(*node, node->getParent()->getContentSize().toVec2() * fraction, xAxis);
    }
}

void MFNode::pos_offset(Node* node, float distance, bool xAxis) {
    pos_offset(node, xAxis ? Vec2{distance, 0.f} : Vec2{0.f, distance});
}

void MFNode::pos_offset(Node* node, Vec2 offset) {
    if (node) {
        node->setPosition(node->getPosition() + offset);
    }
}

void MFNode::pos_offset(Node* node, float dx, float dy) {
    pos_offset(node, Vec2{dx, dy});
}

void MFNode::exchange_positon(Node* a, Node* b) {
    if (a && b) {
        // Saved before a moves. Read afterwards, it would be the place of b, and both nodes would
        // end up there.
        const Vec2 placeOfA = pos_to_other(a, b);
        a->setPosition(pos_to_other(b, a));
        b->setPosition(placeOfA);
    }
}

void MFNode::clone_normal_attribute(const Node* from, Node* to) {
    if (from && to) {
        to->setContentSize(from->getContentSize());
        to->setScale(from->getScaleX(), from->getScaleY());
        to->setRotation(from->getRotation());
        to->setPosition(from->getPosition());
        to->setLocalZOrder(from->getLocalZOrder());
        to->setAnchorPoint(from->getAnchorPoint());
    }
}

void MFNode::restore_save_all_status(KZBase* base, float seconds) {
    if (base) {
        // Stopped first, so that running actions do not go on changing the pose that is being
        // restored.
        base->nodeInstance()->stopAllActions();
        base->restoreSavedPosition(seconds);
        base->restoreSavedRotation(seconds);
        base->restoreSavedScale(seconds);
        base->restoreSavedZOrder();
    }
}

void MFNode::follow_other_by_saved_pos(const KZBase* leader, KZBase* follower) {
    if (leader && follower) {
        // The offset comes from the saved positions on each call, so repeated calls build up no
        // drift. With saved points (100, 100) for the leader and (130, 100) for the follower, a
        // leader now at (200, 50) puts the follower at (230, 50).
        const Vec2 offset = saved_pos_world(follower) - saved_pos_world(leader);
        follow_by_world_pos(follower->nodeInstance(), world_pos(leader->nodeInstance()) + offset);
    }
}

void MFNode::follow_by_world_pos(Node* node, Vec2 world) {
    if (node) {
        node->setPosition(world_to_node(node, world));
    }
}

Vec2 MFNode::random_vec2_in_parent_rect(const Node* node) {
    if (!node || !node->getParent()) {
        return {};
    }
    // Lengths are cut to whole numbers, and the coordinates come out whole.
    const auto upTo = [](float length) { return static_cast<float>(KZUtils::randomInt(static_cast<int>(length))); };
    const Size& size = node->getParent()->getContentSize();
    return {upTo(size.width), upTo(size.height)};
}

void MFNode::random_pos_in_parent_rect(Node* node) {
    // Without a parent the random point would be zero and would throw the node to the origin, so
    // the node is left alone.
    if (node && node->getParent()) {
        node->setPosition(random_vec2_in_parent_rect(node));
    }
}

void MFNode::change_anchor(Node* node, Vec2 newAnchor, Vec2 oldAnchor) {
    if (node) {
        // Moves the position by as much as the anchor moves over the scaled box: at 100 by 50,
        // going from (0, 0) to (0.5, 0.5) adds (50, 25). The old anchor is taken from the
        // argument, not from the node, so it must be the one the present position was meant for.
        pos_offset(node, scaled(scaledSize(*node), newAnchor - oldAnchor));
        node->setAnchorPoint(newAnchor);
    }
}

float MFNode::get_out_screen_pos(const Node* node, bool xAxis, bool farSide) {
    if (!node) {
        return kNoCoordinate;
    }
    const Director& director = Director::instance();
    const Vec2 edge =
        world_to_node(node, director.getVisibleOrigin()) + (farSide ? director.getWinSize().toVec2() : Vec2{});
    return xAxis ? edge.x : edge.y;
}

void MFNode::set_pos_by_screen_anchor(Node* node, Vec2 screenAnchor, float xMargin, float yMargin, bool inside) {
    if (!node) {
        return;
    }
    Vec2 position;
    // Any other value on either axis skips the alignment, and the node then lands at the margins
    // alone.
    if (isScreenSide(screenAnchor.x) && isScreenSide(screenAnchor.y)) {
        const Rect& visible = Director::instance().getVisibleRect();
        const Vec2 origin = world_to_node(node, visible.origin);
        const Size size = scaledSize(*node);
        const Vec2 anchor = placingAnchor(*node);
        position = {alignedToScreen(screenAnchor.x, origin.x, visible.size.width, size.width, anchor.x, inside),
                    alignedToScreen(screenAnchor.y, origin.y, visible.size.height, size.height, anchor.y, inside)};
    }
    // Margins are added as they are on every side, so a gap from the right or top edge on the
    // inside needs a negative value.
    node->setPosition(position + Vec2{xMargin, yMargin});
}

void MFNode::change_parent_without_move(Node* node, Node* newParent) {
    if (node && newParent) {
        // Must be worked out before the move, while the node still has its old parent. The own
        // space of newParent is the one its children's positions count in.
        const Vec2 position = pos_to_other(node, newParent, true);
        reparent(*node, *newParent);
        node->setPosition(position);
    }
}

void MFNode::change_parent_with_parent_properties(Node* node, Node* newParent) {
    const Node* oldParent = node ? node->getParent() : nullptr;
    // Passing on the null cases is harmless, as the other method ignores them; only a node without
    // a parent is really moved there.
    if (!oldParent || !newParent) {
        change_parent_without_move(node, newParent);
        return;
    }
    reparent(*node, *newParent);
    node->setAnchorPoint(placingAnchor(*oldParent));
    node->setRotation(oldParent->getRotation());
    node->setScale(oldParent->getScaleX(), oldParent->getScaleY());
    // The old parent itself has not moved, so its place can still be read after the node has left
    // it.
    node->setPosition(pos_to_other(oldParent, newParent, true));
}

void MFNode::visit_node(Node* node, bool toOrigin, bool withOffset, Vec2 offset) {
    if (node) {
        // A size of 200 by 100 with anchor (0.5, 0.5) gives (100, 50), which puts the corner at
        // (0, 0).
        const Vec2 position = toOrigin ? scaled(node->getContentSize(), placingAnchor(*node)) : node->getPosition();
        visit_node(node, withOffset ? position + offset : position);
    }
}

// Position and visibility are changed for this one visit and put back after it, so the scene looks
// untouched to other code.
void MFNode::visit_node(Node* node, Vec2 position) {
    if (!node) {
        return;
    }
    const Vec2 home = node->getPosition();
    const bool wasVisible = node->isVisible();
    node->setPosition(position);
    node->setVisible(true);
    // The identity transform leaves out all ancestors, so position counts directly in the
    // coordinates of the render target.
    node->visit(Renderer::instance(), Affine{});
    node->setVisible(wasVisible);
    node->setPosition(home);
}

void MFNode::visit_kzNode(KZBase* base, bool toOrigin) {
    if (base) {
        Node* node = base->nodeInstance();
        visit_node(node, toOrigin ? scaled(base->getContentScaleSize(), placingAnchor(*node)) : node->getPosition());
    }
}

Vec2 MFNode::get_skeleton_root_and_mid_distance(KZSkeletonAnimation* skeleton) {
    if (!skeleton || !skeleton->getParent()) {
        return {};
    }
    // A step of zero time refreshes the pose, and with it the bounding box, without moving the
    // animation on.
    skeleton->update(0.f);
    return skeleton->convertToWorldSpace(skeleton->getBoundingBox().size.centre()) - world_pos(skeleton);
}

Vec2 MFNode::get_lim_world_pos(Node* node, bool max) {
    if (!node || !node->getParent()) {
        return {-1.f, -1.f};
    }
    node->update(0.f);
    // The bounding box is in the parent's space, so it is the parent's transform that takes it to
    // the world.
    const Rect box = node->getParent()->getNodeToWorldTransform().apply(node->getBoundingBox());
    return max ? Vec2{box.maxX(), box.maxY()} : box.origin;
}

bool MFNode::is_node_in_node(Node* inner, Node* outer) {
    if (!inner || !outer) {
        return false;
    }
    const Vec2 lowerGap = get_lim_world_pos(inner, false) - get_lim_world_pos(outer, false);
    const Vec2 upperGap = get_lim_world_pos(outer, true) - get_lim_world_pos(inner, true);
    // All four gaps must be zero or more, so touching edges count as inside. An inner span of 25
    // to 35 in an outer one of 0 to 30 has an upper gap of -5 and fails.
    return std::min({lowerGap.x, lowerGap.y, upperGap.x, upperGap.y}) >= 0.f;
}

} // namespace ravok
