/*
 * Checks one rule on five item bars of three games: tapping an item takes nothing out and brings
 * up the hint finger instead. Each `DragOnlyBar` row names the game, the step to play up to, the
 * bar and the tool that must stay hidden.
 */
#include "framework/steps/base_component.h"
#include "play/play_test.h"
#include "play/tactics/item_bar_moves.h"
#include "shell/scene/p_base.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

/// A bar of the head games whose items are only ever dragged out.
struct DragOnlyBar {
    // Becomes the end of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    GameNumber game;
    const char* step;
    const char* bar;
    const char* tool;
};

class DragOnlyBarTest : public PlayTest, public testing::WithParamInterface<DragOnlyBar> {};

TEST_P(DragOnlyBarTest, TapShowsWhereTheItemGoesAndTakesNothing) {
    const DragOnlyBar& bar = GetParam();
    PBase& scene = player.open(bar.game);
    player.playUntilStep(bar.step);
    Node* icon = itemBar::icons(scene, bar.bar).front();
    ASSERT_TRUE(player.tap(icon));

    const Node* finger = dynamic_cast<BaseComponent&>(scene).getFinger();
    EXPECT_TRUE(player.waitUntil([&] { return finger->isVisible(); }, 0.5f));
    EXPECT_FALSE(look::named(&scene, bar.tool)->isVisible());
    // The tap may block the icon for a moment, but it must take touches again within a second.
    EXPECT_TRUE(player.waitUntil([&] { return look::canTouch(icon); }, 1.f));
    EXPECT_FALSE(scene.nextIsVisible());
}

INSTANTIATE_TEST_SUITE_P(
    HeadGames, DragOnlyBarTest,
    testing::Values(DragOnlyBar{"HairColour", GameNumber::HairStyle, "colour", "hairColor", "colorTool"},
                    DragOnlyBar{"EyeShadow", GameNumber::Eyes, "eyeshadow", "eyeshadowLayer", "eyeshadowTool"},
                    DragOnlyBar{"Lashes", GameNumber::Eyes, "eyelash", "eyelashLayer", "eyelashTool"},
                    DragOnlyBar{"Toothpaste", GameNumber::Teeth, "choose a paste", "toothpasteLayer", "toothpaste"},
                    DragOnlyBar{"MouthSpray", GameNumber::Teeth, "choose a spray", "perfumeLayer", "tools/perfume01"}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace ravok
