/*
 * Loads one puppet from the fixtures and checks its animations, slots, bound nodes and shared data
 * through what it reports and what lands on the screen. Most tests start with addPuppet, which
 * puts the puppet at a fixed point, so poses can be stated as offsets from there. Slot pictures
 * are recognised by colour: the atlas picture is red and the replacement is green above yellow.
 * The tests on sharing use the same data cache that the nodes load through, under the path with
 * its ".json" ending.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/files/file_system.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/render_texture.h"
#include "support/game_test.h"
#include "support/test_paths.h"
#include "toolkit/skeleton/kz_named_textures.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/skeleton/kz_skeleton_data_cache.h"

namespace ravok {
namespace {

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kYellow{255, 255, 0, 255};
constexpr Color4 kBackground{0, 0, 0, 255};
constexpr Vec2 kAt{600, 300};
// Twelve above the centre tells the halves of the two-coloured picture apart, and so shows whether
// it was flipped.
constexpr Vec2 kUpperBody = kAt + Vec2(0, 12);

class KZSkeletonTest : public GameTest {
protected:
    KZSkeletonAnimation* addPuppet() {
        KZSkeletonAnimation* node = addToScene(KZSkeletonAnimation::createWithFile(base));
        node->setPosition(kAt);
        return node;
    }

    const std::string base = fixturesDir() + "skeleton/puppet";
    const std::string picture = fixturesDir() + "skeleton/green_over_yellow.png";
    KZSkeletonDataCache& cache = *KZSkeletonDataCache::getInstance();
};

TEST_F(KZSkeletonTest, RemembersWhatItPlayedAndPlaysBackwards) {
    KZSkeletonAnimation* puppet = addPuppet();
    puppet->playAnimationReverse("slide");
    // The pose of the last moment is applied at once, before a frame has passed; a second later
    // the badge is 100 lower.
    EXPECT_NEAR(puppet->getBonePosition("badge").y, 199, 0.01);
    advance(1.f);
    EXPECT_NEAR(puppet->getBonePosition("badge").y, 99, 2);
    EXPECT_FALSE(puppet->isSkeletonAniCompleted());

    puppet->playAnimation("wave");
    // An unknown name returns null and leaves the wave running, as its completion below shows.
    EXPECT_EQ(puppet->playAnimation("nothing"), nullptr);
    advance(1.1f);
    EXPECT_TRUE(puppet->isSkeletonAniCompleted());
    // Once the animation has ended nothing counts as playing, but the last name that was played is
    // kept.
    EXPECT_EQ(puppet->getPlayingAnimationName(), "");
    EXPECT_EQ(puppet->getAnimationName(), "wave");
    EXPECT_FALSE(puppet->isAnimationLoop(5));
    EXPECT_EQ(puppet->getAnimationEventTime("wave", "blink", "2"), 0.5f);
    EXPECT_EQ(puppet->getAnimationEventTime("slide", "blink"), -1.f);
    // The wave's timelines are the arm's rotation, then its events.
    EXPECT_EQ(puppet->getAnimationEventTime("wave", "blink", "2", 1), 0.5f);
    EXPECT_EQ(puppet->getAnimationEventTime("wave", "done", nullptr, 1), 1.f);
    // Index 0 is the rotation timeline and 2 lies past the end; both give -1, the answer for an
    // event that is not found.
    for (const int elsewhere : {0, 2}) {
        EXPECT_EQ(puppet->getAnimationEventTime("wave", "blink", nullptr, elsewhere), -1.f) << elsewhere;
    }
}

TEST_F(KZSkeletonTest, TellsWhereSlotsAreAndReportsMissingOnes) {
    KZSkeletonAnimation* puppet = addPuppet();
    Vec2 anchor, position;
    Size size;
    float rotation = 1;
    puppet->getSlotInfo("glove", anchor, position, size, rotation);
    EXPECT_TRUE(isNear(anchor, {0.25f, 0.5f}));
    EXPECT_TRUE(isNear(position, kAt + Vec2(100, 50)));
    EXPECT_EQ(size, Size(40, 20));
    puppet->setScale(-2, 1);
    // The scale mirrors and doubles x only: 100 * -2 = -200, while y stays 50.
    EXPECT_TRUE(isNear(puppet->getSlotWorldPosition("glove"), kAt + Vec2(-200, 50)));
    EXPECT_THAT(logged(LogLevel::Missing), ::testing::IsEmpty());

    // The variables still hold the glove's values, so the zeros below prove that a missing slot
    // overwrites them.
    puppet->getSlotInfo("tail", anchor, position, size, rotation);
    EXPECT_EQ(position, Vec2());
    EXPECT_EQ(size, Size());
    EXPECT_EQ(puppet->getBoneWorldPosition("tail"), Vec2());
    EXPECT_EQ(puppet->getSlotAnchorPoint("cover"), Vec2());
    // A missing slot counts as fully opaque.
    EXPECT_EQ(puppet->getSlotOpacity("tail"), 255);
    EXPECT_EQ(logged(LogLevel::Missing).size(), 3u);
}

TEST_F(KZSkeletonTest, IsTouchedWithinItsPoseAlsoWhenFlipped) {
    KZSkeletonAnimation* puppet = addPuppet();
    int clicks = 0;
    puppet->setOnClick([&](Node*, KZTouchEvent*) { ++clicks; });
    puppet->setScale(-2, 1);
    // The puppet is mirrored, so its hand is no longer on the right, and a tap there must miss.
    tap(kAt + Vec2(200, 60));
    EXPECT_EQ(clicks, 0);
    tap(kAt + Vec2(-200, 60));
    EXPECT_EQ(clicks, 1);
    puppet->setScale(0);
    // A scale of zero cannot be inverted; the result is an empty rectangle.
    EXPECT_EQ(puppet->getContentRectInNode(), Rect());
}

TEST_F(KZSkeletonTest, SlotFadesLandOnTheirTarget) {
    KZSkeletonAnimation* puppet = addPuppet();
    // A fade without duration changes nothing: the body is still at 255 below.
    puppet->slotFadeTo("body", 0.f, 0);
    puppet->slotFadeTo("glove", 0.5f, 30);
    puppet->slotFadeOut("coat", 1.f);
    puppet->slotFadeOut("cover", 1.f);
    // Updating the puppet directly gives exact time steps, on which the expected opacities depend.
    puppet->update(0.25f);
    // A value set during a fade becomes its new starting point while the speed stays: 102 - 0.3 *
    // 255 = 25.5, which is cut to 25.
    puppet->setSlotOpacity("coat", 102);
    // The fade had run for a quarter of its second, so 255 * 0.75 = 191 remains.
    puppet->stopSlotFadeTo("cover");
    puppet->update(0.3f);
    EXPECT_EQ(puppet->getSlotOpacity("body"), 255);
    EXPECT_EQ(puppet->getSlotOpacity("glove"), 30);
    EXPECT_EQ(puppet->getSlotOpacity("coat"), 25);
    EXPECT_EQ(puppet->getSlotOpacity("cover"), 191);

    puppet->setSlotOpacity("glove", 200);
    puppet->update(0.1f);
    EXPECT_EQ(puppet->getSlotOpacity("glove"), 200) << "a finished fade lets go";
}

TEST_F(KZSkeletonTest, BoundNodesFollowAcrossParentsAndMayDie) {
    KZSkeletonAnimation* puppet = addPuppet();
    Node* parent = addToScene(Node::create());
    // The scaled parent makes sure that positions are converted into the bound node's own parent
    // space; the checks multiply by 2 to get back to the scene.
    parent->setScale(2);
    Node* onBone = Node::create();
    Node* onPicture = Node::create();
    parent->addChild(onBone);
    parent->addChild(onPicture);
    ASSERT_TRUE(puppet->bindNodeToBone(onBone, "hand", {4, 0}, true, 10, true, 1));
    ASSERT_TRUE(puppet->bindNodeToSlotAttachment(onPicture, "glove"));
    // "hit" has no picture to follow. The refusal leaves the binding to the glove in place, as the
    // position below shows.
    EXPECT_FALSE(puppet->bindNodeToSlotAttachment(onPicture, "hit"));
    advanceFrames();
    // The offset is added along the scene's axes, 100 + 4, and is not turned with the bone.
    EXPECT_TRUE(isNear(onBone->getPosition() * 2, kAt + Vec2(104, 50)));
    // The bone's quarter turn counts as -90 for a node, and the extra 10 makes it -80.
    EXPECT_FLOAT_EQ(onBone->getRotation(), -80);
    // A half cancels the parent's scale of 2, so the node appears at the requested size of 1.
    EXPECT_FLOAT_EQ(onBone->getScale(), 0.5f);
    // The node sits at the picture's centre. The glove's anchor is at a quarter of its 40 points,
    // 10 short of the centre, and the quarter turn points those 10 upwards.
    EXPECT_TRUE(isNear(onPicture->getPosition() * 2, kAt + Vec2(100, 60)));

    // Nothing else owns this node, so it dies while still bound, and the next frame must cope with
    // that.
    onBone->removeFromParent();
    puppet->removeBindNode(onPicture);
    puppet->setPosition(0, 0);
    advanceFrames();
    EXPECT_TRUE(isNear(onPicture->getPosition() * 2, kAt + Vec2(100, 60)));
}

TEST_F(KZSkeletonTest, SlotPicturesStretchFlipAndComeOff) {
    KZSkeletonAnimation* puppet = addPuppet();
    puppet->setSlotTexture("body", picture);
    EXPECT_EQ(pixelAt(kUpperBody), kGreen);
    puppet->setSlotTexture("body", picture, "RGBA8888", true);
    EXPECT_EQ(pixelAt(kUpperBody), kYellow);
    // The corner shows that the picture is stretched over the body as well as flipped.
    EXPECT_EQ(pixelAt(kAt - Vec2(18, 18)), kGreen);
    // A file that is missing leaves the slot's present picture, and a picture given to another
    // slot does not touch this one.
    puppet->setSlotTexture("body", "no/such.png");
    puppet->setSlotTexture("cover", picture);
    EXPECT_EQ(pixelAt(kUpperBody), kYellow);

    puppet->setToSetupPose();
    // Disposing drops the replacement for good, yet the slot accepts a new one afterwards.
    puppet->disposeSlotAttachment("body");
    EXPECT_EQ(pixelAt(kUpperBody), kRed);
    puppet->setSlotTexture("body", picture, "RGBA8888", true);
    EXPECT_EQ(pixelAt(kUpperBody), kYellow);
    puppet->clearSlotTexture("body");
    // Clearing, unlike disposing, leaves the slot empty instead of bringing back the red picture.
    EXPECT_EQ(pixelAt(kUpperBody), kBackground);
}

TEST(SlotAtlasText, GivesTheImageOneRegionOfItsSizeWithSixDecimals) {
    // The text describes a whole atlas with a single region, so a loose picture can go through the
    // ordinary atlas reader.
    EXPECT_EQ(KZSkeletonAnimation::slotAtlasText("a.png", "RGBA4444", {64.5f, 32.f}, false),
              "\na.png\nformat: RGBA4444\nfilter: Linear,Linear\nrepeat: none\nkzattachment\n  rotate: false\n"
              "  xy: 0, 0\n  size: 64.500000, 32.000000\n  orig: 64.500000, 32.000000\n  offset: 0, 0\n"
              "  index: -1\n");
    const std::string flipped = KZSkeletonAnimation::slotAtlasText("a.png", "RGBA8888", {8.f, 2.25f}, true);
    // Flipping is expressed by a negative original height and an offset of the same amount.
    EXPECT_NE(flipped.find("\n  orig: 8.000000, -2.250000\n  offset: 0, -2.250000\n"), std::string::npos);
}

TEST_F(KZSkeletonTest, ASlotHoldsOneLiveTexture) {
    KZSkeletonAnimation* puppet = addPuppet();
    RenderTexture* canvas = RenderTexture::create(8, 8);
    const WeakPtr<Texture> painted = canvas->getTexture();
    puppet->setSlotTexture("body", canvas->getTexture());
    // The texture's name is needed just while the slot is being set and must not stay registered,
    // or it would keep the texture alive.
    EXPECT_EQ(KZNamedTextures::get("_slotTextureKey_"), nullptr);
    // Painting after the texture was handed over shows that the slot draws the texture itself and
    // not a copy.
    canvas->clear(0, 1, 0, 1);
    advanceFrames();
    EXPECT_EQ(pixelAt(kAt), kGreen);
    puppet->setSlotTexture("body", picture);
    // The canvas was never put in the scene, so replacing the slot's picture has to release the
    // last hold on its texture.
    EXPECT_EQ(painted.get(), nullptr);
}

TEST_F(KZSkeletonTest, BlinkingBetweenCachedPicturesReadsNoFile) {
    KZSkeletonAnimation* puppet = addPuppet();
    const std::string closed = fixturesDir() + "skeleton/puppet.png";
    // Both pictures are shown once before counting starts, so that their files are already loaded.
    puppet->setSlotTexture("body", closed);
    puppet->setSlotTexture("body", picture);
    int reads = 0;
    FileSystem::instance().setReadFilter([&](const std::string&) { ++reads; });
    // The sequence includes the same picture twice in a row as well as changes in both directions.
    for (const std::string& shown : {closed, closed, picture, picture, closed, picture}) {
        puppet->setSlotTexture("body", shown);
    }
    // The filter refers to a local counter and must be removed before the test returns.
    FileSystem::instance().setReadFilter({});
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(pixelAt(kUpperBody), kGreen);
}

TEST_F(KZSkeletonTest, PaintsIntoTheAtlasOnlyWithAnImageThatFits) {
    KZSkeletonAnimation* puppet = addPuppet();
    const Image tooSmall(4, 8, kGreen);
    // An image of 4 x 8 cannot cover the attachment's region and is refused.
    EXPECT_FALSE(puppet->setSlotAttachmentTexture("body", "", &tooSmall));
    EXPECT_FALSE(puppet->setSlotAttachmentTexture("hit", "", nullptr));
    EXPECT_TRUE(puppet->setSlotAttachmentTexture("body", "red", picture));
    EXPECT_EQ(pixelAt(kUpperBody), kGreen);
    // Passing no image succeeds and erases the region, so the background shows through.
    EXPECT_TRUE(puppet->setSlotAttachmentTexture("body", "", nullptr));
    EXPECT_EQ(pixelAt(kUpperBody), kBackground);
    EXPECT_TRUE(puppet->setSlotAttachmentTexture("cover", "wedge", picture));
}

TEST_F(KZSkeletonTest, TheSweepKeepsWhatANodeOrItsCloneShows) {
    KZSkeletonAnimation* puppet = addPuppet();
    KZSkeletonAnimation* copy = addToScene(puppet->clone(true, true));
    // The clone alone now keeps the data in use.
    puppet->removeFromParent();
    advanceFrames();
    // Skeleton data is swept before textures, so that a texture held by dropped data can go in the
    // same pass.
    cache.removeUnusedSkeletonData();
    TextureCache::instance().removeUnusedTextures();
    EXPECT_NE(cache.getSkeletonData(base + ".json"), nullptr);
    EXPECT_EQ(pixelAt(kAt), kRed);

    copy->removeFromParent();
    cache.removeUnusedSkeletonData();
    TextureCache::instance().removeUnusedTextures();
    EXPECT_EQ(cache.getSkeletonData(base + ".json"), nullptr);
    EXPECT_EQ(TextureCache::instance().textureCount(), 0u);
}

TEST_F(KZSkeletonTest, WorkersShareOneLoadAndTouchNoTexture) {
    // The vector has its final size before the threads start, because each thread writes through a
    // reference to its own element.
    std::vector<KZSkeletonData*> loaded(4);
    std::vector<std::jthread> workers;
    for (KZSkeletonData*& result : loaded) {
        workers.emplace_back([&] { result = cache.addSkeletonData(base + ".json", base + ".atlas"); });
    }
    // Destroying the threads joins them, so the results may be read from here on.
    workers.clear();
    ASSERT_NE(loaded[0], nullptr);
    EXPECT_THAT(loaded, ::testing::Each(loaded[0]));
    // Loading on a worker leaves the textures uncreated; they come with the first node, made on
    // the test's own thread.
    EXPECT_EQ(TextureCache::instance().textureCount(), 0u);
    addPuppet();
    EXPECT_EQ(pixelAt(kAt), kRed);
}

TEST_F(KZSkeletonTest, MissingFilesGiveNull) {
    EXPECT_EQ(KZSkeletonAnimation::createWithFile(base + ".json", "none.atlas"), nullptr);
    // An atlas is not valid skeleton data, so a file that exists but cannot be parsed also gives
    // null.
    EXPECT_EQ(KZSkeletonAnimation::createWithFile(base + ".atlas", base + ".atlas"), nullptr);
    EXPECT_EQ(cache.getSkeletonData(base + ".json"), nullptr);

    const std::string atlasWithoutPage = dataDir() + "puppet.atlas";
    // The copy lies in a folder without the page picture, which is looked for beside the atlas.
    ASSERT_TRUE(FileSystem::instance().copy(base + ".atlas", atlasWithoutPage));
    EXPECT_EQ(KZSkeletonAnimation::createWithFile(base + ".json", atlasWithoutPage), nullptr);
}

} // namespace
} // namespace ravok
