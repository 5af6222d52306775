/*
 * Keeps counters and once-only flags in memory and mirrors them in the store of `GameUtil`.
 * Constructors read the saved values; after that, only `addRef` and the `trigger` methods write.
 */
#include "shell/analytics/saved_counters.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "shell/analytics/umeng_message.h"
#include "shell/state/game_util.h"

namespace ravok {

// The flag's key is read from the member, as the parameter has been moved from. This relies on the
// keys being declared before `m_trigger`.
CountsRef::CountsRef(std::string refKey, std::string triggerKey)
    : m_refKey(std::move(refKey)), m_triggerKey(std::move(triggerKey)),
      m_trigger(GameUtil::getInstance()->getXmlBool(getFullKey(m_triggerKey))) {
    GameUtil::getInstance()->getXmlInt(getFullKey(m_refKey), m_ref);
}

std::string CountsRef::getFullKey(const std::string& key) {
    return UmengMessage::getUtilXmlKey() + '_' + key;
}

// The sum is made in 64 bits because an int would overflow before it could be clamped: 2147483647
// plus 1 stays 2147483647.
void CountsRef::addRef(int count) {
    // A count read from a settings file may be anything; it stops at the ends of an int.
    m_ref = static_cast<int>(std::clamp(static_cast<std::int64_t>(m_ref) + count,
                                        std::int64_t{std::numeric_limits<int>::min()},
                                        std::int64_t{std::numeric_limits<int>::max()}));
    GameUtil::getInstance()->saveXmlInt(getFullKey(m_refKey), m_ref);
}

void CountsRef::trigger() {
    setTrigger(true);
    GameUtil::getInstance()->saveXmlBool(getFullKey(m_triggerKey), true);
}

Subsection::Subsection(int low, int high, std::string utilKey)
    : m_utilKey(std::move(utilKey)), m_low(low), m_high(high),
      m_trigger(GameUtil::getInstance()->getXmlBool(getFullKey())) {}

// "Game" with a high of 10 gives `UmengMessage_Game_10`. A changed `high` therefore means a
// different saved flag.
std::string Subsection::getFullKey() const {
    return CountsRef::getFullKey(m_utilKey + '_' + std::to_string(m_high));
}

void Subsection::trigger() {
    setTrigger(true);
    GameUtil::getInstance()->saveXmlBool(getFullKey(), true);
}

} // namespace ravok
