/*
 * Runs the dialogs, the toolbar, the popup menu and the two photo viewers in a real scene and
 * judges them by pixels and by a log of events. Callbacks made by note() append a word to that
 * log, and takeEvents() hands it over and empties it, so the order of the words shows who got a
 * touch or key first. A toolbar in the scene logs "scene" whenever an input gets past whatever
 * lies above it. Time moves only through the advance calls, which is why each animation is
 * followed by a wait.
 */
#include "platform/input/event_dispatcher.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/color_layer.h"
#include "platform/scene/scene.h"
#include "shell/dialogs/rn_modal_dialog_ex.h"
#include "shell/dialogs/rn_popup_menu.h"
#include "shell/dialogs/rn_snapshot_layer.h"
#include "shell/dialogs/rn_snapshot_layer_json.h"
#include "support/fake_host.h"
#include "support/test_paths.h"
#include "support/widget_test.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/sprites/kz_button.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

// Half of a window of 1363 by 768.
constexpr Vec2 kMiddle{681.5f, 384.f};
constexpr Vec2 kCorner{60.f, 700.f};
// Longer than the time for which the toolbar ignores a repeated key, which lies between 0.45 and
// 0.9 seconds.
constexpr float kKeyDebounceSeconds = 0.85f;

std::string viewerLayout() {
    return fixturesDir() + "/dialogs/viewer.json";
}

/// A white scene with a back button in its corner.
class DialogKitTest : public WidgetTest {
protected:
    explicit DialogKitTest(const TestGameOptions& options = {}) : WidgetTest(options) {
        addToScene(ColorLayer::create(Color4{}));
        m_toolbar = addToScene(RNToolbar::create(note("scene")));
        m_toolbar->addButton("red.png", kCorner.x, kCorner.y, RNToolbar::kBackButtonTag);
    }

    // Logs the tag of the button that was clicked; note() only makes the callback, so it is called
    // at once.
    KZBase::TouchCallback noteTag() {
        return [this](Node* button, KZTouchEvent*) { note(std::to_string(button->getTag()))(); };
    }
    // Waits before the press so that the debounce cannot eat it. The wait also finishes running
    // animations, so events such as "shown" come out ahead of what the key causes.
    Events pressBackLater() {
        advance(kKeyDebounceSeconds);
        pressBack();
        return takeEvents();
    }

    RNToolbar* m_toolbar;
};

class ModalDialogTest : public DialogKitTest {
protected:
    // Shows nothing yet; the caller does that. The content is doubled to 200 by 200 around the
    // middle, and m_content refers to the newest dialog's content only.
    template <class Dialog = RNModalDialog>
    Dialog* addDialog(bool removeAfterClose) {
        m_content = KZSprite::create("red.png");
        m_content->setPosition(kMiddle);
        m_content->setScale(2.f);
        Dialog* dialog = addToScene(Dialog::create(m_content, removeAfterClose));
        dialog->setOnDialogShown(note("shown"));
        dialog->setOnDialogClose(note("close"));
        return dialog;
    }

    KZSprite* m_content = nullptr;
};

TEST_F(ModalDialogTest, ItDarkensTheWholeWindowAndSwallowsTouchesUntilItHasGone) {
    RNModalDialog* dialog = addDialog(false);
    // Moving the dialog must not uncover an edge of the window, which the two pixels near opposite
    // corners check.
    dialog->setPosition(100.f, 100.f);
    for (int round = 0; round < 2; ++round) {
        dialog->show(RNModalDialogAnimationType::Bounce);
        EXPECT_TRUE(dialog->isShowing() && !dialog->isShown());
        advance(0.6f);
        // Showing a dialog that is already up must not report "shown" again.
        dialog->show(RNModalDialogAnimationType::Zoom);
        // The white scene drops from 255 to 105 under the dimming.
        EXPECT_NEAR(pixelAt({1.f, 1.f}).r, 105, 1);
        EXPECT_NEAR(pixelAt({1361.f, 766.f}).r, 105, 1);
        // The content reaches 100 from its centre, so 95 lies just inside its corner.
        EXPECT_EQ(pixelAt(centreOf(m_content) + Vec2{95.f, 95.f}), kRed);
        // This touch lands on the toolbar's button but is swallowed: no "scene" may stand before
        // "close" in the log.
        tap(kCorner);

        dialog->close();
        // The second close during the exit is ignored, so "close" is logged once per round.
        dialog->close();
        advance(0.7f);
        tap(kCorner);
        EXPECT_EQ(takeEvents(), (Events{"shown", "close", "scene"}));
    }
}

TEST_F(ModalDialogTest, TheBackKeyClosesTheTopDialogAndLeavesTheSceneAlone) {
    // Weak pointers, because both dialogs remove themselves after closing and the test has to see
    // when they are gone.
    const WeakPtr<RNModalDialog> lower = addDialog(true);
    const WeakPtr<RNModalDialog> upper = addDialog(true);
    EXPECT_EQ(pressBackLater(), Events{"scene"}) << "hidden dialogs do not listen";

    lower->show(RNModalDialogAnimationType::Zoom);
    upper->show(RNModalDialogAnimationType::Zoom);
    // The wait lets both dialogs finish opening, then the key closes the upper one alone.
    EXPECT_EQ(pressBackLater(), (Events{"shown", "shown", "close"}));
    advance(0.75f);
    EXPECT_TRUE(lower && !upper);
    EXPECT_EQ(pressBackLater(), Events{"close"});
    EXPECT_EQ(pressBackLater(), Events{"scene"});
}

TEST_F(ModalDialogTest, TheBackKeyAndAClickOutsidePressTheContentsOwnButton) {
    RNModalDialog* dialog = addDialog(true);
    // The button sits in a layer inside the content, so the dialog has to search deeper than the
    // direct children.
    KZSprite* button = addSprite({}, addLayer({}, m_content));
    button->setTag(RNToolbar::kCloseButtonTag);
    button->setOnClick(note("button"));
    dialog->setClickOutsideClose(true);
    dialog->show(RNModalDialogAnimationType::Bounce);
    EXPECT_EQ(pressBackLater(), (Events{"shown", "button"}));
    // Within the content's square and off its button, so it is neither a click outside nor a
    // press.
    tap(kMiddle + Vec2{50.f, 50.f});
    EXPECT_TRUE(takeEvents().empty());
    // A click outside presses the close button rather than closing the dialog itself. Since that
    // button just logs, the dialog stays up.
    tap(kCorner);
    EXPECT_EQ(takeEvents(), Events{"button"});

    // A disabled button still keeps the key from the scene. Once key closing is switched off, the
    // key passes through.
    button->setEnabled(false, false);
    EXPECT_TRUE(pressBackLater().empty());
    dialog->setKeyEscapeClose(false);
    EXPECT_EQ(pressBackLater(), Events{"scene"});
    EXPECT_TRUE(dialog->isShown());
}

TEST_F(ModalDialogTest, TheBackKeyLooksPastABackTagOnAPlainNode) {
    RNModalDialog* dialog = addDialog(true);
    // Added ahead of the button with the same tag, so a search that stopped at the first match
    // would find something that cannot be pressed.
    Node* picture = Node::create();
    picture->setTag(RNToolbar::kBackButtonTag);
    m_content->addChild(picture);
    KZSprite* button = addSprite({}, addLayer({}, m_content));
    button->setTag(RNToolbar::kBackButtonTag);
    button->setOnClick(note("button"));
    dialog->show(RNModalDialogAnimationType::Bounce);
    EXPECT_EQ(pressBackLater(), (Events{"shown", "button"}));
    EXPECT_TRUE(dialog->isShown());
}

TEST_F(ModalDialogTest, EveryAnimationComesToRestInPlaceAndLeavesBeforeTheDialogHides) {
    for (int type = 1; type <= 9; ++type) {
        SCOPED_TRACE(type);
        auto* dialog = addDialog<RNModalDialogEx>(false);
        dialog->setOnDialogCloseDone(note("done"));
        for (int round = 0; round < 2; ++round) {
            // Starts each round from the saved place, since the exit of the round before may have
            // moved the content.
            m_content->restoreSavedPosition();
            dialog->show(type);
            advance(0.55f);
            EXPECT_TRUE(isNear(m_content->getPosition(), kMiddle));
            EXPECT_EQ(m_content->getBoundingBox().size, Size(200.f, 200.f));
            EXPECT_EQ(pixelAt(kMiddle), kRed);

            dialog->close();
            advance(0.55f);
            // White again means that both the content and the dimming have left the middle.
            EXPECT_EQ(pixelAt(kMiddle), Color4{});
            EXPECT_EQ(takeEvents(), (Events{"shown", "close", "done"}));
            advance(0.1f);
        }
    }
    EXPECT_EQ(RNModalDialogEx::create(nullptr, true), nullptr);
}

TEST_F(ModalDialogTest, NamedButtonsPopInOneAfterAnother) {
    KZLayerJson* layout = KZLayerJson::create(viewerLayout());
    RNModalDialogEx* dialog = addToScene(RNModalDialogEx::create(layout, true));
    dialog->addAniButton("close");
    dialog->addAniButton("buttonMail");
    dialog->show(RNModalDialogAnimationTypeEx::Instant);
    // At this moment the first button is at the 1.1 peak of its pop while the second still waits
    // at zero; 0.4 seconds later the second has settled at full size.
    advance(0.35f);
    EXPECT_NEAR(layout->getSubNode("close")->getScale(), 1.1f, 0.02f);
    EXPECT_EQ(layout->getSubNode("buttonMail")->getScale(), 0.f);
    advance(0.4f);
    EXPECT_EQ(layout->getSubNode("buttonMail")->getScale(), 1.f);
}

using ToolbarTest = DialogKitTest;

TEST_F(ToolbarTest, KeysAreDebouncedAndTheBackKeyCanBeSwitchedOff) {
    const FakeHost host(dataDir());
    // The presses fall at 0, 0.45 and 0.9 seconds; the middle one comes too soon, which leaves
    // two. A Menu key just ahead does not use up the turn of the back key.
    for (int press = 0; press < 3; ++press) {
        EventDispatcher::instance().postKey(Key::Menu, false);
        pressBack();
        advance(0.45f);
    }
    EXPECT_EQ(takeEvents(), (Events{"scene", "scene"}));
    EXPECT_EQ(host.countOf(HostAction::QuitPrompt), 2);

    // The switch is static and so shared by all toolbars; it has to be turned on again for
    // whatever follows.
    RNToolbar::setBackKeyEnabled(false);
    EXPECT_TRUE(pressBackLater().empty());
    RNToolbar::setBackKeyEnabled(true);
    m_toolbar->addButton("red.png", 0.f, 0.f, RNToolbar::kHomeButtonTag);
    m_toolbar->getButtonByTag(RNToolbar::kBackButtonTag)->setEnabled(false, false);
    m_toolbar->setOnBackKey(note("key"));
    EXPECT_EQ(pressBackLater(), Events{"key"}) << "a disabled back button does not pass the key on to home";
}

TEST_F(ToolbarTest, TheMusicButtonMutesEverythingAndShowsIt) {
    addPicture("off.png", 100, 100, kBlue);
    const KZButton* music = m_toolbar->addButton("red.png", kMiddle.x, kMiddle.y, RNToolbar::kMusicButtonTag);
    m_toolbar->setMusicButtonFile("red.png", "off.png");
    // The second tap undoes the first, so the global mute is off again when the test ends.
    for (const bool muted : {true, false}) {
        tap(music);
        EXPECT_EQ(KZUtils::getIsBGMusicMute(), muted);
        EXPECT_EQ(KZUtils::getIsEffectMute(), muted);
        EXPECT_EQ(pixelAt(kMiddle), muted ? kBlue : kRed);
    }
}

class PopupMenuTest : public DialogKitTest {
protected:
    static constexpr Vec2 kMain{1300.f, 700.f};

    // Buttons are 60 wide and stand 70 apart. Tags 1, 2 and back form the row to the left; 4 and 5
    // form the column below, where 5 stays visible when the menu is closed.
    PopupMenuTest() {
        addPicture("menu.png", 60, 60, kGreen);
        addPicture("menu_opened.png", 60, 60, kBlue);
        m_menu->setMainButton("menu.png", kMain.x, kMain.y);
        for (const int tag : {1, 2, RNToolbar::kBackButtonTag}) {
            m_menu->addHorizontalButton("menu.png", tag);
        }
        m_menu->addVerticalButton("menu.png", 4);
        m_menu->addFixedVerticalButton("menu.png", 5);
        addToScene(m_menu);
    }

    // Where a button stands relative to the main one, so that a step along the row reads as -70 in
    // x.
    Vec2 offsetOf(int tag) const { return m_menu->getButtonByTag(tag)->getPosition() - kMain; }

    RNPopupMenu* m_menu = RNPopupMenu::create(noteTag());
};

TEST_F(PopupMenuTest, RowsOpenTowardsTheMiddleAndFixedButtonsStayOut) {
    // Closed, the fixed button takes the first step down. Opening puts button 4 there and pushes 5
    // to the second step, at -140.
    EXPECT_EQ(offsetOf(5), Vec2(0.f, -70.f));
    tap(kMain);
    advance(0.3f);
    EXPECT_EQ(pixelAt(kMain), kBlue);
    EXPECT_TRUE(isNear(offsetOf(RNToolbar::kBackButtonTag), {-210.f, 0.f}));
    EXPECT_TRUE(isNear(offsetOf(5), {0.f, -140.f}));
    // Two steps to the left is button 2.
    tap(kMain + Vec2{-140.f, 0.f});

    tap(kMain);
    advance(0.3f);
    EXPECT_EQ(pixelAt(kMain), kGreen);
    EXPECT_FALSE(m_menu->getButtonByTag(4)->isVisible());
    // With button 4 tucked away, 5 is back on the first step and gets this tap.
    tap(kMain + Vec2{0.f, -70.f});
    EXPECT_EQ(takeEvents(), (Events{"3101", "2", "3101", "5"}));
    EXPECT_EQ(pressBackLater(), Events{"3103"}) << "the key reaches a button that is tucked away";
}

TEST_F(PopupMenuTest, AClosedRowStacksItsButtonsUnderTheMainOne) {
    m_menu->setHorizontalButtonTags({1, 99, 2});
    const int main = m_menu->getButtonByTag(RNToolbar::kMainButtonTag)->getLocalZOrder();
    EXPECT_EQ(m_menu->getButtonByTag(1)->getLocalZOrder(), main - 1);
    EXPECT_EQ(m_menu->getButtonByTag(2)->getLocalZOrder(), main - 2) << "a tag without a button takes no place";
    EXPECT_FALSE(m_menu->getButtonByTag(2)->isVisible());
    EXPECT_EQ(offsetOf(2), Vec2{});
}

// Closing by a touch elsewhere logs the main button's tag, as a click on it would, and the touch
// still goes on to the scene.
TEST_F(PopupMenuTest, ATouchElsewhereClosesItAndStillArrives) {
    m_menu->setAutoCloseMenu(true);
    m_menu->openMenu(false);
    tap(kCorner);
    EXPECT_FALSE(m_menu->isOpened());
    EXPECT_EQ(takeEvents(), (Events{"3101", "scene"}));
}

TEST_F(PopupMenuTest, ARemovedButtonLeavesNoGap) {
    m_menu->openMenu(false);
    m_menu->removeItem(1);
    advance(0.6f);
    EXPECT_EQ(m_menu->getButtonByTag(1), nullptr);
    m_menu->toggleMenu(false);
    advance(0.3f);
    // Button 2 moves up from the second step, 140 out, to the first.
    EXPECT_TRUE(isNear(offsetOf(2), {-70.f, 0.f}));
}

class SnapshotTest : public DialogKitTest {
protected:
    // Uses a narrower window and plain coloured pictures, so that the frame, the flash and the
    // photo can be told apart by size and colour. The close button keeps its size and the share
    // button is halved to 50.
    SnapshotTest() : DialogKitTest({.window = {1024.f, 768.f}}) {
        addPicture("snapshotBg.png", 800, 600, kBlue);
        addPicture("snapshotEffect.png", 4, 4, Color4{});
        addPicture("photo.png", 400, 400, kGreen);
        m_viewer = RNSnapshotLayer::create(noteTag());
        m_close = m_viewer->addButton("red.png", RNToolbar::kCloseButtonTag);
        m_share = m_viewer->addButton("red.png", 1, 0.5f);
        addToScene(m_viewer);
    }

    RNSnapshotLayer* m_viewer;
    KZButton* m_close;
    KZButton* m_share;
};

TEST_F(SnapshotTest, TheCapturedSceneAndItsButtonsAppearAfterTheFlash) {
    addToScene(ColorLayer::create(kGreen))->setName("backdrop");
    // The backdrop was added after the viewer and would otherwise cover it.
    m_viewer->setLocalZOrder(1);
    m_viewer->snapShow(scene(), true, true);
    // With the backdrop gone from the live scene, green in the middle can come only from the
    // captured picture.
    scene()->removeChildByName("backdrop");
    advance(0.45f);
    // The flash is still running, so the buttons do not answer yet.
    tap(m_share);
    EXPECT_TRUE(takeEvents().empty());

    advance(0.1f);
    EXPECT_EQ(pixelAt(kMiddle), kGreen);
    // The viewer swallows touches beside its buttons; hence no "scene" in the log.
    tap(kCorner);
    tap(m_share);
    tap(m_close);
    EXPECT_EQ(takeEvents(), (Events{"1", "3104"}));
    EXPECT_FALSE(m_viewer->isVisible());
}

TEST_F(SnapshotTest, TheFrameIsReadOnlyWhenTheViewerFirstShows) {
    EXPECT_EQ(TextureCache::instance().findTexture("snapshotBg.png"), nullptr);
    m_viewer->snapShow("photo.png", false);
    EXPECT_NE(TextureCache::instance().findTexture("snapshotBg.png"), nullptr);
    EXPECT_TRUE(m_viewer->getSnapshotSprite()->isVisible());
}

TEST_F(SnapshotTest, ScalesSetBeforeTheFirstShowingAreKept) {
    m_viewer->setScaleToHeight(0.5f);
    m_viewer->snapShow("photo.png", false);
    const auto* frame = dynamic_cast<const KZSprite*>(m_viewer->getChildren().front().get());
    ASSERT_TRUE(frame);
    EXPECT_FLOAT_EQ(frame->getScaleY(), 0.5f);
    // The frame's height is 600 * 0.5 = 300 and its width 20 less for this square photo: 280 of
    // 800 gives 0.35.
    EXPECT_FLOAT_EQ(frame->getScaleX(), (600.f * 0.5f - 20.f) / 800.f);
}

TEST_F(SnapshotTest, ButtonsShareTheWidthUnderThePicture) {
    m_viewer->snapShow("photo.png", false);
    const Rect picture = m_viewer->getSnapshotSprite()->getBoundingBox();
    EXPECT_NEAR(m_share->getBoundingBox().maxX(), picture.maxX() - 20.f, 0.01f);
    EXPECT_LT(m_share->getPositionY(), picture.minY());

    m_viewer->addButton("red.png", 2, 0.5f);
    const KZButton* last = m_viewer->addButton("red.png", 3, 0.5f);
    // Showing again lays the buttons out anew. Three buttons of 50 take 150 of the picture's
    // width, and the rest is split into four equal gaps.
    m_viewer->snapShow("photo.png", false);
    const float gap = (picture.size.width - 150.f) / 4.f;
    EXPECT_NEAR(m_share->getBoundingBox().minX(), picture.minX() + gap, 0.01f);
    EXPECT_NEAR(last->getBoundingBox().maxX(), picture.maxX() - gap, 0.01f);
}

TEST_F(SnapshotTest, AWidePhotoShrinksTheViewerOnlyForItself) {
    addPicture("wide.png", 800, 400, kGreen);
    m_viewer->snapShow("wide.png", false);
    // The viewer would need a width of 1516 for this photo, so it shrinks to about 0.675 to fit
    // 1024. The next photo must start from full scale again.
    EXPECT_NEAR(m_viewer->getScale(), 1024.f / 1516.f, 0.001f);
    m_viewer->snapShow("photo.png", false);
    EXPECT_FLOAT_EQ(m_viewer->getScale(), 1.f);
}

TEST_F(SnapshotTest, TheBackKeyAndABrokenPhotoBothReportTheClose) {
    m_viewer->snapShow("photo.png", false);
    EXPECT_EQ(pressBackLater(), Events{"3104"});

    FileSystem::instance().write(dataDir() + "broken.png", "no picture");
    // A file that cannot be decoded and one that does not exist end alike: the viewer stays hidden
    // and reports its close button's tag, so a caller waiting for the close is not left hanging.
    for (const char* file : {"broken.png", "absent.png"}) {
        m_viewer->snapShow(file, false);
        EXPECT_FALSE(m_viewer->isVisible());
        EXPECT_EQ(takeEvents(), Events{"3104"});
    }
    // The hidden viewer no longer takes the key.
    EXPECT_EQ(pressBackLater(), Events{"scene"});
}

TEST_F(SnapshotTest, TheLayoutViewerKeepsProportionsAndRemovesItself) {
    // Held weakly, because the viewer belongs to the scene and is destroyed after closing.
    const WeakPtr<RNSnapshotLayerJson> viewer = RNSnapshotLayerJson::snapShow(viewerLayout(), "photo.png", nullptr, 5);
    ASSERT_TRUE(viewer);
    viewer->setOnButtonClick(noteTag());
    ASSERT_TRUE(advanceUntil([&] { return viewer->isShown(); }, 0.6f));
    // The photo's right edge lies at x = 600, so the two pixels are taken just inside and just
    // outside it.
    EXPECT_EQ(pixelAt({598.f, 398.f}), kGreen);
    EXPECT_NE(pixelAt({602.f, 398.f}), kGreen) << "a square photo stays square in the wide opening";
    KZSprite* mail = viewer->getLayerJson()->getSubSprite("buttonMail");
    EXPECT_EQ(mail->getContentRectInWorld().size, Size(100.f, 100.f));

    mail->setTag(7);
    tap(mail);
    EXPECT_EQ(pressBackLater(), (Events{"7", "3104"}));
    advance(0.4f);
    EXPECT_FALSE(viewer);

    // A missing layout or photo yields no viewer at all.
    EXPECT_EQ(RNSnapshotLayerJson::snapShow("absent.json", "photo.png", nullptr, 0), nullptr);
    EXPECT_EQ(RNSnapshotLayerJson::snapShow(viewerLayout(), "absent.png", nullptr, 0), nullptr);
}

} // namespace
} // namespace ravok
