#pragma once

#include <map>
#include <string>
#include <vector>

#include "shell/analytics/game_message.h"
#include "shell/analytics/saved_counters.h"
#include "shell/state/singleton.h"

namespace ravok {

/// Tells the host how the game is played: entering, leaving and finishing games, and milestones that are reported once
/// in the life of an installation. Reach it through `Singleton<UmengMessage>::getInstance()`.
class UmengMessage {
public:
    UmengMessage();

    /// The first part of every saved key.
    static std::string getUtilXmlKey() { return m_utilXmlKey; }

    // A tag is a game number. Scenes that are neither games nor dress-ups report nothing.
    void gameIn(int tag) const;
    void gameBack(int tag) const;
    void gameFinish(int tag);

    void photoBack() const;
    void photoFinish() const;
    /// The salon is fully decorated.
    void defaultDecoAllTrigger();
    /// Counts finished games, and reports the milestones that the total has reached.
    void addFreeFinishGameRef(int count);

    void sendGameMessage(int tag, const std::string& name) const;
    void sendDressMessage(int tag, const std::string& name) const;

private:
    static constexpr const char* m_utilXmlKey = "UmengMessage";

    std::map<int, GameMessage> m_gameMessages;
    std::map<int, DressMessage> m_dressMessages;
    CountsRef m_decoAllRef;
    CountsRef m_finishGameRef;
    std::vector<Subsection> m_finishGameSections;
};

} // namespace ravok
