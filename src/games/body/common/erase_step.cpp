/*
 * Lets a tool rub a coat off the pet. The coat is a picture shown in a slot of the skeleton;
 * strokes drawn on a canvas over that slot are erased from the picture, while a grid follows the
 * pen to judge how much is done. A timer keeps the canvas on the slot for as long as the step
 * runs, and once the coat counts as clean the slot fades out.
 */
#include "games/body/common/erase_step.h"

#include "framework/steps/game_common_func.h"
#include "shell/state/game_util.h"
#include "toolkit/canvas/kz_canvas.h"
#include "toolkit/canvas/kz_pen.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr const char* kFollowTimer = "updatePropPos";
constexpr int kSlowCheckMs = 500;
constexpr int kQuickCheckMs = 200;

// Limits how often calPixel runs. The first key decides which of the other two is asked, with 500
// or 200 milliseconds.
bool isTimeToCheck() {
    return KZUtils::canClick("GAME07_01_VISIT_ANDROID", kSlowCheckMs)
               ? KZUtils::canClick("GAME07_01_CAL_PIXEL_ANDROID", kSlowCheckMs)
               : KZUtils::canClick("GAME07_01_CAL_PIXEL_OTHER_PLATFORM", kQuickCheckMs);
}

} // namespace

bool EraseStep::init(BodyGame* scene, int tag) {
    if (!ToolStep::init(scene, tag) || !m_tool.part<KZLayer>("collision")) {
        return false;
    }
    const GameUtil& util = *GameUtil::getInstance();
    const std::string file = getSlotFile(util.getGamePetTag());
    m_picture = BrushedPicture(file);
    KZPen* pen = KZPen::create(util.m_penBrushFile);
    if (!m_picture || !pen) {
        return false;
    }
    m_grid = CoverageGrid(file);
    // The slot is made fully opaque here, as finishIfClean fades it out at the end.
    m_pet->setSlotOpacity(m_coat.slot, 255);
    m_pet->setSlotTexture(m_coat.slot, m_picture.getTexture());

    const Size size = m_picture.getSize();
    // A picture of 400 by 300 at a pictureScale of 0.5 gets a canvas of 200 by 150.
    m_canvas =
        GameCommonFunc::createCanvas({size.width * m_coat.pictureScale, size.height * m_coat.pictureScale}, 1.f, {});
    if (!m_canvas) {
        return false;
    }
    pen->setPenSize(m_coat.penSize);
    m_canvas->setPen(pen);
    m_pet->getParent()->addChild(m_canvas, m_pet->getLocalZOrder() + 1);
    m_targets.emplace_back().createArrow(m_componentLayer2);
    return true;
}

std::string EraseStep::getSlotFile(int petTag) const {
    return GameUtil::getInstance()->getPetSlotFile(m_coat.slot, petTag);
}

void EraseStep::stepEnterInit() {
    schedule(kFollowTimer, 0.f, [this](float) { updatePropPos(); });
}

void EraseStep::stepExit(bool finished) {
    // Must come before the targets are cleared, because updatePropPos takes the front element
    // without asking whether there is one.
    unschedule(kFollowTimer);
    m_targets.clear();
    m_grid = {};
    ToolStep::stepExit(finished);
}

Rect EraseStep::getCoatRect() const {
    return m_canvas->getContentRectInWorld();
}

void EraseStep::updatePropPos() {
    GameCommonFunc::placeCanvasOnSlot(m_canvas, m_pet, m_coat.slot);
    m_targets.front().holder->setPositionWorld(getCoatRect().centre());
}

void EraseStep::showArrow() {
    beginTip(m_targets);
}

void EraseStep::setDrawingOffset(Vec2 offset) {
    m_canvas->setTouchDrawOffset(offset, true);
}

void EraseStep::startTool(const Touch& touch) {
    m_canvas->doTouchBegan(touch);
    m_grid.followPen(*m_canvas);
}

bool EraseStep::rub(const Touch& touch) {
    m_canvas->doTouchMoved(touch);
    m_grid.followPen(*m_canvas);
    // The stroke and the grid have already advanced by now; only the erasing depends on the tool
    // touching the coat.
    if (!m_tool.getCollisionRect().intersects(getCoatRect())) {
        return false;
    }
    m_picture.erase(*m_canvas);
    return true;
}

bool EraseStep::clearPixel(Vec2 world, CoverageGrid::Reach reach) {
    return m_grid.clear(GameCommonFunc::convertToPixel(m_canvas, world), reach);
}

bool EraseStep::finishIfClean() {
    // The grid is asked first, so calPixel runs only when the grid is not satisfied and the time
    // limit allows it.
    const bool clean = m_grid.looksDone() || (isTimeToCheck() && calPixel());
    if (!clean) {
        return false;
    }
    m_pet->slotFadeOut(m_coat.slot, GameUtil::getInstance()->m_slotFadeTime);
    finishWork();
    return true;
}

} // namespace ravok
