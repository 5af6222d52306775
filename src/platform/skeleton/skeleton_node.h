#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/node.h"
#include "platform/skeleton/animation_player.h"
#include "platform/skeleton/skeleton.h"

namespace ravok {

class Program;

/// Shows a skeleton and plays its animations while it is on stage. Pictures of one atlas page are one draw call.
///
/// An update poses only what the playing animations key, so whatever code sets on bones and slots stays.
/// A name that the skeleton does not have is reported with `logMissing`, except by the `find...` functions.
class SkeletonNode : public Node {
public:
    using TrackListener = std::function<void(int track)>;
    using CompleteListener = std::function<void(int track, int loopCount)>;
    using SkeletonEventListener = std::function<void(int track, const SkeletonEvent& event)>;

    /// Pages of the data's atlas that have no texture attached are not drawn.
    explicit SkeletonNode(std::shared_ptr<const SkeletonData> data);

    Skeleton& getSkeleton() { return m_skeleton; }
    const Skeleton& getSkeleton() const { return m_skeleton; }
    Bone* findBone(const std::string& name) { return m_skeleton.findBone(name); }
    Slot* findSlot(const std::string& name) { return m_skeleton.findSlot(name); }

    bool setSkin(const std::string& name);
    /// Also takes pictures and opacities set by code off the slots.
    void setToSetupPose() { m_skeleton.setToSetupPose(); }

    // Tracks; see AnimationPlayer. An unknown animation gives null and leaves the track alone.

    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* queueAnimation(int track, const std::string& name, bool loop, float delaySeconds);
    TrackEntry* getCurrent(int track = 0) const { return m_player.current(track); }
    void clearTrack(int track) { m_player.clearTrack(track); }
    void clearTracks() { m_player.clearTracks(); }
    void setMix(const std::string& from, const std::string& to, float seconds);
    /// The speed of all tracks; 0 holds them and a negative one plays backwards.
    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

    // One listener of each kind; see TrackNotice. A listener may replace itself, play something else or remove the
    // node.

    void setStartListener(TrackListener listener) { m_onStart = std::move(listener); }
    void setEventListener(SkeletonEventListener listener) { m_onEvent = std::move(listener); }
    void setCompleteListener(CompleteListener listener) { m_onComplete = std::move(listener); }
    void setEndListener(TrackListener listener) { m_onEnd = std::move(listener); }

    // Hit shapes in the current pose. Points are in this node's space.

    bool slotPolygonContains(const std::string& slot, Vec2 point) const;
    /// Whether the segment crosses the outline; one that lies wholly inside does not.
    bool segmentCrossesSlotPolygon(const std::string& slot, Vec2 from, Vec2 to) const;

    /// Null is the ordinary program.
    void setProgram(Program* program);
    Program* getProgram() const { return m_program; }

    /// The current pose, scaled and moved into the parent's space. Rotation is ignored.
    Rect getBoundingBox() const override;
    void onEnter() override;
    /// `update(0)` poses a skeleton that is not on stage yet.
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

protected:
    /// Calls the listeners.
    virtual void onAnimationStateEvent(const TrackNotice& notice);

    // Null, and reported, when there is none of that name.
    Slot* requireSlot(const std::string& name);
    const Slot* requireSlot(const std::string& name) const;
    const Bone* requireBone(const std::string& name) const;
    const SkeletonAnimation* requireAnimation(const std::string& name) const;

private:
    Skeleton m_skeleton;
    AnimationPlayer m_player;
    float m_timeScale = 1.f;
    RefPtr<Program> m_program;
    TrackListener m_onStart;
    SkeletonEventListener m_onEvent;
    CompleteListener m_onComplete;
    TrackListener m_onEnd;
};

} // namespace ravok
