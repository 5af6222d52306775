/*
 * Lets the child pick a wallpaper from a scrolling bar, by a tap or by dragging it out to the
 * left. Touch handlers on each icon drive the step: once a paper is taken out, a copy stands in
 * for the hidden icon, and it either reaches the wall, where endHandle stores the number and
 * leaves the step, or goes back to the bar. A set m_copy means that a paper is out. The paused bar
 * works as a lock, because onWpTouchAble refuses touches until resumeBar is called.
 */
#include "games/body/clean_room/choose_paper_step.h"

#include "framework/nodes/mf_node.h"
#include "framework/steps/game_common_func.h"
#include "games/body/clean_room/clean_room_scene.h"
#include "platform/action/actions.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/scroll/kz_scroll_layer.h"

namespace ravok {
namespace {

constexpr float kSpaceAfterItems = 100.f;
constexpr float kRunThroughSeconds = 0.5f;
constexpr float kTouchedScale = 1.05f;
constexpr float kSpringBackWaitSeconds = 0.3f;
constexpr float kFlyToWallSeconds = 0.5f;
constexpr int kCopyZ = 1000;

} // namespace

bool P015S4::init(P015* scene, int stepNumber) {
    if (!P015StepBase::init(scene, stepNumber)) {
        return false;
    }
    m_bar = part<KZScrollLayer>("PaperFrame", "bar");
    m_paperFrame = part("wallPaper", "paper");
    if (!m_bar || !m_paperFrame) {
        return false;
    }
    initScrollLayer();
    return true;
}

void P015S4::initScrollLayer() {
    m_bar->setFirstPageLoaded(true);
    m_bar->setScrollFirstLastSpace(0.f, kSpaceAfterItems);
    // The resting place is saved before the bar is moved to its far end; stepEnter later runs it
    // back to there, which shows the child the papers on the way.
    m_bar->saveCurrentPosition();
    m_bar->setPositionY(m_bar->getMaxPosition());
}

void P015S4::stepEnter() {
    P015StepBase::stepEnter();
    initTipArrows();
    initItems();
    // This has to follow initItems, because it goes through m_items, which is empty before that.
    // The icons stay off until the bar has finished its run.
    setAllItemEnable(false);
    playStepTimeline("barIn", "common:UI2", [this] {
        m_bar->runAction(
            sequence(moveTo(kRunThroughSeconds, m_bar->getSavedPosition()), call([this] { setAllItemEnable(true); })));
    });
}

void P015S4::initTipArrows() {
    addWallArrow(m_arrows, m_paperFrame);
}

void P015S4::initItems() {
    for (int index = 0; index < m_bar->getItemCount(); ++index) {
        // The number comes from the place in the bar, so an item without an icon still uses one
        // up: if the third is skipped, the fourth keeps number 4.
        const Item item{index + 1, MFGet::kz_sprite("icon", m_bar->getItem(index)->getContentNode())};
        if (!item.icon) {
            continue;
        }
        item.icon->noClickMoveEffect();
        item.icon->setTouchSwallowsTouches(false); // The bar needs the finger too, to scroll.
        item.icon->setOnTouchAble(
            [this, item](Node*, KZTouchEvent* event) { return onWpTouchAble(item, event->touch); });
        item.icon->setOnWillMoveTo([this, item](Node*, KZTouchEvent* event) { return onWpWillMoveTo(item, *event); });
        item.icon->setOnTouchEnded(
            [this, item](Node*, KZTouchEvent* event) { onWpTouchEnded(item, event->isClick()); });
        item.icon->saveCurrentProperties();
        m_items.push_back(item);
    }
}

void P015S4::setAllItemEnable(bool enable) {
    m_bar->setEnabled(enable, false);
    for (const Item& item : m_items) {
        item.icon->setEnabled(enable, true);
    }
}

bool P015S4::onWpTouchAble(const Item& item, const Touch& touch) {
    if (m_bar->isScrollPaused() || !m_bar->containsTouchLocation(touch)) {
        return false;
    }
    item.icon->stopAllActions();
    // The scale is taken from the saved one, not the current one, so repeated touches do not add
    // up: a saved 0.8 gives 0.84 each time.
    item.icon->runAction(scaleTo(GameUtil::getInstance()->m_moveTime, kTouchedScale * item.icon->getSavedScale()));
    Common::sound.play("common:click");
    return true;
}

bool P015S4::onWpWillMoveTo(const Item& item, KZTouchEvent& event) {
    // Until a copy exists the answer is false, which keeps the icon in its place in the bar. The
    // move that takes the paper out still answers false; from the next one on the icon follows the
    // finger, unseen, and the copy follows the icon.
    if (m_copy) {
        if (isOverWall(item)) {
            dropTip();
        }
        return true;
    }
    if (event.isDragOutLeft(20.f, 50.f, 10.f)) {
        event.setIsClick(false);
        takeOut(item);
        m_copy->followNode(item.icon, {}, true, true);
        beginTip(m_arrows);
    }
    return false;
}

void P015S4::onWpTouchEnded(const Item& item, bool isClick) {
    dropTip();
    item.icon->stopAllActions();
    // The copy is checked first, so a paper that was dragged out is dropped and never handled as a
    // tap. A touch that was neither a drag out nor a tap only lets the icon spring back, with the
    // bar paused for 0.3 seconds meanwhile.
    if (m_copy) {
        drop(item);
    } else if (isClick) {
        takeOut(item);
        m_copy->runAction(sequence(moveTo(kFlyToWallSeconds, MFNode::pos_to_other(m_paperFrame, m_copy)),
                                   call([this, item] { endHandle(item); })));
    } else {
        m_bar->pauseScroll();
        GameCommonFunc::restoreTargetProperties(item.icon, GameUtil::getInstance()->m_restoreTime);
        runAction(sequence(delay(kSpringBackWaitSeconds), call([this] { resumeBar(); })));
    }
}

void P015S4::takeOut(const Item& item) {
    m_bar->pauseScroll();
    m_copy = static_cast<KZSprite*>(item.icon->cloneToNode(m_layout, kCopyZ, false, false));
    item.icon->setVisible(false);
}

void P015S4::drop(const Item& item) {
    // The order matters here. isOverWall reads the position of the icon, so it is asked before the
    // icon is put back in the bar, and the copy stops following first, or it would jump back along
    // with the icon. After that the icon marks the place to which a rejected copy glides.
    const bool isChosen = isOverWall(item);
    m_copy->followNode(nullptr);
    GameCommonFunc::restoreTargetProperties(item.icon, 0.f);
    if (isChosen) {
        endHandle(item);
        return;
    }
    m_copy->runAction(sequence(moveTo(GameUtil::getInstance()->m_restoreTime, MFNode::pos_to_other(item.icon, m_copy)),
                               call([this, item] {
                                   removeCopy(item);
                                   resumeBar();
                               })));
}

bool P015S4::isOverWall(const Item& item) const {
    return m_paperFrame->getContentRectInWorld().contains(item.icon->getPositionWorld());
}

void P015S4::removeCopy(const Item& item) {
    item.icon->setVisible(true);
    std::exchange(m_copy, nullptr)->removeFromParent();
}

void P015S4::resumeBar() {
    m_bar->resumeScroll();
    m_bar->updateScrollPosition(0.f, 0);
}

void P015S4::endHandle(const Item& chosen) {
    m_scene->setPaperIndex(chosen.number);
    removeCopy(chosen);
    // The icons are switched off before the list is cleared, since the loop needs the list to
    // reach them.
    setAllItemEnable(false);
    m_items.clear();
    removeArrows(m_arrows);
    stepExit(true);
}

} // namespace ravok
