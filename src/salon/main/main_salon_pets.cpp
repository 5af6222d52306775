// How pets get into the salon, and how the child's taps send them to the work places.

#include "salon/main/area_manager.h"
#include "salon/main/game_layer.h"
#include "salon/main/guide_node.h"
#include "salon/main/main_salon.h"
#include "salon/main/p032_sound.h"
#include "salon/main/pet_node.h"
#include "salon/main/pet_node_manager.h"
#include "salon/main/storage.h"
#include "shell/common.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

// Gives the pet back one saved place. The type of area picks the matching setArea overload. When
// the area is null, or the storage has no entry for its type and tag, the pet simply ends up
// holding no place of that kind.
template <class Area>
void restorePlace(PetNode& pet, Area* area) {
    if (area && Storage::getInstance()->getGameAreaData(area->getAreaType(), area->getTag())) {
        pet.setArea(*area);
    }
}

} // namespace

// Has to run before initPets, because restoring and making pets both go through m_areas without
// checking it.
void P032::initArea() {
    m_areas = AreaManager::create(*m_gameLayer);
    getSceneLayout()->addChild(m_areas);

    if (AreaDoor* door = m_areas->getDoorArea()) {
        const auto onDoorTouchAble = [this](Node*, KZTouchEvent*) { return getTouchOn(); };
        const auto onDoorTouchEnd = [door](Node*, KZTouchEvent* event) {
            if (event->isClick()) {
                door->open();
            }
        };
        listenForTouches(*door->getDoorSkeleton(), TouchFlow::PassOn, {onDoorTouchAble, onDoorTouchEnd});
    }

    // The handlers keep a reference to the work place, so it has to live as long as its tap layer
    // takes touches.
    for (AreaGame& workPlace : m_areas->getGameAreas()) {
        listenForTouches(
            *workPlace.getTapLayer(), TouchFlow::PassOn,
            {[this](Node*, KZTouchEvent*) { return onTapLayerTouchAble(); },
             [this, &workPlace](Node*, KZTouchEvent* event) { onTapLayerTouchEnd(workPlace, event->isClick()); }});
    }
}

// Making pets

void P032::initPets() {
    m_pets = PetNodeManager::create([this] { return createNormalPathPet(); });
    getSceneLayout()->addChild(m_pets);
    // The saved pets take their places first, so that the new customer made after them is only
    // offered a door and a seat that are still free.
    loadPets();
    createNormalPathPet();
}

void P032::loadPets() {
    for (const PetNodeData& data : Storage::getInstance()->getPetNodeDataArray()) {
        createDataPet(data);
    }
}

// Rebuilds one pet from its saved data; a pet that cannot be made is left out and the others still
// load. The order matters: places first, because doLoad goes on from a status that relies on them,
// and addPet before doLoad, because addPet switches touches off and sets the callback that the
// journey reports to.
void P032::createDataPet(const PetNodeData& data) {
    PetNode* pet = PetNode::create(data, *m_gameLayer);
    if (!pet) {
        return;
    }
    restorePlace(*pet, m_areas->getDoorArea(data.doorTag));
    restorePlace(*pet, m_areas->getWaitArea(data.waitTag));
    restorePlace(*pet, m_areas->getGameArea(data.gameTag));
    addPet(*pet);
    pet->doLoad();
    pet->doLoadGameDress();
}

// Sends a new customer in from the street and tells whether there was one. The door is asked for
// first, so without a usable door no pet is made and no seat is taken.
bool P032::createNormalPathPet() {
    AreaDoor* door = m_areas->getCanUseDoorArea();
    PetNode* pet = door ? createNewPet() : nullptr;
    if (pet) {
        pet->setArea(*door);
        pet->runAsPath(true, true, true);
    }
    return pet != nullptr;
}

/// The next customer, with a seat kept for it; null when the salon is full.
PetNode* P032::createNewPet() {
    AreaWait* seat = m_areas->getCanUseWaitArea();
    const std::optional<int> tag = seat ? m_pets->getCanCreatePetTag() : std::nullopt;
    PetNode* pet = tag ? PetNode::create(*tag, *m_gameLayer) : nullptr;
    if (pet) {
        pet->setSerialNumber(m_pets->getCreateSerial());
        pet->setArea(*seat);
        addPet(*pet);
    }
    return pet;
}

void P032::addPet(PetNode& pet) {
    // A tap on the bubble is a tap on its pet.
    const TouchHandlers handlers{[this, &pet](Node*, KZTouchEvent*) { return onPetNodeTouchAble(pet); },
                                 [this, &pet](Node*, KZTouchEvent* event) {
                                     // Asked again at the end of the touch, because the pet may
                                     // have set out or touches may have been switched off since
                                     // the finger went down.
                                     if (event->isClick() && onPetNodeTouchAble(pet)) {
                                         onPetNodeTouchEnd(pet);
                                     }
                                 }};
    listenForTouches(pet, TouchFlow::Swallow, handlers);
    pet.setPetBubbleTouchSelector(handlers);
    pet.setEnabled(false, false);
    pet.setUtilBoolCallBack([this](PetNode& sender, MainUtilEvent event) { utilBoolCallBack(sender, event); });
    m_pets->addPet(pet);
    m_gameLayer->addChildToScroll(&pet);
}

// The view follows a pet on two stretches: from the door to its seat, and from its seat to the
// work place. The first two events start these stretches and the last two end them.
void P032::utilBoolCallBack(PetNode& pet, MainUtilEvent event) {
    switch (event) {
    case MainUtilEvent::PassedDoor:
        petDoCloseCallBack(pet);
        break;
    case MainUtilEvent::SetOutForWork:
        petJumpToGameStartPlaceCallBack(pet);
        break;
    case MainUtilEvent::Seated:
    case MainUtilEvent::ReachedWork:
        m_gameLayer->releaseGuide(pet);
        break;
    }
}

void P032::petDoCloseCallBack(PetNode& pet) {
    // A pet that is partly beyond the edge comes in without the view following it.
    if (getTouchOn() && pet.isWhollyOnScreen()) {
        m_gameLayer->startGuide(pet);
    }
}

void P032::petJumpToGameStartPlaceCallBack(PetNode& pet) {
    m_gameLayer->releaseDoorGuide();
    m_gameLayer->startGuide(pet);
}

// Tapping a pet

bool P032::onPetNodeTouchAble(const PetNode& pet) const {
    const float x = pet.getPositionWorld().x;
    const bool isOnScreen = x >= getVisibleRect().minX() && x <= getVisibleRect().maxX();
    return pet.isEnabled() && getTouchOn() && isOnScreen && (pet.atWaitPlace() || pet.atGamePlace());
}

// A seated pet is sent to work, while one at its work place opens its game. onPetNodeTouchAble
// lets no other status through, so the else branch means the work place.
void P032::onPetNodeTouchEnd(PetNode& pet) {
    if (pet.atWaitPlace()) {
        m_areas->touchPetResetOrder();
        petMoveToGamePlace(pet, m_areas->getCanUseGameArea());
    } else {
        m_gameLayer->releaseAllGuide();
        touchPetSelectGame(pet);
        m_gameLayer->stopScroll();
    }
}

// Without a free work place nothing happens, and the pet stays seated and can be tapped again.
// Touches go off before it leaves, so that a second tap cannot give it another place on the way.
void P032::petMoveToGamePlace(PetNode& pet, AreaGame* workPlace) {
    if (workPlace) {
        pet.setEnabled(false, false);
        pet.setArea(*workPlace);
        pet.doJumpToTheBeginPointOfGamePlace();
    }
}

// Tapping an empty work place

bool P032::onTapLayerTouchAble() const {
    if (!getTouchOn()) {
        return false;
    }
    Common::sound.play(P032Sound::kTap);
    return true;
}

// The tap sound has already played when the finger went down; whether the place is free is only
// decided here.
void P032::onTapLayerTouchEnd(AreaGame& workPlace, bool isClick) {
    if (isClick && getTouchOn() && !workPlace.isUse()) {
        selectTeleportPet(workPlace);
    }
}

void P032::selectTeleportPet(AreaGame& workPlace) {
    if (m_gameLayer->isDoorRightVisible()) {
        // With the door in view only a pet that is already seated is sent; if nobody is seated,
        // the tap has no further effect.
        if (PetNode* pet = m_pets->getAtWaitPlacePet()) {
            petMoveToGamePlace(*pet, &workPlace);
        }
    } else if (PetNode* pet = m_pets->getTeleportPet()) {
        // With the door out of sight the child need not wait: a pet walks in from the edge of the screen.
        petTeleportToGamePlace(*pet, workPlace);
    } else {
        createTeleportPet(workPlace);
    }
}

// Even a pet that goes straight to work gets a seat from createNewPet, and petTeleportToGamePlace
// refuses a pet without one.
void P032::createTeleportPet(AreaGame& workPlace) {
    PetNode* pet = createNewPet();
    if (!pet) {
        return;
    }
    if (petTeleportToGamePlace(*pet, workPlace)) {
        PetNodeManager::addRef(*pet);
    } else {
        // A pet that found no way in would otherwise stay among the pets and keep its seat.
        m_pets->deletePet(*pet);
    }
}

// Everything that can fail comes before the first change to the pet, so after false it still has
// its old places and status and the caller may do with it what it likes.
bool P032::petTeleportToGamePlace(PetNode& pet, AreaGame& workPlace) {
    GuidePath path = GuideNode::loadTeleportPath(workPlace.getTag());
    const std::optional<Vec2> entry = pet.getWaitArea() ? searchTeleportSection(pet, path) : std::nullopt;
    if (!entry) {
        return false;
    }
    pet.setArea(workPlace);
    pet.doTeleport(path, *entry);
    // This pet skips the seat on its way, so the gown is put on here.
    pet.doLoadGameDress();
    return true;
}

/// Where on the path the pet is just out of sight to the left. Makes the point before that the current one.
std::optional<Vec2> P032::searchTeleportSection(const PetNode& pet, GuidePath& path) const {
    // Half the scaled width to the left of the view. With the scroll origin at 200 and a pet 100
    // wide, x is 150.
    const float x = m_gameLayer->getScrollOrigin().x - pet.getPetSize().width / 2.f;
    // Adding to i rather than subtracting from the size keeps an empty path from wrapping round to
    // a huge count.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Node* from = GuideNode::getMoveNode(path[i], *m_gameLayer);
        const Node* to = GuideNode::getMoveNode(path[i + 1], *m_gameLayer);
        // Only a section that runs from left to right, or has no width, can hold x; one that runs
        // back to the left fails one of the two comparisons.
        if (!from || !to || x < from->getPositionX() || x > to->getPositionX()) {
            continue;
        }
        // Cleared before the new point is set, so that the mark survives when i is 0.
        path.front().current = false;
        path[i].current = true;
        const float width = to->getPositionX() - from->getPositionX();
        // For a section from 100 to 300 and x at 150 the fraction is 0.25. Two points at the same
        // x would divide by zero, so the first of them is taken.
        return from->getPosition().lerp(to->getPosition(), width > 0.f ? (x - from->getPositionX()) / width : 0.f);
    }
    return std::nullopt;
}

} // namespace ravok
