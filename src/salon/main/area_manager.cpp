/*
 * Builds the places from the room's nodes and answers the searches for them. `updateForDoor`
 * drives what depends on time: it runs down the open door, then opens for a waiting pet when the
 * automatic timer is up, and last advances the voice tips. Whether a place is free is read from
 * the area itself, while the counters in `m_workPlaceUses` only spread the choice among the free
 * work places.
 */
#include "salon/main/area_manager.h"

#include <algorithm>

#include "framework/nodes/mf_get.h"
#include "salon/main/game_layer.h"
#include "salon/main/p032_sound.h"
#include "salon/main/pet_node.h"
#include "salon/main/storage.h"

namespace ravok {
namespace {

constexpr int kPlacesOfAKind = 4;

constexpr float kFirstAutoOpenSeconds = 5.f;
constexpr float kAutoOpenSeconds = 8.f;

constexpr float kOrderTipSeconds = 45.f;
constexpr float kOrderTipSpreadSeconds = 25.f;
constexpr float kCallTipSeconds = 40.f;
constexpr float kCallTipSpreadSeconds = 30.f;

template <class Area, class Value, class Property>
Area* findArea(std::deque<Area>& areas, Value value, Property property) {
    // The projection lets one search serve two questions: `getTag` with 2 finds the place tagged
    // 2, and `isUse` with false finds the first free one.
    const auto found = std::ranges::find(areas, value, property);
    return found == areas.end() ? nullptr : &*found;
}

} // namespace

AreaManager* AreaManager::create(const GameLayer& room) {
    return autoreleased<AreaManager>(room);
}

AreaManager::AreaManager(const GameLayer& room)
    : m_autoOpenSeconds(kFirstAutoOpenSeconds),
      m_orderVoice(P032Sound::kTipOrder, kOrderTipSeconds, kOrderTipSpreadSeconds),
      m_callVoice(P032Sound::kTipCall, kCallTipSeconds, kCallTipSpreadSeconds) {
    if (KZSkeletonAnimation* door = MFGet::kz_skeleton("door", room.getScroll())) {
        // Built in place, as areas cannot be copied and the door hands its own address to the
        // skeleton.
        m_doors.emplace_back(kDoorTag, *door);
    }
    const Node* tapFrame = room.getScrollChildNode("tapFrame");
    for (int tag = 1; tag <= kPlacesOfAKind; ++tag) {
        if (Node* seat = room.getScrollChildNode(AreaUtil::getWaitKey(tag))) {
            m_seats.emplace_back(tag, *seat);
        }
        Node* work = room.getScrollChildNode(AreaUtil::getWorkKey(tag));
        KZLayer* tap = MFGet::kz_layer(AreaUtil::getTapKey(tag), tapFrame);
        // A work place needs both nodes. Its counter is added along with it, so a tag in
        // `m_workPlaceUses` leads to an existing place, and `getCanUseGameArea` can do without a
        // null test.
        if (work && tap) {
            m_workPlaces.emplace_back(tag, *work, *tap);
            m_workPlaceUses.push_back({tag});
        }
    }
}

AreaDoor* AreaManager::getDoorArea(int tag) {
    return findArea(m_doors, tag, &AreaUtil::getTag);
}

AreaWait* AreaManager::getWaitArea(int tag) {
    return findArea(m_seats, tag, &AreaUtil::getTag);
}

AreaGame* AreaManager::getGameArea(int tag) {
    return findArea(m_workPlaces, tag, &AreaUtil::getTag);
}

AreaDoor* AreaManager::getCanUseDoorArea() {
    return findArea(m_doors, false, &AreaUtil::isUse);
}

AreaWait* AreaManager::getCanUseWaitArea() {
    return findArea(m_seats, false, &AreaUtil::isUse);
}

AreaGame* AreaManager::getCanUseGameArea() {
    UseTimes* chosen = chooseLeastUsed(m_workPlaceUses, [this](int tag) { return !getGameArea(tag)->isUse(); });
    if (!chosen) {
        return nullptr;
    }
    // Counted on asking, whether or not a pet then takes the place, so a call made just to look
    // would skew the choice.
    chosen->addRef(1);
    return getGameArea(chosen->tag);
}

void AreaManager::updateForDoor(float dt) {
    for (AreaDoor& door : m_doors) {
        door.refreshCloseTime(dt);
    }
    autoOpenDoor(dt);
    updateTipSound(dt);
}

void AreaManager::autoOpenDoor(float dt) {
    m_autoOpenSeconds -= dt;
    if (m_autoOpenSeconds > 0.f) {
        return;
    }
    // Restarted even if nobody is waiting. A pet that arrives 3 seconds after this has the door
    // opened 5 seconds later, unless `open` is called sooner.
    m_autoOpenSeconds = kAutoOpenSeconds;
    for (AreaDoor& door : m_doors) {
        if (door.isUse() && door.getPetNode()->atDoorPlace()) {
            door.open();
        }
    }
}

void AreaManager::updateTipSound(float dt) {
    m_orderVoice.updateAndPlay(dt, P032Sound::kTips);
    if (std::ranges::any_of(m_workPlaces, &AreaUtil::isUse)) {
        // Restarted for as long as a work place is held, so the wait for this tip runs only while
        // all of them are free.
        m_callVoice.randomNew();
    } else {
        m_callVoice.updateAndPlay(dt, P032Sound::kTips);
    }
}

void AreaManager::doSave() const {
    const auto saveAll = [](const auto& areas) {
        for (const AreaUtil& area : areas) {
            Storage::getInstance()->saveArea(area);
        }
    };
    saveAll(m_doors);
    saveAll(m_seats);
    saveAll(m_workPlaces);
}

} // namespace ravok
