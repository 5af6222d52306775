#pragma once

#include <string>

#include "platform/action/timeline.h"

namespace ravok {

/// A key of an outer layout's timeline that starts an animation of a nested layout.
class KZInnerActionFrame : public FrameCue {
public:
    enum class Type { Loop, NoLoop, SingleFrame };

    /// As the animation name: the whole animation.
    static constexpr const char* kAllAnimations = "-- ALL --";

    KZInnerActionFrame(Type type, std::string animationName, int singleFrameIndex);

    void onEnter(Node& node, int framesLeft) const override;

private:
    Type m_type;
    std::string m_animationName;
    int m_singleFrameIndex;
};

} // namespace ravok
