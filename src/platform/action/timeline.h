#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/action/easing.h"
#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/ref.h"

namespace ravok {

class Node;

/// Something that a key does to its node when a play passes it. Shared by every copy of the key.
class FrameCue {
public:
    virtual ~FrameCue() = default;
    /// `framesLeft` counts from the key to the end of the whole animation.
    virtual void onEnter(Node& node, int framesLeft) const = 0;
};

/// One key of a timeline. The timeline's property says which of the values it uses.
struct KeyFrame {
    int index = 0;
    /// Whether the value glides towards the next key, and how.
    bool tween = true;
    Easing easing = Easing::Linear;
    /// The four points of a cubic Bezier curve from (0, 0) to (1, 1), as x, y, x, y ...; replaces `easing` if given.
    std::vector<float> curve;

    Vec2 vector;
    Color3 color;
    int number = 0;
    std::string text;
    std::shared_ptr<const FrameCue> cue;
};

/// The keys of one property of one node. Before the first key and after the last, their values hold.
class Timeline {
public:
    enum class Property {
        Position,     ///< `vector`
        Scale,        ///< `vector`
        RotationSkew, ///< `vector`
        AnchorPoint,  ///< `vector`
        Color,        ///< `color`
        Opacity,      ///< `number`
        Visible,      ///< `number`, 0 or 1
        ZOrder,       ///< `number`
        Texture,      ///< `text`: a sprite frame or an image file
        Event,        ///< `text`: fired, not shown
        Cue,          ///< `cue`: fired, not shown
    };

    /// Sorts the keys by frame.
    Timeline(int actionTag, Property property, std::vector<KeyFrame> frames);

    /// Names the node that the timeline is meant for.
    int getActionTag() const { return m_actionTag; }
    Property getProperty() const { return m_property; }
    const std::vector<KeyFrame>& getFrames() const { return m_frames; }
    std::vector<KeyFrame>& getFrames() { return m_frames; }

    /// Null until bound, and again once the node is destroyed.
    Node* getNode() const;
    void bind(Node* node);

    /// Gives the node its value at `frame`. A value that stands still is written only once, so that it does not fight
    /// with a drag or an action that takes the node over meanwhile.
    void apply(float frame);
    /// Makes the next `apply` write whatever it finds.
    void rewind() { m_shownKey = kNoKey; }

private:
    static constexpr int kNoKey = -1;

    void write(Node& node, const KeyFrame& from, const KeyFrame& to, float progress) const;
    bool glides(const KeyFrame& from, const KeyFrame& to) const;

    int m_actionTag;
    Property m_property;
    std::vector<KeyFrame> m_frames;
    WeakPtr<Node> m_node;
    int m_shownKey = kNoKey;
};

} // namespace ravok
