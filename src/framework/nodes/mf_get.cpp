/*
 * Looks up scene nodes by name in order to return, measure, remove or show them. The typed lookups
 * go through requireChild, which searches, casts and logs a failure, while removal and the bool
 * position forms use the quiet findChild. Calls that take both a subNodeName and a layout first
 * fetch that named node from the layout and then search its children. A null parent or layout
 * travels down the chain as a null result, so callers need no check of their own before a lookup.
 */
#include "framework/nodes/mf_get.h"

#include "framework/nodes/mf_node.h"
#include "platform/core/log.h"
#include "platform/scene/label.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_button.h"

namespace ravok {

namespace {

Node* findChild(const std::string& name, const Node* parent) {
    return parent ? parent->getChildByName(name) : nullptr;
}

Node* findSubNode(const std::string& name, const KZLayerJson* layout) {
    return layout ? layout->findSubNode(name) : nullptr;
}

// A null parent, a missing name and a node of another class all end in the same null and the same
// log entry, because the cast of a null pointer is null too.
template <class T>
T* requireChild(const std::string& name, const Node* parent) {
    T* child = dynamic_cast<T*>(findChild(name, parent));
    if (!child) {
        logMissing("node", name);
    }
    return child;
}

bool remove(Node* node) {
    if (node) {
        node->removeFromParent();
    }
    // Removal may release the last reference to the node, so from here on only the pointer's value
    // is looked at.
    return node != nullptr;
}

bool setVisible(Node* node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
    return node != nullptr;
}

} // namespace

Node* MFGet::node(const std::string& name, const Node* parent) {
    return requireChild<Node>(name, parent);
}

Label* MFGet::label(const std::string& name, const Node* parent) {
    return requireChild<Label>(name, parent);
}

Sprite* MFGet::sprite(const std::string& name, const Node* parent) {
    return requireChild<Sprite>(name, parent);
}

Layer* MFGet::layer(const std::string& name, const Node* parent) {
    return requireChild<Layer>(name, parent);
}

KZSprite* MFGet::kz_sprite(const std::string& name, const Node* parent) {
    return requireChild<KZSprite>(name, parent);
}

KZLayer* MFGet::kz_layer(const std::string& name, const Node* parent) {
    return requireChild<KZLayer>(name, parent);
}

KZSkeletonAnimation* MFGet::kz_skeleton(const std::string& name, const Node* parent) {
    return requireChild<KZSkeletonAnimation>(name, parent);
}

KZButton* MFGet::kz_button(const std::string& name, const Node* parent) {
    return requireChild<KZButton>(name, parent);
}

Node* MFGet::child(Node* root, std::initializer_list<std::string> path) {
    for (const std::string& name : path) {
        // After the first miss root stays null and the remaining names are skipped, so a broken
        // path is logged once, for the name that failed. An empty path gives root itself.
        root = root ? node(name, root) : nullptr;
    }
    return root;
}

Node* MFGet::subNode(const std::string& name, const KZLayerJson* layout) {
    return layout ? layout->getSubNode(name) : nullptr;
}

std::vector<Node*> MFGet::childrenWithPrefix(const std::string& prefix, const std::string& subNodeName,
                                             const KZLayerJson* layout) {
    std::vector<Node*> found;
    // A parent is found only through a layout that is not null, so the loop can use layout without
    // a test.
    if (const Node* parent = subNode(subNodeName, layout)) {
        for (Node* candidate : parent->getChildren()) {
            // A child that was added by code has no name in the layout.
            const std::string key = layout->getSubKeyByNode(candidate);
            // The test for an empty key matters when prefix is empty too: every string starts with
            // an empty prefix, so unnamed children would be taken as well.
            if (!key.empty() && key.starts_with(prefix)) {
                found.push_back(candidate);
            }
        }
    }
    return found;
}

// A missing child gives the zero point, which looks the same as a child at the world origin. Use
// the bool form where the difference matters.
Vec2 MFGet::child_WPos(const std::string& name, const Node* parent) {
    return MFNode::world_pos(node(name, parent));
}

// Leaves out untouched when the child is missing, so the caller can preset a fallback.
bool MFGet::child_WPos(const std::string& name, const Node* parent, Vec2& out) {
    const Node* found = findChild(name, parent);
    if (found) {
        out = MFNode::world_pos(found);
    }
    return found != nullptr;
}

Vec2 MFGet::child_pos_to_node(const std::string& name, const Node* parent, const Node* other) {
    return MFNode::pos_to_other(node(name, parent), other);
}

bool MFGet::child_pos_to_node(const std::string& name, const Node* parent, const Node* other, Vec2& out) {
    if (!child_WPos(name, parent, out)) {
        return false;
    }
    // Here out still holds the world position from child_WPos and is converted in place. A null
    // other gives the zero point, yet the answer remains true because the child was found.
    out = MFNode::world_to_node(other, out);
    return true;
}

int MFGet::children_limit_zoder(const Node* parent, bool max) {
    // Without this return an empty list would give end iterators below, which must not be
    // dereferenced.
    if (!parent || parent->getChildren().empty()) {
        return kNoZOrder;
    }
    // Children at 3, -1 and 7 give 7 with max and -1 without.
    const auto [lowest, highest] = std::ranges::minmax_element(parent->getChildren(), {}, &Node::getLocalZOrder);
    return (max ? *highest : *lowest)->getLocalZOrder();
}

bool MFRemove::node(const std::string& name, const KZLayerJson* layout) {
    return remove(findSubNode(name, layout));
}

bool MFRemove::node(const std::string& name, const Node* parent) {
    return remove(findChild(name, parent));
}

bool MFRemove::node(const std::string& name, const std::string& subNodeName, const KZLayerJson* layout) {
    // False when either the layout's node or its child is missing.
    return remove(findChild(name, findSubNode(subNodeName, layout)));
}

bool MFVisible::node(const std::string& name, const KZLayerJson* layout, bool visible) {
    return setVisible(layout ? layout->getSubNode(name) : nullptr, visible);
}

bool MFVisible::node(const std::string& name, const Node* parent, bool visible) {
    // This goes through the logging lookup, so a missing child is reported as well as answered
    // with false, unlike in MFRemove.
    return setVisible(MFGet::node(name, parent), visible);
}

bool MFVisible::node(const std::string& name, const std::string& subNodeName, const KZLayerJson* layout, bool visible) {
    return setVisible(MFGet::child(name, subNodeName, layout), visible);
}

} // namespace ravok
