/*
 * Swaps a layout's placeholder for another node, which takes over its parent, z-order, position,
 * scale and skew rotation.
 */
#include "games/common/stand_in.h"

#include "platform/scene/node.h"

namespace ravok {

bool replaceStandIn(Node* standIn, Node* node) {
    if (!standIn || !node) {
        return false;
    }
    standIn->getParent()->addChild(node, standIn->getLocalZOrder());
    node->setPosition(standIn->getPosition());
    node->setScale(standIn->getScaleX(), standIn->getScaleY());
    node->setRotationSkew(standIn->getRotationSkewX(), standIn->getRotationSkewY());
    standIn->removeFromParent();
    return true;
}

} // namespace ravok
