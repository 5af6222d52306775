/*
 * Makes hidden canvases, lays them over a pet's slots and turns world points into fractions of
 * their size. Placing and converting both accept a null canvas, so a failed `createCanvas` does
 * not stop them.
 */
#include "framework/steps/game_common_func.h"

#include "framework/nodes/mf_node.h"
#include "shell/state/game_util.h"
#include "toolkit/canvas/kz_canvas.h"
#include "toolkit/canvas/kz_pen.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {

namespace {

std::uint8_t randomChannel() {
    return static_cast<std::uint8_t>(KZUtils::randomInt(255));
}

} // namespace

KZCanvas* GameCommonFunc::createCanvas(Size size, float penSize, Vec2 drawOffset) {
    KZPen* pen = KZPen::create(GameUtil::getInstance()->m_penSolidFile);
    KZCanvas* canvas = KZCanvas::create(size.width, size.height);
    if (!pen || !canvas) {
        return nullptr;
    }
    pen->setPenColor({randomChannel(), randomChannel(), randomChannel()});
    pen->setPenSize(penSize);

    canvas->setPen(pen);
    canvas->setTouchDrawEnabled(false, false, false, false);
    canvas->setTouchDrawOutside(false);
    canvas->setTouchDrawOffset(drawOffset, true);
    // Makes the position refer to the anchor point, which `placeCanvasOnSlot` relies on.
    canvas->setIgnoreAnchorPointForPosition(false);
    canvas->setAnchorPoint(kAnchorCentre);
    canvas->clear(0, 0, 0, 0);
    canvas->setVisible(false);
    return canvas;
}

void GameCommonFunc::placeCanvasOnSlot(KZCanvas* canvas, const KZSkeletonAnimation* pet, const std::string& slot) {
    if (canvas) {
        // The anchor is set before the move, so that this point of the canvas is what lands on the
        // slot's position.
        canvas->setAnchorPoint(pet->getSlotAnchorPoint(slot));
        MFNode::follow_by_world_pos(canvas, pet->getSlotWorldPosition(slot));
    }
}

Vec2 GameCommonFunc::convertToPixel(const KZCanvas* canvas, Vec2 world) {
    if (!canvas) {
        return {};
    }
    const Vec2 point = canvas->convertToNodeSpace(world);
    const Size& size = canvas->getContentSize();
    // Node space counts y upwards, so it is flipped: (50, 25) on a 200 by 100 canvas gives (0.25,
    // 0.75).
    return {point.x / size.width, 1.f - point.y / size.height};
}

} // namespace ravok
