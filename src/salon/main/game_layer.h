#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "toolkit/layers/kz_layer.h"

namespace ravok {

class P032;
class PetNode;

/// The window onto the salon's room, which is wider than the screen. It takes over the layout's "scrollLayer" and moves
/// it sideways: under the child's finger, on after a flick, and after a walking pet or a flying decoration.
///
/// Scroll positions are the room's x in this layer, so the largest shows its left end. The room rests with a margin out
/// of sight at each end; it can be pulled into that margin and springs back.
class GameLayer : public KZLayer {
public:
    /// Adds itself to the salon's layout; null when that has no "scrollLayer".
    static GameLayer* create(P032& salon);

    using KZLayer::init;
    bool init(P032& salon);

    // The room

    Node* getScroll() const { return m_scroll; }
    /// A direct child of the room; null, and reported, when it is missing.
    Node* getScrollChildNode(const std::string& name) const;
    void addChildToScroll(Node* node) { m_scroll->addChild(node); }
    void addParticleInScroll(const std::string& file, Vec2 world, int zOrder = kParticleZ);
    void addGiftIconScroll(Node* icon, Vec2 world);
    Vec2 toScrollPos(Vec2 world) const { return m_scroll->convertToNodeSpace(world); }
    /// The bottom left corner of the screen, in the room.
    Vec2 getScrollOrigin() const { return toScrollPos(m_screen.origin); }
    bool isDoorRightVisible() const;

    // How far it goes

    float getScrollMaxPosX() const { return 0.f; }
    float getScrollMinPosX() const;
    float getScrollDragMaxPosX() const { return getScrollMaxPosX() - kSideWidth; }
    float getScrollDragMinPosX() const { return getScrollMinPosX() + kSideWidth; }
    float clampToRestingRange(float x) const;
    /// False while the room is pulled past an end.
    bool isTouchOn() const;

    // Moving it

    /// Goes to where the child left the room, if the salon has been left before.
    void loadStorage();
    /// The first visit starts at the far end of the room, and glides to the door.
    void prepareFristLoad();
    void runFristLoadAction();
    /// Brings the centre of a child of the room to that fraction of the screen's width, as nearly as the room allows,
    /// and calls back a moment later.
    void nodeToScreenPosByLayerMove(const Node& node, float ratio, std::function<void()> onSettled);
    /// Ends a fling or a glide.
    void stopScroll();

    // Keeping a walking pet in the middle of the screen. One pet at a time: while one is followed, others are not.

    void startGuide(PetNode& pet);
    void releaseGuide(const PetNode& pet);
    /// Lets go of a pet that is only on its way to a seat.
    void releaseDoorGuide();
    void releaseAllGuide();

    // Keeping a flying decoration in the middle half of the screen.

    void startMoveGift(Node& icon);
    void releaseMoveGift(const Node& icon);

private:
    static constexpr float kSideWidth = 150.f;
    static constexpr int kParticleZ = 9999;

    /// The finger's speed over its last step. Times are milliseconds since it landed.
    struct DragSpeed {
        std::int64_t firstMs = 0;
        std::int64_t lastMs = 0;
        float distance = 0.f;
        float pointsPerSecond = 0.f;
    };

    float scrollX() const { return m_scroll->getPositionX(); }
    float scrollXShowing(float roomX, float ratio) const;
    Action* glideTo(float x, float seconds) const;
    void updateFixPosition();
    void updateGuidVec2();
    void updateMoveGiftVec2();
    void guideMoveFocuseAndScrollX(const Node& node, float step, float leftRatio, float rightRatio);

    // The child's finger (game_layer_drag.cpp)
    void initDragSprite();
    bool onDragSpriteTouchAble(const KZTouchEvent& event);
    void onDragSpriteWillMove(const KZTouchEvent& event);
    void onDragSpriteTouchEnd(const KZTouchEvent& event);
    float draggedX(float step) const;
    void perDragSpeed(const KZTouchEvent& event);
    void updateDragOutAutoMove(float dt);
    void springBack();
    /// How far the room is into a margin, from 0 to 1.
    float getOverToMaxMinPer() const;

    P032* m_salon = nullptr;
    Node* m_scroll = nullptr;
    Rect m_screen;

    DragSpeed m_drag;
    float m_flingSpeed = 0.f;

    WeakPtr<PetNode> m_followedPet;
    float m_lastGuideX = 0.f;
    WeakPtr<Node> m_movingGift;
    float m_lastGiftX = 0.f;
};

} // namespace ravok
