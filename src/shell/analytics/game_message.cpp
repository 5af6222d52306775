/*
 * Checks an event name against the fixed list of its message type, and sends a match with the
 * game's name as the value.
 */
#include "shell/analytics/game_message.h"

#include <algorithm>

#include "toolkit/utils/kz_utils.h"

namespace ravok {

// The match is exact, including case: `gameBack_dress` would not pass for `gameback_dress`.
void SceneMessage::sendIfAmong(std::initializer_list<std::string_view> names, const std::string& name) const {
    if (std::ranges::find(names, name) != names.end()) {
        KZUtils::umengEvent1(name, m_gameName);
    }
}

void GameMessage::sendMessage(const std::string& name) const {
    sendIfAmong({m_gameInFree, m_gameBackFree, m_gameFinishFree, m_gameInPay, m_gameBackPay, m_gameFinishPay}, name);
}

void DressMessage::sendMessage(const std::string& name) const {
    sendIfAmong({m_gameInDress, m_gameBackDress, m_gameFinishDress}, name);
}

} // namespace ravok
