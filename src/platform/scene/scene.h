#pragma once

#include "platform/scene/layer.h"

namespace ravok {

/// The root of a tree that the director can show.
class Scene : public Layer {
public:
    static Scene* create();
    /// A scene that holds this one layer; an empty one for null.
    static Scene* createWith(Node* layer);
};

} // namespace ravok
