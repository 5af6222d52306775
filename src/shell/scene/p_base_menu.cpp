/*
 * Builds a scene's popup menu, answers its presses and shows the info dialog that one of them
 * opens. Buttons carry tags, and onPopupMenuClick() chooses the action by tag alone, so two
 * buttons with different jobs must not share one. What the menu offers depends on the scene, the
 * store's rules and the host's settings at the time it is built. The dialog's entries are free
 * functions that need nothing from the scene.
 */
#include "platform/core/strings.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/scene.h"
#include "salon/state/game_manager.h"
#include "shell/common.h"
#include "shell/config/config_language_setting.h"
#include "shell/config/maker_settings.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/dialogs/rn_modal_dialog.h"
#include "shell/dialogs/rn_popup_menu.h"
#include "shell/loading/loading.h"
#include "shell/scene/p_base.h"
#include "shell/state/singleton.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/sprites/kz_button.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr int kCameraTag = 109;
constexpr int kInfoTag = 111;
constexpr int kMoreGamesTag = 125;

/// Of the main button's centre from the top left corner of the visible area.
constexpr float kMenuInset = 60.f;
constexpr int kMainButtonZ = 100;
/// The buttons' pictures have transparent margins, which may overlap.
constexpr int kButtonSpace = -10;
constexpr int kCameraIntervalMs = 2000;

void openMakersPage() {
    // Read at the press, so the page follows a language that was changed after the dialog was
    // built.
    const bool isChinese = ConfigLanguageSetting::instance()->getCurLanguage() == Language::Chinese;
    KZUtils::openURL(isChinese ? maker::kChinesePageUrl : maker::kPageUrl);
}

void sendFeedback() {
    // The address, and a subject that ends where the version goes.
    std::vector<std::string> mail = split(Common::getSetting("EMAIL_FEEDBACK"), "|");
    // Guarantees both parts whatever the setting holds: without a "|" the subject is empty until
    // the device information is added, and parts after the second are dropped.
    mail.resize(2);
    KZUtils::sendEMail(mail[0], mail[1] + KZUtils::callaction_retstr(HostAction::DeviceInformation), {}, {});
}

void askForRating() {
    KZUtils::promptForRating({}, {}, Common::getSetting("THIS_APP_STORE_URL"), false);
}

// The name serves twice, as the node's key in the layout and as the end of the message key:
// "rate_us" takes its text from "info:rate_us". A missing node or one without a "text" label is
// passed over, so a layout may leave an entry out.
void setUpInfoButton(KZLayerJson& layout, const std::string& name, void (*action)()) {
    const auto onClick = [action](Node*, KZTouchEvent*) {
        Common::sound.play("common:button");
        action();
    };
    const KZBase* button = layout.setSubNodeOnClick(name, onClick, ClickEffect::Unchanged, 0, true);
    if (auto* label = button ? button->nodeInstance()->getChildByName<Label>("text") : nullptr) {
        label->setString(Common::getMessage("info:" + name));
    }
}

} // namespace

void PBase::initPopupMenu() {
    if (m_popupMenu) {
        return;
    }
    m_popupMenu = RNPopupMenu::create([this](Node* node, KZTouchEvent* event) { onPopupMenuClick(node, event); });
    m_popupMenu->setAutoCloseMenu(true);

    // Collected so that the loop below can give the same press effect to whichever buttons this
    // scene gets.
    std::vector<KZButton*> buttons{m_popupMenu->setMainButton("button/menu.png", m_visibleRect.minX() + kMenuInset,
                                                              m_visibleRect.maxY() - kMenuInset,
                                                              RNToolbar::kMainButtonTag, 1.f, {}, {}, kMainButtonZ),
                                   m_popupMenu->addHorizontalButton("button/home.png", RNToolbar::kHomeButtonTag)};
    // This entry calls gotoMainScene(), which has no use in the main salon itself.
    if (getGameNumber() != GameNumber::MainSalon) {
        buttons.push_back(m_popupMenu->addHorizontalButton("button/back.png", RNToolbar::kBackButtonTag));
    }
    buttons.push_back(m_popupMenu->addVerticalButton("button/music_on.png", RNToolbar::kMusicButtonTag));
    buttons.push_back(m_popupMenu->addVerticalButton("button/camera.png", kCameraTag));
    if (!Common::storeForbidsPromotion()) {
        // The picture is for rating, but the tag opens the whole info dialog, where rating is one
        // entry of three.
        buttons.push_back(m_popupMenu->addVerticalButton("button/rate.png", kInfoTag));
    }
    if (KZUtils::isMoreGameEnabled()) {
        buttons.push_back(m_popupMenu->addFixedVerticalButton("button/moregame.png", kMoreGamesTag));
    }
    for (KZButton* button : buttons) {
        button->setClickAniType(KZButton::ClickAniType::Squash);
        button->noClickMoveEffect();
    }

    m_popupMenu->setMusicButtonFile("button/music_on.png", "button/music_off.png");
    // Must come before the menu is ever moved out: moveOutPopupMenu(), showPopupMenu() and
    // showMenuAndStrip() all measure from this position.
    m_popupMenu->saveCurrentPosition();
    m_popupMenu->setButtonSpace(kButtonSpace);
    // When a banner shifts the top layer the menu goes along, while its own position within the
    // layer still equals the saved one.
    m_topUILayer->addChild(m_popupMenu, kUILayerZ);
}

void PBase::onPopupMenuClick(Node* node, KZTouchEvent* /*event*/) {
    // Holds for every button of the menu, not just the main one, so a scene that refuses here
    // silences them all.
    if (!canOpenPopUpMenu()) {
        return;
    }
    switch (node->getTag()) {
    case kCameraTag:
        // Presses that come too soon after the last are dropped, since showSnapshot() makes a new
        // capture and plays its sound at each call.
        if (KZUtils::canClick("camera", kCameraIntervalMs)) {
            showSnapshot();
        }
        break;
    case kInfoTag:
        showInfoDialog();
        break;
    case kMoreGamesTag:
        KZUtils::showMoreGameDialog(Common::getSetting("THIS_APP_ID"), maker::kMoreGamesUrl);
        break;
    case RNToolbar::kMainButtonTag:
        Common::sound.play("common:button");
        break;
    case RNToolbar::kBackButtonTag:
        Common::sound.play("common:button");
        gotoMainScene();
        break;
    case RNToolbar::kHomeButtonTag:
        Common::sound.play("common:button");
        // The tag is cleared only once the loader has agreed; a refused load leaves the last game
        // on record for the scene that stays.
        if (Loading::gotoScene(GameNumber::Title)) {
            Singleton<GameManager>::getInstance()->setLastPlayGameTag(0);
        }
        break;
    default:
        break;
    }
}

void PBase::showInfoDialog() {
    // Played before the layout is made, so the press is heard even if no dialog can follow.
    Common::sound.play("common:popup");
    KZLayerJson* layout = createCentredLayout("game/json/infoDialog.json");
    if (!layout) {
        return;
    }
    setUpInfoButton(*layout, "contact_us", sendFeedback);
    setUpInfoButton(*layout, "like_us", openMakersPage);
    setUpInfoButton(*layout, "rate_us", askForRating);

    // The dialog does not exist yet when this handler is made, so it is looked up at the click as
    // the layout's parent. The cast holds as long as the layout is handed straight to an
    // RNModalDialog, as below.
    const auto onClose = [layout](Node*, KZTouchEvent*) {
        Common::sound.play("common:close");
        static_cast<RNModalDialog*>(layout->getParent())->close();
    };
    if (const KZBase* close = layout->setSubNodeOnClick("close", onClose, ClickEffect::Unchanged, 0, true)) {
        close->nodeInstance()->setTag(RNToolbar::kBackButtonTag);
    }

    RNModalDialog* dialog = RNModalDialog::create(layout, true);
    // The parent is whichever scene is running, which need not be this node.
    Director::instance().getRunningScene()->addChild(dialog);
    dialog->show(RNModalDialogAnimationType::Bounce);
}

} // namespace ravok
