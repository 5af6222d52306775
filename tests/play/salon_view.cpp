#include "play/salon_view.h"

#include "play/player.h"
#include "salon/main/game_layer.h"

namespace ravok {
namespace {

/// From the middle of the screen, as a fraction of its width.
constexpr float kWellInView = 0.25f;
constexpr float kLongestDrag = 0.6f;
/// Any shorter would be a tap.
constexpr float kShortestDragPoints = 30.f;
/// Long enough for the room not to fling.
constexpr float kHoldSeconds = 0.35f;

} // namespace

P032* look::salon() {
    return dynamic_cast<P032*>(scene());
}

bool look::salonIsOpen() {
    return salon() && salon()->getTouchOn();
}

bool bringIntoView(Player& player, const P032& salon, Node* node) {
    const Rect& screen = salon.getVisibleRect();
    const GameLayer& room = *salon.getGameLayer();
    const float x = room.getScroll()->getPositionX();
    const float offCentre = look::bounds(node).midX() - screen.midX();
    const float reach = kLongestDrag * screen.size.width;
    const float travel = std::clamp(room.clampToRestingRange(x - offCentre) - x, -reach, reach);
    if (std::abs(offCentre) < kWellInView * screen.size.width || std::abs(travel) < kShortestDragPoints) {
        return true;
    }
    // Along the floor, in front of the seated pets, which keep a touch to themselves.
    const Vec2 middle{screen.midX(), screen.minY() + 10.f};
    player.press(middle - Vec2{travel / 2.f, 0.f});
    player.moveTo(middle + Vec2{travel / 2.f, 0.f});
    player.wait(kHoldSeconds);
    player.release();
    return false;
}

} // namespace ravok
