/*
 * Builds the mud scene from a JSON layout and carries it from the bowl to the paws. `init` finds
 * and hides the pieces that later steps use, so a missing one fails there instead of in the middle
 * of play. After the entry transition the "Intro" timeline runs and reports its end with
 * `gameIntroFinish`; `startGame` then hands over to the stirring. Once the bowl is done,
 * `changeToPaws` swaps the scenery behind a curtain and starts the brushing.
 */
#include "games/body/mud/mud_scene.h"

#include "games/common/play_timeline.h"
#include "platform/action/actions.h"
#include "platform/core/strings.h"
#include "platform/scene/color_layer.h"
#include "salon/state/paws.h"
#include "shell/common.h"
#include "shell/loading/loading.h"
#include "shell/loading/p_loader.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/layout/kz_layer_json_preload.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

const PLoader s_loader(GameNumber::Mud, P011::createSceneNode, P011::asyncLoadSceneResource);

constexpr const char* kLayoutFile = "game/json/P011_mud.json";
constexpr int kFiveToedPet = 3;
constexpr int kCurtainZ = 1001;

/// Each kind of shell is drawn for one side, and mirrored for the other.
KZSkeletonAnimation* createShell(int pet, PawSide side) {
    const bool fiveToes = pet == kFiveToedPet;
    KZSkeletonAnimation* shell = KZSkeletonAnimation::createWithFile(
        fiveToes ? "game/skeleton/P011/new_shell/mud_shell_pan_R" : "game/skeleton/P011/new_shell/mud_shell_com_L");
    if (shell) {
        // A five-toed pet's file is drawn for the right paw, so Right gets 1 and Left gets -1. For
        // other pets the file is the left one and the signs swap.
        shell->setScaleX(side == (fiveToes ? PawSide::Right : PawSide::Left) ? 1.f : -1.f);
        shell->playAnimation("aniIdle00");
        // The shell is both invisible and fully transparent, so both must be undone before it
        // shows.
        shell->setVisible(false);
        shell->setOpacity(0);
    }
    return shell;
}

} // namespace

Node* P011::createSceneNode(void* userData) {
    return createWithUserData<P011>(userData);
}

void P011::asyncLoadSceneResource() {
    KZLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile);
}

bool P011::init() {
    if (!GYPBaseExtension::init()) {
        return false;
    }
    moveOutPopupMenu(true);
    initSceneJson(kLayoutFile);
    // The order matters: `initBowl` and `initHands` use the layout without checking it, so a
    // layout that failed to load has to stop the chain first.
    return getSceneLayout() && initBowl() && initHands();
}

bool P011::initBowl() {
    KZLayerJson* layout = getSceneLayout();
    m_stick = dynamic_cast<KZSprite*>(MFGet::child(layout, {"bowlLayer", "Layer", "stick"}));
    m_mud = MFGet::child(layout, {"bowlLayer", "mud"});
    m_techLayer = layout->getSubNode("techLayer");
    m_stirFinger = dynamic_cast<KZSkeletonAnimation*>(MFGet::child(layout, {"techLayer", "layer", "finger"}));
    m_clock = dynamic_cast<KZSkeletonAnimation*>(MFGet::child(layout, {"clock", "clock"}));
    // `dynamic_cast` gives null for a missing node and for one of another type, so this one test
    // covers both.
    if (!m_stick || !m_mud || !m_techLayer || !m_stirFinger || !m_clock) {
        return false;
    }
    // `showStirTip` fades this layer in; until then the finger on it must not be seen.
    m_techLayer->setOpacity(0);
    m_clock->setVisible(false);
    return true;
}

bool P011::initHands() {
    const KZLayerJson* layout = getSceneLayout();
    const int pet = GameUtil::getInstance()->getGamePetTag();
    for (const PawSide side : Paws::kSides) {
        // The side serves as the index, so its values must stay within the two elements of
        // `m_paws`.
        Paw& paw = m_paws[static_cast<std::size_t>(side)];
        paw.layer = layout->getSubNode(Paws::layoutName(side));
        paw.hand = MFGet::kz_sprite("hand", paw.layer);
        paw.mudLayer = MFGet::kz_layer("mudLayer", paw.layer);
        paw.shell = createShell(pet, side);
        if (!paw.hand || !paw.mudLayer || !paw.shell) {
            return false;
        }
        // The tag is padded to two digits: pet 3 loads pet03.png.
        paw.hand->setTexture(strFormat("game/P011_mud/pet%02d.png", pet));
        paw.shell->setPosition(paw.hand->getPosition());
        paw.layer->addChild(paw.shell, paw.hand->getLocalZOrder() + 2, "shell");
        // The spots are hidden one by one and not through their layer, so that each can be shown
        // by itself.
        for (Node* spot : paw.mudLayer->getChildren()) {
            spot->setVisible(false);
        }
        paw.layer->setVisible(false);
    }
    m_brush = DraggedTool(layout->getSubBase("brush"));
    return m_brush && MFVisible::node("handbgLayer", layout, false);
}

void P011::onEnterTransitionDidFinish() {
    GYPBaseExtension::onEnterTransitionDidFinish();
    intro();
}

void P011::intro() {
    Common::sound.play("common:move");
    playTimeline(getSceneLayout(), "Intro", [this] {
        MFVisible::node("stick", "bowlLayer", getSceneLayout(), false);
        gameIntroFinish();
    });
}

void P011::startGame() {
    GYPBaseExtension::startGame();
    startStirring();
}

void P011::changeToPaws() {
    const auto changeScenery = [this] {
        for (const Paw& paw : m_paws) {
            paw.layer->setVisible(true);
        }
        MFVisible::node("handbgLayer", getSceneLayout(), true);
        // Both nodes sit under `bowlLayer`, which is removed below, so the pointers are cleared
        // before they can dangle.
        m_stick = nullptr;
        m_mud = nullptr;
        MFRemove::node("bgLayer", getSceneLayout());
        MFRemove::node("bowlLayer", getSceneLayout());
    };
    ColorLayer* curtain = ColorLayer::create(kTransparent, getWinSize());
    addChild(curtain, kCurtainZ);
    // The scenery changes at 0.5 s, when the curtain is opaque, and the brush is set up at 1 s,
    // when it has cleared again.
    curtain->runAction(sequence(fadeIn(kFadeSeconds), call(changeScenery), fadeOut(kFadeSeconds),
                                call([this] { initBrush(); }), removeSelf()));
}

void P011::doGameFinish() {
    GYPBaseExtension::doGameFinish();
    Loading::gotoScene(GameNumber::DressHands);
}

} // namespace ravok
