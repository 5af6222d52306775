#pragma once

#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/ref.h"
#include "platform/skeleton/animation.h"

namespace ravok {

/// One play of an animation. Its track holds it until it ends or is replaced: keep it longer in a `RefPtr` or
/// `WeakPtr`.
class TrackEntry : public Ref {
public:
    TrackEntry(const SkeletonAnimation& animation, bool loop) : m_animation(&animation), m_loop(loop) {}

    const SkeletonAnimation& getAnimation() const { return *m_animation; }
    bool isLoop() const { return m_loop; }
    /// Whether the animation's end has been reached at least once.
    bool hasReachedEnd() const { return m_time >= m_animation->duration; }

    /// Seconds since the start, counting on through loops.
    float getTime() const { return static_cast<float>(m_time); }
    /// Jumps there; the events in between do not fire.
    void setTime(float seconds);

    /// 0 holds the pose. Below 0 it plays backwards, without events or completion, and rests at the start unless it
    /// loops.
    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

private:
    friend class AnimationPlayer;

    static constexpr double kBeforeStart = -1.0;

    /// A loop of no length is a pose: it completes once and stays.
    bool wraps() const { return m_loop && m_animation->duration > 0.f; }
    void advance(float seconds);
    float timeInAnimation() const;

    const SkeletonAnimation* m_animation;
    bool m_loop;
    bool m_completed = false;
    float m_timeScale = 1.f;
    float m_waitSeconds = 0.f; ///< While queued.
    float m_mixSeconds = 0.f;
    float m_mixedSeconds = 0.f;
    double m_time = 0.0;
    double m_reportedTime = kBeforeStart; ///< Listeners have heard of everything up to and including this.
};

/// Something that happened on a track.
struct TrackNotice {
    enum class Kind {
        Start,    ///< Sent inside the call that starts the animation.
        Event,    ///< An event key was passed.
        Complete, ///< A loop, or the only play, is over. The animation is still on its track.
        End,      ///< Follows the completion of a single play, unless that started another. The track is empty.
    };

    Kind kind = Kind::Start;
    int track = 0;
    int loopCount = 0;
    const SkeletonEvent* event = nullptr;
};

/// Plays animations on a skeleton, one per track, higher tracks over lower ones.
///
/// The listener may do anything to the player but destroy it. An animation that is replaced or cleared sends nothing
/// more.
class AnimationPlayer {
public:
    using Listener = std::function<void(const TrackNotice&)>;

    AnimationPlayer(Skeleton& skeleton, Listener listener) : m_skeleton(skeleton), m_listener(std::move(listener)) {}

    /// Replaces what the track plays and has queued. Null when the listener has already replaced the new entry.
    TrackEntry* play(int track, const SkeletonAnimation& animation, bool loop);
    /// Starts `delaySeconds` after all that is ahead of it on the track has reached its end once.
    TrackEntry* queue(int track, const SkeletonAnimation& animation, bool loop, float delaySeconds);
    /// The pose stays as it is.
    void clearTrack(int track);
    void clearTracks();
    /// Null for an empty track.
    TrackEntry* current(int track) const;

    /// When `to` follows `from` on a track, the pose glides into it for that long.
    void setMix(const SkeletonAnimation& from, const SkeletonAnimation& to, float seconds);

    /// Moves time on, poses the skeleton, and only then tells the listener what has happened.
    void update(float seconds);

private:
    struct Track {
        RefPtr<TrackEntry> entry;
        const SkeletonAnimation* lastAnimation = nullptr; ///< The one whose pose the track has left behind.
        std::deque<RefPtr<TrackEntry>> queue;
    };

    /// A notice that holds only while its entry is still on the track.
    struct Pending {
        RefPtr<TrackEntry> entry;
        TrackNotice notice;
    };

    void start(int track, const RefPtr<TrackEntry>& entry);
    void pose(TrackEntry& entry, float seconds, bool overAnotherTrack);
    static void collectNotices(int track, TrackEntry& entry, std::vector<Pending>& pending);
    void deliver(const Pending& pending);
    void startQueued();

    Skeleton& m_skeleton;
    Listener m_listener;
    std::map<int, Track> m_tracks; ///< Never shrinks, so a listener cannot pull a track from under a loop.
    std::map<std::pair<const SkeletonAnimation*, const SkeletonAnimation*>, float> m_mixSeconds;
};

} // namespace ravok
