#include "framework/pet/pet.h"
#include "platform/core/strings.h"
#include "platform/render/texture.h"
#include "platform/skeleton/atlas.h"
#include "shell/config/config_data_template.h"
#include "shell/config/content_tables.h"
#include "shell/state/game_util.h"
#include "support/game_test.h"

#include <algorithm>

namespace ravok {
namespace {

constexpr float kFrameSeconds = 1.f / 60.f;
constexpr int kChoices = 6;

class PetAssets : public GameTest, public ::testing::WithParamInterface<int> {
protected:
    PetAssets() { util.setGamePetTag(tag); }
    void SetUp() override { ASSERT_TRUE(pet); }
    void TearDown() override { EXPECT_EQ(logged(LogLevel::Missing), std::vector<std::string>{}); }

    /// Plays an animation to its end, calling `eachFrame` on the way, and gives its events.
    std::vector<SkeletonEvent> play(
        const std::string& animation, const std::function<void()>& eachFrame = [] {}) {
        std::vector<SkeletonEvent> events;
        pet->setEventListener([&](int track, const SkeletonEvent& event) {
            events.push_back(event);
            pet->petEventListener(track, event);
        });
        for (pet->playAnimation(animation); !pet->isSkeletonAniCompleted(); eachFrame()) {
            pet->update(kFrameSeconds);
        }
        pet->setEventListener({});
        return events;
    }

    /// Pictures are stretched to their slot, so they must have its shape; those that are painted on, a set size too.
    void expectFits(const std::string& slot, const std::string& file, std::optional<float> pointsPerPixel = {}) {
        const std::optional<Image> picture = Image::load(file);
        ASSERT_TRUE(picture) << file;
        const Size canvas = pet->findSlot(slot)->attachment()->size;
        const float scale = pointsPerPixel.value_or(canvas.width / picture->width());
        EXPECT_TRUE(isNear(Vec2(picture->width(), picture->height()) * scale, canvas.toVec2(), 0.5f)) << file;
    }

    GameUtil& util = *GameUtil::getInstance();
    const int tag = GetParam();
    const RefPtr<Pet> pet{Pet::createByTag(tag)};
};

TEST_P(PetAssets, HasEveryBoneAndPolygonThatTheGamesAimAt) {
    for (const char* bone :
         {"root", "all", "core", "mask", "toufa", "dress11", "st", "water2", "cukepoint01", "cukepoint02"}) {
        EXPECT_TRUE(pet->findBone(bone)) << bone;
    }
    // The eyeballs turn inside their eyes.
    for (const auto& [eyeball, eye] : {std::pair{"eyeballl", "yanL"}, {"eyeballr", "yanR"}}) {
        const Bone* bone = pet->findBone(eyeball);
        ASSERT_TRUE(bone && bone->parent()) << eyeball;
        EXPECT_EQ(bone->parent()->data().name, eye);
    }
    for (const auto& [polygon, bone] : {std::pair{"waterbox15", "core"},
                                        {"waterbox16", "earL"},
                                        {"waterbox17", "earR"},
                                        {"waterbox18", "toufa"},
                                        {"eyeFrame01", "cukepoint01"},
                                        {"eyeFrame02", "cukepoint02"}}) {
        EXPECT_TRUE(pet->slotPolygonContains(polygon, pet->getBonePosition(bone))) << polygon;
    }
}

TEST_P(PetAssets, EverySlotThatTheGamesFillShowsAPictureInTheSetupPose) {
    for (const char* name : {"dy",        "eyeballl",        "eyeballR",        "yanpil",    "yanpir",
                             "eye01",     "eye02",           "yanying01",       "yanying02", "tishiL",
                             "tishiR",    "yanying01thishi", "yanying02thishi", "glasses",   "mask",
                             "hat",       "wei01",           "dress01",         "dress02",   "dress11",
                             "leg01",     "leg02",           "leg03",           "leg04",     "leg05",
                             "shoes01",   "shoes02",         "shoes03",         "shoes04",   "tattoo",
                             "dress10",   "longhair01",      "longhair02",      "hairMess",  "wethead01",
                             "wethead02", "wethead03",       "wetbody",         "blot",      "st01"}) {
        const Slot* slot = pet->findSlot(name);
        ASSERT_TRUE(slot) << name;
        ASSERT_TRUE(slot->attachment()) << name;
        EXPECT_EQ(slot->attachment()->kind, Attachment::Kind::Region) << name;
    }
}

TEST_P(PetAssets, TheHalfResolutionPetShowsTheSamePicturesInTheSamePlaces) {
    const RefPtr<Pet> half{Pet::createByTag(tag, Pet::EyePictures::Later, Pet::Resolution::Half)};
    ASSERT_TRUE(half);
    const Skeleton& small = half->getSkeleton();
    ASSERT_EQ(small.drawOrder(), pet->getSkeleton().drawOrder());
    for (const size_t index : small.drawOrder()) {
        const Attachment* full = pet->getSkeleton().slot(index).attachment();
        const Attachment* shown = small.slot(index).attachment();
        ASSERT_EQ(!full, !shown);
        if (!full || !full->region) {
            continue;
        }
        SCOPED_TRACE(full->name);
        const Size fullPage = full->region->page->texture->size();
        const Size halfPage = shown->region->page->texture->size();
        EXPECT_EQ(halfPage.width, std::ceil(fullPage.width / 2.f));
        EXPECT_EQ(halfPage.height, std::ceil(fullPage.height / 2.f));
        for (const Vec2 corner : {Vec2{0.f, 0.f}, Vec2{1.f, 1.f}}) {
            EXPECT_TRUE(isNear(shown->pixelsToBone.apply(corner), full->pixelsToBone.apply(corner), 0.01f));
        }
        // The same part of the page, at half the pixels.
        EXPECT_TRUE(isNear(shown->region->topLeft * 2.f, full->region->topLeft, 0.01f));
        EXPECT_TRUE(isNear(shown->region->size.toVec2() * 2.f, full->region->size.toVec2(), 0.01f));
    }
}

TEST_P(PetAssets, EveryAnimationStartsAndEndsWithOpenEyesAndOnlyTheReactionsTakeOnePhoto) {
    pet->setDefaultEyeSlotTag(kChoices + 1);
    pet->setDefaultEyeShadowSlotTag(kChoices);
    for (const std::string name : {"aniIdle01", "aniIdle02", "aniRun", "aniJump01", "aniJump02", "aniJump03",
                                   "aniComfort", "aniHappy", "aniSmile", "aniPride", "aniDance", "aniIAct02",
                                   "aniOpenMouth", "aniOpening", "aniCloseMouth", "aniFinish", "aniEnd"}) {
        SCOPED_TRACE(name);
        const std::vector<SkeletonEvent> events = play(name);
        for (const std::string eye : {"eye01", "eye02"}) {
            const auto first = std::ranges::find(events, eye, &SkeletonEvent::name);
            ASSERT_NE(first, events.end());
            EXPECT_EQ(first->time, 0.f);
            EXPECT_EQ(first->text, "1");
            EXPECT_EQ(std::ranges::find(events.rbegin(), events.rend(), eye, &SkeletonEvent::name)->text, "1");
        }
        EXPECT_EQ(std::ranges::count(events, "photo", &SkeletonEvent::name), name == "aniSmile" || name == "aniHappy");
    }
}

TEST_P(PetAssets, TheIdlesKeepTheEyesStillEnoughToFollowAFinger) {
    for (const char* eye : {"eyeballl", "eyeballr"}) {
        const Vec2 rest = pet->getBonePosition(eye);
        float furthest = 0.f;
        for (const std::string& idle : util.m_idleAnimations) {
            play(idle, [&] { furthest = std::max(furthest, pet->getBonePosition(eye).distance(rest)); });
        }
        EXPECT_LT(furthest, 5.f) << eye;
    }
}

TEST_P(PetAssets, EveryPictureThatTheGamesAskForFitsItsSlot) {
    for (int item = 1; item <= kChoices; ++item) {
        const int own = kChoices * (tag - 1) + item;
        for (const char* slot : {"hat", "dress01", "dress02", "leg01", "leg02", "leg03", "leg04", "leg05", "shoes01",
                                 "shoes02", "shoes03", "shoes04"}) {
            expectFits(slot, util.getPetSlotFile(slot, own));
            expectFits(slot, util.getPetSlotFile(slot, 0));
        }
        for (const char* slot : {"glasses", "mask", "eyeballl", "eyeballR"}) {
            expectFits(slot, util.getPetSlotFile(slot, item));
        }
        for (const auto& [slot, guide] : {std::pair{"eye01", "tishiL"},
                                          {"eye02", "tishiR"},
                                          {"yanying01", "yanying01thishi"},
                                          {"yanying02", "yanying02thishi"}}) {
            expectFits(slot, util.getPetSlotFile(slot, own, 1), 1.f / 1.5f);
            expectFits(guide, util.getPetSlotFile(slot, own, 1), 1.f / 1.5f);
        }
    }
    // The outfits that pets wear in the street and in the games.
    PetDressTemplate::InitData();
    for (const auto& [key, outfit] : ConfigDataTemplate<PetDressTemplate>::mapdata) {
        if (!key.starts_with(strFormat("Pet%02d_", tag))) {
            continue;
        }
        for (const auto& [slot, picture] : {std::pair{"dress01", outfit.dress01},
                                            {"dress02", outfit.dress02},
                                            {"hat", outfit.hat},
                                            {"leg01", outfit.leg01},
                                            {"leg02", outfit.leg02},
                                            {"leg03", outfit.leg03},
                                            {"leg04", outfit.leg04},
                                            {"shoes01", outfit.shoes01},
                                            {"shoes02", outfit.shoes02},
                                            {"shoes03", outfit.shoes03},
                                            {"shoes04", outfit.shoes04}}) {
            if (picture != 0) {
                SCOPED_TRACE(key);
                expectFits(slot, util.getPetSlotFile(slot, picture));
            }
        }
    }
    for (util.m_hairStyle = 0; util.m_hairStyle <= kChoices; ++util.m_hairStyle) {
        for (int dye = 0; dye <= kChoices; ++dye) {
            expectFits("dress10", util.getPetHairOtherColor("dress10", dye), 1.f);
        }
    }
    expectFits("dress10", util.getPetSlotFile("dress10", 0), 1.f);
    for (const char* slot : {"longhair01", "longhair02", "blot"}) {
        expectFits(slot, util.getPetSlotFile(slot, tag), 1.f);
    }
    for (const char* slot : {"wethead01", "wethead02", "wethead03", "wetbody"}) {
        expectFits(slot, util.getPetSlotFile(slot, tag));
    }
    expectFits("st01", util.getPetSlotFile("st01", tag), Pet::getExportScale());
}

INSTANTIATE_TEST_SUITE_P(Pets, PetAssets, ::testing::Range(1, 6));

} // namespace
} // namespace ravok
