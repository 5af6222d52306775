/*
 * Lets the child brush glue over the wall until nearly all of it is covered. Each move of the
 * brush goes to a canvas, which collects the strokes, and to a grid, which measures how much is
 * left; once a frame, update turns new strokes into the visible glue picture. When little enough
 * is left, checkFinish takes the brush away, the rest fades in, and endHandle cleans up and leaves
 * the step.
 */
#include "games/body/clean_room/glue_step.h"

#include "framework/nodes/mf_node.h"
#include "framework/steps/game_common_func.h"
#include "platform/action/actions.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/canvas/kz_canvas.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr float kPenSize = 3.f;
constexpr CoverageGrid::Reach kBristleReach{30, 40};
/// With no more than this left, the rest of the wall glues itself.
constexpr float kFinishedShare = 0.15f;
constexpr float kSpreadSeconds = 0.5f;

} // namespace

bool P015S3::init(P015* scene, int stepNumber) {
    if (!P015StepBase::init(scene, stepNumber)) {
        return false;
    }
    m_brush = DraggedTool(m_layout->getSubLayer("wallBrush"));
    m_glue = part("wallPaper", "glue");
    if (!m_brush || !m_glue) {
        return false;
    }
    m_glue->setVisible(false);
    // The file name is kept because the sprite gets another texture while the child is brushing,
    // and spreadTheRest needs the full picture again.
    m_glueFile = m_glue->getSpriteFileName();
    return true;
}

void P015S3::stepEnter() {
    P015StepBase::stepEnter();
    // Without a canvas, a picture or points to cover there is nothing to brush, so the step ends
    // at once as finished instead of holding up the game.
    if (!initTargets()) {
        endHandle();
        return;
    }
    KZUtils::hideAds();
    scheduleUpdate();
    playStepTimeline("brushIn", "common:movein", [this] {
        m_brush.arm({.touchAble = [this](Node*, KZTouchEvent* event) { return onBrushTouchAble(event->touch); },
                     .willMoveTo = [this](Node*, KZTouchEvent* event) { return onBrushWillMoveTo(event->touch); },
                     .touchEnded = [this](Node*, KZTouchEvent* event) { onBrushTouchEnded(event->touch); }});
    });
}

bool P015S3::initTargets() {
    m_picture = BrushedPicture(m_glueFile);
    m_grid = CoverageGrid(m_glueFile);
    // The canvas is fed the touches of the finger, while the glue comes from the bristles, so it
    // is given the distance between the two: a grip at (100, 100) and bristles at (60, 180) make
    // (-40, 80).
    m_canvas = GameCommonFunc::createCanvas(m_glue->getContentSize(), kPenSize,
                                            m_brush.getShotPoint() - m_brush.getGripPoint());
    if (!m_canvas) {
        return false;
    }
    m_layout->addChild(m_canvas, m_glue->getParent()->getLocalZOrder() + 1);
    m_canvas->setAnchorPoint(m_glue->getAnchorPoint());
    m_canvas->setPosition(MFNode::pos_to_other(m_glue, m_canvas));
    addWallArrow(m_arrows, m_glue);
    return m_picture && m_grid.total() > 0;
}

bool P015S3::onBrushTouchAble(const Touch& touch) {
    m_brush.grab(touch, {});
    beginTip(m_arrows);
    return true;
}

bool P015S3::onBrushWillMoveTo(const Touch& touch) {
    // A stroke starts only when the bristles, not the finger, first reach the wall; until then the
    // brush just moves. Once started, it goes on until the finger lifts, even if the bristles
    // leave the wall in between.
    if (!m_isStroking) {
        if (!m_canvas->getContentRectInWorld().contains(m_brush.getShotPoint())) {
            return true;
        }
        m_isStroking = true;
        m_canvas->doTouchBegan(touch);
        dropTip();
    }
    m_canvas->doTouchMoved(touch);
    m_grid.followPen(*m_canvas);
    m_hasNewStrokes = true;
    Common::sound.play("P015:smear");
    checkFinish();
    return true;
}

void P015S3::drawHandle() {
    // Several moves can arrive within one frame. The flag gathers them into a single update of the
    // picture, and frames without new strokes cost nothing.
    if (std::exchange(m_hasNewStrokes, false)) {
        m_picture.reveal(*m_canvas);
        m_glue->setTexture(m_picture.getTexture());
        m_glue->setVisible(true);
    }
}

void P015S3::onBrushTouchEnded(const Touch& touch) {
    // The canvas hears of the end only if it was told of a beginning; a brush that never reached
    // the wall is simply put back.
    if (std::exchange(m_isStroking, false)) {
        m_canvas->doTouchEnded(touch);
    }
    dropTip();
    m_brush.putBackLocked();
}

void P015S3::checkFinish() {
    m_grid.clear(GameCommonFunc::convertToPixel(m_canvas, m_brush.getShotPoint()), kBristleReach);
    // Either test is enough to finish. With 200 points in the grid, 40 left are a share of 0.2 and
    // the brushing goes on unless looksDone says otherwise; 28 left are 0.14 and end it.
    if (m_grid.shareLeft() > kFinishedShare && !m_grid.looksDone()) {
        return;
    }
    m_brush.disable();
    spreadTheRest();
    refreshAdBanner(0.f);
    Common::showAds();
    slideHome(m_brush, GameUtil::getInstance()->m_restoreTime);
}

void P015S3::spreadTheRest() {
    KZSprite* whole = KZSprite::create(m_glueFile);
    whole->setAnchorPoint(m_glue->getAnchorPoint());
    whole->setPosition(m_glue->getPosition());
    whole->setOpacity(0);
    // The full picture fades in one layer below the brushed one, so the strokes stay as they are
    // and only the gaps seem to fill. It removes itself last, after showWhole has completed the
    // picture above it.
    m_glue->getParent()->addChild(whole, m_glue->getLocalZOrder() - 1);
    whole->runAction(sequence(fadeIn(kSpreadSeconds), call([this] {
                                  m_picture.showWhole();
                                  endHandle();
                              }),
                              removeSelf()));
}

void P015S3::endHandle() {
    // The updates stop before the canvas goes, because drawHandle uses it. When initTargets has
    // failed the canvas may be null, and then there is nothing to remove.
    unscheduleUpdate();
    removeArrows(m_arrows);
    if (Node* canvas = std::exchange(m_canvas, nullptr)) {
        canvas->removeFromParent();
    }
    stepExit(true);
}

} // namespace ravok
