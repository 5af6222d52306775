/*
 * Draws one kind of node at a time into the test scene and checks single pixels or the number of
 * pixels of one colour. Two ways of counting rows meet here: pixelAt() takes scene coordinates
 * with y going up from the bottom, while the images made by paint() and screenshot() count rows
 * from the top. The text layout test needs no scene, since it brings its own character widths.
 */
#include "platform/action/actions.h"
#include "platform/files/file_system.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/text_layout.h"
#include "platform/scene/color_layer.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/label.h"
#include "platform/scene/liquid_node.h"
#include "platform/scene/nine_slice_sprite.h"
#include "platform/scene/progress_timer.h"
#include "platform/scene/text_menu.h"
#include "support/game_test.h"
#include "support/pixels.h"

namespace ravok {
namespace {

using namespace pixels;

class DrawingNodesTest : public GameTest {
protected:
    // With the anchor at zero the node's bottom left corner lies on the scene's, so its own
    // coordinates are also those of the screen.
    template <class T>
    T* addAtOrigin(T* node) {
        node->setAnchorPoint({});
        return addToScene(node);
    }
};

TEST_F(DrawingNodesTest, ASheetFrameIsTurnedBackAndPlacedInItsUntrimmedSize) {
    ASSERT_TRUE(quarters(40).saveToFile(dataDir() + "sheet.png"));
    // The frame's size is given as it is before turning, so in the sheet it covers 40 by 20
    // pixels: the upper half, red on the left and green on the right. Turned back, red is below
    // and green above. The 20 wide frame is centred at 20 + 10 in its full 40, so it covers x from
    // 20 to 40 and leaves the left half empty.
    ASSERT_TRUE(FileSystem::instance().write(dataDir() + "sheet.plist", R"(<plist><dict><key>frames</key><dict>
        <key>top</key><dict><key>frame</key><string>{{0,0},{20,40}}</string><key>rotated</key><true/>
        <key>offset</key><string>{10, 0}</string><key>sourceSize</key><string>{40,40}</string></dict>
        </dict></dict></plist>)"));
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    ASSERT_TRUE(frames.addSpriteFramesWithFile(dataDir() + "sheet.plist", dataDir() + "sheet.png"));

    EXPECT_EQ(addAtOrigin(Sprite::createWithSpriteFrame(frames.findSpriteFrame("top")))->getContentSize(),
              Size(40, 40));
    EXPECT_TRUE(looks(pixelAt({10, 20}), kOpaqueBlack));
    EXPECT_TRUE(looks(pixelAt({30, 35}), kGreen));
    EXPECT_TRUE(looks(pixelAt({30, 5}), kRed));
}

TEST_F(DrawingNodesTest, ANineSliceKeepsItsCorners) {
    const Image picture = paint(30, 30, [](int x, int y) { return x < 5 && y < 8 ? kRed : kGreen; });
    NineSliceSprite* panel = addAtOrigin(NineSliceSprite::createWithTexture(Texture::create(picture)));
    // The insets are one pixel wider than the red patch on both sides, so the patch lies wholly in
    // the corner that is not stretched, and the stretched parts take their colour from green
    // alone. Red must stay at 5 * 8 = 40 pixels.
    panel->setCapInsets({6, 9, 10, 10});
    panel->setContentSize({300, 200});
    const Image frame = screenshot();
    EXPECT_EQ(count(frame, kRed), 5 * 8);
    EXPECT_EQ(count(frame, kGreen), 300 * 200 - 5 * 8);
    EXPECT_TRUE(looks(pixelAt({0, 199}), kRed));
}

TEST_F(DrawingNodesTest, AGradientRunsAlongItsVector) {
    GradientLayer* layer = addToScene(GradientLayer::create(kRed, kBlue));
    EXPECT_TRUE(looks(pixelAt({600, 767}), kRed));
    // Without a vector the colours run from top to bottom, and half the height gives half of each.
    EXPECT_TRUE(looks(pixelAt({600, 384}), {128, 0, 128, 255}));
    // The gradient now ends in the upper right corner, which would be pure blue; an opacity of 128
    // over the black background halves it.
    layer->setVector({1, 1});
    layer->setOpacity(128);
    EXPECT_TRUE(looks(pixelAt({1362, 767}), {0, 0, 128, 255}));
}

TEST_F(DrawingNodesTest, ADrawnRectangleIsAClosedOutline) {
    addToScene(DrawNode::create())->drawRect({10, 10, 50, 30}, {1, 0, 0, 1});
    // The line is two pixels wide and lies half outside and half inside the rectangle of 50 by 30:
    // 52 * 32 less 48 * 28 leaves 320. A gap or a spike at a corner would change the number.
    EXPECT_EQ(count(screenshot(), kRed), 52 * 32 - 48 * 28);
}

TEST_F(DrawingNodesTest, ABarUncoversItsPictureFromTheMidpoint) {
    Sprite* sprite = Sprite::createWithTexture(Texture::create(quarters(100)));
    // The bar has to show the picture even though the sprite itself is hidden.
    sprite->setVisible(false);
    ProgressTimer* bar = addAtOrigin(ProgressTimer::create(sprite));
    // The midpoint at x = 0 lets the bar grow from the left, and the change rate lets it grow in
    // width alone. At 60 percent 60 of the 100 columns show: all 50 of the blue quarter and 10 of
    // the green one.
    bar->setMidpoint({0, 1});
    bar->setBarChangeRate({1, 0});
    EXPECT_EQ(count(screenshot(), kRed), 0);

    bar->runAction(progressTo(0.5f, 60));
    advance(1);
    EXPECT_EQ(bar->getPercentage(), 60);
    const Image frame = screenshot();
    EXPECT_EQ(count(frame, kBlue), 50 * 50);
    EXPECT_EQ(count(frame, kGreen), 10 * 50);
}

TEST_F(DrawingNodesTest, WaterWobblesItsChildrenButLeavesNoGapAtTheEdges) {
    LiquidNode* water = addToScene(LiquidNode::create(20, 10, 5));
    water->addChild(ColorLayer::create(kBlue, {1363, 400}));
    water->runAction(repeatForever(water->wobble(10, 5)));
    advance(0.3f);
    const Image before = screenshot();
    advance(1);
    const Image after = screenshot();
    EXPECT_FALSE(looks(before, after));
    // The surface rests at 400. At a height of 394 there must still be water and at 406 none,
    // whatever the wave does, and the bottom row must stay covered over the full width.
    for (int x = 0; x < after.width(); x += 3) {
        ASSERT_TRUE(looks(after.pixel(x, 767), kBlue));
        ASSERT_TRUE(looks(after.pixel(x, 767 - 394), kBlue));
        ASSERT_TRUE(looks(after.pixel(x, 767 - 406), kOpaqueBlack));
    }
}

TEST(TextLayoutTest, LinesBreakBetweenWordsAndIdeographs) {
    // Ten units a character and a width of 50 give five to a line. The blank at a break is
    // dropped, a word that is too long is cut, and a full stop may not begin a line, so it takes
    // the character before it along. Each of the two malformed bytes counts as one character.
    const std::vector<std::pair<std::string, std::vector<int>>> charactersPerLine{
        {"ab cd ef", {5, 2}},       {"abcdefghijkl", {5, 5, 2}}, {"a\n\nb", {1, 0, 1}},
        {"一二三四五六七", {5, 2}}, {"一二三四五。六", {4, 3}},  {"a\xff\xe4z", {4}},
    };
    for (const auto& [text, expected] : charactersPerLine) {
        // With a line height of 1, the layout's height is its number of lines and a character's
        // pen.y is the index of its line.
        const TextLayout layout = TextLayout::make(text, {.dimensions = {50, 0}}, 1, [](auto, auto) { return 10.f; });
        std::vector<int> actual(static_cast<std::size_t>(layout.size.height));
        for (const TextLayout::Character& character : layout.characters) {
            ++actual.at(static_cast<std::size_t>(character.pen.y));
        }
        EXPECT_EQ(actual, expected) << text;
    }
}

TEST_F(DrawingNodesTest, ALabelHasItsSizeBeforeItIsDrawnAndShowsAllItsCoats) {
    Label* label = addAtOrigin(Label::create("宠物", 60));
    // Two characters of 60 each, known before anything has been drawn.
    EXPECT_EQ(label->getContentSize().width, 120);
    label->setTextColor(kRed);
    label->enableOutline(kGreen, 3);
    label->enableShadow(kBlue, {6, -6});
    label->setDimensions({600, 400});
    label->setHorizontalAlignment(TextHAlignment::Right);
    label->setVerticalAlignment(TextVAlignment::Bottom);

    const Image frame = screenshot();
    // Cuts out x from 470 to 609 and the lowest 80 rows. The text ends at 600, and the outline of
    // 3 and the shadow's 6 reach no further than 609. Equal counts in the corner and the whole
    // frame show that no colour lies elsewhere.
    const Image corner = paint(140, 80, [&](int x, int y) { return frame.pixel(470 + x, frame.height() - 80 + y); });
    for (const Color4 coat : {kRed, kGreen, kBlue}) {
        EXPECT_GT(count(corner, coat), 200);
        EXPECT_EQ(count(corner, coat), count(frame, coat));
    }
    label->setString("");
    EXPECT_EQ(count(screenshot(), kRed), 0);
}

TEST_F(DrawingNodesTest, ABitmapFontPlacesItsGlyphs) {
    ASSERT_TRUE(quarters(20).saveToFile(dataDir() + "digits.png"));
    ASSERT_TRUE(FileSystem::instance().write(dataDir() + "digits.fnt",
                                             "common lineHeight=14\r\npage id=0 file=\"digits.png\"\r\n"
                                             "char id=49 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=12\n"
                                             "char id=50 x=0 y=10 width=10 height=10 xoffset=1 yoffset=4 xadvance=12\n"
                                             "kerning first=49 second=50 amount=8\n"));
    // The question mark is not in the font and adds nothing: 12 + 8 of kerning + 12 = 32. The
    // second glyph starts at 12 + 8 + its own offset of 1 = 21, and 4 rows down with 10 rows of
    // height it reaches the bottom of the 14.
    EXPECT_EQ(addAtOrigin(Label::createWithBMFont(dataDir() + "digits.fnt", "12?"))->getContentSize(), Size(32, 14));
    EXPECT_TRUE(looks(pixelAt({0, 13}), kRed));
    EXPECT_TRUE(looks(pixelAt({21, 0}), kBlue));
    EXPECT_EQ(Label::createWithBMFont(dataDir() + "digits.png", "1"), nullptr);
}

TEST_F(DrawingNodesTest, AMenuChoosesTheItemThatTheFingerLeaves) {
    TextMenu* menu = addToScene(TextMenu::create());
    std::string chosen;
    menu->addItem("First", {200, 200}, [&] { chosen += "1"; });
    menu->addItem("Second", {200, 300}, [&] {
        // The menu goes away while its own item's callback runs, and the callback still uses what
        // it captured, so it has to outlive the menu.
        menu->removeFromParent();
        chosen += "2";
    });
    tap(Vec2{200, 200});
    // Leaving the items altogether chooses nothing; the drag after it starts on the first item and
    // chooses the second.
    drag({200, 200}, {600, 200});
    drag({200, 200}, {200, 300});
    EXPECT_EQ(chosen, "12");
}

} // namespace
} // namespace ravok
