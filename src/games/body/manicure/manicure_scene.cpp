/*
 * Builds the manicure from its layout, runs its intro and passes touches on to the task at hand.
 * `init` has to find each required part and set up the paws, nails and bottles before `startGame`
 * may play the entrances, and only after those do the touch callbacks go in. From then on `m_task`
 * decides where a touch on the screen-wide layer goes, and `None` makes it do nothing. At the end
 * the paws are handed to the next scene. The helpers for tools, sounds and slot rects are shared
 * by the tasks.
 */
#include "games/body/manicure/manicure_scene.h"

#include "framework/nodes/mf_get.h"
#include "games/common/play_timeline.h"
#include "platform/action/actions.h"
#include "platform/core/strings.h"
#include "platform/scene/color_layer.h"
#include "shell/common.h"
#include "shell/loading/loading.h"
#include "shell/loading/p_loader.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/layout/kz_layer_json_preload.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

const PLoader s_loader(GameNumber::Manicure, P010::createSceneNode, P010::asyncLoadSceneResource);

constexpr const char* kLayoutFile = "game/json/P010_manicure.json";
constexpr int kFireworksZ = 999;

constexpr int kWiggleTag = 2501;
constexpr float kWigglePauseSeconds = 5.f;
constexpr float kWiggleSeconds = 0.05f;
constexpr int kWiggleCount = 4;

constexpr Vec2 kToolExit{2000.f, 0.f};
constexpr float kToolExitSeconds = 0.5f;

// Turns one way and back by the same angle, so repeats add up to no rotation. Cut off halfway it
// leaves a tilt, which `stopIdleAni` takes out.
Action* wiggle(float degrees) {
    return sequence(rotateBy(kWiggleSeconds, -degrees), rotateBy(kWiggleSeconds, degrees));
}

} // namespace

Node* P010::createSceneNode(void* userData) {
    return createWithUserData<P010>(userData);
}

void P010::asyncLoadSceneResource() {
    KZLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile);
}

bool P010::init() {
    KZUtils::randomize();
    if (!PBase::init()) {
        return false;
    }
    // The pet's number comes first, because the set-up below picks the paws, the nail count and
    // the nail pictures by it.
    m_petNumber = GameUtil::getInstance()->getGamePetTag();
    initSceneJson(kLayoutFile);
    moveOutPopupMenu(true);
    // The order matters: `InitDataBeforeGame` uses the layout without checking it.
    return getSceneLayout() && InitDataBeforeGame();
}

bool P010::InitDataBeforeGame() {
    const KZLayerJson* layout = getSceneLayout();
    m_touchLayer = layout->getSubLayer("TouchLayer");
    m_scissors = layout->getSubSkeleton("tool_scisssor");
    m_finger = layout->getSubSkeleton("finger");
    m_file = layout->getSubSprite("nailFile");
    if (!m_touchLayer || !m_scissors || !m_finger || !m_file) {
        return false;
    }
    m_finger->setVisible(false);

    for (const PawSide side : Paws::kSides) {
        Node* standIn = MFGet::child("hand", Paws::layoutName(side), layout);
        KZSkeletonAnimation* paw = Paws::create(m_petNumber, side);
        if (!standIn || !paw) {
            return false;
        }
        Paws::replaceStandIn(*standIn, *paw);
        // The side's value is the index into the pair.
        m_paws[static_cast<std::size_t>(side)] = paw;
        addNails(side, paw);
    }
    // The bottles are set up now, though they are used last, so a missing part shows at loading
    // and not in the middle of the game.
    return InitTask3();
}

// Numbers start at 1 on each paw, so the cut bones are "nailcutpos_l1", "nailcutpos_r1" and so on.
// The overlay slot has the base slot's name with a "g" added, and gets the long nail here.
void P010::addNails(PawSide side, KZSkeletonAnimation* paw) {
    for (int number = 1; number <= Paws::nailCount(m_petNumber); ++number) {
        const std::string slot = Paws::nailSlot(m_petNumber, side, number);
        m_nails.push_back({.paw = paw,
                           .side = side,
                           .number = number,
                           .cutBone = strFormat("nailcutpos_%c%d", side == PawSide::Left ? 'l' : 'r', number),
                           .baseSlot = slot,
                           .overlaySlot = slot + "g"});
        paw->setSlotTexture(m_nails.back().overlaySlot, Paws::nailImage(m_petNumber, side, number, NailState::Long));
    }
}

// The course of the game

void P010::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    gameIntroFinish();
}

void P010::startGame() {
    // The steps are chained by callbacks: the paws come in, then the tools, then touch is switched
    // on. Each lambda holds a copy of the next, since this function has returned long before they
    // run.
    PBase::startGame();
    const auto onScissorsIn = [this] {
        InitSenceTouchAble();
        playIdleAni(m_scissors);
    };
    const auto onPawsIn = [this, onScissorsIn] {
        Common::sound.play("common:movein");
        playTimeline(getSceneLayout(), "ToolIn", onScissorsIn, {getEdgeOffset().x, 0.f});
    };
    Common::sound.play("common:move");
    playTimeline(getSceneLayout(), "Intro", onPawsIn, {0.f, getVisibleOrigin().y});
}

void P010::nextCallback() {
    // With the task at `None`, the caps take no new touches during the ending.
    m_task = Task::None;
    KZUtils::playParticle("particles/complete_end.plist", getSceneLayout(), kFireworksZ, true, false,
                          getSceneLayout()->convertToNodeSpace(getVisibleRect().centre()));
    Common::sound.play("common:complete_end");
    completGame(getGameNumber());
}

void P010::doGameFinish() {
    PBase::doGameFinish();
    void* paws = Paws::handOver(m_paws);
    // If the scene change is refused, no other scene will claim the paws, so they are taken back
    // here.
    if (!Loading::gotoScene(GameNumber::DressHands, paws)) {
        Paws::receive(paws);
    }
}

// The touch layer

void P010::InitSenceTouchAble() {
    m_task = Task::Cutting;
    // Saved only now, when the scissors have arrived, so that their saved place is the one on the
    // screen and not the one they came from.
    m_scissors->saveCurrentProperties();
    m_touchLayer->noClickMoveEffect();
    m_touchLayer->setOnTouchAble(std::bind_front(&P010::onLayerTouchAble, this));
    m_touchLayer->setOnMoving(std::bind_front(&P010::onLayerMoving, this));
    m_touchLayer->setOnTouchEnded(std::bind_front(&P010::onLayerTouchEnded, this));
    m_touchLayer->saveCurrentPosition();
}

// Accepts the touch even when no task wants it. The handlers read `m_task` afresh at each event,
// so a touch that outlasts its task is not passed to the old one.
bool P010::onLayerTouchAble(Node* /*node*/, KZTouchEvent* event) {
    if (m_task == Task::Cutting) {
        doTool_Task1_TouchaAble(*event);
    } else if (m_task == Task::Filing) {
        doTool_Task2_TouchaAble(*event);
    }
    return true;
}

void P010::onLayerMoving(Node* /*node*/, KZTouchEvent* event) {
    if (m_task == Task::Cutting) {
        doTool_Task1_Moving(*event);
    } else if (m_task == Task::Filing) {
        doTool_Task2_Moving(*event);
    }
}

void P010::onLayerTouchEnded(Node* /*node*/, KZTouchEvent* /*event*/) {
    if (m_task == Task::Cutting) {
        doTool_Task1_TouchEnded();
    } else if (m_task == Task::Filing) {
        doTool_Task2_TouchEnded();
    }
    // Goes back to the place saved in `InitSenceTouchAble`, so that shifts of the layer cannot add
    // up from touch to touch.
    m_touchLayer->restoreSavedPosition();
}

// More than a question: when it returns true it has already ended the touch, so the caller should
// just stop. The position is compared in the scene's own space.
bool P010::IsTouchMoveInAdsLayer(const KZTouchEvent& event, KZBase& dragged) const {
    if (!isBannerShown() || !getBannerStrip()->getBoundingBox().contains(convertToNodeSpace(event.touch.location))) {
        return false;
    }
    dragged.endThisTouch(event.touch);
    return true;
}

// What the tasks share

M_RotateRect P010::GetSlotTextrueWorldRect(const Nail& nail) {
    Vec2 anchor;
    Vec2 position;
    Size size;
    float rotation = 0.f;
    nail.paw->getSlotInfo(nail.overlaySlot, anchor, position, size, rotation);
    return GameUtilTQ::Get_M_Rect(size, nail.paw->getParent()->convertToWorldSpace(position), anchor, rotation, 1.f);
}

// `done` is shared by the tasks, and a nail still marked from one would be skipped in the next.
void P010::clearNailSpriteAndPosNodeState() {
    for (Nail& nail : m_nails) {
        nail.done = false;
    }
}

void P010::sendToolAway(Node* tool, std::function<void()> onGone) {
    // Set before the tool leaves, so that touches during the half second of its flight do nothing.
    m_task = Task::None;
    tool->stopAllActions();
    tool->runAction(sequence(moveBy(kToolExitSeconds, kToolExit), hide(), call(std::move(onGone))));
}

// Stops a wiggle already running, so there is never a second one under the tag. A shake lasts 4 ×
// (0.1 + 0.1) = 0.8 seconds and follows a pause of 5, so the cycle takes 5.8.
void P010::playIdleAni(Node* tool) {
    stopIdleAni(tool);
    Action* shake = repeat(sequence(wiggle(15.f), wiggle(5.f)), kWiggleCount);
    tool->runAction(repeatForever(sequence(delay(kWigglePauseSeconds), shake)), kWiggleTag);
}

void P010::stopIdleAni(Node* tool) {
    // The rotation is restored only if a wiggle was running; otherwise the tool keeps the angle it
    // has.
    if (tool->getActionByTag(kWiggleTag)) {
        tool->stopActionByTag(kWiggleTag);
        KZBase::convertToKZBase(tool)->restoreSavedRotation();
    }
}

// For sounds asked for on move after move, which would otherwise start again each time.
void P010::playUnlessPlaying(const std::string& soundKey) {
    if (!Common::sound.isPlaying(soundKey)) {
        Common::sound.play(soundKey);
    }
}

} // namespace ravok
