#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "framework/steps/gyp_base_extension.h"
#include "games/common/dragged_tool.h"
#include "salon/state/paws.h"

namespace ravok {

class KZScrollLayer;

/// The healing game: pull four thorns out of the paws, rub salve on the wounds, cover them with band-aids and, once
/// they have healed, peel those off. Thorns and used band-aids go into a bucket that comes by for them.
class P012 : public GYPBaseExtension {
public:
    struct Wound {
        KZSkeletonAnimation* paw = nullptr;
        KZSprite* sprite = nullptr;
        KZSprite* thorn = nullptr; ///< Null once it is out.
        KZSprite* salve = nullptr;
        int salveLayers = 0;
        bool isBeingSalved = false;
    };
    /// Some of the scene's wounds, left paw first.
    using Wounds = std::vector<Wound*>;

    static constexpr int kWoundCount = 4;

    static Node* createSceneNode(void* userData);
    static void asyncLoadSceneResource();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    GameNumber getGameNumber() const override { return GameNumber::Heal; }
    void startGame() override;
    void doGameFinish() override;

    const Wounds& getThornWounds() const { return m_thornWounds; }
    const Wounds& getSalveWounds() const { return m_salveWounds; }
    const Wounds& getUncoveredWounds() const { return m_uncoveredWounds; }

private:
    /// A place in the bar. It offers one band-aid after another.
    struct BandAidItem {
        KZBase* content = nullptr;
        KZSprite* icon = nullptr;
        Vec2 gripOffset; ///< From the icon to the point that is held.
    };

    /// The action tags of hints that wait: the thorn's finger or the salve's shake, and the salve's arrow.
    static constexpr int kIdleHintTag = 9471;
    static constexpr int kArrowHintTag = 5327;
    static constexpr float kFirstHintSeconds = 3.f;
    static constexpr float kLaterHintSeconds = 5.f;
    static constexpr float kToFingerSeconds = 0.1f;
    /// The action tag of a thing's slide under the finger.
    static constexpr int kToFingerTag = 1;
    static constexpr float kCrossFadeSeconds = 0.5f;

    // The course of the game, and what the phases share (heal_scene.cpp)
    void intro();
    bool initBucket();
    void throwInBucket(Node* node, std::function<void()> onLanded);
    void flyIntoBucket(Node* node, std::function<void()> onLanded);
    void onLandedInBucket(const std::function<void()>& onLanded);
    static void crossFade(KZSprite& sprite, const std::string& file);
    static void playEffectOn(Node* node, const std::string& file);
    static void moveToParent(Node* node, Node* parent, int z);

    // Thorns (heal_thorns.cpp)
    bool initPullthorns();
    bool addPaw(PawSide side);
    bool addWound(KZSkeletonAnimation& paw, const std::string& bone);
    bool onThornTouchAble(Wound& wound);
    void onThornWillMoveTo(Wound& wound, const KZTouchEvent& event, Vec2 pullDirection);
    void onThornTouchEnded(Wound& wound);
    void pullOut(Wound& wound, const Touch& touch);
    void onThornThrownAway();
    void tipThornLater(float seconds);
    void tipRandomThorn();
    static void tipThorn(KZSkeletonAnimation* finger, const Wound& wound);

    // Salve (heal_salve.cpp)
    void initSalve();
    void armSalve();
    bool onSalveTouchAble(Node* node, KZTouchEvent* event);
    void onSalveMoving(Node* node, KZTouchEvent* event);
    void onSalveTouchEnded(Node* node, KZTouchEvent* event);
    void addSalve();
    void onSalveLayerAdded(Wound& wound);
    void putSalveAway();
    void tipSalveWound();

    // Band-aids (heal_band_aids.cpp)
    void initBandAid();
    void armBandAidItem(KZBase* content);
    bool onBandAidTouchAble(const BandAidItem& item, const Touch& touch);
    void onBandAidWillMoveTo(const BandAidItem& item, KZTouchEvent& event);
    void onBandAidTouchEnded(const BandAidItem& item);
    void onBandAidClick(const BandAidItem& item);
    KZSprite* takeBandAid(const BandAidItem& item);
    void claimWound(Wound& wound, const BandAidItem& item);
    void useBandAid(Wound& wound, KZSprite* bandAid, const BandAidItem& item);
    void offerToPeel(KZSprite* bandAid);
    void onUsedBandAidTouchAble(KZSprite* bandAid, KZSprite* light, const Touch& touch);
    void completeBandAid();

    std::array<Wound, kWoundCount> m_wounds;
    std::vector<KZSkeletonAnimation*> m_paws;
    std::string m_woundImagePrefix;

    Wounds m_thornWounds;
    bool m_thornTouchAllowed = false;

    KZLayer* m_bucketLayer = nullptr;
    Vec2 m_bucketTarget;
    int m_bucketZ = 0;
    bool m_bucketShown = false;
    bool m_bucketBusy = false; ///< On its way in or out.
    int m_inFlight = 0;

    DraggedTool m_salve;
    Wounds m_salveWounds;
    Wound* m_currentSalveWound = nullptr;
    bool m_salveInHand = false;

    KZScrollLayer* m_bar = nullptr;
    Wounds m_uncoveredWounds;
    KZSprite* m_carriedBandAid = nullptr;
    int m_bandAidsDone = 0;
};

} // namespace ravok
