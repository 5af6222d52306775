/*
 * Makes scenes, either empty or with a given layer already added as child.
 */
#include "platform/scene/scene.h"

namespace ravok {

Scene* Scene::create() {
    return autoreleased<Scene>();
}

Scene* Scene::createWith(Node* layer) {
    Scene* scene = create();
    if (layer) {
        scene->addChild(layer);
    }
    return scene;
}

} // namespace ravok
