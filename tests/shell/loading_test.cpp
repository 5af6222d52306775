/*
 * Follows a switch from one scene to the next through the loading screen. The old scene fades, the
 * loading screen comes up, old pictures are freed and new ones preloaded, and a loader registered
 * under the target's number builds the scene. Spare loaders with plain functions stand in for a
 * game and report through the two static variables, which the fixture resets. The remaining tests
 * cover which look and which pet pictures are chosen, and what becomes of sounds, failed builds
 * and competing switches.
 */
#include "framework/pet/pet.h"
#include "platform/core/clock.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/director.h"
#include "shell/common.h"
#include "shell/loading/p_loader.h"
#include "shell/shell_test.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/layout/kz_layer_json_preload.h"
#include "toolkit/skeleton/kz_skeleton_data_cache.h"

namespace ravok {
namespace {

using namespace ::testing;

/// A number outside the game's own, which gets the tool look.
constexpr GameNumber kSpare{40};

// Static, because the build functions are plain functions without access to the fixture.
int s_scenesBuilt = 0;
bool s_wasPreloaded = false;

Node* buildSpareScene(void* userData) {
    ++s_scenesBuilt;
    // True only if the old scene's picture has been freed and no preload task is left when the
    // scene gets built, which proves the order of the steps.
    s_wasPreloaded = TextureCache::instance().findTexture("game/common/ok.png") == nullptr &&
                     KZLayerJsonPreload::getInstance()->getTaskCount() == 0;
    // A scene may start preloads of its own while it is built; the switch has to complete all the
    // same.
    KZLayerJsonPreload::getInstance()->asyncPreload("game/json/infoDialog.json");
    Node* scene = BareScene::create(kSpare);
    // Hands the pointer on so that the test can see it arrive unchanged.
    scene->setUserData(userData);
    return scene;
}

void preloadSpareScene() {
    KZLayerJsonPreload::getInstance()->asyncPreload("game/json/P040_finish.json");
    KZLayerJsonPreload::getInstance()->asyncPreload("game/json/p044_popup.json");
}

TEST(SceneLoaders, TheFirstOfANumberHoldsItForAsLongAsItLives) {
    {
        const PLoader first(kSpare, buildSpareScene, nullptr);
        // A second loader for a taken number does not displace the first, and once both are
        // destroyed the number is free.
        const PLoader second(kSpare, buildSpareScene, preloadSpareScene);
        EXPECT_EQ(PLoader::getLoader(kSpare), &first);
    }
    EXPECT_EQ(PLoader::getLoader(kSpare), nullptr);
    EXPECT_NE(PLoader::getLoader(GameNumber::MainSalon), nullptr);
}

class LoadingScreen : public ShellTest {
protected:
    explicit LoadingScreen(const TestGameOptions& options = {}) : ShellTest(options) {
        s_scenesBuilt = 0;
        s_wasPreloaded = false;
        showBareScene(GameNumber::Bath);
    }

    // Relies on the layout being the loading screen's first child; the reference cast throws if it
    // is something else.
    KZLayerJson& layout() const { return dynamic_cast<KZLayerJson&>(*loadingScreen()->getChildren().front()); }
    // Null when no pet is in the role layer, as after it has run out.
    Pet* pet() const {
        for (Node* child : layout().getSubLayer("roleLayer")->getChildren()) {
            if (auto* found = dynamic_cast<Pet*>(child)) {
                return found;
            }
        }
        return nullptr;
    }
    // Measured on the game's clock in milliseconds. On a timeout the expectation fails and the
    // time waited so far is returned; an ASSERT could not be used in a function that returns a
    // value.
    double secondsUntilTheFadeOut() {
        const std::int64_t start = Clock::nowMs();
        EXPECT_TRUE(advanceUntil([] { return Director::instance().isChangingScene(); }));
        return static_cast<double>(Clock::nowMs() - start) / 1000.0;
    }
};

TEST_F(LoadingScreen, TheToolLookFreesPreloadsAndBuildsTheSceneOnce) {
    const PLoader loader(kSpare, buildSpareScene, preloadSpareScene);
    advance(0.5f);
    // Something for the switch to free; buildSpareScene checks that it is gone.
    TextureCache::instance().addImage("game/common/ok.png");
    Common::sound.play("common:button");
    Common::sound.play("common:popup");
    int userData = 0;
    ASSERT_TRUE(Loading::gotoScene(kSpare, &userData));
    // Of all that was playing, only the button's click may ring out over the switch.
    EXPECT_THAT(sounding(), ElementsAre("sound/button.mp3"));

    ASSERT_EQ(destination(), kSpare);
    EXPECT_EQ(layout().getJsonFileName(), "game/json/P036_loading01.json");
    EXPECT_NEAR(secondsUntilTheFadeOut(), 0.5, 0.04);
    const PBase* scene = waitForScene(kSpare, 1.f);
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->getUserData(), &userData);
    EXPECT_EQ(s_scenesBuilt, 1);
    EXPECT_TRUE(s_wasPreloaded);
    EXPECT_THAT(logged(LogLevel::Missing), IsEmpty());
}

TEST_F(LoadingScreen, TheLookIsReadWhileTheOldSceneFadesAndIsUpBeforeItShows) {
    constexpr const char* kBackdrop = "game/loading/bath.jpg";
    Loading::gotoScene(GameNumber::Title);
    // The request itself must stay quick, so the backdrop is not read until a later frame, yet it
    // is there once the loading screen is up.
    EXPECT_FALSE(TextureCache::instance().findTexture(kBackdrop)) << "read in the frame that asked for the switch";
    ASSERT_EQ(destination(), GameNumber::Title);
    EXPECT_TRUE(TextureCache::instance().findTexture(kBackdrop));
    EXPECT_EQ(layout().getJsonFileName(), "game/json/P036_loading01.json");
}

TEST_F(LoadingScreen, ACareGameWaitsUntilThePetHasRunOutDressed) {
    GameUtil::getInstance()->setGamePetTag(5);
    Loading::gotoScene(GameNumber::WashHead);
    ASSERT_EQ(destination(), GameNumber::WashHead);
    ASSERT_TRUE(pet());
    EXPECT_EQ(pet()->getPetTag(), 5);

    // Tells that an outfit has been put on by its picture being in the cache.
    const auto isLoaded = [](int outfit) {
        return TextureCache::instance().findTexture(GameUtil::getInstance()->getPetSlotFile("dress01", outfit));
    };
    // The pet may get any one of three outfits, so one of them is enough. It has to be dressed
    // before the fade out begins.
    EXPECT_TRUE(advanceUntil([&] { return isLoaded(23) || isLoaded(24) || isLoaded(25); }, 3.f));
    EXPECT_FALSE(Director::instance().isChangingScene());
    EXPECT_LT(secondsUntilTheFadeOut(), 2.0);
    // The pet has left the role layer by the time the screen fades.
    EXPECT_FALSE(pet());
    EXPECT_TRUE(waitForScene(GameNumber::WashHead, 1.f));
    EXPECT_THAT(logged(LogLevel::Missing), IsEmpty());
}

struct PetPictures {
    /// Of the pet that the old scene shows, if any.
    std::optional<Pet::Resolution> held;
    Size window;
    /// Of the pet that runs through the loading screen.
    Pet::Resolution shown;
};

class LoadingPetPictures : public LoadingScreen, public WithParamInterface<PetPictures> {
protected:
    // The window has to be chosen before the game starts, so the parameter is read in the
    // constructor; GetParam is static and works there.
    LoadingPetPictures() : LoadingScreen({.window = GetParam().window}) {}
};

TEST_P(LoadingPetPictures, AreThoseThatAreLoadedAlreadyOrElseTheSmallerIfTheyLookTheSame) {
    const auto [held, window, shown] = GetParam();
    GameUtil::getInstance()->setGamePetTag(2);
    // Holding the pet keeps its skeleton data in use. The clean-up after it then drops whatever
    // else is cached, so that only the held resolution counts as loaded.
    const RefPtr<Pet> old{held ? Pet::createByTag(2, Pet::EyePictures::Later, *held) : nullptr};
    KZSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
    Loading::gotoScene(GameNumber::WashHead);
    ASSERT_EQ(destination(), GameNumber::WashHead);
    ASSERT_TRUE(pet());
    // Fetched after the pet exists, so this lookup cannot sway the choice. Equal pointers show
    // that the pet shares this cached data.
    const KZSkeletonData* expected =
        KZSkeletonDataCache::getInstance()->getSkeletonData(Pet::getSkeletonFile(2, shown) + ".json");
    ASSERT_TRUE(expected);
    EXPECT_EQ(pet()->getSkeleton().data(), expected->getSkeletonData());
}

constexpr Size kDesignWindow{1363.f, 768.f};
constexpr Size kLargeWindow{2560.f, 1440.f};

// Without a held pet the design window gets the half size. A held pet's pictures are reused there,
// even full ones. In the large window half size would look different, so full is loaded although
// half is at hand.
INSTANTIATE_TEST_SUITE_P(Held, LoadingPetPictures,
                         Values(PetPictures{std::nullopt, kDesignWindow, Pet::Resolution::Half},
                                PetPictures{Pet::Resolution::Half, kDesignWindow, Pet::Resolution::Half},
                                PetPictures{Pet::Resolution::Full, kDesignWindow, Pet::Resolution::Full},
                                PetPictures{Pet::Resolution::Half, kLargeWindow, Pet::Resolution::Full}));

TEST_F(LoadingScreen, AnUnknownNumberIsRefusedBeforeAnythingStops) {
    advance(0.5f);
    EXPECT_FALSE(Loading::gotoScene(GameNumber{99}));
    EXPECT_THAT(logged(LogLevel::Error), ElementsAre(HasSubstr("99")));
    // The music plays on and the back key still works, so the refused switch left the old scene
    // untouched.
    EXPECT_THAT(sounding(), ElementsAre("sound/BGM1.mp3"));
    pressBack();
    EXPECT_EQ(destination(), GameNumber::MainSalon);
}

TEST_F(LoadingScreen, ALoopThatTheOldSceneStartsWhileItFadesIsNotTakenAlong) {
    Loading::gotoScene(GameNumber::Title);
    // Still within the fade, after the sounds were stopped for the switch; this loop needs to be
    // stopped later on.
    advance(0.3f);
    Common::sound.play("P005:002");
    ASSERT_TRUE(waitForScene(GameNumber::Title));
    EXPECT_FALSE(Common::sound.isPlaying("P005:002"));
}

TEST_F(LoadingScreen, ASecondSwitchDuringTheFadeTakesThePlaceOfTheFirst) {
    // Counts its calls, to show that the replaced switch never builds its scene.
    const PLoader loader(
        kSpare, [](void*) -> Node* { return ++s_scenesBuilt, BareScene::create(kSpare); }, nullptr);
    Loading::gotoScene(kSpare);
    advance(0.3f);
    Loading::gotoScene(GameNumber::Title);
    EXPECT_TRUE(waitForScene(GameNumber::Title));
    EXPECT_EQ(s_scenesBuilt, 0);
}

TEST_F(LoadingScreen, ASceneThatCannotBeBuiltLeadsBackToTheSalon) {
    const PLoader loader(
        kSpare, [](void*) -> Node* { return nullptr; }, nullptr);
    Loading::gotoScene(kSpare);
    EXPECT_TRUE(waitForScene(GameNumber::MainSalon));
}

TEST_F(LoadingScreen, TheSalonRequestsAnInterstitialAfterEveryThirdGame) {
    // Building the loading screen is what counts.
    for (const int target : {1, 15, 19, 14, 18, 20, 19, 21, 2}) {
        // Goes straight to the loading phase, skipping the fade of an old scene.
        Loading::gotoPhase(GameNumber{target}, nullptr, Loading::Phase::LoadNextScene);
    }
    EXPECT_EQ(host().countOf(HostAction::ShowInterstitial), 0);
    Loading::gotoScene(GameNumber::MainSalon);
    // The second return to the salon must not ask again for the same games.
    Loading::gotoScene(GameNumber::MainSalon);
    EXPECT_THAT(host().textsOf(HostAction::ShowInterstitial), ElementsAre("3"));
}

} // namespace
} // namespace ravok
