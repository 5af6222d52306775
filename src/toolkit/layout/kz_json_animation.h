#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace ravok {

class Action;
class Json;
class KZLayerJson;
class Node;

/// One animation of an older-generation layout: an ordinary action for each node that it moves.
class KZJsonAnimation {
public:
    /// Reads one entry of "actionlist"; nodes that the layout does not have are left out.
    KZJsonAnimation(const Json& json, const KZLayerJson& layout);

    /// Restarts it. With `stopAll`, its nodes drop all their other actions first.
    void playAnimation(bool stopAll);
    void stopAnimation();
    bool isAnimationPlaying() const;
    bool isLoop() const { return m_loop; }
    /// In seconds.
    float getDuration() const { return m_duration; }

private:
    struct Track {
        WeakPtr<Node> node;
        RefPtr<Action> action;
    };

    void readJsonNodeAnimation(Node& node, const Json& json, float unitSeconds);

    std::vector<Track> m_tracks;
    float m_duration = 0.f;
    bool m_loop = false;
};

} // namespace ravok
