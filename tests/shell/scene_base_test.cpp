/*
 * Drives the scene base with taps, the back key and passing time, and checks the hooks that run,
 * the requests that reach the fake host, the dialogs on screen and the scene asked for next. Most
 * of the tests show a BareScene, act on it and then ask destination(), which lets up to a second
 * pass while it waits for a loading screen. Checks that depend on exact times therefore have to
 * come before that call. HookedScene takes the place of the bare scene where the calls of the
 * hooks are to be recorded.
 */
#include "framework/pet/finish_dialog.h"
#include "platform/files/file_system.h"
#include "platform/scene/color_layer.h"
#include "platform/scene/label.h"
#include "salon/state/game_manager.h"
#include "shell/dialogs/rn_popup_menu.h"
#include "shell/dialogs/rn_snapshot_layer.h"
#include "shell/shell_test.h"
#include "support/game_test.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_button.h"

namespace ravok {
namespace {

using namespace ::testing;

constexpr int kCameraTag = 109;
constexpr int kInfoTag = 111;

// Returns the first direct child whose dynamic type is T or derives from it, or null. Deeper
// descendants are not searched, so the right parent matters: the info dialog hangs on the scene,
// the leaving question on the game layer.
template <class T>
T* childOf(const Node* parent) {
    for (Node* child : parent->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) {
            return found;
        }
    }
    return nullptr;
}

class SceneBase : public ShellTest {
protected:
    BareScene* showGame(GameNumber number) {
        BareScene* game = showBareScene(number);
        game->moveOutPopupMenu(true);
        return game;
    }
    // The main button opens the menu, and half a second later the item with the tag can be tapped.
    // The last wait gives what was chosen time to appear.
    void chooseFromMenu(const PBase* base, int tag) {
        tap(base->getPopupMenu()->getButtonByTag(RNToolbar::kMainButtonTag));
        advance(0.5f);
        tap(base->getPopupMenu()->getButtonByTag(tag));
        advance(0.7f);
    }
    void tapCentre(const KZBase* node) { tap(node->getContentRectInWorld().centre()); }
    std::vector<std::string> events() { return host().textsOf(HostAction::AnalyticsEvent); }

    // Adds a check to every test of the fixture: nothing may have been logged as missing.
    void TearDown() override { EXPECT_THAT(logged(LogLevel::Missing), IsEmpty()); }
};

/// Hears every hook that a scene may override, and lets the scene base go on with its own work.
class HookedScene : public BareScene {
public:
    using BareScene::BareScene;

    static HookedScene* create(GameNumber number) {
        auto* scene = autoreleased<HookedScene>(number);
        return scene->init() ? scene : nullptr;
    }

    void initSceneJson(const std::string& file) override {
        heard("initSceneJson", [&] { PBase::initSceneJson(file); });
    }
    void initPopupMenu() override {
        heard("initPopupMenu", [&] { PBase::initPopupMenu(); });
    }
    void initSnapshot() override {
        heard("initSnapshot", [&] { PBase::initSnapshot(); });
    }
    void initAdsBanner() override {
        heard("initAdsBanner", [&] { PBase::initAdsBanner(); });
    }
    void showGameAds() override {
        heard("showGameAds", [&] { PBase::showGameAds(); });
    }
    void onPopupMenuClick(Node* node, KZTouchEvent* event) override {
        heard("onPopupMenuClick " + std::to_string(node->getTag()), [&] { PBase::onPopupMenuClick(node, event); });
    }
    void showSnapshot(const std::string& file) override {
        heard("showSnapshot", [&] { PBase::showSnapshot(file); });
    }
    void onSnapshotClick(Node* node, KZTouchEvent* event) override {
        heard("onSnapshotClick " + std::to_string(node->getTag()), [&] { PBase::onSnapshotClick(node, event); });
    }
    void showInfoDialog() override {
        heard("showInfoDialog", [&] { PBase::showInfoDialog(); });
    }
    void playGameBgMusic() override {
        heard("playGameBgMusic", [&] { PBase::playGameBgMusic(); });
    }
    Vec2 getTopLayerPosDistanceSavePos() const override {
        calls.emplace_back("getTopLayerPosDistanceSavePos");
        return PBase::getTopLayerPosDistanceSavePos();
    }
    void umengGameEnter() override {
        heard("umengGameEnter", [&] { PBase::umengGameEnter(); });
    }
    void umengGameBackExit() override {
        heard("umengGameBackExit", [&] { PBase::umengGameBackExit(); });
    }
    void umengGameFinish() override {
        heard("umengGameFinish", [&] { PBase::umengGameFinish(); });
    }
    void houseGameFinish() override {
        heard("houseGameFinish", [&] { PBase::houseGameFinish(); });
    }
    void dressGameFinish() override {
        heard("dressGameFinish", [&] { PBase::dressGameFinish(); });
    }
    void allGameFinish() override {
        heard("allGameFinish", [&] { PBase::allGameFinish(); });
    }
    void gameIntroFinish() override {
        heard("gameIntroFinish", [&] { PBase::gameIntroFinish(); });
    }

    mutable std::vector<std::string> calls;

private:
    // The name is recorded before the base does its work, so a hook called from within another
    // stands after it in the list. The qualified PBase:: call in each lambda skips virtual
    // dispatch; an unqualified one would come back to the override without end.
    template <class Base>
    void heard(std::string name, const Base& base) {
        calls.push_back(std::move(name));
        base();
    }
};

TEST_F(SceneBase, EveryHookThatASceneOverridesIsCalled) {
    if (!KZUtils::isStarted()) {
        launch();
    }
    // The reference keeps the scene alive after the switch has replaced it, so that its list can
    // still be read.
    const RefPtr<HookedScene> game = HookedScene::create(GameNumber::Bath);
    ASSERT_TRUE(game);
    showScene(Scene::createWith(game));
    advance(0.4f);
    PBase& base = *game;
    base.initSceneJson("game/json/p000_common.json");
    base.gameIntroFinish();
    chooseFromMenu(game.get(), kCameraTag);
    advance(1.f);
    tap(game->getSnapshotLayer()->getChildByTag(RNToolbar::kCloseButtonTag));
    base.showInfoDialog();
    base.getTopLayerPosDistanceSavePos();
    base.houseGameFinish();
    base.dressGameFinish();
    base.allGameFinish();
    game->moveOutPopupMenu(true);
    game->backClick(game->getBackButton());
    EXPECT_EQ(destination(), GameNumber::MainSalon);
    // Order and further calls do not matter here. The two menu clicks come from chooseFromMenu():
    // 3101 is the tag of the main button, 109 that of the camera.
    EXPECT_THAT(game->calls,
                IsSupersetOf({"initPopupMenu", "initSnapshot", "initAdsBanner", "showGameAds", "playGameBgMusic",
                              "initSceneJson", "gameIntroFinish", "umengGameEnter", "onPopupMenuClick 3101",
                              "onPopupMenuClick 109", "showSnapshot", "onSnapshotClick 3104", "showInfoDialog",
                              "getTopLayerPosDistanceSavePos", "houseGameFinish", "dressGameFinish", "allGameFinish",
                              "umengGameBackExit"}));
    EXPECT_EQ(std::ranges::count(game->calls, "umengGameFinish"), 2) << "once through each of the other two finishes";
}

// Each case holds the scene to leave, the scene that Back leads to and the last game tag expected
// afterwards. The tag is set to 3 beforehand, so 0 means that leaving cleared it and 3 that it was
// kept.
TEST_F(SceneBase, BackLeavesAGameWithoutItsPointButADressUpWithIt) {
    const std::tuple<GameNumber, GameNumber, int> cases[] = {{GameNumber::CleanRoom, GameNumber::MainSalon, 0},
                                                             {GameNumber::DressHead, GameNumber::MainSalon, 3},
                                                             {GameNumber::Album, GameNumber::MainSalon, 0},
                                                             {GameNumber::MainSalon, GameNumber::Title, 0}};
    for (const auto& [from, to, lastGame] : cases) {
        const BareScene* game = showGame(from);
        GameManager::getInstance()->setLastPlayGameTag(3);
        tap(game->getBackButton());
        EXPECT_EQ(GameManager::getInstance()->getLastGameTag(), lastGame);
        EXPECT_EQ(destination(), to);
    }
    // Gathered over all four rounds: the album and the salon report nothing when they are left.
    EXPECT_THAT(events(), ElementsAre("gameBack_free,P015_Clean", "gameback_dress,P021_DressHead"));
}

// The dialog arrives between about 1.1 and 2 seconds after completion. Back is pressed once before
// that and once while the dialog is open, and neither press may lead to another scene.
TEST_F(SceneBase, ACareGameEndsInTheFinishDialogWhichCannotBeLeft) {
    BareScene* game = showGame(GameNumber::Fish);
    advance(0.4f);
    EXPECT_THAT(sounding(), ElementsAre("sound/BGM3.mp3"));
    game->gameIntroFinish();
    game->completGame(GameNumber::Fish);
    EXPECT_THAT(events(), ElementsAre("gameIn_free,P013_Fish", "gameFinish_free,P013_Fish"));
    pressBack();
    advance(1.1f);
    EXPECT_FALSE(childOf<FinishDialog>(game));
    advance(0.9f);
    ASSERT_TRUE(childOf<FinishDialog>(game));
    EXPECT_TRUE(isNear(centreOf(childOf<FinishDialog>(game)->getContentNode()), {681.5f, 384.f}, 20.f));

    pressBack();
    EXPECT_TRUE(advanceUntil([game] { return game->finishes > 0; }, 5.f));
    // With no switch to find, destination() waits its full second, so the count below also shows
    // that the game does not finish twice in that time.
    EXPECT_EQ(destination(), GameNumber::None);
    EXPECT_EQ(game->finishes, 1);
}

TEST_F(SceneBase, ARoomGameEndsWithoutADialog) {
    BareScene* game = showGame(GameNumber::DressingTable);
    game->completGame(GameNumber::DressingTable);
    advance(1.25f);
    EXPECT_EQ(game->finishes, 1);
    EXPECT_FALSE(childOf<FinishDialog>(game));
}

TEST_F(SceneBase, AGameStillEndsWhenTheFinishDialogCannotBeBuilt) {
    BareScene* game = showGame(GameNumber::Eyes);
    // A lone opening brace is not valid JSON, so no dialog can be laid out from this file. It has
    // to be in place before completGame(), and the game must then finish as soon as one without a
    // dialog.
    FileSystem::instance().write(KZUtils::getWritableFolderPath("game/json") + "P040_finish.json", "{");
    FileSystem::instance().addSearchPath(dataDir(), true);
    game->completGame(GameNumber::Eyes);
    advance(1.25f);
    EXPECT_EQ(game->finishes, 1);
}

TEST_F(SceneBase, NextTakesClicksOnlyBetweenItsArrivalAndItsRemoval) {
    BareScene* game = showGame(GameNumber::HairStyle);
    game->showNextButtonWithAction();
    const Vec2 place = game->getNextButton()->getPositionWorld();
    game->enableNext(false);
    // Tapped before the button has arrived. The total of one click further down confirms that this
    // tap did not count.
    tap(place);
    EXPECT_FALSE(game->nextIsVisible());
    advance(1.6f);
    EXPECT_TRUE(game->nextIsVisible());
    tap(place);
    EXPECT_EQ(game->nextClicks, 1);

    // The finger goes down on an enabled button and comes up on a disabled one. Neither this nor
    // the full tap after it is a click, though the button stays in view.
    touchDown(place);
    game->disableNext(false, true);
    touchUp();
    tap(place);
    EXPECT_EQ(game->nextClicks, 1);
    EXPECT_TRUE(game->nextIsVisible());
    EXPECT_EQ(game->getNextButton()->getPlayingAnimationName(), "aniPrompt");

    game->disableNext(true, false);
    advance(0.2f);
    EXPECT_FALSE(game->nextIsVisible());
    EXPECT_FALSE(game->isRunShowButtonNextAction());
}

// The second enableNext() comes half a second into the fade-in, and the tap right after it. The
// button must still end up visible, with no show action marked as running.
TEST_F(SceneBase, ATapThatInterruptsNextsFadeInDoesNotLoseTheButton) {
    BareScene* game = showGame(GameNumber::HairStyle);
    game->enableNext(false);
    advance(0.5f);
    game->enableNext(true);
    tap(game->getNextButton()->getPositionWorld());
    advance(0.5f);
    EXPECT_TRUE(game->nextIsVisible());
    EXPECT_FALSE(game->isRunShowButtonNextAction());
}

TEST_F(SceneBase, TheCameraTakesAPictureThatCanBeKeptSharedAndMailed) {
    BareScene* salon = showBareScene(GameNumber::MainSalon);
    EXPECT_FALSE(salon->getPopupMenu()->getButtonByTag(RNToolbar::kBackButtonTag));
    // An even green makes whatever else is drawn stand out. One corner of the picture must be
    // plain green and the opposite corner must not.
    salon->addChild(ColorLayer::create({0, 200, 0, 255}));
    chooseFromMenu(salon, kCameraTag);
    const Image& picture = *KZUtils::getLastScreenShotImage();
    EXPECT_EQ(picture.pixel(60, 60), (Color4{0, 200, 0, 255})) << "the menu is in the picture";
    EXPECT_NE(picture.pixel(1363 - 60, 768 - 60), (Color4{0, 200, 0, 255})) << "no watermark";

    // Four taps on three buttons lead to one request of each kind below, so the second tap on 110
    // adds nothing.
    for (const int tag : {110, 110, 104, 102}) {
        tap(salon->getSnapshotLayer()->getChildByTag(tag));
        advance(0.3f);
    }
    ASSERT_THAT(host().textsOf(HostAction::AddToAlbum), ElementsAre(HasSubstr("host-album/Mirtavolene")));
    EXPECT_TRUE(Image::load(host().textsOf(HostAction::AddToAlbum)[0]));
    EXPECT_THAT(host().textsOf(HostAction::SharePhoto), ElementsAre(EndsWith("screenshot.jpg|")));
    // Bars part the fields: no recipient, a subject, a body and the picture. The body may hold no
    // percent sign, as a format placeholder left unfilled would.
    EXPECT_THAT(host().textsOf(HostAction::SendEmail),
                ElementsAre(MatchesRegex("\\|[^|]+\\|[^|%]*example.org[^|%]*\\|[^|]+screenshot.jpg")));

    pressBack();
    EXPECT_FALSE(salon->getSnapshotLayer()->isVisible());
    EXPECT_TRUE(salon->getPopupMenu()->isVisible());
    EXPECT_EQ(destination(), GameNumber::None);
}

TEST_F(SceneBase, AfterViewingAPhotoTheBackKeyStillPressesTheBackButton) {
    BareScene* album = showGame(GameNumber::Album);
    album->onSnapshotClosed();
    pressBack();
    // The disabled button is the sign that the key press reached it as a click.
    EXPECT_FALSE(album->getBackButton()->isEnabled());
}

TEST_F(SceneBase, TheBackKeyClosesTheInfoDialogBeforeItLeavesTheScene) {
    chooseFromMenu(showBareScene(GameNumber::MainSalon), kInfoTag);
    const auto* layout = dynamic_cast<KZLayerJson*>(childOf<RNModalDialog>(scene())->getContentNode());
    EXPECT_EQ(layout->getSubNode("rate_us")->getChildByName<Label>("text")->getString(), "为我们点赞");
    for (const char* name : {"contact_us", "like_us", "rate_us"}) {
        tapCentre(layout->getSubBase(name));
        advance(0.5f);
    }
    // The subject ends in the fake host's reply for DeviceInformation, 1.0 (Test), behind a V. The
    // two fields after it are empty.
    EXPECT_THAT(host().textsOf(HostAction::SendEmail),
                ElementsAre(MatchesRegex("[^|]+@[^|]+\\|[^|]+ V1\\.0 \\(Test\\)\\|\\|")));
    EXPECT_THAT(host().textsOf(HostAction::OpenUrl), ElementsAre(EndsWith("/zh/")));
    EXPECT_EQ(host().countOf(HostAction::PromptForRating), 1);

    pressBack();
    EXPECT_EQ(destination(), GameNumber::None);
    EXPECT_FALSE(childOf<RNModalDialog>(scene()));
    pressBack();
    EXPECT_EQ(destination(), GameNumber::Title);
}

TEST_F(SceneBase, TheLeavingQuestionCanBeDeclinedAndAccepted) {
    BareScene* game = showGame(GameNumber::Bath);
    // Declining comes first, as accepting leaves the scene. The second that destination() then
    // waits also gives the first dialog time to go before childOf() looks for the next.
    for (const auto& [button, target] :
         {std::pair{"button_02", GameNumber::None}, {"button_01", GameNumber::MainSalon}}) {
        game->showBackPopupp();
        advance(0.7f);
        tapCentre(dynamic_cast<KZLayerJson*>(childOf<RNModalDialog>(game)->getContentNode())->getSubBase(button));
        EXPECT_EQ(destination(), target);
    }
}

TEST_F(SceneBase, ButtonsMakeRoomForABannerOnItsSide) {
    // For a banner 50 high the strip starts at 768 - 50 = 718 when it is at the top and at 0 when
    // it is at the bottom.
    host().setReply(HostAction::BannerSize, "{320,50}");
    for (const GameNumber number : {GameNumber::Bath, GameNumber::Eyes}) {
        const bool atTop = number == GameNumber::Bath;
        const BareScene* game = showBareScene(number);
        // The scene learns of the change by polling the host, so time has to pass before the
        // layout follows.
        host().setReply(HostAction::IsBannerOnScreen, "Y");
        advance(0.5f);
        EXPECT_EQ(game->getBannerStrip()->getBoundingBox(), Rect(0, atTop ? 718 : 0, 1363, 50));
        // The layer on the banner's side moves by 60, the strip's height and 10 more: the top
        // layer down, the bottom layer up.
        EXPECT_EQ(game->getTopLayerPosDistanceSavePos().y, atTop ? -60 : 0);
        EXPECT_EQ(game->getBottomUILayer()->getPositionY(), atTop ? 0 : 60);

        host().setReply(HostAction::IsBannerOnScreen, "N");
        advance(0.5f);
        // Without a banner the strip lies outside the visible area, and equal positions show that
        // neither layer is still shifted against the other.
        EXPECT_FALSE(game->getBannerStrip()->getBoundingBox().intersects(game->getVisibleRect()));
        EXPECT_EQ(game->getTopUILayer()->getPosition(), game->getBottomUILayer()->getPosition());
    }
}

} // namespace
} // namespace ravok
