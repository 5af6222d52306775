/*
 * Loads fixture layouts of two JSON generations into a scene and checks the result at three
 * levels: the typed lookups and getters of the layout, the pixels on screen, and the log. Fixed
 * inputs come from the layout folder of the fixtures, while the malformed, boolean and scrambled
 * cases write their own text to the data directory and load it back from there.
 * KZLayerJson::create takes files of either generation, so one helper serves both, and the last
 * test creates the older class directly to drive its animations. Animations move as a test
 * advances time, so the order of advances and checks matters.
 */
#include <gmock/gmock.h>

#include "platform/files/file_system.h"
#include "platform/files/json.h"
#include "platform/scene/label.h"
#include "platform/scene/particle_system.h"
#include "support/game_test.h"
#include "support/test_paths.h"
#include "toolkit/layout/kz_action_timeline.h"
#include "toolkit/layout/kz_layer_json_1x.h"
#include "toolkit/layout/layout_values.h"
#include "toolkit/scroll/kz_scroll_layer.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_button.h"
#include "toolkit/utils/rn_decrypt_file_utils.h"

namespace ravok {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr Color3 kRed{255, 0, 0};
constexpr Color3 kGreen{0, 255, 0};
constexpr Color3 kBlue{0, 0, 255};
constexpr Color3 kYellow{255, 255, 0};

class Layout : public GameTest {
protected:
    Layout() : GameTest({.assetsDir = fixturesDir()}) {}

    // Adding the layout to the scene is what lets the pixel, touch and animation checks work;
    // tests that need no more than the result of loading call create directly.
    KZLayerJson* show(const std::string& file) { return addToScene(KZLayerJson::create(file)); }
    // Drops the alpha so that a sample can be compared with the Color3 constants above.
    Color3 colorAt(float x, float y) { return pixelAt({x, y}).rgb(); }
};

TEST_F(Layout, ReadsTheOptionsOfEveryKindOfNode) {
    KZLayerJson* layout = show("layout/kinds.json");
    EXPECT_EQ(layout->getContentSize(), Size(900.f, 700.f));
    // findSubNode is the quiet lookup: these four misses must leave the Missing log empty, which
    // is checked at the end of the test. getSubNode and its typed relatives log a name they do not
    // know.
    for (const char* name : {"root", "skipped", "guide", "lamp"}) {
        EXPECT_FALSE(layout->findSubNode(name)) << name;
    }
    EXPECT_EQ(layout->getSubLayer("panel")->getLocalZOrder(), 10) << "dropped nodes use no number";

    const KZSprite& posed = *layout->getSubSprite("posed");
    EXPECT_EQ(posed.getLocalZOrder(), 30);
    EXPECT_EQ(posed.getSavedPosition(), Vec2(100.01f, -3.45f));
    EXPECT_EQ(Vec2(posed.getScaleX(), posed.getScaleY()), Vec2(0.29f, 1.f));
    EXPECT_EQ(posed.getRotationSkewY(), 10.f);
    EXPECT_EQ(Color4::from(posed.getColor(), posed.getOpacity()), (Color4{255, 9, 255, 100}));
    EXPECT_TRUE(posed.getTag() == 7 && posed.getUserString() == "note" && !posed.isVisible());
    EXPECT_EQ(layout->getSubNode("marker")->getRotationSkewY(), 10.25f);
    // The plain lookup one line up finds the marker, so a null here comes from the type: the node
    // exists but is no KZBase.
    EXPECT_FALSE(layout->findSubNode<KZBase>("marker"));

    EXPECT_TRUE(layout->getSubImageView("plate")->isClickAble());
    EXPECT_TRUE(layout->getSubButton("same")->getClickEffect());
    EXPECT_FALSE(layout->getSubButton("same")->isEnabled());
    EXPECT_FALSE(layout->getSubButton("swaps")->getClickEffect());
    const Label& text = *layout->getSubLabel("text");
    EXPECT_TRUE(text.getString() == "Hello" && text.getTextColor().r == 1 && text.getColor() == kWhite);
    EXPECT_EQ(text.getHorizontalAlignment(), TextHAlignment::Right);
    EXPECT_EQ(layout->getSubLayer("second")->getSavedPosition().y, -20.f) << "the first item stuck out by 12";
    EXPECT_TRUE(layout->getSubScrollLayer("pages")->isHScrollbox());
    EXPECT_TRUE(layout->getSubParticle("puff") && layout->getSubTMXTiledMap("map"));
    EXPECT_TRUE(layout->getSubLayerJson("nested")->getSubSprite("lamp"));
    EXPECT_THAT(logged(LogLevel::Missing), IsEmpty());
    EXPECT_THAT(logged(LogLevel::Error), IsEmpty());
}

TEST_F(Layout, ShowsClipsAnimatesAndAnswersTouches) {
    KZLayerJson* layout = show("layout/kinds.json");
    EXPECT_EQ(colorAt(55.f, 145.f), kYellow);
    // The two samples lie ten units apart on one row, so the edge at which the content is clipped
    // must fall between x 145 and x 155.
    EXPECT_EQ(colorAt(145.f, 60.f), kRed);
    EXPECT_EQ(colorAt(155.f, 60.f), kBlack);
    EXPECT_EQ(colorAt(490.f, 40.f), kBlue);
    EXPECT_EQ(colorAt(620.f, 104.f), kGreen);
    // Three quarters of full red is 255 * 0.75 = 191.25, and the tolerance of 4 absorbs rounding
    // and the exact place of the sampled pixel.
    EXPECT_NEAR(colorAt(625.f, 210.f).r, 191, 4) << "a quarter of the way along the gradient";
    EXPECT_EQ(colorAt(650.f, 250.f), kRed) << "the picture lies centred above it";

    int clicks = 0;
    layout->setSubNodeOnClick(
        "swaps", [&](Node*, KZTouchEvent*) { ++clicks; }, ClickEffect::Unchanged, 0, true);
    // The colour has to be sampled between touchDown and touchUp, because the blue picture shows
    // just while the finger is down. The click is counted once, after the release.
    touchDown({410.f, 110.f});
    EXPECT_EQ(colorAt(410.f, 110.f), kBlue);
    touchUp();
    EXPECT_EQ(colorAt(410.f, 110.f), kRed);
    EXPECT_EQ(clicks, 1);

    advance(1.1f);
    EXPECT_EQ(colorAt(300.f, 400.f), kGreen);
    // The skeleton must be made movable before the drag. It then follows the finger by (200, 50),
    // which carries the green from (300, 400) to (500, 450).
    layout->getSubSkeleton("ball")->setMoveAble(true);
    drag({300.f, 400.f}, {500.f, 450.f});
    EXPECT_EQ(colorAt(500.f, 450.f), kGreen);
}

TEST_F(Layout, TheRegistryStaysInStepWithTheNodes) {
    KZLayerJson* layout = show("layout/kinds.json");
    // Two nodes share the name twin. The second is fetched by index before the first is removed,
    // because a lookup by name answers with the first one as long as that exists.
    Node* secondTwin = layout->getSubNodeByIndex(2);
    EXPECT_EQ(layout->getSubNode("twin")->getParent(), layout->getSubNode("panel"));
    EXPECT_EQ(layout->getSubKeyByNode(secondTwin), "twin");
    layout->removeSubNode("twin");
    EXPECT_EQ(layout->getSubNode("twin"), secondTwin);
    EXPECT_EQ(layout->getSubNode("posed")->getName(), "posed");
    // Valid indices run from 0 to the count minus one, so the count itself is the first index out
    // of range and must give null.
    EXPECT_FALSE(layout->getSubNodeByIndex(layout->getSubNodeCount()));

    Node* standIn = Node::create();
    layout->replaceSubNode("posed", standIn, false);
    EXPECT_EQ(layout->getChildByTag(7), standIn);
    EXPECT_TRUE(standIn->getLocalZOrder() == 30 && standIn->getName() == "posed" && standIn->getPosition() == Vec2());

    // The list is taken out behind the registry's back, through the scene graph and not through
    // removeSubNode. After a frame the name of an item must read as null, and without a Missing
    // entry, unlike a name that was never there.
    layout->getSubNode("list")->removeFromParent();
    advanceFrames();
    EXPECT_FALSE(layout->getSubNode("first"));
    EXPECT_THAT(logged(LogLevel::Missing), IsEmpty());
    EXPECT_FALSE(layout->getSubNode("nothing") || layout->getSubButton("panel"));
    // Both lookups in the line above have to run to give two entries: the second one is evaluated
    // just because the first returned null. A panel asked for as a button counts as missing too.
    EXPECT_THAT(logged(LogLevel::Missing), SizeIs(2));
}

TEST_F(Layout, BadFilesGiveNullOrLeaveOutWhatIsBad) {
    // Each call overwrites the same file, so a layout kept from an earlier call under that path
    // would make the later cases fail.
    const auto createFrom = [&](const char* text) {
        FileSystem::instance().write(dataDir() + "layout.json", text);
        return KZLayerJson::create(dataDir() + "layout.json");
    };
    EXPECT_FALSE(KZLayerJson::create("layout/absent.json"));
    EXPECT_FALSE(createFrom(R"({"Content": )"));
    // These texts are valid JSON of the wrong shape. They give an empty layout rather than null,
    // and that layout has to answer animation calls with null and zero instead of failing.
    for (const char* text : {"7", R"({"Content": {"Content": []}})", R"({"widgetTree": null, "textures": [1]})"}) {
        KZLayerJson* empty = createFrom(text);
        ASSERT_TRUE(empty) << text;
        EXPECT_EQ(empty->getSubNodeCount(), 0);
        EXPECT_FALSE(empty->playAnimation("in"));
        EXPECT_EQ(empty->getAnimationDuration("in"), 0.f);
    }
    // This layout contains itself, so loading has to stop the nesting instead of recursing without
    // end; one node remains registered.
    EXPECT_EQ(KZLayerJson::create("layout/ouroboros.json")->getSubNodeCount(), 1);
}

// How each member is written, and what it reads as where the default is true. Only the literal true is true.
struct WrittenBool {
    // The raw JSON text of the value; empty stands for a member that is left out altogether.
    std::string text;
    bool read;
};
const std::vector<WrittenBool> kWrittenBools{{"true", true}, {"false", false},    {"1", false},    {"0", false},
                                             {"2", false},   {"\"true\"", false}, {"null", false}, {"", true}};

// The leading comma lets the result follow an existing member, as in , "Flag": 1 and an empty text
// adds nothing, so the object stays valid JSON either way.
std::string member(const std::string& key, const WrittenBool& value) {
    return value.text.empty() ? "" : ", \"" + key + "\": " + value.text;
}

TEST(LayoutValues, OnlyTheLiteralTrueIsTrue) {
    for (const WrittenBool& value : kWrittenBools) {
        // The member x is there to give the leading comma something to follow. The key is written
        // as Flag and looked up as flag, so the lookup must not depend on the case of that first
        // letter.
        const Json json = Json::parse("{\"x\": 0" + member("Flag", value) + "}", "test").value();
        EXPECT_EQ(Json_getBool(json, "flag", true), value.read) << value.text;
        // With false as the default, the omitted member is the one case that changes: it reads
        // true above and false here.
        EXPECT_EQ(Json_getBool(json, "flag", false), value.read && !value.text.empty()) << value.text;
    }
}

TEST_F(Layout, EveryBooleanOfBothGenerationsIsTrueOnlyWhenLiteral) {
    std::string nodes;
    std::string frames;
    for (size_t i = 0; i < kWrittenBools.size(); ++i) {
        const WrittenBool& value = kWrittenBools[i];
        const std::string n = std::to_string(i);
        // The raw string ends inside the name, so the index and the closing quote are appended
        // after it: for i = 3 the node is called shown3. The entry begins with a comma because it
        // follows the panel named first.
        nodes += R"(,{"ctype": "SpriteObjectData", "Name": "shown)" + n + "\"" + member("VisibleForFrame", value) + "}";
        nodes += R"(,{"ctype": "ButtonObjectData", "Name": "enabled)" + n +
                 R"(", "NormalFileData": {"Path": "layout/red.png"})" + member("DisplayState", value) + "}";
        // Each value gets two skeletons, each with one of the two keys written. The Loop skeletons
        // leave out AutoPlay, which then defaults to true, so they are playing when their loop
        // flag is checked.
        for (const char* key : {"AutoPlay", "Loop"}) {
            nodes += R"(,{"ctype": "SkeletonObjectData", "Name": ")" + std::string(key) + n +
                     R"(", "JsonFile": {"Path": "layout/ball.json"}, "Animation": "roll")" + member(key, value) + "}";
        }
        // Unlike the nodes, the frames have no fixed entry in front, so the first one must go
        // without a comma. The indices 0 to 7 stay inside the Duration of 10.
        frames += std::string(i ? "," : "") + R"({"FrameIndex": )" + n + member("Value", value) +
                  member("Tween", value) + "}";
    }
    FileSystem::instance().write(dataDir() + "flags.json", R"({"Content": {"Content": {"ObjectData": {
        "ctype": "LayerObjectData", "Children": [{"ctype": "PanelObjectData", "Name": "first"})" +
                                                               nodes + R"(]},
        "Animation": {"Duration": 10, "Timelines": [{"ActionTag": 1, "Property": "VisibleForFrame", "Frames": [)" +
                                                               frames + "]}]}}}}");
    KZLayerJson* layout = show(dataDir() + "flags.json");
    ASSERT_TRUE(layout);
    const std::vector<KeyFrame>& keys = layout->getActionTimeline()->getTimelines().at(0).getFrames();
    ASSERT_EQ(keys.size(), kWrittenBools.size());
    for (size_t i = 0; i < kWrittenBools.size(); ++i) {
        const std::string n = std::to_string(i);
        const bool read = kWrittenBools[i].read;
        SCOPED_TRACE(kWrittenBools[i].text);
        EXPECT_EQ(layout->getSubSprite("shown" + n)->isVisible(), read);
        EXPECT_EQ(layout->getSubButton("enabled" + n)->isEnabled(), read);
        EXPECT_EQ(layout->getSubSkeleton("AutoPlay" + n)->getPlayingAnimationName(), read ? "roll" : "");
        EXPECT_EQ(layout->getSubSkeleton("Loop" + n)->isAnimationLoop(), read);
        // A visibility key keeps its value as a number, so true shows up as anything but zero.
        EXPECT_EQ(keys[i].number != 0, read);
        EXPECT_EQ(keys[i].tween, read);
    }

    nodes.clear();
    for (size_t i = 0; i < kWrittenBools.size(); ++i) {
        nodes += R"(,{"classname": "ImageView", "options": {"name": "picture)" + std::to_string(i) +
                 R"(", "width": 30, "height": 40)" + member("visible", kWrittenBools[i]) +
                 member("ignoreSize", kWrittenBools[i]) + "}}";
    }
    FileSystem::instance().write(dataDir() + "older_flags.json", R"({"widgetTree": {"classname": "Panel",
        "options": {"width": 800, "height": 600}, "children": [{"classname": "Panel", "options": {"name": "first"}})" +
                                                                     nodes + "]}}");
    layout = show(dataDir() + "older_flags.json");
    ASSERT_TRUE(layout);
    for (size_t i = 0; i < kWrittenBools.size(); ++i) {
        const KZSprite& picture = *layout->getSubSprite("picture" + std::to_string(i));
        SCOPED_TRACE(kWrittenBools[i].text);
        EXPECT_EQ(picture.isVisible(), kWrittenBools[i].read);
        // A true ignoreSize discards the written 30 by 40, so the sizes match exactly when the
        // flag reads false. Where it is left out it defaults to true, and the written size is
        // dropped as well.
        EXPECT_EQ(picture.getContentSize() == Size(30.f, 40.f), !kWrittenBools[i].read) << "ignoreSize";
    }
}

TEST_F(Layout, ScrambledFilesAreReadOnlyWhileTheKeyIsSet) {
    RNDecryptFileUtils& scrambler = *RNDecryptFileUtils::getInstance();
    FileSystem& files = FileSystem::instance();
    EXPECT_FALSE(scrambler.setDecryptEnabled(true, ""));
    ASSERT_TRUE(scrambler.setDecryptEnabled(true, "open sesame"));
    const std::string plain = files.read("layout/kinds.json").value();
    std::string scrambled = plain;
    // Scrambles the copy in place, which leaves plain untouched for the comparisons below.
    scrambler.encryptData(scrambled);
    EXPECT_EQ(scrambled.find("ObjectData"), std::string::npos);
    const std::string file = dataDir() + "scrambled.json";
    files.write(file, scrambled);
    EXPECT_TRUE(KZLayerJson::create(file));

    scrambler.setDecryptEnabled(true, "another phrase");
    // The same path is read under three settings in turn. The expected results differ, so the key
    // has to be applied at each read and no earlier text may be kept for the path.
    EXPECT_NE(files.read(file), plain);
    scrambler.setDecryptEnabled(false);
    EXPECT_EQ(files.read(file), scrambled);
}

TEST_F(Layout, TheOlderGenerationPlacesChildrenFromTheParentsAnchor) {
    KZLayerJson* layout = show("layout/older.json");
    const KZSprite& picture = *layout->getSubSprite("picture");
    EXPECT_EQ(picture.getSavedPosition(), Vec2(110.f, 50.f));
    EXPECT_EQ(picture.getContentSize(), Size(10.f, 12.f)) << "a frame of the sheet";
    EXPECT_TRUE(picture.isFlippedX());
    EXPECT_EQ(colorAt(110.f, 50.f), kBlue);
    EXPECT_EQ(layout->getSubLayer("panel")->getLocalZOrder(), 3);
    EXPECT_FALSE(layout->getSubButton("button")->getClickEffect());
    EXPECT_EQ(layout->getSubButton("button")->getContentSize(), Size(10.f, 12.f));
    EXPECT_EQ(layout->getSubLabel("text")->getDimensions(), Size(80.f, 30.f));
    EXPECT_EQ(layout->getSubLabel("digits")->getContentSize(), Size(16.f, 8.f));
    EXPECT_FALSE(layout->getSubScrollLayer("list")->isHScrollbox());
    // The touch area is centred on the node's origin: 60 wide from -30 to 30 and 40 high from -20
    // to 20.
    EXPECT_EQ(layout->getSubBase("ball")->getCustomizeTouchRect(), Rect(-30.f, -20.f, 60.f, 40.f));
    EXPECT_FALSE(layout->findSubNode("halfGiven") || layout->findSubNode("unknown"));
    advance(1.1f);
    EXPECT_EQ(colorAt(300.f, 400.f), kGreen);
    EXPECT_THAT(logged(LogLevel::Missing), IsEmpty());
}

TEST_F(Layout, TheOlderGenerationPlaysItsAnimationsAsActions) {
    KZLayerJson1x* layout = addToScene(KZLayerJson1x::create("layout/older.json"));
    const Node& picture = *layout->getSubNode("picture");
    EXPECT_FLOAT_EQ(layout->getAnimationDuration("slide"), 1.5f);

    layout->playAllAnimation();
    advance(0.25f);
    EXPECT_TRUE(isNear(picture.getPosition(), {110.f, 50.f})) << "a quarter of the way, as it eases in";
    advance(0.5f);
    EXPECT_TRUE(isNear(picture.getPosition(), {165.f, 50.f})) << "28 is no easing";
    // By now 0.25 + 0.5 + 1 = 1.75 seconds have passed, more than the 1.5 of slide, so it has
    // ended on its final opacity while the looping spin still runs.
    advance(1.f);
    EXPECT_EQ(picture.getOpacity(), 55);
    EXPECT_FALSE(layout->isAnimationPlaying("slide"));
    EXPECT_TRUE(layout->isAnimationPlaying("spin") && layout->isAnimationLoop("spin"));

    // The second play must reach the same point after the same quarter second, so it starts from
    // its own first key and not from where the first play left the picture.
    layout->playAnimation("slide");
    advance(0.25f);
    EXPECT_TRUE(isNear(picture.getPosition(), {110.f, 50.f}));
    // The reference picture must not be used from here on, as its node may be gone. Playing slide
    // without its target, and stopping it, just has to get through.
    layout->removeSubNode("picture");
    advanceFrames();
    layout->playAnimation("slide");
    layout->stopAllAnimation();
    EXPECT_FALSE(layout->isAnimationPlaying("spin") || layout->isAnimationPlaying("unknown"));
}

} // namespace
} // namespace ravok
