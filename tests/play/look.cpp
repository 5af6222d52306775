/*
 * Finds nodes in the running game and tells where they are on the screen, for players and tests
 * that see it from outside. Searches flatten the tree into a list with parents before children and
 * then filter it, so results keep that order. Positions and areas are in world coordinates.
 */
#include "play/look.h"

#include "platform/core/strings.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"
#include "shell/scene/p_base.h"
#include "toolkit/layers/kz_layer.h"

#include <algorithm>

namespace ravok::look {
namespace {

void collect(Node* node, std::vector<Node*>& nodes) {
    nodes.push_back(node);
    for (const auto& child : node->getChildren()) {
        collect(child, nodes);
    }
}

} // namespace

PBase* scene() {
    const Director& director = Director::instance();
    // While one scene gives way to another there is no single scene to play, so callers get null
    // and have to wait.
    if (director.isChangingScene() || !director.getRunningScene()) {
        return nullptr;
    }
    for (const auto& child : director.getRunningScene()->getChildren()) {
        if (auto* base = dynamic_cast<PBase*>(child.get())) {
            return base;
        }
    }
    return nullptr;
}

std::vector<Node*> tree(Node* root) {
    std::vector<Node*> nodes;
    if (root) {
        collect(root, nodes);
    }
    return nodes;
}

// Each part of the path is looked for at any depth below the node found for the part before, and
// the first match wins: a/b also finds b several levels under a. After a miss the root is null,
// its tree is empty, and the result stays null.
Node* named(Node* root, std::string_view path) {
    for (const std::string& name : split(path, "/")) {
        const std::vector<Node*> nodes = tree(root);
        const auto found =
            std::ranges::find_if(nodes, [&](Node* node) { return node != root && node->getName() == name; });
        root = found == nodes.end() ? nullptr : *found;
    }
    return root;
}

std::vector<Node*> withPrefix(Node* root, std::string_view prefix) {
    std::vector<Node*> nodes = tree(root);
    std::erase_if(nodes, [&](Node* node) { return node == root || !node->getName().starts_with(prefix); });
    return nodes;
}

std::vector<Node*> visible(std::vector<Node*> nodes) {
    std::erase_if(nodes, [](const Node* node) { return !node || !node->isVisibleInTree(); });
    return nodes;
}

Vec2 position(const Node* node) {
    if (!node) {
        return {};
    }
    // A node's position is in its parent's space, so the parent converts it; a node without a
    // parent is taken as it stands.
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

Rect bounds(Node* node) {
    if (const KZBase* base = KZBase::convertToKZBase(node)) {
        return base->getContentRectInWorld();
    }
    return node ? node->getNodeToWorldTransform().apply(Rect({}, node->getContentSize())) : Rect{};
}

Rect touchArea(Node* node) {
    const KZBase* base = KZBase::convertToKZBase(node);
    if (!base || !base->takesTouches()) {
        return {};
    }
    // Starts from the part on the visible screen, then cuts it by the clip of each KZLayer above
    // the node. A parent without a clip changes nothing, and a node scrolled out of view ends with
    // an empty area.
    Rect area = base->getTouchRectInWorld().intersection(Director::instance().getVisibleRect());
    for (Node* parent = node->getParent(); parent; parent = parent->getParent()) {
        const auto* layer = dynamic_cast<KZLayer*>(parent);
        if (const auto clip = layer ? layer->getClipRectInWorld() : std::nullopt) {
            area = area.intersection(*clip);
        }
    }
    return area;
}

std::vector<Node*> touchable(const std::vector<Node*>& nodes) {
    std::vector<Node*> found;
    std::ranges::copy_if(nodes, std::back_inserter(found), canTouch);
    return found;
}

} // namespace ravok::look
