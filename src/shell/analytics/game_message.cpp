#include "shell/analytics/game_message.h"

#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

void sendIfAmong(std::initializer_list<std::string_view> names, const std::string& name, const std::string& value) {
    if (std::ranges::find(names, name) != names.end()) {
        KZUtils::umengEvent1(name, value);
    }
}

} // namespace

void GameMessage::sendMessage(const std::string& name) const {
    sendIfAmong({m_gameInFree, m_gameBackFree, m_gameFinishFree, m_gameInPay, m_gameBackPay, m_gameFinishPay}, name,
                gameName);
}

void DressMessage::sendMessage(const std::string& name) const {
    sendIfAmong({m_gameInDress, m_gameBackDress, m_gameFinishDress}, name, gameName);
}

} // namespace ravok
