#include "platform/scene/scene.h"

namespace ravok {

Scene* Scene::create() {
    return autoreleased<Scene>();
}

} // namespace ravok
