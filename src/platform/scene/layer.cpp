/*
 * Takes the director's design size once, at construction, so set that size before creating layers.
 */
#include "platform/scene/layer.h"

#include "platform/scene/director.h"

namespace ravok {

Layer* Layer::create() {
    return autoreleased<Layer>();
}

Layer::Layer() {
    Node::setContentSize(Director::instance().getWinSize());
    setAnchorPoint(kAnchorCentre);
    setIgnoreAnchorPointForPosition(true);
}

} // namespace ravok
