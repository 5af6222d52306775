#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/steps/gyp_base_extension.h"
#include "games/common/dragged_tool.h"

namespace ravok {

class PhysicsBody;
class PhysicsWorld;

/// Tidying the dressing table, in three phases: six things tumble onto the table and go back on their shelves, a rag
/// wipes the mirror, and the make-up is sorted into the powder box.
class P014 : public GYPBaseExtension {
public:
    /// Something that has fallen off its shelf. Its saved position, rotation and scale are those that it had there.
    struct LooseItem {
        KZSprite* sprite = nullptr;
        Node* homeLayer = nullptr;
        PhysicsBody* body = nullptr; ///< Null until it is dropped.

        /// In the world.
        Vec2 getHome() const;
    };
    /// A piece of make-up, and the hidden twin that marks its place in the box.
    struct Piece {
        KZSprite* sprite = nullptr;
        KZSprite* outline = nullptr;
    };

    static Node* createSceneNode(void* userData) { return createWithUserData<P014>(userData); }
    static void asyncLoadSceneResource();

    P014();
    ~P014() override;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    GameNumber getGameNumber() const override { return GameNumber::DressingTable; }
    void startGame() override;
    void doGameFinish() override;

    // What is still to do in each phase.
    const std::vector<LooseItem>& getLooseItems() const { return m_looseItems; }
    const std::vector<KZSprite*>& getBlots() const { return m_blots; }
    const std::vector<Piece>& getPieces() const { return m_pieces; }

private:
    /// The action tag of a hint that is still to come.
    static constexpr int kTipTag = 8984;

    void intro();
    /// The sounds and sparkle for a thing that has found its place.
    static void praise(Node* thing, const std::string& soundKey);

    // The tumbling items (table_items.cpp)

    bool initTable();
    void initBox2d();
    void dropItem(LooseItem& item, const Rect& frame, int shelf);
    void updateBox2d(float dt);
    void onBox2dSpriteTouchAble(const LooseItem& item, Vec2 finger);
    void onBox2dSpriteWillMoveTo(Vec2 finger);
    void onBox2dSpriteTouchEnded(LooseItem item, Vec2 finger);
    void putItemHome(const LooseItem& item);
    void BeginContact(const PhysicsBody& a, const PhysicsBody& b) const;
    void pointAt(Vec2 world);
    void delayRandomTipArranges();
    void completeArrange();

    // The mirror (mirror.cpp)

    void initRag();
    bool onRagTouchAble(const Touch& touch);
    void onRagMoving();
    void onRagTouchEnded();
    void onBlotWiped(KZSprite* blot);
    void completeRag();

    // The powder box (powder_box.cpp)

    void initPowderBox();
    void onClickPowerBox();
    void showPopup(Vec2 boxPosition);
    void addPiece(KZSprite* outline, Vec2 place);
    void onBlockTouchAble(const Piece& piece, const Touch& touch);
    void onBlockTouchEnded(const Piece& piece);
    void delayRandomTipBlock();
    void fingerTipBlock(const Piece& piece);
    void completePowderBox();
    void closePopup();
    void showTidyTable();

    std::unique_ptr<PhysicsWorld> m_world;
    PhysicsBody* m_ground = nullptr;
    std::vector<LooseItem> m_looseItems;
    /// Off the table, but perhaps still gliding to their shelves.
    int m_itemsNotHome = 0;

    DraggedTool m_rag;
    KZSprite* m_usedRag = nullptr;
    std::vector<KZSprite*> m_blots;

    KZSprite* m_box = nullptr;
    KZLayer* m_popup = nullptr;
    std::vector<Piece> m_pieces;
    int m_piecesNotInPlace = 0;
};

} // namespace ravok
