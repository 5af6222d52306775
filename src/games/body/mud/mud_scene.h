#pragma once

#include <array>
#include <vector>

#include "framework/steps/gyp_base_extension.h"
#include "games/common/dragged_tool.h"

namespace ravok {

/// The mud treatment: stir a bowl of mud, brush it onto both paws, let it dry and tap the crusts until they crack off.
class P011 : public GYPBaseExtension {
public:
    /// `None` while the child only watches.
    enum class Task { None, Stirring, Brushing, Cracking };

    struct Paw {
        Node* layer = nullptr;
        KZSprite* hand = nullptr;
        KZLayer* mudLayer = nullptr;          ///< Holds the spots of mud. Null once they all show.
        KZSkeletonAnimation* shell = nullptr; ///< Null once it has cracked off.
        int spotsShown = 0;
        int taps = 0;
    };

    static Node* createSceneNode(void* userData);
    static void asyncLoadSceneResource();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    GameNumber getGameNumber() const override { return GameNumber::Mud; }
    void startGame() override;
    void doGameFinish() override;

    Task getTask() const { return m_task; }
    int getHalfTurns() const { return m_halfTurns; }
    const std::array<Paw, 2>& getPaws() const { return m_paws; }

private:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kQuickFadeSeconds = 0.2f;
    static constexpr float kFirstHintSeconds = 3.f;
    static constexpr float kNextHintSeconds = 5.f;

    // Set-up (mud_scene.cpp)
    bool initBowl();
    bool initHands();
    void intro();
    void changeToPaws();

    // Stirring (mud_stirring.cpp)
    void startStirring();
    bool onBowlStickTouchAble(Node* stick, KZTouchEvent* event);
    bool onBowlStickWillMoveTo(Node* stick, KZTouchEvent* event);
    void countStirring(float degrees, const Touch& touch);
    void blendMud(int picture, bool isLast);
    void showStirTip();
    void hideStirTip();
    void completeBowl();

    // Brushing and drying (mud_brushing.cpp)
    void initBrush();
    bool onBrushTouchAble(Node* brush, KZTouchEvent* event);
    void onBrushMoving(Node* brush, KZTouchEvent* event);
    void onBrushTouchEnded(Node* brush, KZTouchEvent* event);
    void pointAtBareFur();
    void spreadMud(Paw& paw, Vec2 tip);
    static void showMud(Node* spot);
    void completeOneHand(Paw& paw, KZLayer* mudLayer);
    void dryMud();

    // Cracking (mud_cracking.cpp)
    void completeBrush();
    bool onMudShellTouchAble(Paw& paw, const KZTouchEvent& event);
    void breakShell(Paw& paw);
    void onShellGone();
    void randomShowTipFingerOnShell();

    Task m_task = Task::None;

    // These four go with the bowl.
    KZSprite* m_stick = nullptr;
    Node* m_mud = nullptr;
    Node* m_techLayer = nullptr;
    KZSkeletonAnimation* m_stirFinger = nullptr;
    bool m_stirTipShowing = false;
    Vec2 m_stickDirection; ///< From the middle of the bowl.
    float m_stickRadius = 0.f;
    float m_stirredDegrees = 0.f; ///< Clockwise, since the last half turn was counted.
    int m_halfTurns = 0;

    std::array<Paw, 2> m_paws;
    DraggedTool m_brush;
    KZSkeletonAnimation* m_clock = nullptr;
    std::size_t m_pawsDone = 0; ///< Covered with mud, and later rid of it.
};

} // namespace ravok
