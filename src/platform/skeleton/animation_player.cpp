/*
 * Runs animations on numbered tracks and reports what happens on them. Each `update` goes through
 * the tracks in rising order to advance the clock, lay the pose over the one below and gather
 * notices. Then it updates the world transforms, delivers the notices and starts what is queued.
 * This order lets a listener see the finished pose and change any track without disturbing the
 * loop that poses them.
 */
#include "platform/skeleton/animation_player.h"

#include "platform/skeleton/skeleton.h"

namespace ravok {
namespace {

// Bounds the work of one update, however short the loop or long the step.
constexpr int kMaxLoopsReportedPerUpdate = 16;
constexpr double kMaxLoopCount = 1e9;

} // namespace

void TrackEntry::setTime(float seconds) {
    m_time = std::max(seconds, 0.f);
    // At 0 an event keyed at 0 is still to come; anywhere else an event exactly at the new time
    // counts as heard.
    m_reportedTime = m_time > 0.0 ? m_time : kBeforeStart;
}

void TrackEntry::advance(float seconds) {
    m_time += static_cast<double>(seconds) * m_timeScale;
    if (m_time < 0.0) {
        // `fmod` keeps the sign: in a loop of 2 s, -0.5 becomes 2 - 0.5 = 1.5.
        m_time = wraps() ? m_animation->duration + std::fmod(m_time, m_animation->duration) : 0.0;
        m_reportedTime = m_time;
    }
}

float TrackEntry::timeInAnimation() const {
    const double duration = m_animation->duration;
    return static_cast<float>(wraps() ? std::fmod(m_time, duration) : std::min(m_time, duration));
}

TrackEntry* AnimationPlayer::play(int track, const SkeletonAnimation& animation, bool loop) {
    const auto entry = makeRef<TrackEntry>(animation, loop);
    // Cleared before `start`, so that whatever the listener queues on hearing of the start is
    // kept.
    m_tracks[track].queue.clear();
    start(track, entry);
    return current(track) == entry.get() ? entry.get() : nullptr;
}

TrackEntry* AnimationPlayer::queue(int track, const SkeletonAnimation& animation, bool loop, float delaySeconds) {
    Track& state = m_tracks[track];
    if (!state.entry && state.queue.empty() && delaySeconds <= 0.f) {
        return play(track, animation, loop);
    }
    TrackEntry* entry = state.queue.emplace_back(makeRef<TrackEntry>(animation, loop));
    entry->m_waitSeconds = delaySeconds;
    return entry;
}

void AnimationPlayer::clearTrack(int track) {
    m_tracks[track] = {};
}

void AnimationPlayer::clearTracks() {
    for (auto& [index, track] : m_tracks) {
        track = {};
    }
}

TrackEntry* AnimationPlayer::current(int track) const {
    const auto found = m_tracks.find(track);
    return found == m_tracks.end() ? nullptr : found->second.entry.get();
}

void AnimationPlayer::setMix(const SkeletonAnimation& from, const SkeletonAnimation& to, float seconds) {
    m_mixSeconds[{&from, &to}] = seconds;
}

void AnimationPlayer::update(float seconds) {
    std::vector<Pending> pending;
    bool posed = false;
    for (auto& [index, track] : m_tracks) {
        // Looks at the track before it advances, so the step that reaches the end does not count
        // towards the delay.
        if (!track.queue.empty() && (!track.entry || track.entry->hasReachedEnd())) {
            track.queue.front()->m_waitSeconds -= std::max(seconds, 0.f);
        }
        if (track.entry) {
            track.entry->advance(seconds);
            pose(*track.entry, seconds, std::exchange(posed, true));
            collectNotices(index, *track.entry, pending);
        }
    }
    m_skeleton.updateWorldTransforms();

    for (const Pending& notice : pending) {
        deliver(notice);
    }
    startQueued();
}

void AnimationPlayer::start(int track, const RefPtr<TrackEntry>& entry) {
    Track& state = m_tracks[track];
    // `lastAnimation` outlasts the entry, so a mix is found even when the track has emptied in
    // between.
    const auto mix = m_mixSeconds.find({state.lastAnimation, entry->m_animation});
    entry->m_mixSeconds = mix == m_mixSeconds.end() ? 0.f : mix->second;
    state.entry = entry;
    state.lastAnimation = entry->m_animation;
    m_listener({TrackNotice::Kind::Start, track});
}

void AnimationPlayer::pose(TrackEntry& entry, float seconds, bool overAnotherTrack) {
    const float step = std::abs(seconds);
    const float mixLeft = entry.m_mixSeconds - entry.m_mixedSeconds;
    // A single play that ends gets no later frame to finish its mix in, so its last pose is laid
    // in full.
    const bool isLastPose = !entry.m_loop && entry.hasReachedEnd();
    float weight = 1.f;
    // With a mix of 0.4 s and steps of 0.1 s, the lowest playing track gets weights of about 1/4,
    // 1/3, 1/2 and 1, which close an equal part of the first gap each time; over another track
    // they are 1/4, 1/2, 3/4 and 1.
    if (step < mixLeft && !isLastPose) {
        // The pose persists from frame to frame, so covering this step's share of what is left glides evenly from
        // wherever the skeleton was, also out of another mix. A lower track, though, lays its pose afresh every frame.
        weight = overAnotherTrack ? (entry.m_mixedSeconds + step) / entry.m_mixSeconds : step / mixLeft;
    }
    entry.m_mixedSeconds += step;
    entry.m_animation->apply(m_skeleton, entry.timeInAnimation(), weight);
}

void AnimationPlayer::collectNotices(int track, TrackEntry& entry, std::vector<Pending>& pending) {
    using enum TrackNotice::Kind;
    const double duration = entry.m_animation->duration;
    const double from = std::exchange(entry.m_reportedTime, entry.m_time);
    const double to = entry.m_time;
    const auto collectEvents = [&](double after, double until) {
        for (const SkeletonEvent& event : entry.m_animation->events) {
            if (event.time > after && event.time <= std::min(until, duration)) {
                pending.push_back({&entry, {Event, track, 0, &event}});
            }
        }
    };

    if (!entry.wraps()) {
        collectEvents(from, to);
        if (entry.hasReachedEnd() && !std::exchange(entry.m_completed, true)) {
            pending.push_back({&entry, {Complete, track, 1}});
            if (!entry.m_loop) {
                pending.push_back({&entry, {End, track}});
            }
        }
        return;
    }

    const auto loopAt = [&](double time) { return static_cast<int>(std::clamp(time / duration, 0.0, kMaxLoopCount)); };
    const int lastLoop = loopAt(to);
    // With a loop of 2 s, going from 1.5 to 4.5 visits loops 0, 1 and 2 with the windows 1.5 to 2,
    // the whole loop, and 0 to 0.5. After a huge step the earliest loops are left out.
    for (int loop = std::max(loopAt(from), lastLoop - kMaxLoopsReportedPerUpdate); loop <= lastLoop; ++loop) {
        // An event exactly at `from` has fired already; that must not hide the one at the start of a later loop.
        collectEvents(loop > loopAt(from) ? TrackEntry::kBeforeStart : from - loop * duration, to - loop * duration);
        if (loop < lastLoop) {
            pending.push_back({&entry, {Complete, track, loop + 1}});
        }
    }
}

void AnimationPlayer::deliver(const Pending& pending) {
    Track& track = m_tracks[pending.notice.track];
    // An earlier notice may have led the listener to replace the entry. `pending` holds a
    // reference, so a new entry cannot have the old one's address.
    if (track.entry.get() != pending.entry.get()) {
        return;
    }
    if (pending.notice.kind == TrackNotice::Kind::End) {
        track.entry.reset();
    }
    m_listener(pending.notice);
}

void AnimationPlayer::startQueued() {
    for (auto& [index, track] : m_tracks) {
        const bool isFree = !track.entry || track.entry->hasReachedEnd();
        if (isFree && !track.queue.empty() && track.queue.front()->m_waitSeconds <= 0.f) {
            // Taken off the queue before `start`, whose listener may clear or extend it.
            const RefPtr<TrackEntry> next = std::move(track.queue.front());
            track.queue.pop_front();
            start(index, next);
        }
    }
}

} // namespace ravok
