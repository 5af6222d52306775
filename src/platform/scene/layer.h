#pragma once

#include "platform/scene/node.h"

namespace ravok {

/// A node of the design size that is placed by its bottom left corner and scales and turns about its centre.
class Layer : public Node {
public:
    static Layer* create();

    Layer();
};

} // namespace ravok
