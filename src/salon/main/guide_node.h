#pragma once

#include <string>

#include "platform/scene/node.h"
#include "salon/main/pet_node_data.h"

namespace ravok {

class GameLayer;
class PetNode;

/// Leads one pet along the paths of `MainPathTemplate`. It is an invisible node of the room that moves from one "move_"
/// node to the next while the pet copies its position, faces the way it goes and takes each node's z-order, so that it
/// passes behind or in front of the furniture.
class GuideNode : public Node {
public:
    /// Points a second.
    static constexpr float m_speed = 250.f;

    static GuideNode* create(PetNode& pet, const GameLayer& room);
    /// The path from the waiting room to a work place, with its first point current.
    static GuidePath loadTeleportPath(int workPlaceTag);
    /// The node of the room that marks the point; null when it is missing.
    static Node* getMoveNode(const GuideData& point, const GameLayer& room);

    GuideNode(PetNode& pet, const GameLayer& room);

    const GuidePath& getPath() const { return m_path; }
    /// Takes the path that the pet's status calls for, if there is one.
    void loadGuidePath();
    /// Null when no point is current.
    Node* getCurrentGuideNode() const;

    /// Walks from the current point, or without `placeAtNode` from where the follower is, to the end of the path, and
    /// then tells the pet. False when there is nothing to walk on.
    bool beginGuide(bool placeAtNode, bool reloadPath, bool takeZOrder);
    bool isWalking() const { return m_isWalking; }
    /// Stands ready at `point`, which lies after the path's current point.
    void doTeleport(const GuidePath& path, Vec2 point);

    void doBeforSave() { halt(); }
    void setGuideData(const PetNodeData& data);
    /// A restored door is shut, so a pet that was in the doorway is put inside. False when its path has no door.
    bool doLoadMoveToWaitPlaceJumpPoint();

private:
    static constexpr const char* m_initToDoorPathKey = "go_to_door";
    static constexpr const char* m_doorToWaitPathKey = "door_to_wait";

    /// The index of the current point; the path's size when there is none.
    std::size_t searchPathNode() const;
    /// Null beyond the end of the path.
    Node* moveNodeAt(std::size_t index) const;
    void makeCurrent(std::size_t index);

    float getGuideTime(const Node& node) const { return getPosition().distance(node.getPosition()) / m_speed; }
    void walkTo(const Node& node);
    void guidePetNode();
    void guideAction();
    void endGuide();
    void halt();
    void placeWithPet(Vec2 position);

    /// The pet removes its follower before it goes.
    PetNode& m_pet;
    const GameLayer& m_room;
    GuidePath m_path;
    bool m_isWalking = false;
};

} // namespace ravok
