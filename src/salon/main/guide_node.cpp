/*
 * Turns a row of named points into a walk, one leg at a time. beginGuide picks the path by the
 * pet's status, places follower and pet, and starts a job that copies the follower's position to
 * the pet; walkTo moves the follower and hands over to guideAction, which marks the point reached
 * and starts the next leg or ends the walk. The one point marked current is the whole record of
 * progress, so a path that is saved or handed over can be taken up again. Status changes go
 * through one table of walks.
 */
#include "salon/main/guide_node.h"

#include <algorithm>

#include "platform/action/actions.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "salon/main/area.h"
#include "salon/main/game_layer.h"
#include "salon/main/pet_node.h"
#include "shell/config/content_tables.h"

namespace ravok {
namespace {

using enum PetNodeMoveStatus;

constexpr const char* kLeadJob = "guidePetNode";

/// The pet's status before, during and after each of its walks.
struct Walk {
    PetNodeMoveStatus before, during, after;
};
// AtTheDoor ends the first walk and begins the second, so a status has a meaning only together
// with the column it is looked up in.
constexpr Walk kWalks[] = {{AtInitPlace, MoveToDoor, AtTheDoor},
                           {AtTheDoor, MoveToWaitPlaceJumpPoint, AtWaitPlaceJumpPoint},
                           {AtTheGamePlaceStartPoint, MoveToGamePlace, AtGamePlaceJumpPoint}};

// Finds the walk whose `from` column holds the pet's status and sets the `to` column of that row.
// A status that is not in the column stays: a pet already in MoveToDoor keeps it when beginGuide
// asks for before to during, and endGuide still finds its row.
void changRunStatus(PetNode& pet, PetNodeMoveStatus Walk::*from, PetNodeMoveStatus Walk::*to) {
    const Walk* walk = std::ranges::find(kWalks, pet.getMoveStatus(), from);
    if (walk != std::end(kWalks)) {
        pet.setMoveStatus(walk->*to);
    }
}

// An unknown key gives an empty path. Points "a:b:c" with door points "b" give three points, of
// which a is current and b closes the door.
GuidePath readPathTemplate(const std::string& key) {
    GuidePath path;
    if (const auto* row = ConfigDataTemplate<MainPathTemplate>::Tem(key)) {
        const std::vector<std::string> doorPoints = split(row->doorPoints, ":");
        for (const std::string& name : split(row->points, ":")) {
            path.push_back({name, path.empty(), std::ranges::find(doorPoints, name) != doorPoints.end()});
        }
    }
    return path;
}

} // namespace

GuideNode* GuideNode::create(PetNode& pet, const GameLayer& room) {
    return autoreleased<GuideNode>(pet, room);
}

GuidePath GuideNode::loadTeleportPath(int workPlaceTag) {
    return readPathTemplate(strFormat("wait_to_work%02d", workPlaceTag));
}

Node* GuideNode::getMoveNode(const GuideData& point, const GameLayer& room) {
    return room.getScrollChildNode("move_" + point.name);
}

GuideNode::GuideNode(PetNode& pet, const GameLayer& room) : m_pet(pet), m_room(room) {
    setVisible(false);
}

// The path

void GuideNode::loadGuidePath() {
    const PetNodeMoveStatus status = m_pet.getMoveStatus();
    // The ranges rest on the order in which the statuses are declared. A status outside them, or a
    // pet without a work place, leaves the path as it was.
    if (status <= MoveToDoor) {
        m_path = readPathTemplate(m_initToDoorPathKey);
    } else if (status <= MoveToWaitPlaceJumpPoint) {
        m_path = readPathTemplate(m_doorToWaitPathKey);
    } else if (status >= AtTheWaitPlace && status <= MoveToGamePlace && m_pet.getGameArea()) {
        m_path = loadTeleportPath(m_pet.getGameArea()->getTag());
    }
}

Node* GuideNode::getCurrentGuideNode() const {
    if (searchPathNode() == m_path.size()) {
        logDebug("KZUtils", "GuideNode::getCurrentGuideNode -> can not find begin node");
    }
    return moveNodeAt(searchPathNode());
}

std::size_t GuideNode::searchPathNode() const {
    return std::ranges::find_if(m_path, &GuideData::current) - m_path.begin();
}

Node* GuideNode::moveNodeAt(std::size_t index) const {
    // The check lets callers ask for index + 1 at the last point; they take null as the end of the
    // walk.
    return index < m_path.size() ? getMoveNode(m_path[index], m_room) : nullptr;
}

void GuideNode::makeCurrent(std::size_t index) {
    for (std::size_t i = 0; i < m_path.size(); ++i) {
        m_path[i].current = i == index;
    }
}

// Walking

bool GuideNode::beginGuide(bool placeAtNode, bool reloadPath, bool takeZOrder) {
    // A pet already there counts as success, but nothing moves and endRun is not called.
    if (m_pet.atGamePlace()) {
        return true;
    }
    if (reloadPath) {
        m_path.clear();
    }
    if (m_path.empty()) {
        loadGuidePath();
    }
    const std::size_t index = searchPathNode();
    const Node* start = moveNodeAt(index);
    if (!start) {
        return false;
    }

    // Without `placeAtNode` the pet joins the follower where it stands, so a walk broken off
    // between two points goes on from there.
    placeWithPet(placeAtNode ? start->getPosition() : getPosition());
    if (takeZOrder) {
        m_pet.setLocalZOrder(start->getLocalZOrder());
    }
    changRunStatus(m_pet, &Walk::before, &Walk::during);
    if (m_path[index].closeDoor) {
        m_pet.doDoorClose();
    }

    // A path whose current point is its last ends at once, with the same status change and call to
    // the pet as a real walk.
    if (const Node* next = moveNodeAt(index + 1)) {
        m_isWalking = true;
        schedule(kLeadJob, 0.f, [this](float) { guidePetNode(); });
        walkTo(*next);
    } else {
        endGuide();
    }
    return true;
}

void GuideNode::guidePetNode() {
    m_pet.setPosition(getPosition());
}

void GuideNode::walkTo(const Node& node) {
    const Vec2 target = node.getPosition();
    // No distance means no direction to face and no time to spend, so the point counts as reached.
    if (target == getPosition()) {
        guideAction();
        return;
    }
    m_pet.setDirection(getPosition(), target);
    // The time comes from the distance still to go, which keeps the speed even: 500 points take 2
    // seconds at 250 a second.
    runAction(sequence(moveTo(getGuideTime(node), target), call([this] { guideAction(); })));
}

void GuideNode::guideAction() {
    // In range, because walkTo is called only once the node after the current point has been
    // found.
    const std::size_t reached = searchPathNode() + 1;
    makeCurrent(reached);
    if (m_path[reached].closeDoor) {
        m_pet.doDoorClose();
    }
    if (const Node* next = moveNodeAt(reached + 1)) {
        // From the second leg on, the pet takes the z-order of the node it is heading for, before
        // it sets off.
        m_pet.setLocalZOrder(next->getLocalZOrder());
        walkTo(*next);
    } else {
        endGuide();
    }
}

void GuideNode::endGuide() {
    // Halting ends the copying job, so the pet is put on the last node by hand below. endRun comes
    // last, when status and position are final.
    halt();
    changRunStatus(m_pet, &Walk::during, &Walk::after);
    placeWithPet(getCurrentGuideNode()->getPosition());
    m_pet.endRun();
}

// Keeps the path, its current point and the position, so that the walk can be resumed.
void GuideNode::halt() {
    m_isWalking = false;
    unschedule(kLeadJob);
    stopAllActions();
}

void GuideNode::placeWithPet(Vec2 position) {
    setPosition(position);
    m_pet.setPosition(position);
}

void GuideNode::doTeleport(const GuidePath& path, Vec2 point) {
    halt();
    // Only the follower is put at `point`; the pet gets there when beginGuide places it, which
    // must not reload the path or place at the node.
    m_path = path;
    setPosition(point);
    // Every work place lies to the right of the waiting room.
    m_pet.setDirection(true);
    if (const Node* passed = getCurrentGuideNode()) {
        m_pet.setLocalZOrder(passed->getLocalZOrder());
    }
}

// Restoring

void GuideNode::setGuideData(const PetNodeData& data) {
    m_path = data.guidePath;
    setPosition(data.position);
}

bool GuideNode::doLoadMoveToWaitPlaceJumpPoint() {
    if (m_path.empty()) {
        loadGuidePath();
    }
    const std::size_t inside = std::ranges::find_if(m_path, &GuideData::closeDoor) - m_path.begin();
    const Node* insideNode = moveNodeAt(inside);
    if (!insideNode || searchPathNode() == m_path.size()) {
        return false;
    }
    // With the door at index 2, a pet at point 0 is moved to 2, while one at point 3 is already
    // inside and stays where it is.
    if (searchPathNode() < inside) {
        makeCurrent(inside);
        placeWithPet(insideNode->getPosition());
        m_pet.setLocalZOrder(insideNode->getLocalZOrder());
    }
    return true;
}

} // namespace ravok
