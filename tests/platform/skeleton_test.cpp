/*
 * Plays one puppet skeleton and checks its reports, poses, hit shapes, pixels and the refusal of
 * damaged files. The fixture loads the atlas, attaches its textures, then loads the skeleton that
 * refers to it, and its listeners write what they hear into one list. Most tests move time by
 * calling update() on a node that is in no scene, so they control each step exactly. Those that
 * need pixels, or the scene as the owner, add the node and advance the whole game instead.
 */
#include <gmock/gmock.h>

#include "platform/core/strings.h"
#include "platform/files/file_system.h"
#include "platform/files/json.h"
#include "platform/render/texture_cache.h"
#include "platform/skeleton/atlas.h"
#include "platform/skeleton/skeleton_node.h"
#include "platform/skeleton/skeleton_reader.h"
#include "support/game_test.h"
#include "support/test_paths.h"

namespace ravok {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};

class SkeletonTest : public GameTest {
protected:
    SkeletonTest() {
        atlas->attachTextures([](const std::string& file) { return TextureCache::instance().addImage(file); });
        node = makeRef<SkeletonNode>(loadSkeleton(base + ".json", atlas, 1.f, error));
        node->setStartListener([this](int) { heard.push_back("start"); });
        node->setEventListener([this](int, const SkeletonEvent& event) { heard.push_back(event.name + event.text); });
        node->setCompleteListener([this](int, int loops) { heard.push_back("complete" + std::to_string(loops)); });
        node->setEndListener([this](int) { heard.push_back("end"); });
    }

    // Clears first, so the result leaves out what setAnimation() reported before the call, such as
    // its start.
    std::vector<std::string> hearDuring(float seconds) {
        heard.clear();
        node->update(seconds);
        return heard;
    }
    float badgeHeight() const { return node->findBone("badge")->worldPosition().y; }
    // Text that is not JSON stops before the reader runs, in which case error keeps its earlier
    // value.
    bool accepts(const std::string& text) {
        const std::optional<Json> json = Json::parse(text, "test");
        return json && readSkeleton(*json, atlas, 1.f, error);
    }

    const std::string base = fixturesDir() + "skeleton/puppet";
    // Must stay below base: members are initialised in the order of declaration, and the path is
    // built from it.
    std::shared_ptr<Atlas> atlas = Atlas::load(base + ".atlas");
    std::string error;
    RefPtr<SkeletonNode> node;
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, ASinglePlayFiresEverythingOnceThenEmptiesItsTrackAndKeepsThePose) {
    node->setAnimation(0, "wave", false);
    // The start is reported by setAnimation() itself, before any update.
    EXPECT_THAT(heard, ElementsAre("start"));
    EXPECT_THAT(hearDuring(0.f), ElementsAre("blink1"));
    // The event at time 0 has fired in the update before, and another step of no length must not
    // repeat it.
    EXPECT_THAT(hearDuring(0.f), IsEmpty());
    // The finished entry is still on its track during the complete report; the track is emptied by
    // the time update() returns.
    node->setCompleteListener([&](int track, int) { heard.push_back(node->getCurrent(track)->getAnimation().name); });
    EXPECT_THAT(hearDuring(5.f), ElementsAre("blink2", "done", "wave", "end"));
    EXPECT_EQ(node->getCurrent(0), nullptr);
    EXPECT_THAT(hearDuring(5.f), IsEmpty());
    EXPECT_TRUE(isNear(node->findBone("hand")->worldPosition(), {50, 0}));
}

TEST_F(SkeletonTest, LoopsCompleteAtEachEndAlsoAcrossALongFrame) {
    node->setAnimation(0, "wave", true);
    // A step that lands exactly on the end of the one second loop also fires the event at the
    // start of the next.
    EXPECT_THAT(hearDuring(1.f), ElementsAre("blink1", "blink2", "done", "complete1", "blink1"));
    EXPECT_THAT(hearDuring(0.f), IsEmpty());
    // This runs from 1 to 3.25 s and so passes the ends at 2 and 3; blink2 of the fourth loop is
    // still to come.
    EXPECT_THAT(hearDuring(2.25f),
                ElementsAre("blink2", "done", "complete2", "blink1", "blink2", "done", "complete3", "blink1"));
    // Ten million loops fit in this step, so the reports for one update have to be limited.
    EXPECT_LT(hearDuring(1e7f).size(), 100u);

    node->setAnimation(0, "still", true);
    EXPECT_THAT(hearDuring(1.f), ElementsAre("complete1"));
    EXPECT_THAT(hearDuring(1.f), IsEmpty());
}

TEST_F(SkeletonTest, ListenersMayReplaceClearOrRemove) {
    // The listener replaces itself and then goes on to use its captured this, so the node has to
    // keep the running listener alive until it returns.
    node->setCompleteListener([this](int track, int) {
        node->setCompleteListener([this](int, int) { heard.push_back("complete"); });
        node->setAnimation(track, "slide", false);
    });
    node->setAnimation(0, "rest", false);
    // The only start heard is that of slide, set from within the completion of rest; rest, being
    // replaced there, reports no end.
    EXPECT_THAT(hearDuring(1.f), ElementsAre("start"));
    EXPECT_THAT(hearDuring(2.f), ElementsAre("complete", "end"));

    // Clearing at the first event silences the rest of the same update: neither a complete nor an
    // end follows.
    node->setEventListener([this](int, const SkeletonEvent&) { node->clearTracks(); });
    node->setAnimation(0, "wave", false);
    EXPECT_THAT(hearDuring(2.f), IsEmpty());

    node->setAnimation(0, "rest", false);
    const WeakPtr<SkeletonNode> watched = addToScene(node.get());
    // Leaves the scene as the owner, so the removal in the listener destroys the node in the
    // middle of its own update.
    node.reset();
    watched->setCompleteListener([&](int, int) { watched->removeFromParent(); });
    advance(1.1f);
    EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(SkeletonTest, KeysTweenEaseAndHold) {
    node->findBone("badge")->local.position.y = 7;
    node->setAnimation(0, "eases", false);
    node->update(0.5f);
    // Nothing is written to the bone before its first key, so the 7 set by code stays.
    EXPECT_EQ(badgeHeight(), 7) << "before the first key";
    node->update(1.f);
    EXPECT_EQ(badgeHeight(), 0) << "stepped";
    node->update(1.f);
    EXPECT_NEAR(badgeHeight(), 131.5f, 0.1f) << "eased in";
    node->update(9.f);
    EXPECT_EQ(badgeHeight(), 200);
    EXPECT_EQ(node->findBone("badge")->worldScale(), Vec2(3, 1));
    EXPECT_EQ(node->findSlot("body")->opacity(), 55);
}

TEST_F(SkeletonTest, QueuedAnimationsWaitTheirTurnAndMixesGlide) {
    node->setMix("slide", "rest", 0.5f);
    node->setAnimation(0, "slide", false);
    node->queueAnimation(0, "rest", true, 0.f);
    node->queueAnimation(1, "wave", false, 3.f);
    node->update(2.f);
    EXPECT_EQ(badgeHeight(), 200);
    // Each step is a quarter of the 0.5 s mix from slide's 200 to rest's 0, that is 50 units.
    for (const float expected : {150.f, 100.f, 50.f, 0.f}) {
        node->update(0.125f);
        // A step of no length must not move the mix along.
        node->update(0.f);
        EXPECT_NEAR(badgeHeight(), expected, 0.01f);
    }
    // The clock is at 2 + 4 * 0.125 = 2.5 s, short of the 3 s delay; the next half second reaches
    // it exactly.
    EXPECT_EQ(node->getCurrent(1), nullptr);
    node->update(0.5f);
    EXPECT_NE(node->getCurrent(1), nullptr);
}

TEST_F(SkeletonTest, TimeScalesHoldAndReverse) {
    node->setAnimation(0, "slide", true)->setTimeScale(2.f);
    node->update(0.25f);
    node->setTimeScale(0.f);
    node->update(1.f);
    EXPECT_FLOAT_EQ(badgeHeight(), 50);
    node->setTimeScale(-1.f);
    EXPECT_THAT(hearDuring(0.5f), IsEmpty());
    // At double speed backwards, half a second takes slide from 0.5 to -0.5 s, which wraps to 1.5
    // of its 2 s and a height of 150. Wrapping backwards reports no completion.
    EXPECT_FLOAT_EQ(badgeHeight(), 150);
}

TEST_F(SkeletonTest, WhatCodeSetsPersistsUntilTheSetupPose) {
    Slot& body = *node->findSlot("body");
    node->setAnimation(0, "wave", true);
    body.setAttachment(nullptr);
    // An int counter, because an unsigned byte could never fall below 0 to end the loop. The 256
    // steps of 0.01 s also cross two loop ends, where the values must survive as well.
    for (int opacity = 255; opacity >= 0; --opacity) {
        body.setOpacity(static_cast<std::uint8_t>(opacity));
        node->update(0.01f);
        ASSERT_EQ(body.opacity(), opacity);
    }
    node->setSkin("winter");
    EXPECT_EQ(body.attachment(), nullptr);
    node->setToSetupPose();
    EXPECT_NE(body.attachment(), nullptr);
    EXPECT_EQ(body.opacity(), 255);
}

TEST_F(SkeletonTest, BoundsAndHitShapesFollowThePose) {
    node->setPosition(1000, 500);
    node->setScale(-2, 1);
    node->setRotation(45);
    const Rect box = node->getBoundingBox();
    // The box follows position and scale but not rotation: x from -20 to 110 times -2 gives -220
    // to 40, hence 780 to 1040.
    EXPECT_TRUE(isNear(box.origin, {780, 480}));
    EXPECT_TRUE(isNear(box.size.toVec2(), {260, 100}));

    // Points are in the skeleton's own space, so the node's position, scale and rotation play no
    // part.
    EXPECT_TRUE(node->slotPolygonContains("hit", {90, 150}));
    EXPECT_TRUE(node->segmentCrossesSlotPolygon("hit", {0, 100}, {90, 100}));
    EXPECT_FALSE(node->segmentCrossesSlotPolygon("hit", {90, 50}, {90, 100}));
    EXPECT_FALSE(node->slotPolygonContains("body", {0, 0}));
    node->setAnimation(0, "wave", false);
    node->update(1.f);
    EXPECT_FALSE(node->slotPolygonContains("hit", {90, 150}));
    EXPECT_TRUE(node->slotPolygonContains("hit", {-50, -10}));
}

TEST_F(SkeletonTest, DrawsSkinsTrimmedPicturesMeshesAndKeyedOrder) {
    const Vec2 at{600, 300};
    addToScene(node.get())->setPosition(at);
    EXPECT_EQ(pixelAt(at + Vec2(100, 75)), kBlue);
    node->setSkin("summer");
    EXPECT_EQ(pixelAt(at + Vec2(-100, 0)), kRed);
    node->setSkin("winter");
    EXPECT_EQ(pixelAt(at + Vec2(-100, 0)), kBlue);

    node->setAnimation(0, "shuffle", false);
    const Vec2 lowerLeft = at + Vec2(-10, -10);
    const Vec2 upperRight = at + Vec2(10, 10);
    // Half a second on each side of the checks puts them at 0.5, 1.5 and 2.5 s of the animation.
    for (const auto& [left, right] : {std::pair{kRed, kBlue}, {kBlue, kRed}, {kRed, kRed}}) {
        advance(0.5f);
        EXPECT_EQ(pixelAt(lowerLeft), left);
        EXPECT_EQ(pixelAt(upperRight), right);
        advance(0.5f);
    }

    node->setOpacity(128);
    node->findSlot("coat")->setOpacity(128);
    // The node's and the slot's opacity multiply: 128 * 128 / 255 is about 64.
    EXPECT_NEAR(pixelAt(at + Vec2(-100, 0)).b, 64, 2);
}

TEST_F(SkeletonTest, RefusesMalformedSkeletons) {
    const std::string good = *FileSystem::instance().read(base + ".json");
    // Shows that the refusals below come from the damage and not from the fixture.
    ASSERT_TRUE(accepts(good)) << error;
    const std::pair<const char*, const char*> damages[] = {
        {R"("parent": "arm")", R"("parent": "hand")"},
        {R"("name": "badge")", R"("name": "arm")"},
        {R"("bone": "badge")", R"("bone": "nowhere")"},
        {R"("x": 100)", R"("x": "100")"},
        {R"("x": 100)", R"("x": 1e300)"},
        {R"("region": "red")", R"("region": "green")"},
        {"[0, 1, 2]", "[0, 1, 3]"},
        {"[0, 1, 1, 1, 0, 0]", "[0, 1]"},
        {"[[0, 0], [1, 90]]", "[[1, 0], [0, 90]]"},
        {"[2, 0, 200]", "[2, 0]"},
        {R"([1, "wedge"])", R"([1, "hat"])"},
        {R"(["cover", "body",)", R"(["body", "body",)"},
        {R"("duration": 1)", R"("duration": -1)"},
    };
    for (const auto& [from, to] : damages) {
        // A damage whose first text is not in the fixture changes nothing, so the skeleton is
        // accepted and the test fails.
        EXPECT_FALSE(accepts(replaceAll(good, from, to))) << to;
    }
    for (const char* text : {"[]", "{}", "7", R"({"bones": {"name": "root"}})"}) {
        EXPECT_FALSE(accepts(text)) << text;
    }
}

TEST_F(SkeletonTest, AtlasSurvivesAnyTruncationAndNamesABadFile) {
    const std::string good = *FileSystem::instance().read(base + ".atlas");
    EXPECT_NE(Atlas::parse(replaceAll(good, "\n", "\r\n"), "", "test")->findRegion("blue"), nullptr);
    for (const char* size : {"size: 8", "size: 0, 8", "size: nan, 8", "size: 1e9, 8", "rotate: true", "size"}) {
        EXPECT_EQ(Atlas::parse(replaceAll(good, "size: 8, 8", size), "", "bad.atlas"), nullptr) << size;
    }
    EXPECT_THAT(logged(LogLevel::Error).at(0), HasSubstr("bad.atlas"));
    // Each cut ends before a region the skeleton needs, so loading has to fail cleanly whether
    // parse() gave a shorter atlas or none.
    for (size_t length = 0; length < good.find("blue_right_half"); ++length) {
        EXPECT_EQ(loadSkeleton(base + ".json", Atlas::parse(good.substr(0, length), "", "test"), 1.f, error), nullptr);
    }
}

} // namespace
} // namespace ravok
