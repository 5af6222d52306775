#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/nodes/game_util_tq.h"
#include "games/body/manicure/nail_canvas.h"
#include "salon/state/paws.h"
#include "shell/scene/p_base.h"

namespace ravok {

/// The manicure: cut every nail, file every nail, then paint them. The painted paws go on to the hands dress-up.
///
/// The scissors and the file are not touched themselves: a layer over the whole screen steers whichever is out.
class P010 : public PBase {
public:
    /// `None` while a tool is on its way in or out, and after Next.
    enum class Task { None, Cutting, Filing, Polishing };

    struct Nail {
        KZSkeletonAnimation* paw = nullptr;
        PawSide side = PawSide::Left;
        int number = 0;
        std::string cutBone;
        std::string baseSlot;    ///< The finished nail, and later its polish.
        std::string overlaySlot; ///< Covers it with the long nail, then with the cut one, which is filed away.
        bool done = false;       ///< In the current task.
        RefPtr<NailCanvas> canvas = nullptr;
    };

    static Node* createSceneNode(void* userData);
    static void asyncLoadSceneResource();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    GameNumber getGameNumber() const override { return GameNumber::Manicure; }
    void startGame() override;
    void nextCallback() override;
    void doGameFinish() override;

    Task getTask() const { return m_task; }
    /// In the order of cutting: the left paw's, then the right paw's.
    const std::vector<Nail>& getNails() const { return m_nails; }
    /// The nail that the scissors have locked onto.
    std::optional<std::size_t> getTargetNail() const { return m_targetNail; }
    static M_RotateRect GetSlotTextrueWorldRect(const Nail& nail);

private:
    enum class BrushState { Resting, InBottle, Free, Returning };

    struct Bottle {
        KZSprite* cap = nullptr;
        KZSprite* brush = nullptr;
        Node* tip = nullptr;
        std::optional<Color3> color; ///< None for the remover.
        BrushState state = BrushState::Resting;
    };

    static constexpr int kTravelTag = 2507;
    static constexpr float kToFingerSeconds = 0.1f;

    // Set-up and what the tasks share (manicure_scene.cpp)
    bool InitDataBeforeGame();
    void addNails(PawSide side, KZSkeletonAnimation* paw);
    void InitSenceTouchAble();
    bool onLayerTouchAble(Node* node, KZTouchEvent* event);
    void onLayerMoving(Node* node, KZTouchEvent* event);
    void onLayerTouchEnded(Node* node, KZTouchEvent* event);
    bool IsTouchMoveInAdsLayer(const KZTouchEvent& event, KZBase& dragged) const;
    void clearNailSpriteAndPosNodeState();
    void sendToolAway(Node* tool, std::function<void()> onGone);
    static void playIdleAni(Node* tool);
    static void stopIdleAni(Node* tool);
    static void playUnlessPlaying(const std::string& soundKey);

    // Task 1 (manicure_cutting.cpp)
    void doTool_Task1_TouchaAble(const KZTouchEvent& event);
    void doTool_Task1_Moving(const KZTouchEvent& event);
    void doTool_Task1_TouchEnded();
    bool DoTool1HitNail(const Touch& touch);
    void DoTool1PressDownLogic();
    void dropClipping(std::size_t nail, float seconds);
    void goToNextNail(std::size_t cutNail);
    std::optional<std::size_t> AutoFindNextCutNode(std::size_t current) const;
    void SetTool1ToRightPos(std::size_t nail);
    void playHintFingerTipAni();
    void stopHintFingerTipAni();
    void ShiftTask1ToTask2();

    // Task 2 (manicure_filing.cpp)
    void doTool_Task2_TouchaAble(const KZTouchEvent& event);
    void doTool_Task2_Moving(const KZTouchEvent& event);
    void doTool_Task2_TouchEnded();
    bool DoneTask2();
    void fileNail(Nail& nail, int index);
    void ShiftTask2ToTask3();

    // Task 3 (manicure_polishing.cpp)
    bool InitTask3();
    bool addBottle(Node* layer, std::optional<Color3> color);
    bool doTool_Task3_TouchaAble(Bottle& bottle);
    void doTool_Task3_WillMoveTo(Bottle& bottle, const Touch& touch);
    void doTool_Task3_TouchEnded(Bottle& bottle);
    void pullBrush(Bottle& bottle, const Touch& touch);
    void raiseBrush(const Bottle& bottle, bool raised);
    void DoDrawColorToSlot(const Bottle& bottle);
    void EndDaubLogic();

    int m_petNumber = 3;
    Task m_task = Task::None;
    Paws::Pair m_paws;
    std::vector<Nail> m_nails;
    std::vector<Bottle> m_bottles; ///< Complete after `init`, so callbacks may hold on to its elements.
    std::optional<std::size_t> m_targetNail;
    bool m_painted = false;

    KZLayer* m_touchLayer = nullptr;
    KZSkeletonAnimation* m_scissors = nullptr;
    KZSkeletonAnimation* m_finger = nullptr;
    KZSprite* m_file = nullptr;
};

} // namespace ravok
