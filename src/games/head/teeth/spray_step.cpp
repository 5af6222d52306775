/*
 * Lets the child puff a chosen spray at the pet's mouth, and turns the third puff into a dance
 * before new scenery. The phase steers it: Choosing until the first puff, Spraying while that same
 * bottle can be picked up and put down again, Dancing from the finale on, Over after the next
 * button. Carrying from the bar and holding the bottle itself both start puffs through
 * checkCollision, and the bottle's animation listener counts them. The handlers work on m_curTool,
 * which has to be set when a bottle leaves the bar.
 */
#include "games/head/teeth/spray_step.h"

#include <utility>

#include "framework/nodes/mf_node.h"
#include "framework/nodes/mf_particle.h"
#include "framework/pet/pet.h"
#include "framework/steps/game_common_func.h"
#include "games/common/play_timeline.h"
#include "games/common/stand_in.h"
#include "platform/action/actions.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr int kSprayKinds = 6;
// The scents of these two are skeletons, and those of the others particles.
constexpr int kFlowerSpray = 5;
constexpr int kRainbowSpray = 6;
constexpr int kPuffsNeeded = 3;
constexpr float kArrowDistance = 40.f;
constexpr float kSprayMoveSeconds = 0.2f;
constexpr float kSceneryFadeSeconds = 0.5f;
constexpr const char* kRestingHintTimer = "hintFromRestingPlace";
constexpr float kRestingHintSeconds = 3.f;

constexpr const char* kDanceTune = "P005:002";
constexpr const char* kHappyTimer = "animationUpdate";
constexpr float kHappyIntervalSeconds = 8.f;

} // namespace

// Building and entering

bool P005S3::init(HeadGame* scene, int stepTag) {
    if (!ItemBarStep::init(scene, stepTag)) {
        return false;
    }
    Node* meadow = m_layout->getSubNode("bgLayer02");
    if (!meadow) {
        return false;
    }
    // switchBgLayer shows the meadow and fades it in, which needs a start from zero.
    meadow->setOpacity(0);
    meadow->setVisible(false);
    // These only mark places, where addSkeleton later puts the scents of sprays 5 and 6.
    for (const char* standIn : {"perfume05_L", "perfume05_R", "perfume6"}) {
        MFVisible::node(standIn, "perfume_vip", m_layout, false);
    }
    return initTools() && initTargets() && initScrollLayer({.layer = "perfumeLayer"});
}

bool P005S3::initTools() {
    for (int number = 1; number <= kSprayKinds; ++number) {
        const DraggedTool tool(m_layout->getSubLayer(strFormat("perfume%02d", number)));
        auto* bottle = tool ? tool.part<KZSkeletonAnimation>("tool") : nullptr;
        auto* touchArea = tool ? tool.part<KZLayer>("touch") : nullptr;
        if (!bottle || !touchArea) {
            return false;
        }
        bottle->setCompleteListener([this](int /*track*/, int /*loops*/) { onSprayComplete(); });
        // Stored in order of number, because setCurTool finds spray 1 at index 0 and spray 6 at
        // index 5.
        m_sprays.push_back({number, tool, bottle, touchArea});
    }
    return true;
}

bool P005S3::initTargets() {
    m_mouth = MFGet::child<KZLayer>("collision", "roleLayer", m_layout);
    if (!m_mouth) {
        return false;
    }
    const auto degrees = static_cast<float>(KZUtils::randomInt(360));
    TipArrow& target = m_targets.emplace_back();
    target.createArrow(m_componentLayer2, nullptr, degrees);
    // Puts the arrow 40 from the mouth in a random direction. The angle is negated because nodes
    // turn clockwise and vectors anticlockwise: 90 degrees gives an offset of (0, -40).
    target.holder->followNode(m_mouth, Vec2{kArrowDistance, 0.f}.rotated(toRadians(-degrees)));
    return true;
}

void P005S3::stepEnter() {
    ItemBarStep::stepEnter();
    MFVisible::node("roleBigLayer", m_layout, false);
    fadeFromBlack([this] { beginAction(); });
}

void P005S3::beginAction() {
    playTimeline(m_layout, "roleIn", [this] {
        playPet("aniOpenMouth", &P005S3::onPetOpenMouthComplete);
        slideIn("perfumeIn");
    });
    Common::sound.play("common:move");
}

void P005S3::beforeTipRefresh() {
    // No arrow asks for a puff while one is under way.
    m_targets.front().needsTip = !m_puffing;
}

// A spray from the bar

std::optional<Vec2> P005S3::getHintTarget() {
    return m_mouth->getPositionWorld();
}

DraggedTool P005S3::onItemTaken(const Item& item, const Touch& /*touch*/) {
    beginTip(m_targets);
    setCurTool(item.number);
    return m_curTool->tool;
}

void P005S3::onItemCarried(const Item& /*item*/, const Touch& /*touch*/) {
    // checkCollision must stand first, since it is what starts a puff. With the phase tested
    // first, a bottle still carried after its first puff would never start another from here.
    if (checkCollision() && m_phase == Phase::Choosing) {
        m_phase = Phase::Spraying;
        perfumeHandle();
        slideOut("perfumeOut");
    }
}

void P005S3::onItemDropped(const Item& /*item*/, const Touch& /*touch*/) {
    dropTip();
    // Still Choosing means that no puff has started, so the bottle goes back and another can be
    // picked. After a puff the choice is final: the bar closes and the bottle rests beside the
    // pet.
    if (m_phase == Phase::Choosing) {
        putToolBack([this] { toolEnd(); });
    } else {
        closeBar();
        resumePos();
    }
}

void P005S3::setCurTool(int number) {
    // Resets and hides the bottle used before, so that only one is out.
    toolEnd();
    m_curTool = &m_sprays.at(number - 1);
}

void P005S3::toolEnd() {
    // Clears the pointer as it reads it, so a second call, or one before any bottle was chosen,
    // does nothing.
    if (const Spray* spray = std::exchange(m_curTool, nullptr)) {
        spray->bottle->stopAllAnimation();
        spray->bottle->setToSetupPose();
        spray->tool.node()->setVisible(false);
    }
}

// The spray that stays

// The finger that pulled it out still holds it through its icon, so it takes no touch until it has been put down.
void P005S3::perfumeHandle() {
    m_curTool->tool.arm({.touchAble = std::bind_front(&P005S3::onPerfumeTouchAble, this),
                         .willMoveTo = std::bind_front(&P005S3::onPerfumeWillMoveTo, this),
                         .touchEnded = std::bind_front(&P005S3::onPerfumeTouchEnded, this)});
    m_curTool->tool.base()->setEnabled(false, true);
}

void P005S3::resumePos() {
    KZBase* base = m_curTool->tool.base();
    Node* node = m_curTool->tool.node();
    const Vec2 restingPlace = MFNode::pos_to_other(m_layout->getSubNode("reback"), node);
    // Takes no touch during the 0.2 s move, so that a new grab can't pull against it; the callback
    // at the end enables the bottle again.
    base->setEnabled(false, true);
    node->stopAllActions();
    node->runAction(sequence(spawn(moveTo(kSprayMoveSeconds, restingPlace), scaleTo(kSprayMoveSeconds, 1.f)),
                             call([base] { base->setEnabled(true, true); })));
    schedule(kRestingHintTimer, kRestingHintSeconds, [this](float) { hintFromRestingPlace(); });
}

// The bar has slid off screen by now, so a hint from its icons would point at nothing: the finger starts from the
// bottle where it rests instead. Keep it so.
void P005S3::hintFromRestingPlace() {
    stopTip();
    fingerTip(m_curTool->touchArea->getContentRectInWorld().centre(), *getHintTarget(), {}, false, 0.f);
}

bool P005S3::onPerfumeTouchAble(Node* /*node*/, KZTouchEvent* event) {
    // Only the touch area picks the bottle up; a touch elsewhere on its layer is declined.
    if (!m_curTool->touchArea->containsTouchLocation(event->touch)) {
        return false;
    }
    // The hint is for a resting bottle; resumePos schedules it again after the release.
    unschedule(kRestingHintTimer);
    stopTip();
    m_curTool->tool.grab(event->touch, "");
    beginTip(m_targets);
    return true;
}

bool P005S3::onPerfumeWillMoveTo(Node* /*node*/, KZTouchEvent* /*event*/) {
    checkCollision();
    return true;
}

void P005S3::onPerfumeTouchEnded(Node* /*node*/, KZTouchEvent* /*event*/) {
    resumePos();
    dropTip();
}

// Starts a puff if the bottle overlaps the mouth and none is running. It returns true only for a
// puff that it has just started, not for an overlap during one.
bool P005S3::checkCollision() {
    if (m_puffing || !m_mouth->getContentRectInWorld().intersects(m_curTool->tool.getCollisionRect())) {
        return false;
    }
    dropTip();
    m_puffing = true;
    m_curTool->bottle->playAnimation("aniRun");
    Common::sound.play("P005:perfumeJet");
    return true;
}

void P005S3::onSprayComplete() {
    // Ignores a completion that no puff was waiting for, so each puff counts once.
    if (!std::exchange(m_puffing, false)) {
        return;
    }
    dropTip();
    if (++m_sprayCount == kPuffsNeeded) {
        beginFinale();
    } else {
        // The arrow comes back first, because checkCollision drops it again if a new puff starts
        // at once.
        beginTip(m_targets);
        // A bottle held still sends no moves, so the overlap is tested again here; holding it at
        // the mouth is enough to get through all three puffs.
        checkCollision();
    }
}

// The finale

void P005S3::beginFinale() {
    // Set before the pet and the button come into play, since onPetCloseMouthComplete and
    // nextCallback both test it.
    m_phase = Phase::Dancing;
    unschedule(kRestingHintTimer);
    KZUtils::stopBackgroundMusic();
    closeBar();
    DraggedTool& spray = m_curTool->tool;
    spray.disable();
    playPet("aniCloseMouth", &P005S3::onPetCloseMouthComplete);
    switchBgLayer();
    onPerfumeEffect();
    Common::sound.play(kDanceTune);

    // Far enough to clear the screen by a full width: with the edge at 1000, the bottle at 600 and
    // a width of 100, it moves 500 and ends at 1100.
    const float pastRightEdge = m_scene->getVisibleRect().maxX() - spray.base()->getPositionWorld().x +
                                spray.base()->getContentRectInWorld().size.width;
    // The third puff can end while the bottle is returning to its resting place. Stopping that
    // move also drops its last callback, which would enable the bottle again.
    spray.node()->stopAllActions();
    spray.node()->runAction(
        sequence(moveBy(kSprayMoveSeconds, {pastRightEdge, 0.f}), hide(), call([this] { offerNext(); })));
}

// The meadow lies above the bathroom, which stays opaque until it is covered so that no black shows between them.
void P005S3::switchBgLayer() {
    m_layout->getSubNode("bgLayer02")->runAction(sequence(show(), fadeIn(kSceneryFadeSeconds), call([this] {
                                                              MFVisible::node("bgLayer", m_layout, false);
                                                          })));
}

void P005S3::onPerfumeEffect() {
    if (m_curTool->number == kFlowerSpray) {
        addSkeleton(1, "perfume05_L");
        addSkeleton(1, "perfume05_R");
    } else if (m_curTool->number == kRainbowSpray) {
        addSkeleton(2, "perfume6");
    } else {
        for (const char* place : {"Pos_01", "Pos_02"}) {
            MFParticle::add_by_node(strFormat("particles/perfume%02d.plist", m_curTool->number),
                                    MFGet::child(place, "perfumePos", m_layout));
        }
    }
}

void P005S3::addSkeleton(int effect, const std::string& standInName) {
    auto* skeleton = KZSkeletonAnimation::createWithFile(strFormat("game/skeleton/P005/ferfume/ferfume%02d", effect));
    // If the skeleton can't be put in place, the finale goes on without this scent.
    if (replaceStandIn(MFGet::child(standInName, "perfume_vip", m_layout), skeleton)) {
        skeleton->playAnimation("aniRun");
        skeleton->addAnimation("aniIdle", true);
        skeleton->update(0.f);
        // Kept so that nextCallback can take the scents away before the step ends.
        m_effects.push_back(skeleton);
    }
}

void P005S3::nextCallback() {
    // Presses before the finale are ignored, and so is a second press, because the first moves the
    // phase on to Over.
    if (m_phase != Phase::Dancing) {
        return;
    }
    m_phase = Phase::Over;
    Common::sound.play("common:button");
    m_scene->disableNext(true, false);
    for (KZSkeletonAnimation* effect : std::exchange(m_effects, {})) {
        effect->removeFromParent();
    }
    Common::sound.play("common:complete_end");
    stepExit(true);
}

void P005S3::stepExit(bool finished) {
    unschedule(kHappyTimer);
    Common::sound.stop(kDanceTune);
    ItemBarStep::stepExit(finished);
}

// The tune loops, and would follow a child who leaves by the back button.
void P005S3::onExit() {
    Common::sound.stop(kDanceTune);
    ItemBarStep::onExit();
}

// The pet

void P005S3::playPet(const std::string& animation, PetHandler onComplete) {
    // The pet can outlive this scene.
    GameCommonFunc::onPetAnimation(m_pet, animation, false,
                                   [step = WeakPtr<P005S3>(this), onComplete](int /*track*/, int /*loops*/) {
                                       if (step) {
                                           std::invoke(onComplete, *step);
                                       }
                                   });
}

void P005S3::onPetOpenMouthComplete() {
    Common::sound.play(strFormat("P005:ah%02d", m_pet->getPetTag()));
    // Loops with no handler, so the mouth stays open until the finale closes it.
    GameCommonFunc::onPetAnimation(m_pet, "aniOpening", true, {});
}

void P005S3::onPetCloseMouthComplete() {
    playPet("aniDance", &P005S3::onAnimationComplete);
    // The mouth may finish closing after the next button was pressed; the timer must not be
    // started then, since stepExit has already removed it.
    if (m_phase == Phase::Dancing) {
        schedule(kHappyTimer, kHappyIntervalSeconds, [this](float) { m_happyDue = true; });
    }
}

void P005S3::onAnimationComplete() {
    // The timer only raises a flag, so a dance is never cut short. If a round took 3 s, a flag
    // raised at 8 s would be taken up at 9 s, and the next round would be a dance again.
    if (!std::exchange(m_happyDue, false)) {
        m_pet->playAnimation("aniDance");
        return;
    }
    const std::string& animation = Random::pick(GameUtil::getInstance()->m_happyAnimations);
    m_pet->playAnimation(animation);
    if (animation == "aniSmile") {
        Common::sound.play(strFormat("P000:pet%02d_happy", m_pet->getPetTag()));
    }
}

} // namespace ravok
