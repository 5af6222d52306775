#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/state/game_number.h"
#include "toolkit/layers/kz_layer.h"

namespace ravok {

class KZLayerJson;
class KZSkeletonAnimation;
class Pet;

/// The loading screen, and the one way to change scenes after the intro.
///
/// While it shows, what the old scene held is freed and the next scene's files are read in the background. Before a
/// care game or a dress-up the current pet runs through the picture and comes out dressed, and the next scene waits for
/// that; before any other scene a tool hops along.
class Loading : public KZLayer {
public:
    enum class Phase { LoadNextScene = 1 };

    /// Silences the current scene and fades, by way of the loading screen, to the scene of that number. A number that
    /// no scene has is logged and refused: the answer is false and nothing changes.
    static bool gotoScene(GameNumber number, void* userData = nullptr);
    static void gotoPhase(GameNumber number, void* userData, Phase phase);

    /// The base layer of a scene, alone or in a `Scene`, without a loading screen. Null when it cannot be built.
    static Node* createNextSceneNode(GameNumber number, void* userData);
    static Scene* createNextScene(GameNumber number, void* userData);

    /// A random pet other than the last one drawn.
    static int getRandomPetTag();

    /// Why the run had to end: empty unless a scene that the game cannot go on without could not be built.
    static const std::string& getFailure() { return s_failure; }
    static void clearFailure() { s_failure.clear(); }

    bool init(GameNumber number, void* userData, Phase phase);
    void onEnterTransitionDidFinish() override;

    GameNumber getTargetGameNumber() const { return m_gameNumber; }

private:
    using KZLayer::init;

    // The switch (loading.cpp)
    void countTowardsInterstitial() const;
    void doLoading();
    void beginWork();
    void releaseResources();
    void loadNextSceneResources();
    void loadNextSceneSound();
    void createAndShowNextScene();
    void checkLoadingFinish();
    void showNextScene();
    /// The title is where every other way back leads, so without it the run can only end.
    static void endRunWithoutTitle();

    // The two looks (loading_looks.cpp)
    void prepareLook();
    void buildLook();
    void loading01Animation();
    void showAnotherTool();
    void onAnimationComplete();
    void loading02Animation();
    void loading02Handle(KZSkeletonAnimation* placeholder);
    void playRoleInJsonAnimation();
    void playLightOnJsonAnimation();
    void playRoleOutJsonAnimation();
    void playPetTimeline(const std::string& name, std::function<void()> onEnd);
    void petOnDress();
    void removePet();

    GameNumber m_gameNumber = GameNumber::None;
    void* m_sceneUserData = nullptr;
    std::int64_t m_startTimeMs = 0;
    int m_openPreloads = 0;
    bool m_hasCreatedNextScene = false;
    RefPtr<Node> m_nextSceneLayer;
    /// Whether the animation lets the next scene come.
    bool m_ready = false;
    /// The look is up, and the switch can begin once the fade is over.
    bool m_isLookBuilt = false;
    bool m_isWorkDue = false;

    KZLayerJson* m_layout = nullptr;
    KZSkeletonAnimation* m_loadingSkeleton = nullptr;
    Pet* m_pet = nullptr;
    int m_petTag = 1;
    int m_currentSkin = 0;
    std::vector<int> m_otherSkins;

    static inline std::string s_failure;
};

} // namespace ravok
