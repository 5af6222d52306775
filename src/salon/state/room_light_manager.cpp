/*
 * Ties the salon's two rooms to one callback and keeps their lamps' pictures in step with one
 * shared flag. A tap changes nothing here by itself: it reaches the callback, and the lights
 * change only when `onRoomRectClick` is called. That flips the flag and repaints the lamps that
 * `init` collected.
 */
#include "salon/state/room_light_manager.h"

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

constexpr int kRoomCount = 2;

} // namespace

RoomSprite::RoomSprite(int tag, KZSprite* sprite) : m_tag(tag), m_sprite(sprite) {}

// Does nothing once the sprite is gone. Room 1 switched on loads `lighton_01.png`.
void RoomSprite::loadSpriteTexture(bool on) const {
    if (m_sprite) {
        m_sprite->loadSpriteTexture(strFormat("game/P032_main/bg/activity/light%s_%02d.png", on ? "on" : "off", m_tag),
                                    false);
    }
}

RoomLightManager* RoomLightManager::create(Node* scrollLayer, const std::function<void()>& onRoomTapped) {
    return createWithInit<RoomLightManager>(scrollLayer, onRoomTapped);
}

bool RoomLightManager::init(Node* scrollLayer, const std::function<void()>& onRoomTapped) {
    if (!scrollLayer) {
        return false;
    }
    // May be null: the rooms then still take taps, and each missing lamp is logged.
    const Node* lamps = scrollLayer->getChildByName("room");
    for (int room = 1; room <= kRoomCount; ++room) {
        // Room 1 gives "01": its tap area is "room_01", and its lamp is the child "01" of "room".
        const std::string number = strFormat("%02d", room);
        KZBase* area = KZBase::convertToKZBase(scrollLayer->getChildByName("room_" + number));
        if (!area) {
            logMissing("node", "room_" + number);
            // A room without a tap area gets no lamp either.
            continue;
        }
        area->noClickMoveEffect();
        // The salon is still scrolled by a drag that starts on a room.
        area->setTouchSwallowsTouches(false);
        area->setOnClick([onRoomTapped](Node*, KZTouchEvent*) { onRoomTapped(); });

        if (auto* lamp = lamps ? lamps->getChildByName<KZSprite>(number) : nullptr) {
            m_roomSprites.emplace_back(room, lamp).loadSpriteTexture(m_lightOn);
        } else {
            logMissing("node", "room/" + number);
        }
    }
    return true;
}

void RoomLightManager::onRoomRectClick() {
    m_lightOn = !m_lightOn;
    for (const RoomSprite& lamp : m_roomSprites) {
        lamp.loadSpriteTexture(m_lightOn);
    }
}

} // namespace ravok
