/*
 * Checks that both lamps switch together when either room is tapped. The test writes its own
 * pictures, one colour for lit and one for dark, and builds a small salon of lamp sprites and
 * touch areas around a RoomLightManager. A tap then runs the manager's callback, and the result is
 * read back as the pixel colour at each lamp.
 */
#include "platform/files/file_system.h"
#include "salon/state/room_light_manager.h"
#include "support/game_test.h"
#include "toolkit/layers/kz_layer.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

using RoomLightTest = GameTest;

TEST_F(RoomLightTest, ATapOnEitherRoomSwitchesBothLamps) {
    constexpr Color4 kLit{255, 255, 0, 255};
    constexpr Color4 kDark{0, 0, 90, 255};
    const std::string pictures = dataDir() + "game/P032_main/bg/activity/";
    FileSystem::instance().createFolders(pictures);
    FileSystem::instance().addSearchPath(dataDir(), true);

    Node* salon = addToScene(Node::create());
    Node* lamps = Node::create();
    salon->addChild(lamps, 0, "room");
    const std::pair<std::string, Vec2> rooms[] = {{"01", {200, 200}}, {"02", {600, 200}}};
    for (const auto& [number, place] : rooms) {
        Image(8, 8, kLit).saveToFile(pictures + "lighton_" + number + ".png");
        Image(8, 8, kDark).saveToFile(pictures + "lightoff_" + number + ".png");
        KZSprite* lamp = KZSprite::create();
        lamp->setPosition(place);
        lamps->addChild(lamp, 0, number);
        KZLayer* area = KZLayer::create();
        area->setContentSize({100, 100});
        area->setPosition(place);
        salon->addChild(area, 0, "room_" + number);
    }
    // The callback reads lights by reference, so it must not run before create has returned and
    // the variable is set.
    RoomLightManager* lights = addToScene(RoomLightManager::create(salon, [&] { lights->onRoomRectClick(); }));

    const auto lampColors = [&] { return std::pair(pixelAt(rooms[0].second), pixelAt(rooms[1].second)); };
    EXPECT_EQ(lampColors(), std::pair(kDark, kDark));
    tap(rooms[1].second + Vec2(20, 20));
    EXPECT_EQ(lampColors(), std::pair(kLit, kLit));
    tap(rooms[0].second + Vec2(20, 20));
    EXPECT_EQ(lampColors(), std::pair(kDark, kDark));
}

} // namespace
} // namespace ravok
