/*
 * Runs the back button of a scene and the other ways out of it: the popup menu that can stand in
 * its place and a dialog that asks before leaving. A press disables the button, lets the scene's
 * own callback run and then asks the loader to change scene; the button works again only if the
 * loader refuses. The menu and the button take turns, so moving the menu out can add the button,
 * and showing the menu hides it.
 */
#include "platform/action/actions.h"
#include "salon/state/game_manager.h"
#include "shell/common.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/dialogs/rn_modal_dialog_ex.h"
#include "shell/dialogs/rn_popup_menu.h"
#include "shell/loading/loading.h"
#include "shell/scene/p_base.h"
#include "shell/state/singleton.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/sprites/kz_button.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

/// From the top left corner of the visible area.
constexpr Vec2 kBackButtonInset{15.f, 2.f};
constexpr int kBackClickIntervalMs = 100;
/// Far enough that no part of the menu can be touched.
constexpr float kMenuParkingDistance = 1500.f;

} // namespace

void PBase::addback() {
    if (m_backButton) {
        return;
    }
    RNToolbar* toolbar = RNToolbar::create([this](Node* button, KZTouchEvent*) { backClick(button); });
    m_backButton = toolbar->addButton("game/common/back.png", m_visibleRect.minX() + kBackButtonInset.x,
                                      m_visibleRect.maxY() - kBackButtonInset.y, RNToolbar::kBackButtonTag);
    // The anchor makes the position above that of the picture's top left corner, 15 right of the
    // visible area's left edge and 2 below its top, whatever the picture's size.
    m_backButton->setAnchorPoint({0.f, 1.f});
    // A child of the top layer, the button moves along when refreshAdBanner() shifts that layer.
    m_topUILayer->addChild(toolbar, kButtonZ);
}

void PBase::backClick(Node* button) {
    if (!KZUtils::canClick("back", kBackClickIntervalMs)) {
        return;
    }
    // Disabled before the callback and the load, so that a second press cannot start the same way
    // out again.
    KZBase* clicked = KZBase::convertToKZBase(button);
    if (clicked) {
        clicked->setEnabled(false, true);
    }
    Common::sound.play("common:button");
    backCallback();

    const GameNumber number = getGameNumber();
    // Relies on the order of GameNumber: a value added before CleanRoom joins this group without a
    // change here.
    if (number <= GameNumber::CleanRoom || number == GameNumber::Album || number == GameNumber::MainSalon) {
        // No game was finished, or its point has been had, so the salon must not hand one out.
        Singleton<GameManager>::getInstance()->setLastPlayGameTag(0);
    }
    umengGameBackExit();
    // Back leads from the main salon to the title, and from elsewhere to the main salon.
    const bool isLeaving =
        Loading::gotoScene(number == GameNumber::MainSalon ? GameNumber::Title : GameNumber::MainSalon);
    if (clicked && !isLeaving) {
        clicked->setEnabled(true, true);
    }
}

void PBase::enableBack() {
    if (m_backButton) {
        // Drops a hide still queued by disableBack(), which would otherwise disable the button
        // again after this call.
        m_backButton->stopAllActions();
        m_backButton->runAction(sequence(show(), call([this] { m_backButton->setEnabled(true, true); })));
    }
}

void PBase::disableBack() {
    if (m_backButton) {
        m_backButton->setEnabled(false, true);
        m_backButton->stopAllActions();
        m_backButton->runAction(sequence(hide(), call([this] { m_backButton->setEnabled(false, true); })));
    }
}

void PBase::changeBack(const std::string& file) {
    if (m_backButton) {
        m_backButton->loadSpriteTexture(file, false);
    }
}

void PBase::moveOutPopupMenu(bool addBack) {
    if (m_popupMenu) {
        m_popupMenu->setVisible(false);
        // Counted from the saved position, so a second call parks the menu in the same place: a
        // saved x of 0 gives -1500 both times. showMenuAndStrip() tells by this shift that the
        // menu is out.
        m_popupMenu->setPositionX(m_popupMenu->getSavedPosition().x - kMenuParkingDistance);
    }
    if (addBack) {
        addback();
    }
}

void PBase::showPopupMenu() {
    if (m_popupMenu) {
        m_popupMenu->restoreSavedPosition();
        m_popupMenu->setVisible(true);
    }
    if (m_backButton) {
        m_backButton->setVisible(false);
    }
}

void PBase::showBackPopupp() {
    KZLayerJson* layout = createCentredLayout("game/json/p044_popup.json");
    if (!layout) {
        return;
    }
    // The back key stays off while the dialog asks; the choice below turns it on again unless the
    // scene is being left.
    RNToolbar::setBackKeyEnabled(false);
    const auto onChoice = [this, layout](Node* button, KZTouchEvent*) {
        Common::sound.play("common:close");
        static_cast<RNModalDialog*>(layout->getParent())->close();
        // button_02 never reaches gotoScene(). A load that is refused ends like button_02, with
        // the key and the button back in use.
        if (layout->getSubKeyByNode(button) == "button_01" && Loading::gotoScene(GameNumber::MainSalon)) {
            disableBack();
        } else {
            RNToolbar::setBackKeyEnabled(true);
            enableBack();
        }
    };
    for (const char* name : {"button_01", "button_02"}) {
        layout->setSubNodeOnClick(name, onChoice, ClickEffect::Unchanged, 0, true);
    }
    RNModalDialogEx* dialog = RNModalDialogEx::create(layout, true);
    addChild(dialog, kUILayerZ);
    dialog->show(RNModalDialogAnimationTypeEx::Swell);
}

} // namespace ravok
