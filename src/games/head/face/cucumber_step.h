#pragma once

#include <array>

#include "games/head/common/head_step.h"
#include "games/head/face/face_game.h"

namespace ravok {

/// A plate brings one slice of cucumber at a time, and the child lays one on each eye.
class P004S3 : public HeadStepOf<P004> {
public:
    bool init(P004* scene, int stepTag) override;
    void stepEnter() override;

private:
    struct Eye {
        const char* layerName;
        const char* bone;
        const char* polygon;
        KZLayer* layer = nullptr; ///< Rides on the bone and carries the slice.
        bool covered = false;
    };

    bool onCukeTouchAble(Node* node, KZTouchEvent* event);
    bool onCukeWillMoveTo(Node* node, KZTouchEvent* event);
    void onCukeTouchEnded(Node* node, KZTouchEvent* event);

    /// Lays the slice on the bare eye that it is over, if there is one.
    void checkCollision();
    void addCuke(Eye& eye);
    void checkEnd();

    DraggedTool m_cucumber;
    std::array<Eye, 2> m_eyes{{{"eye_L", "cukepoint01", "eyeFrame01"}, {"eye_R", "cukepoint02", "eyeFrame02"}}};
};

} // namespace ravok
