#pragma once

#include "platform/core/geometry.h"
#include "platform/scene/node.h"

#include <string_view>
#include <vector>

namespace ravok {

class PBase;

/// What the player can see. Nothing here changes the game; all points and rectangles are in world space, and a null
/// node is treated as one that is not there.
namespace look {

/// The base layer of the scene on show; null on the splash and loading screens and during a fade.
PBase* scene();

/// `root` and everything below it, parents first.
std::vector<Node*> tree(Node* root);

template <class T>
std::vector<T*> all(Node* root) {
    std::vector<T*> found;
    for (Node* node : tree(root)) {
        if (auto* match = dynamic_cast<T*>(node)) {
            found.push_back(match);
        }
    }
    return found;
}

template <class T>
T* first(Node* root) {
    const std::vector<T*> found = all<T>(root);
    return found.empty() ? nullptr : found.front();
}

/// The first node of that name below `root`, at any depth. "jet/tool" is the first "tool" inside the first "jet".
Node* named(Node* root, std::string_view path);
/// Every node below `root` whose name starts with `prefix`.
std::vector<Node*> withPrefix(Node* root, std::string_view prefix);

/// Those of the nodes that are not hidden, themselves or by a parent.
std::vector<Node*> visible(std::vector<Node*> nodes);

/// Where the node's anchor is.
Vec2 position(const Node* node);
/// The box round the node's content.
Rect bounds(Node* node);
/// The part of the screen on which a finger would hit the node, cut to its parents' clips; empty when the node takes
/// no touches at the moment.
Rect touchArea(Node* node);
inline bool canTouch(Node* node) {
    return !touchArea(node).isEmpty();
}
/// Those of the nodes that `canTouch`.
std::vector<Node*> touchable(const std::vector<Node*>& nodes);

} // namespace look
} // namespace ravok
