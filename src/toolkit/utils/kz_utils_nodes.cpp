/*
 * Answers questions about nodes in the scene tree, such as their world bounds, accumulated scale
 * and rotation, and descendants by tag or name, and moves anchors while making up for the shift in
 * position. It also converts between design coordinates and pixels, using the director's scale and
 * visible origin.
 */
#include "platform/scene/director.h"
#include "platform/scene/node.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

template <class Predicate>
Node* findDescendant(const Node* node, const Predicate& matches) {
    if (!node) {
        return nullptr;
    }
    // All direct children are tested before any of them is searched, so a direct child wins over a
    // deeper match. Below that the search goes branch by branch, and a deep match in the first
    // branch wins over a shallower one in the second. The starting node itself is not tested.
    for (Node* child : node->getChildren()) {
        if (matches(*child)) {
            return child;
        }
    }
    for (const Node* child : node->getChildren()) {
        if (Node* found = findDescendant(child, matches)) {
            return found;
        }
    }
    return nullptr;
}

float pixelsPerPoint() {
    return Director::instance().getPixelsPerPoint();
}

float pixelsPerPointY() {
    return Director::instance().getPixelsPerPointY();
}

/// `cropped` is how much of the design area lies beyond the screen's edge on each side, and `scale` the pixels per
/// point along that axis.
int designToPixels(float coordinate, float cropped, float scale, KZAlignment alignment) {
    // With coordinate 100, cropped 20 and scale 2, the three cases give 200, 160 and 120 pixels.
    const float sides = alignment == KZAlignment::LeftOrBottom ? 0.f : alignment == KZAlignment::Plain ? 1.f : 2.f;
    return static_cast<int>(coordinate * scale - sides * cropped * scale);
}

} // namespace

Rect KZUtils::calculateAABBInWorld(const Node* node) {
    return node->getNodeToWorldTransform().apply(Rect({}, node->getContentSize()));
}

Rect KZUtils::combineAABBInWorld(const Rect& rect, const Node* node) {
    return rect.united(calculateAABBInWorld(node));
}

Rect KZUtils::combineAABBInWorld(std::initializer_list<const Node*> nodes) {
    // Starting without a box keeps an empty rectangle at the origin from being merged into the
    // result. No nodes at all give a default rectangle.
    std::optional<Rect> box;
    for (const Node* node : nodes) {
        box = box ? combineAABBInWorld(*box, node) : calculateAABBInWorld(node);
    }
    return box.value_or(Rect());
}

Node* KZUtils::findChildByTag(const Node* node, int tag) {
    return findDescendant(node, [tag](const Node& child) { return child.getTag() == tag; });
}

Node* KZUtils::findChildByNameStartWith(const Node* node, std::string_view prefix) {
    return findDescendant(node, [prefix](const Node& child) { return child.getName().starts_with(prefix); });
}

bool KZUtils::isVisibleInParent(const Node* node) {
    return node && node->isVisibleInTree();
}

Vec2 KZUtils::getNodeToWorldScale(const Node* node) {
    Vec2 scale(1.f, 1.f);
    // The factors are multiplied per axis from the node up to the root, without regard to
    // rotation. A null node gives 1 on both axes.
    for (; node; node = node->getParent()) {
        scale = {scale.x * node->getScaleX(), scale.y * node->getScaleY()};
    }
    return scale;
}

float KZUtils::getNodeToWorldRotation(const Node* node) {
    return getNodeToWorldRotationXY(node).x;
}

Vec2 KZUtils::getNodeToWorldRotationXY(const Node* node) {
    Vec2 rotation;
    for (; node; node = node->getParent()) {
        rotation += {node->getRotationSkewX(), node->getRotationSkewY()};
    }
    return rotation;
}

void KZUtils::setNodeAnchorPoint(Node* node, Vec2 anchor) {
    // The old anchor has to be read before the new one is set, since the shift comes from the
    // difference. For a width of 100, a scale of 2 and an anchor moved from 0 to 0.5, the position
    // moves by 100, or by 50 when the node ignores its anchor for positioning. Rotation is not
    // considered here; setNodeAnchorPoint2 covers it through the full transform.
    const Vec2 change = anchor - node->getAnchorPoint();
    const Vec2 inPoints(change.x * node->getContentSize().width, change.y * node->getContentSize().height);
    Vec2 shift(inPoints.x * node->getScaleX(), inPoints.y * node->getScaleY());
    if (node->isIgnoreAnchorPointForPosition()) {
        shift -= inPoints;
    }
    node->setPosition(node->getPosition() + shift);
    node->setAnchorPoint(anchor);
}

void KZUtils::setNodeAnchorPoint2(Node* node, Vec2 anchor) {
    if (anchor == node->getAnchorPoint()) {
        return;
    }
    const Vec2 inPoints(anchor.x * node->getContentSize().width, anchor.y * node->getContentSize().height);
    // The transform still depends on the old anchor, so it must be applied before setAnchorPoint.
    // It shows where the new anchor's spot lies in the parent at this moment, and the node is then
    // positioned there.
    const Vec2 inParent = node->getNodeToParentTransform().apply(inPoints);
    node->setPosition(node->isIgnoreAnchorPointForPosition() ? inParent - inPoints : inParent);
    node->setAnchorPoint(anchor);
}

void KZUtils::showScene(Scene* scene, float fadeSeconds) {
    Director::instance().replaceScene(scene, fadeSeconds);
}

int KZUtils::design2RuntimeX(float x, KZAlignment alignment) {
    return designToPixels(x, Director::instance().getVisibleOrigin().x, pixelsPerPoint(), alignment);
}

int KZUtils::design2RuntimeY(float y, KZAlignment alignment) {
    return designToPixels(y, Director::instance().getVisibleOrigin().y, pixelsPerPointY(), alignment);
}

int KZUtils::design2RuntimeW(float width) {
    // A size has no origin, so no cropped margin is subtracted. The fraction is cut off: 5 points
    // at a scale of 1.5 become 7 pixels, and runtime2DesignW turns those into about 4.67.
    return static_cast<int>(width * pixelsPerPoint());
}

int KZUtils::design2RuntimeH(float height) {
    return static_cast<int>(height * pixelsPerPointY());
}

float KZUtils::runtime2DesignW(float width) {
    return width / pixelsPerPoint();
}

float KZUtils::runtime2DesignH(float height) {
    return height / pixelsPerPointY();
}

} // namespace ravok
