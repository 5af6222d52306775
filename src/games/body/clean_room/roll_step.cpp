/*
 * Unrolls the chosen paper by uncovering a picture of it in a clip layer whose lower edge follows
 * the roll. On entry the clip layer stands in for the hidden paper sprite, a timer keeps its
 * visible part up to date, and the roll slides in, to become draggable only on arrival. Pulling
 * the roll past its lowest point below the cut line ends the step: the timer and the clip layer
 * go, and the paper sprite itself is shown whole.
 */
#include "games/body/clean_room/roll_step.h"

#include "framework/nodes/mf_node.h"
#include "games/body/clean_room/clean_room_scene.h"
#include "platform/action/actions.h"
#include "platform/core/strings.h"
#include "shell/common.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr const char* kClipTimer = "updateClipLayer";
constexpr float kRollInSeconds = 0.5f;
constexpr float kBelowScreenTop = 100.f;
constexpr float kBelowBanner = 50.f;
constexpr Vec2 kHintDrag{0.f, -200.f};
constexpr float kHintAgainSeconds = 1.f;

} // namespace

bool P015S5::init(P015* scene, int stepNumber) {
    if (!P015StepBase::init(scene, stepNumber)) {
        return false;
    }
    m_paper = part("wallPaper", "paper");
    m_roll = part("rollLayer", "roll");
    m_line = part("cutLineLayer", "line");
    if (!m_paper || !m_roll || !m_line) {
        return false;
    }
    m_line->setVisible(false);
    return true;
}

void P015S5::stepEnter() {
    P015StepBase::stepEnter();
    initClipLayer();
    initRoll();
    // A timer does this, not onRollMoving alone, because the roll also moves while its layer
    // slides in. The clip layer must exist by now, since changeClipArea uses it unchecked.
    schedule(kClipTimer, 0.f, [this](float) { changeClipArea(); });
    playStepTimeline("barOut", "common:move");
}

void P015S5::initClipLayer() {
    m_paper->loadSpriteTexture(strFormat("game/P015_clean/wallPaper/wallPaper%02d.png", m_scene->getPaperIndex()),
                               false);
    m_paper->setVisible(false);

    // Read after the texture is loaded, so that the clip layer gets the measure of the chosen
    // paper.
    const Size size = m_paper->getContentSize();
    KZSprite* unrolled = KZSprite::createWithTexture(m_paper->getTexture());
    unrolled->setPosition(size.centre());
    m_clipLayer = KZLayer::create();
    m_clipLayer->setContentSize(size);
    m_clipLayer->setIgnoreAnchorPointForPosition(false);
    m_clipLayer->setAnchorPoint(m_paper->getAnchorPoint());
    m_clipLayer->setPosition(m_paper->getPosition());
    m_clipLayer->addChild(unrolled);
    m_paper->getParent()->addChild(m_clipLayer, m_paper->getLocalZOrder() + 1);
    changeClipArea();
}

void P015S5::initRoll() {
    m_roll->loadSpriteTexture(strFormat("game/P015_clean/wallPaper/rolls/roll_%02d.png", m_scene->getPaperIndex()),
                              false);

    Node* rollLayer = m_roll->getParent();
    // With a banner 90 high the gap is 140; without one it is 100.
    const float gap = KZUtils::isAdsReallyVisible() ? Common::getAdsSize().height + kBelowBanner : kBelowScreenTop;
    const float y = MFNode::world_to_node(rollLayer, {0.f, m_scene->getVisibleRect().maxY() - gap}).y;
    rollLayer->runAction(
        sequence(easeCubicOut(moveTo(kRollInSeconds, {rollLayer->getPositionX(), y})), call([this] { armRoll(); })));
}

void P015S5::armRoll() {
    // Taken only after the slide, because this point fixes the roll's x and its upper limit for
    // the whole drag.
    m_rollStart = m_roll->getPositionWorld();
    m_roll->noClickMoveEffect();
    m_roll->setHorizontalMove(false);
    m_roll->setOnTouchAble(std::bind_front(&P015S5::onRollTouchAble, this));
    m_roll->setOnWillMoveTo(onRollWillMoveTo);
    m_roll->setOnMoving(std::bind_front(&P015S5::onRollMoving, this));
    m_roll->setOnTouchEnded(std::bind_front(&P015S5::onRollTouchEnded, this));
    dragTip(m_roll, kHintDrag);
}

void P015S5::changeClipArea() {
    const Size size = m_clipLayer->getContentSize();
    // In a paper 600 high with the roll at 450, the strip from 450 to 600 shows. The clamp gives
    // an empty strip while the roll is above the paper and the whole picture once it is below.
    const float y = std::clamp(m_clipLayer->convertToNodeSpace(m_roll->getPositionWorld()).y, 0.f, size.height);
    m_clipLayer->setClipArea({0.f, y, size.width, size.height - y}, false);
}

bool P015S5::onRollTouchAble(Node* /*roll*/, KZTouchEvent* /*event*/) {
    stopDragTip();
    return true;
}

bool P015S5::onRollWillMoveTo(Node* /*roll*/, KZTouchEvent* /*event*/) {
    Common::sound.play("P015:rollPaper");
    return true;
}

void P015S5::onRollMoving(Node* /*roll*/, KZTouchEvent* /*event*/) {
    const float y = m_roll->getPositionWorld().y;
    // With the line at 100 and 10 high, and a roll 80 high, the limit is 50.
    const float lowest =
        m_line->getPositionWorld().y - m_line->getContentSize().height - m_roll->getContentSize().height / 2.f;
    m_roll->setPositionWorld({m_rollStart.x, clampBetween(y, lowest, m_rollStart.y)});
    // Tests the position before clamping; the clamped one never gets below the limit, so the step
    // would not end.
    if (y < lowest) {
        m_line->setVisible(true);
        m_roll->cancelThisTouch({});
        m_roll->setEnabled(false, false);
        endHandle();
    }
}

void P015S5::onRollTouchEnded(Node* /*roll*/, KZTouchEvent* /*event*/) {
    dragTip(m_roll, kHintDrag, kHintAgainSeconds);
}

void P015S5::endHandle() {
    unschedule(kClipTimer);
    stopDragTip();
    m_paper->setVisible(true);
    // The timer has to be off before this, as changeClipArea would otherwise run on a null layer.
    std::exchange(m_clipLayer, nullptr)->removeFromParent();
    stepExit(true);
}

} // namespace ravok
