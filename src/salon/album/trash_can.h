#pragma once

#include <functional>

#include "platform/core/geometry.h"

namespace ravok {

class KZLayer;
class KZLayerJson;
class Node;

/// The album's trash can, which rises from below the screen for as long as a photo is dragged.
class TrashCan {
public:
    enum class TrashStatus { Out, MovingIn, In, MovingOut, Deleting };

    /// `visibleBottom` is the lower edge of the screen in the layout. False when the layout lacks a part.
    bool init(const KZLayerJson& layout, float visibleBottom);

    void setTrashStatus(TrashStatus status) { m_status = status; }
    bool isTrashIn() const { return m_status == TrashStatus::In; }
    /// Neither moves a can that is deleting.
    void trashMoveIn();
    void trashMoveOut();

    bool contains(Vec2 world) const;
    /// The can swells while a photo is held over it.
    void hover(Vec2 photoInWorld);
    /// The photo tips over, drops in and is removed.
    void swallow(Node* photo, std::function<void()> onEnd);

private:
    void travel(TrashStatus onTheWay, TrashStatus arrived);

    KZLayer* m_canLayer = nullptr;
    KZLayer* m_collision = nullptr;
    Node* m_canBack = nullptr;
    /// The two points that a deleted photo flies through.
    Node* m_star = nullptr;
    Node* m_end = nullptr;
    TrashStatus m_status = TrashStatus::Out;
};

} // namespace ravok
