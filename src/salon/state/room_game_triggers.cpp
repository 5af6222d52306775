/*
 * Counts started games to decide when the two room games are offered and when an offer lapses.
 * `playGame` does the counting, `getTriggerTag` makes the offer once the count is high enough, and
 * `getLastTriggerTag` withdraws it and clears the counts.
 */
#include "salon/state/room_game_triggers.h"

#include <algorithm>
#include <utility>

#include "salon/state/game_data.h"

namespace ravok {
namespace {

constexpr int kGamesBeforeTableOffer = 3;
constexpr int kGamesWhileTableOffered = 3;
constexpr int kGamesBeforeCleaningOffer = 5;
constexpr int kGamesWhileCleaningOffered = 5;

} // namespace

int RimGameTriggerRef::offer() {
    // `exchange` returns the old state, so asking again while the offer stands does not raise
    // `m_ref`.
    if (!std::exchange(m_trigger, true)) {
        ++m_ref;
    }
    return m_tag;
}

int RimGameTriggerRef::withdraw() {
    return std::exchange(m_trigger, false) ? m_tag : kNoOffer;
}

std::string P14TriggerManager::getTriggerNodeName(int) {
    return m_enterKey;
}

std::string P14TriggerManager::getTriggerNodeFile(int, bool normal) {
    return std::string(m_filePath) + (normal ? "P014_normal.png" : "P014_enter.png");
}

void P14TriggerManager::playGame(int areaTag) {
    if (m_offer.getTrigger()) {
        // The first two games leave the offer standing; the third withdraws it and is not counted
        // for its work place.
        if (++m_unRefTag < kGamesWhileTableOffered) {
            return;
        }
        getLastTriggerTag();
    } else if (const auto area = std::ranges::find(m_areaRefs, areaTag, &AreaRef::areaTag); area != m_areaRefs.end()) {
        ++area->ref;
    }
    m_unRefTag = 0;
}

int P14TriggerManager::getTriggerTag() {
    // One place must reach three by itself: 2, 2, 2 and 2 is not enough.
    const bool due =
        std::ranges::any_of(m_areaRefs, [](const AreaRef& area) { return area.ref >= kGamesBeforeTableOffer; });
    return due ? m_offer.offer() : RimGameTriggerRef::kNoOffer;
}

int P14TriggerManager::getLastTriggerTag() {
    for (AreaRef& area : m_areaRefs) {
        area.ref = 0;
    }
    return m_offer.withdraw();
}

std::string P15TriggerManager::getTriggerNodeName(int) {
    return m_enterKey;
}

std::string P15TriggerManager::getTriggerNodeFile(int, bool normal) {
    return std::string(m_filePath) + (normal ? "P015_normal.png" : "P015_enter.png");
}

void P15TriggerManager::playGame(int gameTag) {
    // Unlike the table trigger, this makes a due offer itself. After five care games, the next
    // start counts as the first of the five that end the offer, even if nobody asked for it in
    // between.
    if (getTriggerTag() != RimGameTriggerRef::kNoOffer) {
        if (++m_unRefTag < kGamesWhileCleaningOffered) {
            return;
        }
        getLastTriggerTag();
    } else if (GameData::tagToGameNumber(gameTag) <= GameNumber::Fish) {
        ++m_ref;
    }
    m_unRefTag = 0;
}

int P15TriggerManager::getTriggerTag() {
    return m_ref >= kGamesBeforeCleaningOffer ? m_offer.offer() : RimGameTriggerRef::kNoOffer;
}

int P15TriggerManager::getLastTriggerTag() {
    // Without this reset the next `getTriggerTag` would make the offer again at once.
    m_ref = 0;
    return m_offer.withdraw();
}

} // namespace ravok
