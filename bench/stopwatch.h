#pragma once

namespace ravok::bench {

/// What a figure's time is read from.
enum class Timing {
    /// The clock on the wall: what a player feels, and only meaningful on an idle machine.
    Wall,
    /// Processor time: what a device with a single core would take, whatever else this machine is doing.
    Processor,
};

/// Milliseconds since it was made.
class Stopwatch {
public:
    /// Whose processor time counts. The software renderer draws on threads of its own.
    enum class Threads { All, Calling };

    /// For every stopwatch of this process and of those that it forks.
    static void setTiming(Timing timing);
    static Timing timing();

    explicit Stopwatch(Threads threads = Threads::All);

    double elapsedMs() const;

private:
    Threads m_threads;
    double m_startMs;
};

} // namespace ravok::bench
