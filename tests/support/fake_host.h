#pragma once

#include <map>
#include <string>
#include <vector>

#include "toolkit/host/host.h"

namespace ravok {

/// A host that records every request and answers as the desktop host does: no advertising, real folders, and a movie
/// that is over at once. It is the toolkit's host for as long as it lives.
class FakeHost : public Host {
public:
    struct Request {
        HostAction action;
        std::string text;
        int value = 0;
    };

    /// The album and the temporary folder are made inside `folder`, which ends in a slash.
    explicit FakeHost(const std::string& folder);
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;
    ~FakeHost() override;

    void call(HostAction action, const std::string& text) override;
    void callForResult(HostAction action, int value, const std::string& text) override;
    std::string query(HostAction action, const std::string& text) override;

    /// Oldest first. The banner poll, five times a second for ever, is left out.
    const std::vector<Request>& requests() const { return m_requests; }
    std::vector<std::string> textsOf(HostAction action) const;
    int countOf(HostAction action) const { return static_cast<int>(textsOf(action).size()); }
    void forgetRequests() { m_requests.clear(); }

    void setReply(HostAction action, std::string reply) { m_replies[action] = std::move(reply); }
    /// On, the movie lasts until the test reports its end.
    void setHoldsMovie(bool holds) { m_holdsMovie = holds; }

private:
    std::vector<Request> m_requests;
    std::map<HostAction, std::string> m_replies;
    bool m_holdsMovie = false;
};

} // namespace ravok
