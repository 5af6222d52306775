/*
 * Puts paste on the brush in two steps that work on the same tube layer: a tube is carried from
 * the bar to the brush, then slid along it while a progress timer uncovers the ribbon. The number
 * of the chosen tube passes from one to the other as a user tag on the tube's base, so the choice
 * must be made before the second step is entered. There the tube's furthest position sets the
 * percentage, and the percentage decides when the step ends.
 */
#include "games/head/teeth/paste_steps.h"

#include <algorithm>

#include "framework/nodes/mf_node.h"
#include "games/common/play_timeline.h"
#include "games/common/stand_in.h"
#include "platform/action/actions.h"
#include "platform/core/strings.h"
#include "platform/scene/progress_timer.h"
#include "shell/common.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kAdmireSeconds = 0.5f;
constexpr float kHintAgainSeconds = 4.f;
constexpr Vec2 kHintStroke{100.f, 0.f};
// The first squeeze already shows a blob, and the last of the ribbon comes by itself.
constexpr double kFirstBlobShare = 0.1;
constexpr float kEnoughPercentage = 90.f;
constexpr const char* kSqueezeSound = "P005:push_tooth";

std::string tubePicture(int number) {
    return strFormat("game/P005_tooth/toothpaste/toothpaste%02d.png", number);
}

std::string squeezedTubePicture(int number) {
    return strFormat("game/P005_tooth/toothpaste/beTouch/toothpaste%02d_beTouch.png", number);
}

std::string ribbonPicture(int number) {
    return strFormat("game/P005_tooth/toothpaste_pannel/toothpaste_pannel%02d.png", number);
}

} // namespace

// Choosing

bool P005S1::init(HeadGame* scene, int stepTag) {
    if (!ItemBarStep::init(scene, stepTag)) {
        return false;
    }
    m_tube = DraggedTool(m_layout->getSubLayer("toothpaste"));
    m_tubeSprite = m_tube ? m_tube.part<KZSprite>("tool") : nullptr;
    m_brushCollision = MFGet::child<KZLayer>("collision", "toothbrush_side", m_layout);
    MFVisible::node("roleBigLayer", m_layout, false);
    MFVisible::node("toothpaste", m_layout, false);
    MFVisible::node("panne", "toothbrush_side", m_layout, false);
    return m_tubeSprite && m_brushCollision && initScrollLayer({.layer = "toothpasteLayer", .putBackScale = 1.f});
}

void P005S1::stepEnter() {
    ItemBarStep::stepEnter();
    slideIn("pasteIn");
}

std::optional<Vec2> P005S1::getHintTarget() {
    return m_brushCollision->getPositionWorld();
}

DraggedTool P005S1::onItemTaken(const Item& item, const Touch& /*touch*/) {
    m_tubeSprite->loadSpriteTexture(tubePicture(item.number), false);
    m_tube.base()->setUserTag(static_cast<float>(item.number));
    return m_tube;
}

void P005S1::onItemCarried(const Item& /*item*/, const Touch& /*touch*/) {
    // The step ends as soon as the tube's shot point is over the brush; the child need not let go.
    if (m_brushCollision->getContentRectInWorld().contains(m_tube.getShotPoint())) {
        endHandle();
    }
}

void P005S1::endHandle() {
    closeBar();
    stepExit(true);
}

// Squeezing

bool P005S1_2::init(HeadGame* scene, int stepTag) {
    if (!HeadStepOf::init(scene, stepTag)) {
        return false;
    }
    m_tube = DraggedTool(m_layout->getSubLayer("toothpaste"), "shot");
    m_tubeSprite = m_tube ? m_tube.part<KZSprite>("tool") : nullptr;
    m_brush = m_layout->getSubLayer("toothbrush_side");
    // stepEnter uses the ribbon picture unchecked, so its absence has to fail here.
    if (!m_tubeSprite || !m_brush || !MFGet::kz_sprite("panne", m_brush)) {
        return false;
    }
    m_brushHomeX = m_brush->getPositionX();
    return true;
}

void P005S1_2::stepEnter() {
    HeadStepOf::stepEnter();
    KZSprite* panne = MFGet::kz_sprite("panne", m_brush);
    // The width and the starting point must be read before createBrushPg, which changes the
    // picture and puts the timer in its place.
    m_pasteWidth = panne->getContentScaleSize().width;
    // The left end of the ribbon: a picture centred at x 300 and 200 wide starts at 200.
    const Vec2 start = m_brush->convertToWorldSpace(panne->getPosition() - Vec2{m_pasteWidth / 2.f, 0.f});
    createBrushPg(panne);

    // Taking off the grip offset brings the nozzle, and not the tube's base, to the start of the
    // ribbon.
    const Vec2 tubeAtStart = MFNode::world_to_node(m_tube.node(), start - m_tube.getGripOffset());
    m_tube.node()->runAction(sequence(moveTo(kSlideSeconds, tubeAtStart), call([this] { beginSqueezing(); })));
}

int P005S1_2::getPasteNumber() const {
    return static_cast<int>(m_tube.base()->getUserTag());
}

float P005S1_2::getPastePercentage() const {
    // There is no timer until the step is entered, hence the zero.
    return m_paste ? m_paste->getPercentage() : 0.f;
}

void P005S1_2::createBrushPg(KZSprite* panne) {
    panne->loadSpriteTexture(ribbonPicture(getPasteNumber()), false);
    m_paste = ProgressTimer::create(panne);
    // With the midpoint at the left and change along x alone, the ribbon grows rightwards at full
    // height.
    m_paste->setMidpoint({0.f, 0.f});
    m_paste->setBarChangeRate({1.f, 0.f});
    replaceStandIn(panne, m_paste);
}

void P005S1_2::beginSqueezing() {
    m_furthestX = m_tube.node()->getPositionX();
    m_tube.base()->setVerticalMove(false);
    m_tube.arm({.touchAble = std::bind_front(&P005S1_2::onBrushTouchAble, this),
                .willMoveTo = std::bind_front(&P005S1_2::onBrushWillMoveTo, this),
                .moving = std::bind_front(&P005S1_2::onBrushMoving, this),
                .touchEnded = std::bind_front(&P005S1_2::onBrushTouchEnded, this)});
    playTimeline(
        m_layout, "pasteOut", [this] { dragTip(); }, m_edgeOffset);
}

// Also shown when there is enough paste but the tube was let go just before the push that ends the step.
void P005S1_2::dragTip() {
    // The hint can fall due while the child is already holding the tube, or after the tube has
    // been disabled; it is skipped then.
    if (m_tube.base()->isEnabled() && !m_tube.base()->isTouching()) {
        const Vec2 from = m_tubeSprite->getPositionWorld();
        fingerTip(from, from + kHintStroke, {}, true, 0.f);
    }
}

void P005S1_2::updatePaste() {
    // The base's saved position is the zero of the slide. On a ribbon 200 wide, no slide gives 10
    // percent, 100 gives 60, and 160 gives the 90 that is enough.
    const double slid = m_furthestX - m_tube.base()->getSavedPosition().x;
    m_paste->setPercentage(static_cast<float>((slid / m_pasteWidth + kFirstBlobShare) * 100.0));
}

void P005S1_2::relaxTube() {
    Common::sound.stop(kSqueezeSound);
    m_tubeSprite->loadSpriteTexture(tubePicture(getPasteNumber()), false);
}

bool P005S1_2::onBrushTouchAble(Node* /*node*/, KZTouchEvent* /*event*/) {
    m_tubeSprite->loadSpriteTexture(squeezedTubePicture(getPasteNumber()), false);
    // Cancels the hint that the last release left waiting.
    stopAllActions();
    stopTip();
    return true;
}

bool P005S1_2::onBrushWillMoveTo(Node* /*node*/, KZTouchEvent* event) {
    // Tests what earlier moves have reached, so the move that brings the ribbon to 90 percent does
    // not end the step; the next one does.
    if (getPastePercentage() >= kEnoughPercentage) {
        m_paste->setPercentage(100.f);
        m_tube.disable();
        runAction(sequence(delay(kAdmireSeconds), call([this] { endHandle(); })));
        return false;
    }
    // Shows the first blob before the tube has moved at all.
    updatePaste();
    Common::sound.play(kSqueezeSound);
    // The tube follows only while the finger is on its picture.
    return m_tubeSprite->getContentRectInWorld().contains(event->touch.location);
}

void P005S1_2::onBrushMoving(Node* node, KZTouchEvent* /*event*/) {
    const float endX = m_tube.base()->getSavedPosition().x + m_pasteWidth;
    // The lower bound rises with the tube, so it can't be pushed back, and the upper one stops it
    // a ribbon's width from its start. Starting at 100 with a width of 200, a move to 150 and then
    // to 120 stays at 150, and a move to 350 stops at 300.
    m_furthestX = std::clamp(node->getPositionX(), m_furthestX, endX);
    node->setPositionX(m_furthestX);
    updatePaste();
}

void P005S1_2::onBrushTouchEnded(Node* /*node*/, KZTouchEvent* /*event*/) {
    relaxTube();
    // Leaves a single hint waiting, counted from the latest release.
    stopAllActions();
    runAction(sequence(delay(kHintAgainSeconds), call([this] { dragTip(); })));
}

void P005S1_2::endHandle() {
    stopTip();
    relaxTube();
    m_tube.node()->runAction(moveTo(kSlideSeconds, {m_tube.getHome().x, m_tube.node()->getPositionY()}));
    // Both slides take equally long, so the tube has gone too when the brush's callback ends the
    // step.
    m_brush->runAction(
        sequence(moveTo(kSlideSeconds, {m_brushHomeX, m_brush->getPositionY()}), call([this] { stepExit(true); })));
}

} // namespace ravok
