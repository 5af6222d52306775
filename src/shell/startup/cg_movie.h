#pragma once

#include "platform/scene/layer.h"

namespace ravok {

/// A black scene behind the intro movie, which the host plays. However the movie ends, the title follows.
class CGMovie : public Layer {
public:
    static Scene* createScene();

    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    static void playCGMovie();
    static void gotoNextScene();
};

} // namespace ravok
