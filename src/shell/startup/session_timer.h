#pragma once

namespace ravok {

/// Makes a session's requests to the host two seconds after it has begun, when the start-up rush is over. A session
/// begins at launch and after every long absence.
class SessionTimer {
public:
    SessionTimer() = default;
    SessionTimer(const SessionTimer&) = delete;
    SessionTimer& operator=(const SessionTimer&) = delete;
    ~SessionTimer();

    void sessionStart();
    void sessionResume();

private:
    static void onSessionStartTimer();
    static void onSessionResumeTimer();
};

} // namespace ravok
