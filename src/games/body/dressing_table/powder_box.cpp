// The last phase of the dressing table: the powder box opens, and its pieces go into their hollows.

#include "framework/nodes/mf_node.h"
#include "games/body/dressing_table/dressing_table_scene.h"
#include "games/common/fireworks.h"
#include "platform/action/actions.h"
#include "platform/core/random.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

constexpr float kOpenSeconds = 0.5f;
// The pop-up comes in over two beats, half a second in all, and closePopup plays two beats in the
// opposite order.
constexpr float kPopupBeatSeconds = 0.25f;
constexpr float kPopupOvershoot = 1.1f;
constexpr Vec2 kPopupOffset{0.f, -15.f};
constexpr float kEaseRate = 2.f;

constexpr Vec2 kHeldOffset{0.f, 10.f};
constexpr int kHeldZ = 100;
constexpr float kSettleSeconds = 0.5f;
constexpr float kBlinkSeconds = 0.5f;
constexpr std::uint8_t kBlinkOpacity = 170;

constexpr float kTipSeconds = 5.f;
constexpr Vec2 kTipOffset{15.f, 5.f};
constexpr float kTipSlideSeconds = 1.f;

} // namespace

void P014::initPowderBox() {
    m_box->setOnClick([this](Node*, KZTouchEvent*) { onClickPowerBox(); });
    m_box->setClickEffect(false);
    showTipFinger(m_box);
}

// Fades the closed box out and the open one in over the same half second that showPopup waits. The
// open sprite takes over the parent, z-order and name, and m_box points to it from then on. If its
// picture can't be created, the closed box stays and the pop-up still comes.
void P014::onClickPowerBox() {
    KZSprite* closed = m_box;
    // Switched off at once, because a second click would queue another showPopup.
    closed->setClickAble(false);
    // The position is copied now, since the closed sprite removes itself after the same delay.
    runActionDelay(kOpenSeconds, [this, position = closed->getPosition()] { showPopup(position); });

    if (KZSprite* open = KZSprite::create("game/P014_arrange/powderBox_open.png")) {
        open->setPosition(closed->getPosition());
        open->setAnchorPoint(closed->getAnchorPoint());
        open->setOpacity(0);
        open->runAction(fadeIn(kOpenSeconds));
        closed->getParent()->addChild(open, closed->getLocalZOrder(), closed->getName());
        closed->runAction(sequence(fadeOut(kOpenSeconds), removeSelf()));
        m_box = open;
    }
    Common::sound.play("P014:openBox");
    hideTipFinger();
}

// Deals the marked places out to the pieces at random. The pairs end when either side runs out:
// five outlines and four markers make four pieces. If either layer is missing, no pieces are made.
void P014::showPopup(Vec2 boxPosition) {
    Node* markers = MFGet::node("posLayer", m_popup);
    const Node* outlines = MFGet::node("targetLayer", m_popup);
    if (markers && outlines) {
        std::vector<Vec2> places;
        for (const Node* marker : markers->getChildren()) {
            // Converted into the outlines' own space, which the pieces share, and read before the
            // markers are removed.
            places.push_back(MFNode::pos_to_other(marker, outlines, true));
        }
        markers->removeFromParent();
        Random::shuffle(places);
        for (KZBase* child : toolkitChildren(outlines)) {
            if (auto* outline = dynamic_cast<KZSprite*>(child); outline && !places.empty()) {
                addPiece(outline, places.back());
                places.pop_back();
            }
        }
    }
    // Kept apart from m_pieces, which shrinks as soon as a piece is dropped in its place, while
    // this count waits until it has settled.
    m_piecesNotInPlace = static_cast<int>(m_pieces.size());

    m_popup->setScale(0.f);
    m_popup->setPosition(boxPosition);
    // Saves the box's place before the move begins; closePopup shrinks the pop-up back to it.
    m_popup->saveCurrentPosition();
    m_popup->runAction(sequence(spawn(moveTo(kPopupBeatSeconds, getVisibleRect().centre() + kPopupOffset),
                                      scaleTo(kPopupBeatSeconds, kPopupOvershoot)),
                                easeOut(scaleTo(kPopupBeatSeconds, 1.f), kEaseRate)));
    Common::sound.play("common:popup");
    delayRandomTipBlock();
}

// The clone becomes the piece to drag, and the original stays behind hidden as its target. Both
// have the same parent, so their positions can be compared directly when the piece is dropped.
void P014::addPiece(KZSprite* outline, Vec2 place) {
    auto* sprite = static_cast<KZSprite*>(outline->cloneToNode(outline->getParent(), kSameZOrder, false, true));
    const Piece piece{sprite, outline};
    outline->setVisible(false);
    sprite->setOpacity(255);
    sprite->setPosition(place);
    // Saved after the place is set, so a missed drop returns the piece here and not to its hollow.
    sprite->saveCurrentProperties();
    sprite->noClickMoveEffect();
    sprite->setMoveAble(true);
    // The handlers hold their own copy of the pair, because elements of m_pieces move when the
    // vector grows or one is erased.
    sprite->setOnTouchAble([this, piece](Node*, KZTouchEvent* event) {
        // While the pop-up is still growing, a piece would not stay under the finger.
        if (m_popup->getNumberOfRunningActions() > 0) {
            return false;
        }
        onBlockTouchAble(piece, event->touch);
        return true;
    });
    sprite->setOnTouchEnded([this, piece](Node*, KZTouchEvent*) { onBlockTouchEnded(piece); });
    m_pieces.push_back(piece);
}

void P014::onBlockTouchAble(const Piece& piece, const Touch& touch) {
    // The piece may be caught while it is still gliding back from a missed drop.
    piece.sprite->stopAllActions();
    piece.sprite->runAction(
        moveTo(GameUtil::getInstance()->m_moveTime, MFNode::touch_Pos(piece.sprite, touch) + kHeldOffset));
    piece.sprite->setLocalZOrder(kHeldZ);
    hideTipFinger();
    stopActionByTag(kTipTag);
    Common::sound.play("common:click");

    // The fade left by the last drop ends by hiding the outline, so it must be stopped before the
    // blinking starts.
    piece.outline->stopAllActions();
    piece.outline->setOpacity(0);
    piece.outline->setVisible(true);
    piece.outline->runAction(
        repeatForever(sequence(fadeTo(kBlinkSeconds, kBlinkOpacity), fadeOut(kBlinkSeconds), delay(kBlinkSeconds))));
}

void P014::onBlockTouchEnded(const Piece& piece) {
    KZSprite* sprite = piece.sprite;
    const Vec2 place = piece.outline->getPosition();
    const float restoreSeconds = GameUtil::getInstance()->m_restoreTime;
    sprite->stopAllActions();
    // The drop counts when the outline's position lies within the piece's box. A piece spanning x
    // from 60 to 140 accepts a place at 135, but not one at 145; the same holds for y.
    if (sprite->getBoundingBox().contains(place)) {
        std::erase_if(m_pieces, [sprite](const Piece& loose) { return loose.sprite == sprite; });
        // Without this, another touch could stop the settling move, and the count-down at its end
        // would never come.
        sprite->setEnabled(false, false);
        sprite->runAction(sequence(easeInOut(moveTo(kSettleSeconds, place), kEaseRate), call([this, sprite] {
                                       praise(sprite, "P014:003");
                                       // If the last two pieces are dropped in quick succession,
                                       // m_pieces is already empty while this count is 2; the
                                       // phase completes only when the second has settled.
                                       if (--m_piecesNotInPlace == 0) {
                                           completePowderBox();
                                       }
                                   })));
    } else {
        sprite->restoreSavedPosition(restoreSeconds);
    }
    sprite->restoreSavedZOrder();
    // Comes after the erase, so the last piece leaves no hint waiting and the others can be picked
    // for the next one.
    delayRandomTipBlock();
    piece.outline->stopAllActions();
    piece.outline->runAction(sequence(fadeOut(restoreSeconds), hide()));
}

void P014::delayRandomTipBlock() {
    if (!m_pieces.empty()) {
        // The piece is picked when the time is up, from those still loose then. Picking up a piece
        // cancels the wait by its tag.
        hintLater(kTipTag, kTipSeconds, [this] { fingerTipBlock(Random::pick(m_pieces)); });
    }
}

void P014::fingerTipBlock(const Piece& piece) {
    KZSkeletonAnimation* finger = replaceTipFinger();
    if (!finger) {
        return;
    }
    // The same offset is added at both ends, so the finger's path runs parallel to the piece's way
    // into its hollow.
    const Vec2 offset = GameUtil::getInstance()->m_fingerOffset + kTipOffset;
    const Vec2 from = piece.sprite->getPositionWorld() + offset;
    const Vec2 to = piece.outline->getPositionWorld() + offset;
    finger->runAction(repeatForever(sequence(place(from), pressAndDrag(finger, moveTo(kTipSlideSeconds, to)))));
}

void P014::completePowderBox() {
    Common::sound.play("common:complete_step");
    playFireworks(*this, "particles/static.plist", [this] { closePopup(); });
}

// The pop-up swells first, then shrinks to nothing on its way to the saved position. It is hidden
// before the table is tidied.
void P014::closePopup() {
    m_popup->runAction(
        sequence(easeIn(scaleTo(kPopupBeatSeconds, kPopupOvershoot), kEaseRate),
                 spawn(moveTo(kPopupBeatSeconds, m_popup->getSavedPosition()), scaleTo(kPopupBeatSeconds, 0.f)), hide(),
                 call([this] { showTidyTable(); })));
    Common::sound.play("common:popup");
}

void P014::showTidyTable() {
    // Exchanges one towel picture for the other; a name that the layout lacks is passed over.
    for (const auto& [name, shows] : {std::pair{"towel_00", false}, std::pair{"towel_01", true}}) {
        if (Node* cloth = getSceneLayout()->getSubNode(name)) {
            cloth->setVisible(shows);
        }
    }
    // If the open picture was created, m_box is that sprite, and it now gets the closed picture.
    m_box->loadSpriteTexture("game/P014_arrange/powderBox_close.png", false);
    Common::sound.play("common:complete_end");
    // The game is reported complete only from the callback of the fireworks.
    playFireworks(*this, GameUtil::getInstance()->m_particleCompleteEnd, [this] { completGame(getGameNumber()); });
}

} // namespace ravok
