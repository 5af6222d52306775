#pragma once

namespace ravok {

class Node;

/// Puts `node` in the place of a layout's stand-in, with its z-order and pose, and removes the stand-in. False, doing
/// nothing, when either is null.
bool replaceStandIn(Node* standIn, Node* node);

} // namespace ravok
