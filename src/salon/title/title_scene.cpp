/*
 * Builds the title scene from its layout file: a toolbar in the corners, a pulsing start button
 * and the idling pets. `init` loads the layout first, because the button and the pets' places are
 * looked up in it. The more-games button is not part of the scene, so it is shown when the enter
 * transition has finished and hidden again on exit. A click on start leads to the main salon
 * through `Loading`.
 */
#include "salon/title/title_scene.h"

#include "framework/pet/pet.h"
#include "platform/action/actions.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "shell/common.h"
#include "shell/config/maker_settings.h"
#include "shell/dialogs/rn_toolbar.h"
#include "shell/loading/loading.h"
#include "shell/loading/p_loader.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/layout/kz_layer_json_preload.h"
#include "toolkit/sprites/kz_button.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr const char* kLayoutFile = "game/json/P031_title.json";
// The pets' tags run from 1 to this number, and the layout marks their places as `pet_1` to
// `pet_5`.
constexpr int kPetCount = 5;
constexpr float kSlowestIdleSpeed = 0.6f;

constexpr int kToolbarZ = 10;
constexpr float kCornerMargin = 20.f;
/// From the bottom right corner; the host's more-games button has the corner itself.
constexpr Vec2 kMusicOffset{-115.f, 25.f};
constexpr Vec2 kSmallScreenMusicOffset{-160.f, 20.f};
constexpr int kMoreGamesSize = 74;
constexpr int kMoreGamesDefaultPlace = -1;
constexpr char kMoreGamesLetter = 'A';

constexpr float kPulseScale = 0.8f;
constexpr float kPulseSeconds = 1.f;
constexpr float kPressedScale = 1.1f;
constexpr float kPressSeconds = 0.1f;

// Pairs the title's game number with the functions that create the scene and preload its layout.
// It is a namespace-level object, so it exists without any call from this code.
const PLoader s_loader(GameNumber::Title, P031::createSceneNode, P031::asyncLoadSceneResource);

// Running actions are stopped first, or a press animation and the pulse would both drive the
// scale. The first step starts from the current scale, so a button released at 1.1 shrinks
// smoothly to 0.8. A full cycle takes two seconds.
void pulse(Node* button) {
    button->stopAllActions();
    button->runAction(repeatForever(sequence(scaleTo(kPulseSeconds, kPulseScale), scaleTo(kPulseSeconds, 1.f))));
}

} // namespace

void P031::asyncLoadSceneResource() {
    KZLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile);
}

bool P031::init() {
    if (!PBase::init()) {
        return false;
    }
    initSceneJson(kLayoutFile);
    // `initStart` and `addPets` use the layout without checking it, so the scene must fail here if
    // there is none.
    if (!getSceneLayout()) {
        return false;
    }
    initToolbar();
    initStart();
    return true;
}

void P031::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    KZUtils::showMoreGameButton(kMoreGamesDefaultPlace, kMoreGamesDefaultPlace, kMoreGamesSize, kMoreGamesSize,
                                Common::getSetting("THIS_APP_ID"), maker::kMoreGamesUrl, KZAlignment::Plain,
                                kMoreGamesLetter);
    Common::sound.play("P031:title");
}

void P031::onExit() {
    PBase::onExit();
    KZUtils::hideMoreGameButton();
}

void P031::initToolbar() {
    m_toolbar = RNToolbar::create([this](Node* button, KZTouchEvent* event) { onToolbarClick(button, event); });

    // Each button is anchored at the corner of its own that is nearest to its corner of the screen.
    const auto addButton = [this](const char* file, int tag, Vec2 corner, Vec2 offset) {
        // For the parents button, corner {0, 1} and offset {20, -20} in a visible area of 1000 by
        // 600 at the origin give the place (20, 580). As the anchor is that same corner, the
        // button's top left corner ends up 20 units from both edges.
        const Size& size = getVisibleSize();
        const Vec2 place = getVisibleOrigin() + Vec2{corner.x * size.width, corner.y * size.height} + offset;
        m_toolbar->addButton(file, place.x, place.y, tag)->setAnchorPoint(corner);
    };
    // One store's build goes without the parents button. The layout of the others does not depend
    // on it, since each has a corner of its own.
    if (KZUtils::getPlatformStoreName() != "China_Telecom") {
        addButton("button/forParents.png", kParentsButtonTag, {0.f, 1.f}, {kCornerMargin, -kCornerMargin});
    }
    if (!Common::storeForbidsPromotion()) {
        addButton("button/uiButton014.png", kInfoButtonTag, {0.f, 0.f}, {kCornerMargin, kCornerMargin});
    }
    // On a small screen the button sits 45 units further left and 5 lower.
    addButton("base/none.png", RNToolbar::kMusicButtonTag, {1.f, 0.f},
              KZUtils::isSmallScreen() ? kSmallScreenMusicOffset : kMusicOffset);
    m_toolbar->setMusicButtonFile("button/uiButton015.png", "button/uiButton016.png");
    addChild(m_toolbar, kToolbarZ);
}

// Tags other than these two, such as the music button's, are ignored here.
void P031::onToolbarClick(Node* button, KZTouchEvent*) {
    if (button->getTag() == kInfoButtonTag) {
        showInfoDialog();
    } else if (button->getTag() == kParentsButtonTag) {
        Common::sound.play("common:button");
        KZUtils::showForParentDialog(Common::getSetting("THIS_APP_ID"), maker::kParentsPageUrl);
    }
}

void P031::initStart() {
    if (KZSprite* start = getSceneLayout()->getSubSprite("start")) {
        start->noClickMoveEffect();
        // Pressing replaces the pulse with a quick growth to 1.1, and the end of the touch starts
        // the pulse again.
        start->setOnTouchAble([](Node* button, KZTouchEvent*) {
            Common::sound.play("homepage:001");
            button->stopAllActions();
            button->runAction(scaleTo(kPressSeconds, kPressedScale));
            return true;
        });
        start->setOnTouchEnded([](Node* button, KZTouchEvent*) { pulse(button); });
        start->setOnClick([](Node*, KZTouchEvent*) {
            Common::showChartBoostOnPlayButton();
            Loading::gotoScene(GameNumber::MainSalon);
        });
        pulse(start);
    }
    // Outside the check for the button, so the pets appear even if the layout has no start button.
    addPets();
}

void P031::addPets() {
    KZLayer* roleLayer = getSceneLayout()->getSubLayer("roleLayer");
    // Without the role layer the loop ends at once and no pet is created.
    for (int tag = 1; roleLayer && tag <= kPetCount; ++tag) {
        // The layout's node only marks the place: the pet takes over its position, scale, rotation
        // and drawing order. If the node is missing, just that pet is left out.
        const Node* place = getSceneLayout()->getSubNode(strFormat("pet_%d", tag));
        // They stand at under half their size, where the smaller pictures look the same.
        Pet* pet = place ? Pet::createByTag(tag, Pet::EyePictures::Now, Pet::Resolution::Half) : nullptr;
        if (!pet) {
            continue;
        }
        // Copied without conversion, so the position counts in the role layer's coordinates.
        pet->setPosition(place->getPosition());
        pet->setScaleX(place->getScaleX());
        pet->setScaleY(place->getScaleY());
        pet->setRotation(place->getRotation());
        pet->playAnimation(Random::below(2) == 0 ? "aniIdle01" : "aniIdle02", true);
        // Different speeds keep pets with the same animation from moving in step. At the slowest,
        // 0.6, a loop takes about 1.67 times as long.
        pet->setTimeScale(Random::range(kSlowestIdleSpeed, 1.f));
        roleLayer->addChild(pet, place->getLocalZOrder());
    }
}

} // namespace ravok
