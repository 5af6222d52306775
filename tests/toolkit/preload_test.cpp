/*
 * Preloads layouts and skeletons in the background and checks what is found, when requests answer,
 * and that building a layout afterwards needs no further reading of JSON. The fixture listens to
 * the start and complete events of the preloader and keeps the user data of each, and a test steps
 * frames until both lists have the same length. Requests for nested layouts send these events as
 * well, so the counts can be higher than the number of calls made. The last test drops the waiting
 * and lets workers and main thread overlap.
 */
#include <gmock/gmock.h>

#include "platform/core/clock.h"
#include "platform/files/file_system.h"
#include "platform/input/event_dispatcher.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/director.h"
#include "support/game_test.h"
#include "support/test_paths.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/layout/kz_layer_json_preload.h"
#include "toolkit/layout/preload_json_resource_info.h"
#include "toolkit/skeleton/kz_skeleton_data_cache.h"

namespace ravok {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Preload : public GameTest {
protected:
    Preload() : GameTest({.assetsDir = fixturesDir()}) {
        EventDispatcher::instance().addCustomListener(
            KZLayerJsonPreload::kStartEvent, [this](const CustomEvent& event) { started.push_back(event.userData); });
        EventDispatcher::instance().addCustomListener(
            KZLayerJsonPreload::kCompleteEvent,
            [this](const CustomEvent& event) { completed.push_back(event.userData); });
    }

    // Two empty lists also count as complete, so waiting works just because a request sends its
    // start event before the test begins to step frames.
    bool allComplete() const { return started.size() == completed.size(); }
    bool finishes() {
        return advanceUntil([this] { return allComplete(); }, 2.f);
    }

    KZLayerJsonPreload& preloader = *KZLayerJsonPreload::getInstance();
    std::vector<void*> started;
    std::vector<void*> completed;
};

TEST_F(Preload, FindsWhatEachGenerationNeeds) {
    const auto scan = [](const char* file) {
        // Parsing fills the lists without building a layout. The images include those that belong
        // to a skeleton, such as ball.png, while nested layouts are listed by file name.
        PreloadJsonResourceInfo resources;
        resources.parseJson(file);
        return resources;
    };
    const PreloadJsonResourceInfo kinds = scan("layout/kinds.json");
    EXPECT_THAT(kinds.images, ElementsAre("layout/ball.png", "layout/blue.png", "layout/red.png"));
    EXPECT_THAT(kinds.skeletons, ElementsAre(Pair("layout/ball.json", "layout/ball.atlas")));
    EXPECT_THAT(kinds.nestedLayouts, ElementsAre("layout/inner.json"));
    EXPECT_THAT(scan("layout/animated.json").images, ElementsAre("layout/blue.png", "layout/red.png"));
    EXPECT_THAT(scan("layout/older.json").images, ElementsAre("layout/ball.png", "layout/blue.png"));
    EXPECT_EQ(scan("layout/older.json").skeletons, kinds.skeletons);
}

TEST_F(Preload, APreloadedLayoutIsBuiltWithoutReadingItsFilesAgain) {
    std::string answered;
    preloader.asyncPreload("layout/kinds.json", this, [&](const std::string& file, void*) { answered = file; });
    EXPECT_EQ(preloader.getTaskCount(), 1);
    ASSERT_TRUE(finishes());
    EXPECT_EQ(answered, "layout/kinds.json");
    // One call starts two requests: the layout itself with the caller's user data, and the nested
    // one with null. Which of them completes first is left open, hence the unordered check.
    EXPECT_THAT(started, ElementsAre(this, nullptr));
    EXPECT_THAT(completed, testing::UnorderedElementsAre(this, nullptr));
    EXPECT_EQ(preloader.getTaskCount(), 0);
    EXPECT_TRUE(TextureCache::instance().findTexture("layout/ball.png"));

    int jsonReads = 0;
    // Counts reads whose content begins with a brace, which picks out the JSON files. The filter
    // refers to a local variable and has to be taken off before the test ends.
    FileSystem::instance().setReadFilter([&](const std::string& bytes) { jsonReads += bytes.starts_with('{'); });
    EXPECT_TRUE(KZLayerJson::create("layout/kinds.json")->getSubSkeleton("ball"));
    FileSystem::instance().setReadFilter({});
    EXPECT_EQ(jsonReads, 0);
}

TEST_F(Preload, MissingDamagedAndSelfContainingLayoutsStillComplete) {
    for (const char* file : {"layout/absent.json", "layout/red.png", "layout/ouroboros.json"}) {
        preloader.asyncPreload(file);
    }
    EXPECT_TRUE(finishes());
    // Every request has to send its complete event even if the file is absent or is a picture. The
    // count of exactly three also shows that the layout containing itself does not ask for itself
    // again.
    EXPECT_EQ(completed.size(), 3u);
}

TEST_F(Preload, ACancelledRequestNeverAnswersAndTheNextOneDoes) {
    std::vector<std::string> answered;
    const auto note = [&](const std::string& file, void*) { answered.push_back(file); };
    preloader.asyncPreload("layout/kinds.json", nullptr, note);
    // The frame lets the first request get going, while the second is cancelled before any frame
    // has passed, so both stages are covered.
    advanceFrames();
    preloader.asyncPreload("layout/older.json", nullptr, note);
    preloader.cancelAll();
    EXPECT_EQ(preloader.getTaskCount(), 0);
    // Gives results that are still on their way time to arrive; they must be dropped instead of
    // reaching the callback.
    advance(1.f);
    EXPECT_TRUE(answered.empty());

    // The cancelled requests have started but need never complete, so the two lists could stay
    // unequal for good. Clearing both makes the wait below depend on the new request alone.
    started.clear();
    completed.clear();
    preloader.asyncPreload("layout/animated.json", nullptr, note);
    EXPECT_TRUE(finishes());
    EXPECT_THAT(answered, ElementsAre("layout/animated.json"));
}

TEST_F(Preload, ASkeletonIsPreloadedOnItsOwn) {
    KZSkeletonDataCache& cache = *KZSkeletonDataCache::getInstance();
    std::string answered;
    cache.addSkeletonDataAsync("layout/ball.json", "layout/ball.atlas", nullptr,
                               [&](const std::string& json, const std::string& atlas, void*) {
                                   // By the time the callback runs the data must already be in the
                                   // cache, so that the caller can use it at once.
                                   answered = cache.getSkeletonData(json) ? atlas : "too early";
                               });
    EXPECT_TRUE(finishes());
    EXPECT_EQ(answered, "layout/ball.atlas");
}

// The one to run under the thread sanitizer: nothing waits for the workers here.
TEST_F(Preload, WorkersRunBesideAMainThreadThatUsesTheSameFiles) {
    Clock::useRealClock();
    TextureCache::instance().setWaitsForLoader(false);
    const std::int64_t deadlineMs = Clock::nowMs() + 60'000;
    // New requests are made during the first 30 frames, and the loop goes on until they have all
    // completed. The deadline of 60 seconds turns a request that hangs into a failure instead of
    // an endless run.
    for (int frame = 0; (frame < 30 || !allComplete()) && Clock::nowMs() < deadlineMs; ++frame) {
        const char* file = frame % 2 ? "layout/kinds.json" : "layout/older.json";
        if (frame < 30) {
            preloader.asyncPreload(file);
            preloader.asyncPreload("layout/absent.json");
        }
        EXPECT_TRUE(KZLayerJson::create(file)->getSubSkeleton("ball"));
        Director::instance().step(Director::kFrameSeconds);
        // Unused data is dropped and the search paths are changed in every round on purpose, so
        // that the main thread alters shared state while workers may be loading the same files.
        KZSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
        TextureCache::instance().removeUnusedTextures();
        FileSystem::instance().addSearchPath("language");
    }
    // The 30 frames make 60 direct requests, 30 of them for the absent file. The 15 for kinds.json
    // each bring one more for the nested layout: 60 + 15 = 75.
    EXPECT_EQ(completed.size(), 75u);
}

} // namespace
} // namespace ravok
