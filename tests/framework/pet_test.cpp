/*
 * Tests the pet by looking at the pictures its skeleton's slots show and at the positions of its
 * bones. The fixture makes a pet before each test and afterwards requires that nothing was logged
 * as missing, which is how a picture that cannot be found fails a test. Eye events, blinking, gaze
 * and outfits are driven through the pet's own methods. Texture counts and weak pointers show when
 * pictures and pets are loaded and freed.
 */
#include <gmock/gmock.h>

#include "framework/pet/pet.h"
#include "platform/core/strings.h"
#include "platform/input/touch.h"
#include "platform/render/texture_cache.h"
#include "platform/skeleton/atlas.h"
#include "shell/state/game_util.h"
#include "support/game_test.h"

namespace ravok {
namespace {

using ::testing::EndsWith;
using ::testing::IsEmpty;

class PetTest : public GameTest {
protected:
    void SetUp() override { ASSERT_NE(pet = Pet::createByTag(2), nullptr); }
    void TearDown() override { EXPECT_THAT(logged(LogLevel::Missing), IsEmpty()); }

    // Follows the slot's current attachment to the image file behind it, so a test can tell by
    // file name what is being shown. The slot must exist and have an attachment.
    std::string pictureOn(const std::string& slot) const {
        return pet->findSlot(slot)->attachment()->region->page->imageFile;
    }

    RefPtr<Pet> pet;
};

TEST_F(PetTest, EyeEventsShowTheChosenLashesLidsAndShadow) {
    const std::string bareShadow = pictureOn("yanying02");
    // For this pet tag 0 gives the same lashes as tag 6, even straight after 7 was chosen.
    for (const auto& [tag, lashes] : {std::pair{1, "07"}, {6, "12"}, {7, "32"}, {0, "12"}}) {
        pet->setDefaultEyeSlotTag(tag);
        // The event's name picks the eye and its text the state of the lid, which reappears as the
        // middle number of the file name.
        pet->petEventListener(0, {0.f, "eye02", "2"});
        EXPECT_THAT(pictureOn("eye02"), EndsWith(strFormat("clothes%s_2_eye02.png", lashes)));
    }
    EXPECT_THAT(pictureOn("yanpir"), EndsWith("clothes02_2_yanpir.png"));
    // No shadow has been chosen yet, so the event leaves that slot alone.
    EXPECT_EQ(pictureOn("yanying02"), bareShadow);

    pet->setDefaultEyeShadowSlotTag(4);
    pet->petEventListener(0, {0.f, "eye01", "3"});
    EXPECT_THAT(pictureOn("yanying01"), EndsWith("clothes10_3_yanying01.png"));
    EXPECT_EQ(pictureOn("yanying02"), bareShadow);

    const std::string ownEyeball = pictureOn("eyeballl");
    // A 0 leaves that eyeball as it was; only the other one changes.
    pet->setEyeBall(0, 4);
    EXPECT_EQ(pictureOn("eyeballl"), ownEyeball);
    EXPECT_THAT(pictureOn("eyeballR"), EndsWith("clothes04_eyeballR.png"));
}

TEST_F(PetTest, BlinksWithoutLoadingAndKeepsClosedEyesShut) {
    pet->setDefaultEyeShadowSlotTag(1);
    // Textures nobody uses are dropped first, so that the later comparison counts only those in
    // use.
    TextureCache::instance().removeUnusedTextures();
    const size_t textures = TextureCache::instance().textureCount();
    addToScene(pet.get())->playAnimation("aniIdle01", true);
    // The lid's picture for state 3 is the closed one.
    const auto isShut = [this] { return pictureOn("yanpil").ends_with("_3_yanpil.png"); };
    ASSERT_TRUE(advanceUntil(isShut));
    ASSERT_TRUE(advanceUntil([&] { return !isShut(); }));
    EXPECT_EQ(TextureCache::instance().textureCount(), textures);

    // Closed eyes must not open for a blink, and eyes opened with false must not blink. Only
    // opening them with true brings blinking back, so the two ten-second waits are expected to run
    // out.
    pet->closeEye();
    EXPECT_FALSE(advanceUntil([&] { return !isShut(); }, 10.f));
    pet->openEye(false);
    EXPECT_FALSE(advanceUntil(isShut, 10.f));
    pet->openEye(true);
    EXPECT_TRUE(advanceUntil(isShut));
}

TEST_F(PetTest, APetMadeToWaitLoadsItsBlinkOnlyWhenAskedAndBlinksOnceItHasIt) {
    const auto count = [] {
        TextureCache::instance().removeUnusedTextures();
        return TextureCache::instance().textureCount();
    };
    // Each frame drains the autorelease pool, which holds new pets and the one that the fixture made.
    ASSERT_NE(pet = Pet::createByTag(3, Pet::EyePictures::Later), nullptr);
    advanceFrames();
    const size_t waiting = count();
    size_t blinkable = 0;
    {
        // This pet lives only inside the block. Its pictures raise the count to that of a pet able
        // to blink, and after it has gone the count must fall back.
        const RefPtr<Pet> ready = Pet::createByTag(3);
        advanceFrames();
        blinkable = count();
    }
    ASSERT_LT(waiting, blinkable);
    EXPECT_EQ(count(), waiting) << "the pet that waits holds no eye pictures";

    const std::string openLid = pictureOn("yanpil");
    pet->loadEyePicturesAhead();
    // Asked for right after the request, the closed lid is not there yet, so the event must leave
    // the open one in place.
    pet->petEventListener(0, {0.f, "eye01", "3"});
    EXPECT_EQ(pictureOn("yanpil"), openLid) << "no blink before its pictures have come";
    advanceFrames();
    EXPECT_EQ(count(), blinkable);

    addToScene(pet.get())->playAnimation("aniIdle01", true);
    const auto isShut = [this] { return pictureOn("yanpil").ends_with("_3_yanpil.png"); };
    ASSERT_TRUE(advanceUntil(isShut));
    ASSERT_TRUE(advanceUntil([&] { return !isShut(); }));
    EXPECT_EQ(count(), blinkable);

    // The scene holds a reference too; without this the old pet would live on after the assignment
    // and keep its pictures.
    pet->removeFromParent();
    ASSERT_NE(pet = Pet::createByTag(4, Pet::EyePictures::Later), nullptr);
    advanceFrames();
    pet->loadEyePicturesAhead();
    const size_t withPet = count();
    // The request is still open when the pet goes. Pictures arriving in the following frames must
    // not raise the count.
    pet = nullptr;
    advanceFrames();
    EXPECT_EQ(count(), withPet) << "answers that come after the pet has gone are dropped";
}

TEST_F(PetTest, EyesFollowAFingerUpToFivePoints) {
    const Vec2 rest = pet->getBonePosition("eyeballl");
    // Touches at an offset from the eye's resting place and returns how far the eye moved. The
    // update is what carries the new gaze into the bone's position.
    const auto lookAt = [&](Vec2 offset) {
        pet->doEyeMove({0, rest + offset, {}, {}});
        pet->update(0.f);
        return pet->getBonePosition("eyeballl") - rest;
    };
    EXPECT_TRUE(isNear(lookAt({0, 0}), {0, 0}));
    // The eye moves by a hundredth of the distance: 200 gives 2, while 1000 would give 10 and is
    // held at 5.
    EXPECT_TRUE(isNear(lookAt({0, 200}), {0, 2}));
    EXPECT_TRUE(isNear(lookAt({-1000, 0}), {-5, 0}));
    pet->doEyeEnd();
    pet->update(0.f);
    EXPECT_TRUE(isNear(pet->getBonePosition("eyeballl"), rest));

    // Lifts the whole body. The resting place was measured before, so the difference shows the
    // lift of 30 and no sideways gaze.
    pet->findBone("all")->local.position.y += 30;
    pet->update(0.f);
    EXPECT_TRUE(isNear(lookAt({1000, 0}), {0, 30})) << "a jumping pet's eyes stay in its head";
}

TEST_F(PetTest, EveryOutfitOfEveryPetHasItsPicturesAndVisitsAlternate) {
    for (int tag = 1; tag <= 5; ++tag) {
        ASSERT_NE(pet = Pet::createByTag(tag), nullptr);
        pet->randPetDress();
        const int first = pet->getDressGroupTag();
        pet->randPetDress();
        // The groups are 1 and 2 in either order, so a sum of 3 proves that two dressings in a row
        // differ.
        EXPECT_EQ(first + pet->getDressGroupTag(), 1 + 2);
        EXPECT_EQ(pet->getSlotOpacity("hat"), 255);

        pet->loadGameDress();
        EXPECT_THAT(pictureOn("dress01"), EndsWith(strFormat("clothes%02d_dress01.png", tag * 6)));
        EXPECT_EQ(pet->getSlotOpacity("hat"), 0);
        // The game outfit in between does not count as a visit: the third dressing returns to the
        // first group.
        pet->randPetDress();
        EXPECT_EQ(pet->getDressGroupTag(), first);
    }
}

TEST_F(PetTest, AHandedOverPetLivesExactlyAsLongAsSomeoneNeedsIt) {
    GameUtil& util = *GameUtil::getInstance();
    const WeakPtr<Pet> overwritten = Pet::createByTag(1);
    util.transmitPet(overwritten);
    // Handing over a second pet lets go of the first, which nobody else holds once the autorelease
    // pool has been drained.
    util.transmitPet(addToScene(pet.get()));
    pet->playAnimation("aniSmile");
    pet->removeFromParent();
    // From here on only GameUtil keeps the pet alive, between leaving one scene and entering the
    // next.
    pet.reset();
    advanceFrames();
    EXPECT_EQ(overwritten.get(), nullptr);

    ASSERT_NE(addToScene(util.getTransmitPet()), nullptr);
    // After the release the scene alone owns the pet. It can still be found and finishes the
    // animation begun before the handover, until removing it from the scene frees it.
    util.releasePet();
    EXPECT_TRUE(advanceUntil([&] { return util.getTransmitPet()->isSkeletonAniCompleted(); }));
    util.getTransmitPet()->removeFromParent();
    EXPECT_EQ(util.getTransmitPet(), nullptr);
}

} // namespace
} // namespace ravok
