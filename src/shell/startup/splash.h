#pragma once

#include <cstdint>

#include "platform/scene/layer.h"

namespace ravok {

/// The first scene. It is empty, because the host covers it with its splash picture, and gives way to the intro movie
/// after three seconds.
class Splash : public Layer {
public:
    static Scene* createScene();

    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    void onCreateNextScene();
    void onGotoNextScene();

    std::int64_t m_startTimeMs = 0;
    RefPtr<Scene> m_nextScene;
};

} // namespace ravok
