/*
 * Prepares the fish pedicure up to the moment when the fish appear. The layout and skeletons are
 * queued for loading beforehand; init then gathers the germ places on both paws and wraps the
 * teaching popup in a dialog. After the scene transition the germs are dealt out, and startGame
 * shows the dialog. Closing it, by button or back key, brings in the fish, whose swimming and
 * paths work on the same list of germ places.
 */
#include "games/body/fish/fish_scene.h"

#include "framework/nodes/mf_get.h"
#include "framework/nodes/mf_node.h"
#include "platform/action/actions.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/scene/label.h"
#include "platform/scene/liquid_node.h"
#include "salon/state/paws.h"
#include "shell/common.h"
#include "shell/dialogs/rn_modal_dialog.h"
#include "shell/dialogs/rn_toolbar.h"
#include "shell/loading/loading.h"
#include "shell/loading/p_loader.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/layout/kz_layer_json_preload.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/skeleton/kz_skeleton_data_cache.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

// Nothing reads this object. It exists for its constructor, which receives the scene's creator and
// its preloader.
const PLoader s_loader(GameNumber::Fish, P013::createSceneNode, P013::asyncLoadSceneResource);

constexpr const char* kLayoutFile = "game/json/P013_fish.json";
constexpr const char* kBackKeyName = "techBackKey";
// Two paws make eight places, so each of the four kinds of germ comes twice.
constexpr int kGermsPerPaw = 4;
// Added around the visible area, so that a fish is well out of sight before it is moved to a
// corner.
constexpr float kSwimMargin = 125.f;
constexpr float kTechTextWidth = 450.f;
constexpr float kStartSeconds = 0.2f;

constexpr int kWaterColumns = 20;
constexpr int kWaterRows = 10;
constexpr float kWaterSway = 5.f;
constexpr float kWaterLoopSeconds = 10.f;
// Over a loop of ten seconds this makes one wave every two seconds.
constexpr int kWavesPerLoop = 5;

} // namespace

Node* P013::createSceneNode(void* userData) {
    return createWithUserData<P013>(userData);
}

void P013::asyncLoadSceneResource() {
    KZLayerJsonPreload& preload = *KZLayerJsonPreload::getInstance();
    preload.asyncPreload(kLayoutFile);
    // The fish come when the teaching dialog closes: read behind the loading screen, they do not stall that frame.
    for (const std::string& base : fishSkeletons()) {
        preload.asyncPreloadSkeleton(base + ".json", base + ".atlas");
    }
}

// Serves both the preloading and init, so that the files read ahead are the ones that init then
// holds on to.
std::vector<std::string> P013::fishSkeletons() {
    std::vector<std::string> bases{kBubbleSkeleton};
    for (int kind = 0; kind < kKindCount; ++kind) {
        bases.push_back(fishSkeleton(kind));
    }
    return bases;
}

bool P013::init() {
    if (!initWithLayout(kLayoutFile)) {
        return false;
    }
    for (const std::string& base : fishSkeletons()) {
        KZSkeletonData* data = KZSkeletonDataCache::getInstance()->addSkeletonData(base + ".json", base + ".atlas");
        // A skeleton that fails to load is passed over and does not stop the scene.
        if (data && data->attachTextures()) {
            m_fishSkeletons.emplace_back(data);
        }
    }
    // The visible area is turned from world into layout space, because the fish's positions are
    // compared with it there.
    m_swimArea = getSceneLayout()->getWorldToNodeTransform().apply(getVisibleRect()).grown(kSwimMargin);
    return initHands() && initModalDialog();
}

// Collects the places where germs can sit, each with the hand it belongs to. A missing hand or
// place makes init fail.
bool P013::initHands() {
    for (const PawSide side : Paws::kSides) {
        Node* paw = getSceneLayout()->getSubNode(Paws::layoutName(side));
        KZSprite* hand = MFGet::kz_sprite("hand", paw);
        if (!hand) {
            return false;
        }
        // The pet's number is padded to three digits: 7 gives hand_007.png.
        hand->setTexture(strFormat("game/P010_manicure/hand_%03d.png", GameUtil::getInstance()->getGamePetTag()));
        for (int number = 1; number <= kGermsPerPaw; ++number) {
            Node* place = MFGet::child(paw, {"scurfLayer", strFormat("Node_%d", number)});
            if (!place) {
                return false;
            }
            // Kind and germ are filled in later by randomGerms.
            m_germPlaces.push_back({.node = place, .hand = hand});
        }
    }
    return true;
}

bool P013::initModalDialog() {
    // The reference keeps the popup alive between leaving the layout and joining the dialog.
    const RefPtr<KZLayer> popup = getSceneLayout()->getSubLayer("popup");
    KZBase* button = convertToKZBase(MFGet::node("button", popup));
    Label* text = MFGet::label("text", popup);
    if (!button || !text) {
        return false;
    }
    text->setString(Common::getMessage("P013_fish:fishtech"));
    // The fixed width makes a long message wrap, and the height stays as it was.
    text->setDimensions({kTechTextWidth, text->getContentSize().height});
    button->setOnClick([this](Node*, KZTouchEvent*) { closeTechDialog(); });

    // Read before the popup is taken out, so that the dialog can take its place at the same depth.
    const int z = popup->getLocalZOrder();
    popup->removeFromParent(false);
    m_techDialog = RNModalDialog::create(popup, true);
    // Both ways of closing end here. The pointer is cleared, so a later closeTechDialog does
    // nothing, and the extra back key goes before the fish come.
    m_techDialog->setOnDialogClose([this](RNModalDialog*) {
        Common::sound.play("common:close");
        m_techDialog = nullptr;
        removeChildByName(kBackKeyName);
        initFish();
    });
    getSceneLayout()->addChild(m_techDialog, z);
    return true;
}

void P013::closeTechDialog() {
    if (m_techDialog) {
        m_techDialog->close();
    }
}

void P013::onEnter() {
    PBase::onEnter();
    initWaves();
}

// Puts the layout's wave picture inside a liquid node at the same depth, which makes it sway for
// as long as the scene lasts. Without that picture the water is left out.
void P013::initWaves() {
    Common::sound.play("P013:environmental");
    // Held by reference, since for a moment the wave has no parent.
    const RefPtr<Node> wave = getSceneLayout()->getSubNode("wave");
    if (!wave) {
        return;
    }
    LiquidNode* water = LiquidNode::create(kWaterColumns, kWaterRows, kWaterSway);
    getSceneLayout()->addChild(water, wave->getLocalZOrder());
    wave->removeFromParent(false);
    water->addChild(wave);
    water->runAction(repeatForever(water->wobble(kWaterLoopSeconds, kWavesPerLoop)));
}

void P013::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    intro();
}

void P013::intro() {
    randomGerms();
    runActionDelay(kStartSeconds, [this] { gameIntroFinish(); });
}

// Shuffles the places and then deals the kinds in turn, 0, 1, 2, 3, 0, 1, 2, 3. The spots are
// random, but the numbers of each kind stay even.
void P013::randomGerms() {
    Random::shuffle(m_germPlaces);
    int count = 0;
    for (GermPlace& place : m_germPlaces) {
        place.kind = count++ % kKindCount;
        place.germ = KZSkeletonAnimation::createWithFile(strFormat("game/skeleton/P013/germ/germ%02d", place.kind + 1));
        if (!place.germ) {
            continue;
        }
        place.germ->setPosition(place.node->getContentSize().centre());
        place.germ->playAnimation("aniIdle", true);
        place.germ->setOpacity(0);
        place.germ->runAction(fadeIn(kFadeSeconds));
        place.node->addChild(place.germ, 0, "germ");
    }
    // A place without a germ must go. The game ends when this list is empty, and eatGerm uses the
    // germ without a check.
    std::erase_if(m_germPlaces, [](const GermPlace& place) { return !place.germ; });
}

// Brings a place on a paw into the layout's space, where the fish and their paths are measured.
Vec2 P013::positionOf(const Node* place) const {
    return getSceneLayout()->convertToNodeSpace(MFNode::world_pos(place));
}

void P013::startGame() {
    PBase::startGame();
    // The dialog waits from init until now, so it does not show during the transition.
    if (m_techDialog) {
        m_techDialog->show(RNModalDialogAnimationType::Zoom);
        Common::sound.play("common:popup");
        // The dialog lies below the back button, which would otherwise hear the key first and leave the game.
        addChild(RNToolbar::createBackKey([this] { closeTechDialog(); }), kUILayerZ + 1, kBackKeyName);
    }
}

void P013::doGameFinish() {
    PBase::doGameFinish();
    Loading::gotoScene(GameNumber::DressHands);
}

} // namespace ravok
