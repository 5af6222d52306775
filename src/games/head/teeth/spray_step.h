#pragma once

#include <string>
#include <vector>

#include "games/head/common/item_bar_step.h"

namespace ravok {

/// The pet says "ah" and gets three puffs of a mouth spray. The first puff settles the choice: the bar leaves and the
/// spray stays. After the third the pet dances in a meadow, among the spray's scent, until Next is pressed.
class P005S3 : public ItemBarStep {
public:
    bool init(HeadGame* scene, int stepTag) override;
    void stepEnter() override;
    void stepExit(bool finished) override;
    void onExit() override;
    void nextCallback() override;
    void beforeTipRefresh() override;

    /// The puffs that have been completed.
    int getSprayCount() const { return m_sprayCount; }

private:
    struct Spray {
        int number = 0;
        DraggedTool tool;
        KZSkeletonAnimation* bottle = nullptr;
        /// The part that can be picked up, which leaves out the mist.
        KZLayer* touchArea = nullptr;
    };
    enum class Phase { Choosing, Spraying, Dancing, Over };
    using PetHandler = void (P005S3::*)();

    bool initTools();
    bool initTargets();
    void beginAction();

    // A spray from the bar
    DraggedTool onItemTaken(const Item& item, const Touch& touch) override;
    void onItemCarried(const Item& item, const Touch& touch) override;
    void onItemDropped(const Item& item, const Touch& touch) override;
    std::optional<Vec2> getHintTarget() override;
    void setCurTool(int number);
    void toolEnd();

    // The spray that stays
    void perfumeHandle();
    void resumePos();
    void hintFromRestingPlace();
    bool onPerfumeTouchAble(Node* node, KZTouchEvent* event);
    bool onPerfumeWillMoveTo(Node* node, KZTouchEvent* event);
    void onPerfumeTouchEnded(Node* node, KZTouchEvent* event);
    bool checkCollision();
    void onSprayComplete();

    // The finale
    void beginFinale();
    void switchBgLayer();
    void onPerfumeEffect();
    void addSkeleton(int effect, const std::string& standInName);

    // The pet
    void playPet(const std::string& animation, PetHandler onComplete);
    void onPetOpenMouthComplete();
    void onPetCloseMouthComplete();
    void onAnimationComplete();

    std::vector<Spray> m_sprays;
    /// Null while none is out of the bar.
    Spray* m_curTool = nullptr;
    KZLayer* m_mouth = nullptr;
    /// Just one: the arrow at the mouth.
    std::vector<TipArrow> m_targets;
    std::vector<KZSkeletonAnimation*> m_effects;
    Phase m_phase = Phase::Choosing;
    int m_sprayCount = 0;
    bool m_puffing = false;
    bool m_happyDue = false;
};

} // namespace ravok
