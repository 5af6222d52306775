/*
 * Turns the key frames of older layout files into ordinary node actions. The constructor finds
 * each track's node in the layout and chains its frames into one tagged action, which is kept for
 * every later play. Playing, stopping and the running check then work through that tag on each
 * node. Nodes are held weakly, so a track whose node is gone is passed over.
 */
#include "toolkit/layout/kz_json_animation.h"

#include <algorithm>
#include <array>

#include "platform/action/actions.h"
#include "platform/files/json.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/layout/layout_values.h"

namespace ravok {
namespace {

constexpr float kDefaultUnitSeconds = 0.1f;

/// These files number the easings as we do up to elastic-in; after that they know only two of the back curves and the
/// bounces.
Easing easingOfTweenType(int type) {
    // Types up to `kLastShared` are cast directly. The next one, `kLastShared + 1`, takes
    // `kRest[0]`, which is `BackOut`, and `kLastShared + 5` takes `BounceInOut`; anything beyond
    // that, or negative, is linear.
    constexpr int kLastShared = static_cast<int>(Easing::ElasticIn);
    constexpr std::array kRest{Easing::BackOut, Easing::BackInOut, Easing::BounceIn, Easing::BounceOut,
                               Easing::BounceInOut};
    if (type < 0 || type > kLastShared + std::ssize(kRest)) {
        return Easing::Linear;
    }
    return type <= kLastShared ? static_cast<Easing>(type) : kRest[type - kLastShared - 1];
}

Action* readJsonNodeAnimationFrame(const Node& node, const Json& frame, float seconds) {
    // Positions in the file count from the parent's anchor point, while `moveTo` needs them in the
    // parent's own coordinates.
    const Vec2 origin = node.getParent() ? node.getParent()->getAnchorPointInPoints() : Vec2{};
    Action* change = spawn(moveTo(seconds, origin + Vec2{frame.getFloat("positionx"), frame.getFloat("positiony")}),
                           rotateTo(seconds, frame.getFloat("rotation")),
                           scaleTo(seconds, frame.getFloat("scalex", 1.f), frame.getFloat("scaley", 1.f)),
                           fadeTo(seconds, getChannel(frame, "opacity")));
    const Easing easing = easingOfTweenType(frame.getInt("tweenType"));
    return easing == Easing::Linear ? change : ease(easing, change);
}

} // namespace

KZJsonAnimation::KZJsonAnimation(const Json& json, const KZLayerJson& layout)
    : m_loop(Json_getBool(json, "loop", false)) {
    for (const Json& track : json["actionnodelist"]) {
        if (Node* node = track.has("name") ? layout.findSubNode(track.getString("name")) : nullptr) {
            readJsonNodeAnimation(*node, track, json.getFloat("unittime", kDefaultUnitSeconds));
        }
    }
}

void KZJsonAnimation::readJsonNodeAnimation(Node& node, const Json& json, float unitSeconds) {
    std::vector<Action*> steps;
    float lastSeconds = 0.f;
    for (const Json& frame : json["actionframelist"]) {
        // "frameid" counts from the start of the animation, but a step needs its own length. With
        // a unit of 0.1, the ids 0, 5 and 15 give steps of 0, 0.5 and 1 second; the first one sets
        // the starting pose at once.
        const float seconds = static_cast<float>(frame.getInt("frameid")) * unitSeconds;
        steps.push_back(readJsonNodeAnimationFrame(node, frame, seconds - lastSeconds));
        lastSeconds = seconds;
    }
    if (steps.empty()) {
        return;
    }
    // Each track repeats by itself, so in a loop, tracks of different lengths drift apart.
    Action* action = m_loop ? repeatForever(sequence(steps)) : sequence(steps);
    action->setTag(json.getInt("ActionTag"));
    m_tracks.push_back({&node, action});
    m_duration = std::max(m_duration, lastSeconds);
}

void KZJsonAnimation::playAnimation(bool stopAll) {
    for (const auto& [node, action] : m_tracks) {
        if (!node) {
            continue;
        }
        if (stopAll) {
            node->stopAllActions();
        } else {
            // The same action object is used for every play, so it has to be off the node before
            // it runs again. The track's `RefPtr` keeps it alive in between.
            node->stopActionByTag(action->getTag());
        }
        node->runAction(action);
    }
}

void KZJsonAnimation::stopAnimation() {
    for (const auto& [node, action] : m_tracks) {
        if (node) {
            node->stopActionByTag(action->getTag());
        }
    }
}

bool KZJsonAnimation::isAnimationPlaying() const {
    // One track is enough: shorter ones may have ended already.
    return std::ranges::any_of(
        m_tracks, [](const Track& track) { return track.node && track.node->getActionByTag(track.action->getTag()); });
}

} // namespace ravok
