#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/action/action.h"
#include "platform/action/timeline.h"

namespace ravok {

/// A named stretch of an animation; both ends belong to it.
struct FrameRange {
    std::string name;
    int start = 0;
    int end = 0;
};

/// Plays a set of timelines together. Bind them to their nodes, run the action, and tell it what to play.
///
/// Starting a play shows and fires nothing until the next tick, so the caller can still install callbacks and move
/// keys. The action ends as soon as it is not playing.
class TimelineAction : public Action {
public:
    static constexpr float kFramesPerSecond = 60.f;

    using FrameEventCallback = std::function<void(const std::string& event)>;

    int getFrameCount() const { return m_frameCount; }
    void setFrameCount(int frames) { m_frameCount = frames; }
    float getTimeSpeed() const { return m_timeSpeed; }
    /// Only a positive speed is taken.
    void setTimeSpeed(float speed);
    float framesToSeconds(int frames) const { return static_cast<float>(frames) / (kFramesPerSecond * m_timeSpeed); }

    void addTimeline(Timeline timeline) { m_timelines.push_back(std::move(timeline)); }
    const std::vector<Timeline>& getTimelines() const { return m_timelines; }
    std::vector<Timeline>& getTimelines() { return m_timelines; }

    void addRange(FrameRange range) { m_ranges.push_back(std::move(range)); }
    const std::vector<FrameRange>& getRanges() const { return m_ranges; }
    /// Null, quietly, for an unknown name.
    const FrameRange* findRange(std::string_view name) const;

    /// An unknown name is reported as missing, and nothing plays.
    void play(std::string_view rangeName, bool loop);
    void playFrames(int start, int end, bool loop);
    void playAll(bool loop) { playFrames(0, m_frameCount, loop); }
    /// Shows the frame at once and fires the cues that sit on it, but no events.
    void gotoFrameAndPause(int frame);
    bool isPlaying() const { return m_playing; }

    /// Hears each event of the played range once per lap, in order, however long a frame takes.
    void setFrameEventCallback(FrameEventCallback callback) { m_onFrameEvent = std::move(callback); }
    /// Called after the end pose is shown (of every lap, in a loop), and never after a stop.
    void setLastFrameCallback(std::function<void()> callback) { m_onLastFrame = std::move(callback); }

protected:
    void onStart() override { m_lastSeconds = 0.0; }
    bool onAdvance(double seconds) override;
    void onStop() override;

private:
    void showFrame(double frame);
    bool playUpTo(double frame);
    bool fireKeys(int first, int last);

    std::vector<Timeline> m_timelines;
    std::vector<FrameRange> m_ranges;
    int m_frameCount = 0;
    float m_timeSpeed = 1.f;

    FrameEventCallback m_onFrameEvent;
    std::function<void()> m_onLastFrame;

    int m_start = 0;
    int m_end = 0;
    bool m_loop = false;
    bool m_playing = false;
    double m_frame = 0.0;
    double m_lastSeconds = 0.0;
    /// The first frame of this lap whose events and cues have not fired.
    std::int64_t m_nextToFire = 0;
    /// Changes with every play, pause and stop, any of which a callback may cause.
    std::uint32_t m_playNumber = 0;
};

} // namespace ravok
