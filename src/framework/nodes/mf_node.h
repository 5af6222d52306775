#pragma once

#include "platform/core/geometry.h"

namespace ravok {

class KZBase;
class KZSkeletonAnimation;
class Node;
struct KZTouchEvent;
struct Touch;

/// Moves points and nodes between spaces, and places nodes against the screen.
///
/// Where an operation takes `own`, true means the node's own space and false its parent's. A node without a parent
/// lives in world space. A null node gives the zero point, or has no effect.
class MFNode {
public:
    /// What `get_out_screen_pos` answers for a null node.
    static constexpr float kNoCoordinate = -9999.f;

    // Conversions. `fx` and `fy` are fractions of the content size.

    static Vec2 world_pos(const Node* node);
    static Vec2 world_pos_by_point(const Node* node, float x, float y, bool own);
    static Vec2 world_pos_by_vec2(const Node* node, Vec2 point, bool own);
    static Vec2 world_pos_by_percentage(const Node* node, float fx, float fy);
    static Vec2 saved_pos_world(const KZBase* base);
    static Vec2 world_to_node(const Node* node, Vec2 world, bool own = false);
    /// The node's position in a space of `other`.
    static Vec2 pos_to_other(const Node* node, const Node* other, bool own = false);
    static Vec2 pos_to_other(const Node* node, const Node* other, Vec2 point, bool pointOwn, bool resultOwn);
    static Vec2 self_pos_to_other(const Node* node, const Node* other, float fx, float fy, bool own);
    /// The fractions are clamped to 0..1.
    static Vec2 size_to_vec2(const Node* node, float fx, float fy);
    static Vec2 size_to_vec2(Size size, float fx, float fy);
    static Vec2 size_to_vec2_by_anchor(const Node* node);
    /// The touch in the node's parent space.
    static Vec2 touch_Pos(const Node* node, const Touch& touch);
    static Vec2 touch_WPos(const Node* node, const Touch& touch);
    static Vec2 touch_WPos(const Node* node, const KZTouchEvent* event);

    // Placing

    static void in_screen_percentage(Node* node, float fraction, bool xAxis);
    static void in_parent_percentage(Node* node, float fraction, bool xAxis);
    static void pos_offset(Node* node, float distance, bool xAxis);
    static void pos_offset(Node* node, Vec2 offset);
    static void pos_offset(Node* node, float dx, float dy);
    static void exchange_positon(Node* a, Node* b);
    /// Copies size, scale, rotation, position, z-order and anchor.
    static void clone_normal_attribute(const Node* from, Node* to);
    /// Stops the node's actions and brings it back to its saved pose and z-order.
    static void restore_save_all_status(KZBase* base, float seconds);
    /// Puts `follower` as far from `leader` as their saved positions are from each other.
    static void follow_other_by_saved_pos(const KZBase* leader, KZBase* follower);
    static void follow_by_world_pos(Node* node, Vec2 world);
    static Vec2 random_vec2_in_parent_rect(const Node* node);
    static void random_pos_in_parent_rect(Node* node);
    /// An unrotated node whose anchor was `oldAnchor` stays where it is on screen.
    static void change_anchor(Node* node, Vec2 newAnchor, Vec2 oldAnchor);
    /// The left or bottom screen edge in the node's parent space; with `farSide`, a whole window size further on.
    static float get_out_screen_pos(const Node* node, bool xAxis, bool farSide);
    /// Puts the node just inside or just outside a corner or edge of the screen, named by 0, 0.5 or 1 on each axis.
    /// Left and bottom are those of the parent's space; the others are those of the visible area.
    static void set_pos_by_screen_anchor(Node* node, Vec2 screenAnchor, float xMargin, float yMargin, bool inside);

    // Re-parenting. The node's actions go on.

    /// Keeps the world position, but not the world scale or rotation.
    static void change_parent_without_move(Node* node, Node* newParent);
    /// The node takes over its old parent's anchor, rotation, scale and place.
    static void change_parent_with_parent_properties(Node* node, Node* newParent);

    // Drawing a node at once, hidden or not, between the begin and the end of a render texture.

    /// `toOrigin` puts its unscaled bottom left corner at the origin.
    static void visit_node(Node* node, bool toOrigin, bool withOffset = false, Vec2 offset = {});
    static void visit_node(Node* node, Vec2 position);
    /// `toOrigin` puts its scaled bottom left corner at the origin.
    static void visit_kzNode(KZBase* base, bool toOrigin);

    // Measuring. These bring a skeleton's pose up to date first.

    static Vec2 get_skeleton_root_and_mid_distance(KZSkeletonAnimation* skeleton);
    /// The top right or bottom left corner of the node's box in the world; (-1, -1) without a parent.
    static Vec2 get_lim_world_pos(Node* node, bool max);
    static bool is_node_in_node(Node* inner, Node* outer);
};

} // namespace ravok
