// The manicure's third task. A cap is pulled straight out of its bottle; then it follows the finger, and its brush
// paints the nail that it is on.

#include "games/body/manicure/manicure_scene.h"

#include <array>

#include "framework/nodes/mf_get.h"
#include "framework/nodes/mf_node.h"
#include "platform/action/actions.h"
#include "platform/core/strings.h"
#include "platform/scene/color_layer.h"
#include "shell/common.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

// In the order of the layout's layers: the first colour goes to "kind_01", the last to "kind_06".
constexpr std::array<Color3, 6> kPolishColors{
    {{32, 119, 255}, {255, 209, 50}, {178, 44, 235}, {241, 71, 72}, {25, 199, 40}, {254, 20, 114}}};

constexpr float kReturnSeconds = 0.1f;
/// A brush in the hand passes over everything but the banner.
constexpr float kBrushGlobalZ = 1.f;
constexpr float kBannerGlobalZ = 2.f;
/// Into the corner, clear of the bottles.
constexpr Vec2 kNextOffset{255.f, 0.f};

} // namespace

// A numbered layer that the layout lacks is passed over, and the numbers still match the colours
// because `number` goes up either way. A layer that is there but lacks a part makes the whole
// set-up fail.
bool P010::InitTask3() {
    const KZLayerJson* layout = getSceneLayout();
    bool isComplete = addBottle(layout->getSubNode("clear"), std::nullopt);
    for (int number = 1; const Color3 color : kPolishColors) {
        if (Node* layer = layout->findSubNode(strFormat("kind_%02d", number++))) {
            isComplete = isComplete && addBottle(layer, color);
        }
    }
    // The callbacks keep references to the bottles, so they are set only after the last
    // `push_back`; a growing vector would move its elements and leave them dangling.
    for (Bottle& bottle : m_bottles) {
        bottle.cap->setOnTouchAble([this, &bottle](Node*, KZTouchEvent*) { return doTool_Task3_TouchaAble(bottle); });
        bottle.cap->setOnWillMoveTo([this, &bottle](Node*, KZTouchEvent* event) {
            doTool_Task3_WillMoveTo(bottle, event->touch);
            return false;
        });
        bottle.cap->setOnTouchEnded([this, &bottle](Node*, KZTouchEvent*) { doTool_Task3_TouchEnded(bottle); });
    }
    return isComplete;
}

bool P010::addBottle(Node* layer, std::optional<Color3> color) {
    const Node* oil = MFGet::node("oil", layer);
    KZSprite* cap = MFGet::kz_sprite("brush_cap", oil);
    KZSprite* brush = MFGet::kz_sprite("brush", oil);
    Node* tip = MFGet::node("drawNode", cap);
    const Node* touchRect = MFGet::node("touchRect", cap);
    if (!brush || !tip || !touchRect) {
        return false;
    }
    // The saved places are the closed position. The brush's offset, the length of the pull and the
    // way back are all measured from them, so they are saved before anything moves.
    cap->saveCurrentProperties();
    brush->saveCurrentProperties();
    cap->noClickMoveEffect();
    cap->setTouchSwallowsTouches(true);
    cap->setCustomizeTouchRect(touchRect->getBoundingBox(), true);
    m_bottles.push_back({.cap = cap, .brush = brush, .tip = tip, .color = color});
    return true;
}

// A bottle on its way back is refused, because `onClosed` is still to come and would reset the
// state and let go of the brush in the middle of a new drag.
bool P010::doTool_Task3_TouchaAble(Bottle& bottle) {
    if (m_task != Task::Polishing || bottle.state == BrushState::Returning) {
        return false;
    }
    // The offset is the distance between the two at rest, so the brush keeps its place under the
    // cap from the first movement on.
    bottle.brush->followNode(bottle.cap, bottle.brush->getSavedPosition() - bottle.cap->getSavedPosition());
    Common::sound.play("P015:002");
    return true;
}

void P010::doTool_Task3_WillMoveTo(Bottle& bottle, const Touch& touch) {
    if (bottle.state != BrushState::Free) {
        // Until the brush is free, the cap slides only along the bottle's axis. Once free it goes
        // to the finger, but not while the catch-up move from `pullBrush` is running, which would
        // pull against it.
        pullBrush(bottle, touch);
    } else if (bottle.cap->getNumberOfRunningActions() == 0) {
        bottle.cap->setPositionWorld(touch.location);
    }
    DoDrawColorToSlot(bottle);
}

// Keeps only the part of the finger's movement that points out of the bottle. With a rotation of
// 0, outwards is (0, -1), so a movement of (3, -4) shifts the cap by (0, -4) and the sideways 3 is
// lost.
void P010::pullBrush(Bottle& bottle, const Touch& touch) {
    KZSprite* cap = bottle.cap;
    const Vec2 outwards = Vec2{0.f, -1.f}.rotated(-toRadians(cap->getRotation()));
    const Vec2 position = cap->getPosition() + outwards * outwards.dot(touch.delta());
    const float pulled = outwards.dot(position - cap->getSavedPosition());
    // A push that would bring the cap to its resting place or beyond is ignored, and neither
    // position nor state changes.
    if (pulled <= 0.f) {
        return;
    }
    bottle.state = BrushState::InBottle;
    cap->setPosition(position);
    // The brush is out once the pull is longer than its scaled height: with a height of 120 and a
    // scale of 0.5, beyond 60. The finger may be well off the axis by then, so the cap travels to
    // it instead of jumping.
    if (pulled > bottle.brush->getContentSize().height * bottle.brush->getScale()) {
        bottle.state = BrushState::Free;
        raiseBrush(bottle, true);
        cap->runAction(moveTo(kToFingerSeconds, cap->getParent()->convertToNodeSpace(touch.location)));
    }
}

void P010::raiseBrush(const Bottle& bottle, bool raised) {
    bottle.brush->setGlobalZOrder(raised ? kBrushGlobalZ : 0.f);
    bottle.cap->setGlobalZOrder(raised ? kBrushGlobalZ : 0.f);
    getBannerStrip()->setGlobalZOrder(raised ? kBannerGlobalZ : 0.f);
}

// Paints the first nail whose rect holds the tip, and no other. The remover takes the same path,
// with no colour.
void P010::DoDrawColorToSlot(const Bottle& bottle) {
    const Vec2 tip = MFNode::world_pos(bottle.tip);
    for (Nail& nail : m_nails) {
        const M_RotateRect picture = GetSlotTextrueWorldRect(nail);
        if (!GameUtilTQ::IsMRotateRectCotainsPoint(picture, tip)) {
            continue;
        }
        // A nail gets its canvas when a brush first reaches it. The canvas's texture is put into
        // the slot once; later strokes change that same texture.
        if (!nail.canvas) {
            nail.canvas = NailCanvas::create(Paws::nailImage(m_petNumber, nail.side, nail.number, NailState::Finished));
            if (!nail.canvas) {
                return;
            }
            nail.paw->setSlotTexture(nail.baseSlot, nail.canvas->getTexture(), true);
        }
        // From world position to a place in the picture: with the rect's origin at (300, 200), a
        // tip at (312, 230) gives (12, 30).
        nail.canvas->strokeTo(tip - picture.rect.origin, bottle.color);
        playUnlessPlaying("P003:eyeshadow");
        m_painted = true;
        return;
    }
}

// One drag can cross several nails, so every canvas ends its stroke. Otherwise the next touch
// would be joined to the old end by a line.
void P010::EndDaubLogic() {
    for (const Nail& nail : m_nails) {
        if (nail.canvas) {
            nail.canvas->endStroke();
        }
    }
}

void P010::doTool_Task3_TouchEnded(Bottle& bottle) {
    EndDaubLogic();
    // Reads the old state while setting the new one. A cap that was only tapped is still
    // `Resting`, so it goes back without the closing sound.
    const bool wasOpened = std::exchange(bottle.state, BrushState::Returning) != BrushState::Resting;
    const auto onClosed = [this, &bottle, wasOpened] {
        bottle.state = BrushState::Resting;
        // Following stops first, so that it cannot move the brush away from the restored position.
        bottle.brush->followNode(nullptr);
        bottle.brush->restoreSavedPosition();
        raiseBrush(bottle, false);
        if (wasOpened) {
            Common::sound.play("P010:closeCap");
        }
    };
    bottle.cap->stopAllActions();
    bottle.cap->runAction(sequence(moveTo(kReturnSeconds, bottle.cap->getSavedPosition()), call(onClosed)));
    if (m_painted && !nextIsVisible()) {
        addNext(true, kNextOffset);
    }
}

} // namespace ravok
