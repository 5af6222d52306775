#include "salon/dress/dress_hands.h"

#include "framework/nodes/mf_get.h"
#include "games/common/play_timeline.h"
#include "platform/core/strings.h"
#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener.h"
#include "salon/photo/photo_scene.h"
#include "shell/common.h"
#include "shell/loading/p_loader.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/layout/kz_layer_json_preload.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

const PLoader s_loader(GameNumber::DressHands, P023::createSceneNode, P023::asyncLoadSceneResource);

constexpr const char* kLayoutFile = "game/json/P023_dressHands.json";
constexpr const char* kTattooJob = "updateTatoos";
constexpr int kTattooLayerZ = 30;
constexpr int kPhotoSceneZ = 999;
constexpr float kSpaceAfterLastItem = 130.f;

} // namespace

void P023::asyncLoadSceneResource() {
    KZLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile);
}

bool P023::init() {
    if (void* handedOver = getUserData()) {
        // Taken before the base init can fail, so the paws already have their owner on that path.
        // Clearing the user data afterwards keeps the pointer from being received twice.
        m_paws = Paws::receive(handedOver);
        setUserData(nullptr);
    }
    if (!PBase::init()) {
        return false;
    }
    moveOutPopupMenu(true);
    changeBack("button/home.png");
    initSceneJson(kLayoutFile);
    if (!getSceneLayout() || !(m_moveLayer = getSceneLayout()->getSubNode("moveLayer"))) {
        return false;
    }
    // Counts from 1 to match the values of Category, which also number the switches and panels in
    // the layout.
    for (int number = 1; Type & type : m_types) {
        if (!initType(type, static_cast<Category>(number++))) {
            return false;
        }
    }
    initTouchEvent();
    return intro();
}

void P023::onEnter() {
    PBase::onEnter();
    addNext(true);
}

void P023::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    umengGameEnter();
    g_isMiniGame = true;
}

bool P023::intro() {
    const int pet = GameUtil::getInstance()->getGamePetTag();
    m_roleLayer = MFGet::node("roleLayer", getSceneLayout());
    for (std::size_t index = 0; index < m_paws.size(); ++index) {
        const PawSide side = Paws::kSides[index];
        // Fills in a fresh paw where none was handed over, so the code below handles both cases
        // alike.
        if (!m_paws[index]) {
            m_paws[index] = Paws::create(pet, side);
        }
        Node* standIn = MFGet::node(Paws::layoutName(side), m_roleLayer);
        if (!standIn || !m_paws[index]) {
            return false;
        }
        Paws::replaceStandIn(*standIn, *m_paws[index].get());
        addPaw(index, pet);
    }
    // The tattoo layers are children of the layout, not of the paws, so this job has to carry them
    // along as the paws move.
    schedule(kTattooJob, 0.f, [this](float) { updateTatoos(); });
    playTimeline(getSceneLayout(), "intro", [this] { initBar(); });
    return true;
}

void P023::addPaw(std::size_t index, int pet) {
    KZSkeletonAnimation* paw = m_paws[index];
    paw->clearSlotTexture("yy");
    m_wrists[index] = {paw, "bangle"};
    for (int nail = 1; nail <= Paws::nailCount(pet); ++nail) {
        // The paws are added in order, so the nails of the first paw come before those of the
        // second. The list must not grow later, because flying stickers hold references into it.
        m_nails.push_back({paw, strFormat("nailPic%02d", nail)});
    }
    m_tattooLayers[index] = KZLayer::create();
    // This is the starting point for the differences in updateTatoos. Without it the first run
    // would count the slot's whole position as movement.
    m_tattooLayers[index]->setSavedPosition(paw->getSlotPosition("tatooCollision"));
    getSceneLayout()->addChild(m_tattooLayers[index], kTattooLayerZ, "tatoosNode");
}

// The switches and their panels

void P023::initBar() {
    Common::sound.play("common:UI");
    playTimeline(
        getSceneLayout(), "barIn", [this] { m_busy = false; }, getEdgeOffset());
}

void P023::moveSwitches(const Type& type, const char* direction, std::function<void()> onEnd) {
    const std::string timeline = strFormat("type%02d_%s", static_cast<int>(type.category), direction);
    playTimelineFrames(getSceneLayout(), timeline, std::move(onEnd));
}

bool P023::initType(Type& type, Category category) {
    const int number = static_cast<int>(category);
    type.category = category;
    type.switchButton = MFGet::kz_sprite(strFormat("type%d", number), m_moveLayer);
    if (!type.switchButton || !type.panel.init(getSceneLayout(), strFormat("type_%02d", number), kSpaceAfterLastItem)) {
        return false;
    }
    // Capturing the type by reference works because m_types is a fixed array inside the scene, so
    // its elements do not move.
    RollPanel::makeButton(type.switchButton, kPressedScale, [this, &type] { onTypeOpenClick(type); });
    RollPanel::makeButton(type.panel.getTakeOffButton(), kPressedScale, [this] { hideTypeScroll(); });
    RollPanel::makeButton(type.panel.getClearButton(), kPressedScale, [this, category] { onTypeClearClick(category); });
    for (KZSprite* icon : type.panel.getIcons()) {
        initItem(icon);
    }
    return true;
}

void P023::initTouchEvent() {
    TouchListener* listener = TouchListener::create();
    listener->onBegan = [this](const Touch&) {
        // A second finger must not roll the panel up under the one that is using it.
        if (globalMovingTouchId == kNoTouch) {
            hideTypeScroll();
        }
        return false;
    };
    EventDispatcher::instance().addListener(listener, this);
}

void P023::onTypeOpenClick(Type& type) {
    Common::sound.play("P015:002");
    if (m_busy || m_openType) {
        return;
    }
    m_busy = true;
    m_openType = &type;
    // The order is switches out, move layer hidden, panel unrolled. The busy flag falls only at
    // the end of that chain, so a second tap on the way changes nothing.
    moveSwitches(type, "open", [this, &type] {
        m_moveLayer->setVisible(false);
        Common::sound.play("common:UIopen");
        type.panel.unroll(type.switchButton->getPositionWorld(), [this] { m_busy = false; });
    });
}

void P023::hideTypeScroll(std::function<void()> followUp) {
    if (m_busy) {
        return;
    }
    // Lowers the flag before the follow-up runs, since the follow-up may raise it again, as
    // makePicture does. With no panel open it runs at once, so Next works in both cases.
    const auto onClosed = [this, followUp = std::move(followUp)] {
        m_busy = false;
        if (followUp) {
            followUp();
        }
    };
    if (!m_openType) {
        onClosed();
        return;
    }
    m_busy = true;
    Common::sound.play("common:UIopen");
    m_openType->panel.rollUp([this, onClosed] {
        m_moveLayer->setVisible(true);
        // The exchange empties m_openType before the switches start back, while the timeline still
        // gets the type that was open. The busy flag covers the time until they arrive.
        moveSwitches(*std::exchange(m_openType, nullptr), "close", onClosed);
    });
}

// The picture

void P023::nextCallback() {
    if (m_busy) {
        return;
    }
    // The photo scene's pictures are decoded on the loader while the panel rolls up.
    P033::asyncLoadSceneResource();
    dressGameFinish();
    disableNext(true, false);
    hideTypeScroll([this] { makePicture(); });
}

void P023::makePicture() {
    m_busy = true;
    // Must come before the layers are dropped below, because the job dereferences both of them.
    unschedule(kTattooJob);
    convertToKZBase(m_moveLayer)->setEnabled(false, true);
    playTimeline(getSceneLayout(), "barOut", {}, getEdgeOffset());

    const std::vector<Node*> paws{m_roleLayer, m_tattooLayers[0], m_tattooLayers[1]};
    std::vector<Node*> pictured{MFGet::node("photoBG", getSceneLayout())};
    pictured.insert(pictured.end(), paws.begin(), paws.end());
    // The picture has to be taken while the paws and tattoo layers are still in the scene; the
    // loop below removes them.
    KZSprite* picture = P033::takePicture(getWinSize(), pictured);
    for (Node* node : paws) {
        node->removeFromParent();
    }
    m_roleLayer = nullptr;
    // Cleared together with the role layer so that no pointers to the removed nodes stay behind.
    m_tattooLayers = {};
    P033::openOver(*this, picture, kPhotoSceneZ);
}

} // namespace ravok
