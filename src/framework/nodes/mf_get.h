#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace ravok {

class KZButton;
class KZLayer;
class KZLayerJson;
class KZSkeletonAnimation;
class KZSprite;
class Label;
class Layer;
class Sprite;

/// Finds direct children by name. A name that is missing, or belongs to a node of another class, gives null and is
/// reported with `logMissing`; only the forms that answer a bool are quiet.
class MFGet {
public:
    /// What `children_limit_zoder` answers when there are no children.
    static constexpr int kNoZOrder = -2;

    static Node* node(const std::string& name, const Node* parent);
    static Label* label(const std::string& name, const Node* parent);
    static Sprite* sprite(const std::string& name, const Node* parent);
    static Layer* layer(const std::string& name, const Node* parent);
    static KZSprite* kz_sprite(const std::string& name, const Node* parent);
    static KZLayer* kz_layer(const std::string& name, const Node* parent);
    static KZSkeletonAnimation* kz_skeleton(const std::string& name, const Node* parent);
    static KZButton* kz_button(const std::string& name, const Node* parent);

    /// Follows a path of names, child of child: `child(root, {"bar", "icon"})`.
    static Node* child(Node* root, std::initializer_list<std::string> path);
    /// A child of one of the layout's named nodes.
    template <class T = Node>
    static T* child(const std::string& name, const std::string& subNodeName, const KZLayerJson* layout) {
        return dynamic_cast<T*>(node(name, subNode(subNodeName, layout)));
    }
    /// Appends, in child order, the children of a named node whose names in the layout begin with `prefix`.
    template <class T>
    static void child_vector(const std::string& prefix, const std::string& subNodeName, const KZLayerJson* layout,
                             std::vector<T*>& out) {
        for (Node* found : childrenWithPrefix(prefix, subNodeName, layout)) {
            if (T* typed = dynamic_cast<T*>(found)) {
                out.push_back(typed);
            }
        }
    }

    static Vec2 child_WPos(const std::string& name, const Node* parent);
    static bool child_WPos(const std::string& name, const Node* parent, Vec2& out);
    /// The child's position in the parent space of `other`.
    static Vec2 child_pos_to_node(const std::string& name, const Node* parent, const Node* other);
    static bool child_pos_to_node(const std::string& name, const Node* parent, const Node* other, Vec2& out);

    /// The highest or lowest local z-order among the children.
    static int children_limit_zoder(const Node* parent, bool max);

private:
    static Node* subNode(const std::string& name, const KZLayerJson* layout);
    static std::vector<Node*> childrenWithPrefix(const std::string& prefix, const std::string& subNodeName,
                                                 const KZLayerJson* layout);
};

/// Removes a node by name, if it is there, and says whether it was.
class MFRemove {
public:
    static bool node(const std::string& name, const KZLayerJson* layout);
    static bool node(const std::string& name, const Node* parent);
    static bool node(const std::string& name, const std::string& subNodeName, const KZLayerJson* layout);
};

/// Shows or hides a node by name, and says whether it was found.
class MFVisible {
public:
    static bool node(const std::string& name, const KZLayerJson* layout, bool visible);
    static bool node(const std::string& name, const Node* parent, bool visible);
    static bool node(const std::string& name, const std::string& subNodeName, const KZLayerJson* layout, bool visible);
};

} // namespace ravok
