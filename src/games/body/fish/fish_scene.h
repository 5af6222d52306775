#pragma once

#include <array>
#include <optional>
#include <vector>

#include "shell/scene/p_base.h"
#include "toolkit/skeleton/kz_skeleton_data_cache.h"

namespace ravok {

class DashedPath;
class RNModalDialog;

/// The fish pedicure: eight germs sit on the paws, and four fish swim by. The child draws a path from each fish to the
/// germs that look like it, and it eats them.
///
/// All points are in the layout's space.
class P013 : public PBase {
public:
    static constexpr int kKindCount = 4;

    struct GermPlace {
        Node* node = nullptr;
        KZSprite* hand = nullptr;
        int kind = 0;
        KZSkeletonAnimation* germ = nullptr;
    };

    /// `Eating` lasts for good when no germ of its kind is left.
    enum class FishState { Free, Sent, Eating };

    struct Fish {
        KZSkeletonAnimation* node = nullptr; ///< Null until the teaching dialog has closed.
        DashedPath* path = nullptr;
        int kind = 0;
        FishState state = FishState::Free;
        Node* target = nullptr; ///< The germ place that it was last sent to.
        Vec2 course;            ///< The direction that it keeps when it has no path.
        /// The dash that it is swimming to.
        std::optional<Vec2> waypoint;
    };

    static Node* createSceneNode(void* userData);
    static void asyncLoadSceneResource();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    GameNumber getGameNumber() const override { return GameNumber::Fish; }
    void startGame() override;
    void doGameFinish() override;

    /// By kind.
    const std::array<Fish, kKindCount>& getFish() const { return m_fish; }
    /// Those whose germ no fish has begun to eat.
    const std::vector<GermPlace>& getGermPlaces() const { return m_germPlaces; }

private:
    static constexpr float kFishScale = 0.4f;
    static constexpr const char* kBubbleSkeleton = "game/skeleton/P013/air/air";
    static std::string fishSkeleton(int kind);
    /// The fish's and their bubbles'.
    static std::vector<std::string> fishSkeletons();
    static constexpr float kFadeSeconds = 0.5f;

    // Set-up (fish_scene.cpp)
    bool initHands();
    bool initModalDialog();
    void closeTechDialog();
    void initWaves();
    void intro();
    void randomGerms();
    Vec2 positionOf(const Node* place) const;

    // Swimming and eating (fish_swimming.cpp)
    void initFish();
    void addBubble(KZSkeletonAnimation* fish);
    static void bubbleAni(KZSkeletonAnimation* bubble, KZSkeletonAnimation* fish);
    void moveFish(Fish& fish, float dt);
    static void headForNextDash(Fish& fish);
    void swimFreely(Fish& fish, float distance) const;
    void eatGerm(Fish& fish);
    void onGermEaten(const GermPlace& place, bool isPawClean);
    static void returnFish(Fish& fish);
    void celebrate();

    // Drawing a path (fish_guiding.cpp)
    bool onFishTouchAble(Fish& fish);
    bool onFishWillMoveTo(Fish& fish, const Touch& touch);
    static void onFishTouchEnded(Fish& fish);
    /// False when the path has reached a germ.
    bool createSegment(Fish& fish, Vec2 from, Vec2 to);

    Rect m_swimArea;
    std::array<Fish, kKindCount> m_fish;
    /// Those of the fish and their bubbles, kept from the loading screen until the fish come, so that the scene's purge
    /// of unused files cannot take them.
    std::vector<RefPtr<KZSkeletonData>> m_fishSkeletons;
    std::vector<GermPlace> m_germPlaces;
    RNModalDialog* m_techDialog = nullptr; ///< Null once closed.
    Vec2 m_pathEnd;                        ///< Of the path that is being drawn.
    bool m_nextIsDash = true;
};

} // namespace ravok
