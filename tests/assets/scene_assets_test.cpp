// Everything that the pipeline builds for the scenes goes through the game's own loaders here.

#include <gmock/gmock.h>

#include <set>

#include "platform/files/file_system.h"
#include "platform/files/property_list.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/particle_system.h"
#include "platform/skeleton/skeleton_data.h"
#include "support/game_test.h"
#include "toolkit/layout/kz_action_timeline.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/layout/layout_values.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/skeleton/kz_skeleton_data_cache.h"

namespace ravok {
namespace {

using testing::IsEmpty;

/// The longest that a scene may be kept waiting by an animation or a one-shot effect.
constexpr float kPatienceSeconds = 30.f;

class SceneAssets : public GameTest {
protected:
    void TearDown() override {
        EXPECT_THAT(logged(LogLevel::Missing), IsEmpty());
        EXPECT_THAT(logged(LogLevel::Error), IsEmpty());
    }

    static std::vector<std::string> filesEndingIn(std::string_view extension) {
        std::vector<std::string> files = FileSystem::instance().listFiles("", true);
        std::erase_if(files, [&](const std::string& file) { return !file.ends_with(extension); });
        EXPECT_THAT(files, testing::Not(IsEmpty())) << "no " << extension << " file was built";
        return files;
    }

    /// Frees what only this node used, so that the whole game's pictures are never in memory at once.
    void discard(Node* node) {
        node->removeFromParent();
        advanceFrames();
        KZSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
        TextureCache::instance().removeUnusedTextures();
    }

    void playEveryRange(KZLayerJson& layout) {
        const KZActionTimeline* master = layout.getActionTimeline();
        if (!master) {
            return;
        }
        for (const Timeline& timeline : master->getTimelines()) {
            EXPECT_TRUE(timeline.getNode()) << "no node has the action tag " << timeline.getActionTag();
        }
        for (const FrameRange& range : master->getRanges()) {
            const RefPtr<KZActionTimeline> play = layout.playAnimationOnly(range.name);
            EXPECT_TRUE(advanceUntil([&] { return !play->isPlaying(); }, kPatienceSeconds)) << range.name;
        }
    }
};

TEST_F(SceneAssets, EverySkeletonLoadsAndPlaysEachAnimationInEachSkin) {
    for (const std::string& atlas : filesEndingIn(".atlas")) {
        SCOPED_TRACE(atlas);
        const std::string file = companionFile(atlas, ".atlas", ".json");
        KZSkeletonAnimation* skeleton = KZSkeletonAnimation::createWithFile(file, atlas, 1.f);
        ASSERT_TRUE(skeleton);
        addToScene(skeleton);
        const SkeletonData& data = *KZSkeletonDataCache::getInstance()->getSkeletonData(file)->getSkeletonData();
        for (const auto& [skin, attachments] : data.skins) {
            EXPECT_TRUE(skeleton->setSkin(skin));
            for (const auto& [name, animation] : data.animations) {
                EXPECT_TRUE(skeleton->playAnimation(name));
                EXPECT_TRUE(advanceUntil([&] { return !skeleton->getCurrent(); }, kPatienceSeconds)) << name;
            }
        }
        discard(skeleton);
    }
}

TEST_F(SceneAssets, EveryLayoutLoadsAndPlaysEachAnimation) {
    for (const std::string& file : filesEndingIn(".json")) {
        if (FileSystem::instance().exists(companionFile(file, ".json", ".atlas"))) {
            continue;
        }
        SCOPED_TRACE(file);
        KZLayerJson* layout = KZLayerJson::create(file);
        ASSERT_TRUE(layout);
        EXPECT_FALSE(layout->getName().empty()) << "it has no root node";
        playEveryRange(*addToScene(layout));
        discard(layout);
    }
}

TEST_F(SceneAssets, ABuiltLayoutShowsAnimatesAndDragsAPet) {
    KZLayerJson* layout = addToScene(KZLayerJson::create("game/json/P037_loading02.json"));
    KZSkeletonAnimation* pet = KZSkeletonAnimation::createWithFile("game/skeleton/animal/animal01");
    pet->setSkin("pet01");
    layout->replaceSubNode("role", pet, true);
    const Vec2 offStage = pet->getPositionWorld();
    layout->playAnimationFramesOnly("roleIn");
    advance(layout->getAnimationDuration("roleIn"));
    const Vec2 onStage = pet->getPositionWorld();
    EXPECT_GT(onStage.distance(offStage), 100.f);

    const Vec2 body = centreOf(pet);
    const Vec2 pull{-400.f, 0.f};
    const Color4 fur = pixelAt(body);
    pet->setMoveAble(true);
    drag(body, body + pull);
    EXPECT_TRUE(isNear(pet->getPositionWorld(), onStage + pull));
    EXPECT_NE(pixelAt(body), fur);
    EXPECT_NEAR(pixelAt(body + pull).g, fur.g, 8);
}

TEST_F(SceneAssets, EveryParticleEffectEmitsAndOnlyTheRightOnesAreEndless) {
    // Scenes wait for the first kind to end, and start and stop the second kind themselves.
    const std::set<std::string> awaited{"change",       "change01", "change02", "complete_step",
                                        "complete_end", "static",   "drug",     "mud"};
    const std::set<std::string> switched{"waterJet", "airblower", "vapour", "dust", "nail_dust"};
    for (const std::string& file : filesEndingIn(".plist")) {
        SCOPED_TRACE(file);
        if (loadPropertyList(file).value_or(Json()).has("curves")) {
            continue;
        }
        ParticleSystem* effect = ParticleSystem::create(file);
        ASSERT_TRUE(effect);
        addToScene(effect);
        EXPECT_TRUE(advanceUntil([&] { return effect->getParticleCount() > 0; }, 2.f));

        const std::string name = companionFile(file.substr(folderOf(file).size()), ".plist", "");
        if (effect->getDuration() < 0.f) {
            EXPECT_FALSE(awaited.contains(name));
        } else {
            EXPECT_FALSE(switched.contains(name));
            EXPECT_TRUE(advanceUntil([&] { return effect->isFinished(); }, kPatienceSeconds));
        }
        discard(effect);
    }
}

} // namespace
} // namespace ravok
