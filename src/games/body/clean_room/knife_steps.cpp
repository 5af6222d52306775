/*
 * Trims the new wallpaper in two steps that share the knife and the cutting line. In P015S6 the
 * child carries the knife until it touches the line; in P015S7 the knife glides into its cutting
 * pose and is then drawn along the line, which never gives back what is cut. Near the end the cut
 * completes itself, the roll drops off the screen, and the chosen paper is saved after a short
 * celebration. Both steps arm the knife only when its entrance is over, so it cannot be grabbed on
 * the way.
 */
#include "games/body/clean_room/knife_steps.h"

#include "framework/hints/interactive_animation.h"
#include "framework/nodes/mf_node.h"
#include "games/body/clean_room/clean_room_scene.h"
#include "platform/action/actions.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "shell/state/p032_save.h"

namespace ravok {
namespace {

constexpr float kArrowDegrees = -90.f;
constexpr float kRockAfterSeconds = 3.f;

constexpr const char* kCutSound = "P015:knife";
constexpr float kGlideSeconds = 0.5f;
constexpr Vec2 kHintDrag{200.f, 0.f};
constexpr float kHintAgainSeconds = 1.f;
/// The last stretch of the line cuts itself.
constexpr float kSnapDistance = 150.f;
constexpr float kRollDropMargin = 10.f;
constexpr float kCelebrationSeconds = 2.f;

} // namespace

bool P015KnifeStep::init(P015* scene, int stepNumber) {
    if (!P015StepBase::init(scene, stepNumber)) {
        return false;
    }
    m_knife = DraggedTool(m_layout->getSubLayer("knifeLayer"));
    m_line = part("cutLineLayer", "line");
    return m_knife && m_line;
}

// Bringing the knife

void P015S6::stepEnter() {
    P015KnifeStep::stepEnter();
    m_line->setVisible(true);
    playStepTimeline("knifeIn", "common:movein", [this] { armKnife(); });
}

void P015S6::initTarget() {
    m_arrows.emplace_back().createArrow(m_componentLayer2, m_line, kArrowDegrees);
}

void P015S6::armKnife() {
    initTarget();
    m_knife.arm({.touchAble = [this](Node*, KZTouchEvent* event) { return onKnifeTouchAble(event->touch); },
                 .willMoveTo = [this](Node*, KZTouchEvent*) { return onKnifeWillMoveTo(); },
                 .touchEnded = [this](Node*, KZTouchEvent*) { onKnifeTouchEnded(); }});
    tipKnife(true);
}

void P015S6::tipKnife(bool restart) {
    Node* knife = m_knife.node();
    // The knife is first put back to its saved state, so the rocking starts from rest. With
    // restart false it just stays there, as when a finger takes hold of it.
    MFNode::restore_save_all_status(m_knife.base(), 0.f);
    if (restart) {
        m_knife.base()->runActionDelay(kRockAfterSeconds, [knife] {
            InteractiveAnimation::tip(knife, RNAniTypeTip::Sway, 0.f, 0, true, 0.f, 1.f);
        });
    }
}

bool P015S6::onKnifeTouchAble(const Touch& touch) {
    // The hint is cleared before the grab, because its restore would otherwise undo what the grab
    // does to the knife.
    tipKnife(false);
    beginTip(m_arrows);
    m_knife.grab(touch);
    return true;
}

bool P015S6::onKnifeWillMoveTo() {
    // Touching is enough: as soon as the two rectangles overlap, the step is over. The false
    // answer refuses this last move, so the knife stays where it is, and P015S7 glides it into
    // place from there.
    if (!m_line->getContentRectInWorld().intersects(m_knife.getCollisionRect())) {
        return true;
    }
    dropTip();
    removeArrows(m_arrows);
    m_knife.disable();
    stepExit(true);
    return false;
}

void P015S6::onKnifeTouchEnded() {
    dropTip();
    m_knife.putBackLocked([this] { tipKnife(true); });
}

// Cutting

bool P015S7::init(P015* scene, int stepNumber) {
    if (!P015KnifeStep::init(scene, stepNumber)) {
        return false;
    }
    Node* marker = part<Node>("cutLineLayer", "knife");
    if (!marker) {
        return false;
    }
    // The marker is never shown; it only tells stepEnter where the knife has to go and how far to
    // turn.
    marker->setVisible(false);
    m_cuttingPose = MFGet::node("tool", marker);
    m_picture = m_knife.part<KZSprite>("tool");
    m_roll = part("rollLayer", "roll");
    return m_cuttingPose && m_picture && m_roll;
}

void P015S7::stepEnter() {
    P015KnifeStep::stepEnter();
    Node* knife = m_knife.node();
    knife->stopAllActions();
    // The picture turns while the whole knife moves. Both take kGlideSeconds, so the knife is in
    // its pose when armCutter runs.
    m_picture->runAction(rotateTo(kGlideSeconds, m_cuttingPose->getRotation()));
    knife->runAction(sequence(moveTo(kGlideSeconds, MFNode::pos_to_other(m_cuttingPose->getParent(), knife)),
                              call([this] { armCutter(); })));
}

void P015S7::armCutter() {
    // The cut starts from where the glide has ended; onKnifeMoving only ever raises this value.
    m_furthestX = m_knife.node()->getPositionX();
    m_knife.base()->setVerticalMove(false);
    m_knife.arm({.touchAble = [this](Node*, KZTouchEvent*) { return onKnifeTouchAble(); },
                 .willMoveTo = [this](Node*, KZTouchEvent* event) { return onKnifeWillMoveTo(event->touch); },
                 .moving = [this](Node*, KZTouchEvent*) { onKnifeMoving(); },
                 .touchEnded = [this](Node*, KZTouchEvent*) { onKnifeTouchEnded(); }});
    dragTip(m_picture, kHintDrag);
}

bool P015S7::onKnifeTouchAble() {
    stopDragTip();
    return true;
}

bool P015S7::onKnifeWillMoveTo(const Touch& touch) const {
    Common::sound.play(kCutSound);
    // The finger has to stay on the picture of the knife; once it has slipped off, further moves
    // are refused until it is back on it.
    return m_picture->getContentRectInWorld().contains(touch.location);
}

void P015S7::onKnifeMoving() {
    Node* knife = m_knife.node();
    const float endX = m_knife.base()->getSavedPosition().x + m_line->getContentSize().width;
    m_furthestX = std::max(m_furthestX, knife->getPositionX());
    if (m_furthestX > endX - kSnapDistance) {
        knife->setPositionX(endX);
        endHandle();
    } else {
        knife->setPositionX(m_furthestX);
    }
}

void P015S7::onKnifeTouchEnded() {
    Common::sound.stop(kCutSound);
    // The hint waits a second, and a new touch within that time calls it off through stopDragTip.
    dragTip(m_picture, kHintDrag, kHintAgainSeconds);
}

void P015S7::endHandle() {
    m_knife.disable();
    m_line->setVisible(false);
    Common::sound.stop(kCutSound);
    slideHome(m_knife, kGlideSeconds);
    // A roll 120 high goes to y = -130. Even if it hangs by its bottom edge, its top then ends up
    // 10 below the bottom of the screen.
    const Vec2 belowScreen{m_roll->getPositionWorld().x, -(m_roll->getContentSize().height + kRollDropMargin)};
    m_roll->runAction(
        sequence(moveTo(kGlideSeconds, MFNode::world_to_node(m_roll, belowScreen)), call([this] { stepExit(true); })));
}

void P015S7::stepExit(bool finished) {
    addParticle(GameUtil::getInstance()->m_particleCompleteEnd, getVisibleCentre());
    Common::sound.play("common:complete_end");
    // The real exit waits two seconds for the particles and the sound. Only then is the paper that
    // P015S4 put into the scene saved, and that happens before the base step exits and hands on
    // control.
    runAction(sequence(delay(kCelebrationSeconds), call([this, finished] {
                           GameUtil::getInstance()->saveXmlInt(P032Save::getInstance()->m_wallPaperKey,
                                                               m_scene->getPaperIndex());
                           P015KnifeStep::stepExit(finished);
                       })));
}

} // namespace ravok
