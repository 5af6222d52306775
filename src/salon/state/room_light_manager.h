#pragma once

#include <functional>
#include <vector>

#include "platform/scene/node.h"

namespace ravok {

class KZSprite;

/// The lamp of one of the salon's two side rooms.
class RoomSprite {
public:
    RoomSprite(int tag, KZSprite* sprite);

    /// The room's number, 1 or 2.
    int getTag() const { return m_tag; }
    KZSprite* getSprite() const { return m_sprite; }
    void loadSpriteTexture(bool on) const;

private:
    int m_tag;
    WeakPtr<KZSprite> m_sprite;
};

/// Lets the child switch the lights of the salon's side rooms by tapping either room. They start off.
class RoomLightManager : public Node {
public:
    /// Finds the rooms in the salon's scroll layer. A tap on one calls `onRoomTapped`, where the salon decides whether
    /// to answer with `onRoomRectClick`. Null without a layer.
    static RoomLightManager* create(Node* scrollLayer, const std::function<void()>& onRoomTapped);

    using Node::init;
    bool init(Node* scrollLayer, const std::function<void()>& onRoomTapped);

    /// Switches all the lamps together.
    void onRoomRectClick();

private:
    bool m_lightOn = false;
    std::vector<RoomSprite> m_roomSprites;
};

} // namespace ravok
