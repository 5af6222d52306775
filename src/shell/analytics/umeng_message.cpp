/*
 * Turns play into analytics events. The constructor sorts the named games into two maps, one for
 * games and one for dress-ups, and each event is offered to both, so the map that knows the tag
 * sends it. Finished games also feed a saved total, whose milestones are reported once each.
 */
#include "shell/analytics/umeng_message.h"

#include "platform/core/strings.h"
#include "salon/state/game_data.h"
#include "shell/state/game_util.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

// The milestones are 5, then 10, 20 and so on up to 90.
constexpr int kFirstMilestone = 5;
constexpr int kMilestoneStep = 10;
constexpr int kLastMilestone = 90;

// A tag that is not in the map sends nothing, which is what lets callers try both maps.
template <class Message>
void sendFor(const std::map<int, Message>& messages, int tag, const std::string& name) {
    if (const auto found = messages.find(tag); found != messages.end()) {
        found->second.sendMessage(name);
    }
}

} // namespace

UmengMessage::UmengMessage()
    : m_decoAllRef("Default_DecoAll_Ref", "Default_DecoAll_Trigger"),
      m_finishGameRef("Finish_Game_Ref", "Finish_Game_Trigger") {
    for (const auto& [number, name] : GameUtil::getInstance()->getGameNameMap()) {
        const int tag = GameData::gameNumberToTag(number);
        // The sorting relies on the order of `GameNumber`: up to `CleanRoom` are games, then up to
        // `DressHands` dress-ups. Later numbers go into neither map.
        if (number <= GameNumber::CleanRoom) {
            m_gameMessages.try_emplace(tag, tag, name);
        } else if (number <= GameNumber::DressHands) {
            m_dressMessages.try_emplace(tag, tag, name);
        }
    }
    m_finishGameSections.emplace_back(0, kFirstMilestone, "Game");
    for (int high = kMilestoneStep; high <= kLastMilestone; high += kMilestoneStep) {
        m_finishGameSections.emplace_back(high - kMilestoneStep, high, "Game");
    }
}

// Nothing in the game is sold, so every game reports with the "free" names.

void UmengMessage::gameIn(int tag) const {
    sendGameMessage(tag, GameMessage::m_gameInFree);
    sendDressMessage(tag, DressMessage::m_gameInDress);
}

void UmengMessage::gameBack(int tag) const {
    sendGameMessage(tag, GameMessage::m_gameBackFree);
    sendDressMessage(tag, DressMessage::m_gameBackDress);
}

void UmengMessage::gameFinish(int tag) {
    sendGameMessage(tag, GameMessage::m_gameFinishFree);
    sendDressMessage(tag, DressMessage::m_gameFinishDress);
    // The total has its own bound: a finish beyond `DressHead` does not count towards the
    // milestones, whether or not it sent an event.
    if (GameData::tagToGameNumber(tag) <= GameNumber::DressHead) {
        addFreeFinishGameRef(1);
    }
}

void UmengMessage::photoBack() const {
    KZUtils::umengEvent0(PhotoMessage::m_gameBackPhoto);
}

void UmengMessage::photoFinish() const {
    KZUtils::umengEvent0(PhotoMessage::m_gameFinishPhoto);
}

void UmengMessage::defaultDecoAllTrigger() {
    if (!m_decoAllRef.getTrigger()) {
        // The flag is saved with the trigger, so later calls, even after a restart, send nothing.
        m_decoAllRef.trigger();
        KZUtils::umengEvent0("defaultDecoAll");
    }
}

void UmengMessage::addFreeFinishGameRef(int count) {
    m_finishGameRef.addRef(count);
    for (Subsection& milestone : m_finishGameSections) {
        // One call can pass several milestones: going from 4 to 12 reports `game_5` and `game_10`.
        // Only the upper end is compared, so a total that is already past an unreported milestone
        // still reports it.
        if (!milestone.getTrigger() && m_finishGameRef.getRef() >= milestone.getHigh()) {
            milestone.trigger();
            KZUtils::umengEvent0(strFormat("game_%d", milestone.getHigh()));
        }
    }
}

void UmengMessage::sendGameMessage(int tag, const std::string& name) const {
    sendFor(m_gameMessages, tag, name);
}

void UmengMessage::sendDressMessage(int tag, const std::string& name) const {
    sendFor(m_dressMessages, tag, name);
}

} // namespace ravok
