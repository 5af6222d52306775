#pragma once

#include <string>

namespace ravok {

class KZLayer;
class KZSkeletonAnimation;
class Node;
class PetNode;

/// A place in the salon that one pet at a time can hold. A pet holds it from the moment it sets out for it.
class AreaUtil {
public:
    enum class AreaType { Door, Wait, Game };

    // The names of the places' nodes in the room.
    static std::string getWaitKey(int tag);
    static std::string getWorkKey(int tag);
    static std::string getTapKey(int tag);

    AreaUtil(AreaType type, int tag) : m_type(type), m_tag(tag) {}
    AreaUtil(const AreaUtil&) = delete;
    AreaUtil& operator=(const AreaUtil&) = delete;
    virtual ~AreaUtil() = default;

    AreaType getAreaType() const { return m_type; }
    /// 1 for the door; 1 to 4 for the seats and the work places.
    int getTag() const { return m_tag; }

    bool isUse() const { return m_pet != nullptr; }
    PetNode* getPetNode() const { return m_pet; }
    /// Only a free place takes a pet.
    void setPetNode(PetNode* pet);
    virtual void unOccupy() { m_pet = nullptr; }

private:
    AreaType m_type;
    int m_tag;
    PetNode* m_pet = nullptr;
};

/// The front door. It opens when it is told to, lets its pet in and closes by itself.
class AreaDoor : public AreaUtil {
public:
    enum class DoorStatus { Closed, Opening, Open, Closing };

    static constexpr const char* m_aniOpen = "aniOpen";
    static constexpr const char* m_aniClose = "aniClose";
    /// Seconds for which the door stays open when nobody comes in.
    static constexpr float m_autoCloseTime = 1.f;

    AreaDoor(int tag, KZSkeletonAnimation& skeleton);

    KZSkeletonAnimation* getDoorSkeleton() const { return &m_skeleton; }
    DoorStatus getStatus() const { return m_status; }
    bool isOpen() const { return m_status == DoorStatus::Open; }

    /// Does nothing unless the door is closed.
    void open();
    void refreshCloseTime(float dt);
    /// A pet has come to the door. True when it may walk straight in.
    bool doPetIn(const PetNode* pet);
    /// A pet is through.
    void doClose(const PetNode* pet);
    void unOccupy() override;

private:
    void onDoorComplete();
    void openFinish();
    void swing(DoorStatus status, const char* animation);

    KZSkeletonAnimation& m_skeleton;
    DoorStatus m_status = DoorStatus::Closed;
    float m_closeTime = 0.f;
    /// A pet is in the doorway, and the door waits for it.
    bool m_petControlClose = false;
};

/// A seat in the waiting room.
class AreaWait : public AreaUtil {
public:
    AreaWait(int tag, Node& seat) : AreaUtil(AreaType::Wait, tag), m_seatNode(seat) {}

    Node* getSeatNode() const { return &m_seatNode; }

private:
    Node& m_seatNode;
};

/// A work place, where a pet asks for its game.
class AreaGame : public AreaUtil {
public:
    AreaGame(int tag, Node& work, KZLayer& tap) : AreaUtil(AreaType::Game, tag), m_workNode(work), m_tapLayer(tap) {}

    /// Where the pet stands.
    Node* getWorkNode() const { return &m_workNode; }
    /// What the child taps to call a pet.
    KZLayer* getTapLayer() const { return &m_tapLayer; }

private:
    Node& m_workNode;
    KZLayer& m_tapLayer;
};

} // namespace ravok
