#pragma once

#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "salon/state/game_data.h"

namespace ravok {

/// How far a pet has come on its way from the street to a work place, in the order in which it happens.
enum class PetNodeMoveStatus {
    AtInitPlace,
    MoveToDoor,
    AtTheDoor,
    MoveToWaitPlaceJumpPoint,
    AtWaitPlaceJumpPoint,
    JumpToWaitPlace,
    AtTheWaitPlace,
    JumpToGamePlaceStartPoint,
    AtTheGamePlaceStartPoint,
    MoveToGamePlace,
    AtGamePlaceJumpPoint,
    JumpToGamePlace,
    AtGamePlace,
};

/// One point of a pet's path.
struct GuideData {
    std::string name;       ///< The number of its "move_" node.
    bool current = false;   ///< The pet is here, or has last passed here.
    bool closeDoor = false; ///< The door closes behind a pet that gets here.
};

using GuidePath = std::vector<GuideData>;

/// All that it takes to put a pet back where it was.
struct PetNodeData {
    /// As the tag of a place: the pet holds none of that kind.
    static constexpr int kNone = -1;

    bool lastGamePet = false;
    int petTag = kNone;
    int serialNumber = kNone;
    int zOrder = 0;
    bool facingRight = true;
    Vec2 position;
    PetNodeMoveStatus moveStatus = PetNodeMoveStatus::AtInitPlace;
    int doorTag = kNone;
    int waitTag = kNone;
    int gameTag = kNone;
    int dressTag = kNone;
    GuidePath guidePath;
    std::vector<GameData> games;
};

} // namespace ravok
