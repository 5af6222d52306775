/*
 * Moves a play head over a shared set of timelines, shows their poses and fires the event and cue
 * keys that the head passes. `playFrames` only sets up the state; `onAdvance` then turns elapsed
 * time into frames, and `playUpTo` shows the pose before it fires the keys up to there. Callbacks
 * may start, pause or stop a play at any point, so the code compares `m_playNumber` before and
 * after them and gives up the old play when it has changed.
 */
#include "platform/action/timeline_action.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/log.h"
#include "platform/scene/node.h"

namespace ravok {
namespace {

/// Thirty steps of a sixtieth of a second may add up to just under frame 30; this close counts as there.
constexpr double kToleranceFrames = 1e-3;

// 29.9996 becomes 30, while 29.99 stays as it is. The snapped value is what `showFrame` stores, so
// the small errors do not add up over a play.
double snapped(double frame) {
    const double whole = std::round(frame);
    return std::abs(frame - whole) < kToleranceFrames ? whole : frame;
}

struct DueKey {
    KeyFrame key;
    WeakPtr<Node> node;
};

/// Copies, because a callback may change the timelines.
std::vector<DueKey> keysToFire(const std::vector<Timeline>& timelines, int first, int last) {
    std::vector<DueKey> due;
    for (const Timeline& timeline : timelines) {
        if (timeline.getProperty() != Timeline::Property::Event && timeline.getProperty() != Timeline::Property::Cue) {
            continue;
        }
        for (const KeyFrame& key : timeline.getFrames()) {
            if (key.index >= first && key.index <= last) {
                due.push_back({key, timeline.getNode()});
            }
        }
    }
    // Timelines are collected one after another, so this puts their keys in frame order; keys on
    // the same frame keep the order of their timelines.
    std::ranges::stable_sort(due, {}, [](const DueKey& entry) { return entry.key.index; });
    return due;
}

} // namespace

void TimelineAction::setTimeSpeed(float speed) {
    if (speed > 0.f) {
        m_timeSpeed = speed;
    }
}

const FrameRange* TimelineAction::findRange(std::string_view name) const {
    const auto found = std::ranges::find(m_ranges, name, &FrameRange::name);
    return found == m_ranges.end() ? nullptr : &*found;
}

void TimelineAction::play(std::string_view rangeName, bool loop) {
    if (const FrameRange* range = findRange(rangeName)) {
        playFrames(range->start, range->end, loop);
    } else {
        logMissing("animation", rangeName);
    }
}

void TimelineAction::playFrames(int start, int end, bool loop) {
    ++m_playNumber;
    m_start = start;
    // An end before the start gives a range of one frame.
    m_end = std::max(start, end);
    m_loop = loop;
    m_playing = true;
    m_frame = start;
    m_nextToFire = start;
    std::ranges::for_each(m_timelines, &Timeline::rewind);
}

void TimelineAction::gotoFrameAndPause(int frame) {
    playFrames(frame, frame, false);
    // Cleared before the keys fire, since `fireKeys` passes on text events only while playing;
    // cues do not depend on it.
    m_playing = false;
    showFrame(frame);
    fireKeys(frame, frame);
}

void TimelineAction::onStop() {
    ++m_playNumber;
    m_playing = false;
}

bool TimelineAction::onAdvance(double seconds) {
    // `seconds` counts from the start of the action, so the step is the difference from the last
    // call. It is taken even when nothing plays, to keep that time out of a later step.
    const double stepSeconds = seconds - std::exchange(m_lastSeconds, seconds);
    if (!m_playing) {
        return true;
    }
    // A callback may drop the last other reference to this action, and members are still read
    // afterwards.
    const RefPtr<Action> keepAlive(this);
    const double frame = snapped(m_frame + stepSeconds * kFramesPerSecond * m_timeSpeed);
    if (!playUpTo(std::min<double>(frame, m_end)) || frame < m_end) {
        return !m_playing;
    }

    // Set before the callback, so that a play started in there is not overwritten and keeps the
    // action running.
    m_playing = m_loop;
    const std::uint32_t playNumber = m_playNumber;
    if (const auto callback = m_onLastFrame) {
        callback();
    }
    if (m_playing && playNumber == m_playNumber) {
        // For a range of 0 to 60, reaching 62.5 shows 60 first and then carries on at 2.5, firing
        // the keys from 0 to 2. A range of one frame has no lap length to divide by and just
        // starts again.
        const double lapFrames = static_cast<double>(m_end) - m_start;
        m_nextToFire = m_start;
        playUpTo(m_start + (lapFrames > 0.0 ? std::fmod(frame - m_end, lapFrames) : 0.0));
    }
    return !m_playing;
}

void TimelineAction::showFrame(double frame) {
    m_frame = frame;
    for (Timeline& timeline : m_timelines) {
        timeline.apply(static_cast<float>(frame));
    }
}

/// False when a callback has stopped or replaced the play.
bool TimelineAction::playUpTo(double frame) {
    showFrame(frame);
    const auto last = static_cast<std::int64_t>(std::floor(frame));
    // Frame 2.5 fires up to 2 and leaves 3 as the next, so 2.8 fires nothing. The mark moves
    // before any callback runs, because a new play started there sets its own.
    const std::int64_t first = std::exchange(m_nextToFire, last + 1);
    return first > last || fireKeys(static_cast<int>(first), static_cast<int>(last));
}

bool TimelineAction::fireKeys(int first, int last) {
    const std::uint32_t playNumber = m_playNumber;
    for (const auto& [key, node] : keysToFire(m_timelines, first, last)) {
        if (key.cue && node) {
            key.cue->onEnter(*node.lock(), m_frameCount - key.index);
        } else if (m_playing && m_onFrameEvent && !key.text.empty()) {
            // Copied, because the callback may install another one while it runs.
            const auto callback = m_onFrameEvent;
            callback(key.text);
        }
        if (playNumber != m_playNumber) {
            return false;
        }
    }
    return true;
}

} // namespace ravok
