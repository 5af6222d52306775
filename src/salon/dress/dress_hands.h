#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "framework/steps/gyp_base_extension.h"
#include "salon/dress/roll_panel.h"
#include "salon/state/paws.h"

namespace ravok {

/// The dress-up after the paw games: nail stickers, bangles and tattoos are tapped or dragged out of three panels onto
/// the two paws, and Next takes their photo.
class P023 : public GYPBaseExtension {
public:
    /// The values are the numbers of the switches and panels in the layout.
    enum class Category { Stickers = 1, Bangles, Tattoos };

    /// The user data is what `Paws::handOver` gave, or null for fresh paws.
    static Node* createSceneNode(void* userData) { return createWithUserData<P023>(userData); }
    static void asyncLoadSceneResource();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    GameNumber getGameNumber() const override { return GameNumber::DressHands; }
    void nextCallback() override;

    const Paws::Pair& getPaws() const { return m_paws; }
    /// Something is on its way, so the switches, the items and Next do not answer.
    bool isBusy() const { return m_busy; }
    /// Null when all are rolled up.
    const RollPanel* getOpenPanel() const { return m_openType ? &m_openType->panel : nullptr; }

private:
    struct Type {
        Category category = Category::Stickers;
        KZSprite* switchButton = nullptr;
        RollPanel panel;
    };
    /// A slot that shows a sticker or a bangle.
    struct Place {
        KZSkeletonAnimation* paw = nullptr;
        std::string slot;
        bool isTaken = false;

        Vec2 worldPosition() const;
    };

    static constexpr float kPressedScale = 1.05f;
    static constexpr int kFlyingItemZ = 100;

    // The paws, the panels and the picture (dress_hands.cpp)
    bool intro();
    void addPaw(std::size_t index, int pet);
    void initBar();
    bool initType(Type& type, Category category);
    void initTouchEvent();
    void onTypeOpenClick(Type& type);
    void hideTypeScroll(std::function<void()> followUp = {});
    void moveSwitches(const Type& type, const char* direction, std::function<void()> onEnd);
    void makePicture();

    // The items of the open panel (dress_hands_items.cpp)
    void initItem(KZSprite* icon);
    bool onScrollItemTouchAble(KZSprite* icon, const KZTouchEvent& event);
    bool onScrollItemWillMoveTo(KZSprite* icon, KZTouchEvent& event);
    void onScrollItemTouchEnded(KZSprite* icon, const KZTouchEvent& event);
    void onScrollItemClick(KZSprite* icon);
    KZSprite* cloneItem(KZSprite* icon);
    void showTip();
    bool checkRightPostion(KZSprite* clone);

    // What is on the paws (dress_hands_decorations.cpp)
    Place& nextNail();
    void putOn(KZSprite* clone, Place& place, float seconds);
    void sparkleAt(Vec2 world);
    Vec2 tattooSpot(std::size_t paw) const;
    bool dropTattoo(KZSprite* tattoo);
    void downTatto(std::size_t paw, KZSprite* tattoo);
    static bool isPointWorldInTatooPolygon(const KZSkeletonAnimation* paw, Vec2 world);
    void onTatooTouchEnded(KZSprite* tattoo);
    void updateTatoos();
    void onTypeClearClick(Category category);

    Paws::Pair m_paws;
    std::array<KZLayer*, 2> m_tattooLayers{};
    std::array<Place, 2> m_wrists;
    std::vector<Place> m_nails; ///< The left paw's, then the right paw's.
    // Where the next tapped item goes.
    std::size_t m_nailCursor = 0;
    std::size_t m_nextBanglePaw = 0;
    std::size_t m_nextTattooPaw = 0;

    Node* m_roleLayer = nullptr;
    Node* m_moveLayer = nullptr;
    std::array<Type, 3> m_types;
    Type* m_openType = nullptr;
    /// Stands in for the icon that is being dragged, which its panel would clip.
    WeakPtr<KZSprite> m_carried;
    bool m_busy = true;
};

} // namespace ravok
