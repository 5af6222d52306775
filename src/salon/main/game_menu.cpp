/*
 * Wraps the menu's layout in a layer that grows out of a pet and shrinks back into it.
 * `showByPetNodeWithAction` keeps the pet, fills in its games and works out a place beside it;
 * `hideWithAction` returns to the pet, gives it its bubble again and forgets it. Both share the
 * flag `m_runPopAction`, so a request that comes while the menu is still opening or closing is
 * dropped, not queued.
 */
#include "salon/main/game_menu.h"

#include <algorithm>

#include "framework/nodes/mf_get.h"
#include "framework/nodes/mf_node.h"
#include "platform/action/actions.h"
#include "platform/core/strings.h"
#include "platform/scene/director.h"
#include "salon/main/p032_sound.h"
#include "salon/main/pet_node.h"
#include "shell/common.h"
#include "toolkit/sprites/kz_sprite.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr int kItemCount = 3;
constexpr float kPopSeconds = 0.4f;

} // namespace

GameMenu* GameMenu::create(KZLayer& layout, Size bannerSize) {
    return createWithInit<GameMenu>(layout, bannerSize);
}

bool GameMenu::init(KZLayer& layout, Size bannerSize) {
    m_cancel = MFGet::kz_sprite("cancel", &layout);
    if (!m_cancel || !KZLayer::init()) {
        return false;
    }
    // Only the cancel button is required. An item missing from the layout is left out, so
    // `m_items` may hold fewer than three.
    for (int number = 1; number <= kItemCount; ++number) {
        if (KZSprite* item = MFGet::kz_sprite(strFormat("choose_%02d", number), &layout)) {
            m_items.push_back(item);
        }
    }
    m_bannerSize = bannerSize;
    createAndResize(layout);
    setVisible(false);
    return true;
}

void GameMenu::createAndResize(KZLayer& layout) {
    setContentSize(layout.getContentSize());
    setAnchorPoint(layout.getAnchorPoint());
    setIgnoreAnchorPointForPosition(false);
    // The layout's parent and z order are read while it still hangs there; after the next call its
    // parent is this menu.
    layout.getParent()->addChild(this, layout.getLocalZOrder());
    MFNode::change_parent_without_move(&layout, this);
    layout.setPosition(getAnchorPointInPoints());
    layout.setVisible(true);
}

void GameMenu::showByPetNodeWithAction(PetNode& pet) {
    if (std::exchange(m_runPopAction, true)) {
        return;
    }
    // Comes first, since the icons and the target position are both read from `m_pet`.
    m_pet = &pet;
    loadItemIcon();
    setScale(0.f);
    setPositionWorld(pet.getPetMidWPos());
    setVisible(true);

    const Vec2 target = worldToParent({getMoveToPositionX(), getMoveToPositionY()});
    runAction(
        sequence(spawn(easeCubicOut(moveTo(kPopSeconds, target)), easeBackOut(scaleTo(kPopSeconds, 1.f))), call([this] {
                     m_runPopAction = false;
                     playMenuShowSound();
                 })));
    P032Sound::play(UtilSound::m_commonPopup);
}

/// In the world: beside the pet, on the side that has more room, and wholly on the screen.
float GameMenu::getMoveToPositionX() const {
    const Rect& screen = Director::instance().getVisibleRect();
    const Rect pet = m_pet->getPetWorldRect();
    const float toLeftEdge = getAnchorPointInPoints().x;
    const float toRightEdge = getContentSize().width - toLeftEdge;
    // For a pet from 600 to 700 on a screen of 1000, a menu 400 wide with its anchor in the middle
    // goes to 600 - 200 = 400 and covers 200 to 600. The clamp below matters when neither side has
    // room enough; the menu may then overlap the pet.
    const float x = pet.midX() >= screen.midX() ? pet.minX() - toRightEdge : pet.maxX() + toLeftEdge;
    return clampBetween(x, screen.minX() + toLeftEdge, screen.maxX() - toRightEdge);
}

/// In the world: half way up the screen, and away from the banner by as much as the pet is under it.
float GameMenu::getMoveToPositionY() const {
    const Rect& screen = Director::instance().getVisibleRect();
    Rect band = screen;
    if (KZUtils::isAdsReallyVisible()) {
        band.size.height -= m_bannerSize.height;
        band.origin.y += KZUtils::getAdsLastPosY() == KZUtils::kBannerAtTop ? 0.f : m_bannerSize.height;
    }
    const Vec2 pet = m_pet->getPetMidWPos();
    // On a screen 800 high with a banner of 100 at the bottom, a pet at 60 is 40 under the band's
    // edge, so the menu goes to 440. A pet inside the band leaves it at 400.
    return screen.midY() + band.clamp(pet).y - pet.y;
}

void GameMenu::loadItemIcon() {
    const std::vector<GameData>& games = m_pet->getGameDataArray();
    // Games beyond the number of items are not shown, and items beyond the number of games keep
    // the picture they had.
    for (std::size_t i = 0; i < std::min(m_items.size(), games.size()); ++i) {
        if (KZSprite* name = MFGet::kz_sprite("name", m_items[i])) {
            name->loadSpriteTexture(strFormat("game/P032_main/menu/menuName/P%03d.png", games[i].getTag()), false);
        }
    }
}

void GameMenu::playMenuShowSound() {
    // The spoken prompt gives way to a tip that is still playing, so that the two don't overlap.
    if (std::ranges::none_of(P032Sound::kTips, [](const std::string& tip) { return Common::sound.isPlaying(tip); })) {
        Common::sound.play(P032Sound::kTipChoose);
    }
}

void GameMenu::hideWithAction() {
    // The pet is tested first: without one the flag must stay as it is, since no action would
    // follow to clear it and the menu could not open again.
    if (!m_pet || std::exchange(m_runPopAction, true)) {
        return;
    }
    P032Sound::play(UtilSound::m_commonPopup);
    const auto onClosed = [this] {
        if (PetNode* pet = std::exchange(m_pet, nullptr)) {
            pet->addGameBubble();
        }
        if (m_onHidden) {
            m_onHidden();
        }
        // Cleared last, so a call to show the menu from inside `addGameBubble` or `m_onHidden` is
        // still ignored.
        m_runPopAction = false;
    };
    runAction(sequence(spawn(easeSineIn(moveTo(kPopSeconds, worldToParent(m_pet->getPetMidWPos()))),
                             easeCubicIn(scaleTo(kPopSeconds, 0.f))),
                       hide(), call(onClosed)));
}

void GameMenu::itemTouchAble(KZSprite& item) {
    // The numbers in these two files stand for the touched and the untouched look, which all items
    // share, and not for the item numbers used in `init`.
    item.loadSpriteTexture("game/P032_main/menu/choose_02.png", false);
}

void GameMenu::itemTouchEnd(KZSprite& item) {
    item.loadSpriteTexture("game/P032_main/menu/choose_01.png", false);
}

} // namespace ravok
