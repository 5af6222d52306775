/*
 * Runs a scrolling bar of items as a small state machine. slideIn plays the entrance, runs through
 * the list and sets Open, the state that an icon needs to accept a touch. Pulling an icon out
 * hides it, shows the tool that onItemTaken returns and sets Carrying; the drop sets Waiting, and
 * putToolBack or refillItem ends in resumeBar, which sets Open again. An override of onItemDropped
 * must therefore lead to such a return, or the bar stays still. closeBar sets Closed, which
 * resumeBar respects, so a return that is still under way cannot reopen the bar.
 */
#include "games/head/common/item_bar_step.h"

#include <utility>

#include "framework/nodes/mf_node.h"
#include "framework/steps/game_common_func.h"
#include "games/common/play_timeline.h"
#include "platform/action/actions.h"
#include "platform/core/random.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/scroll/kz_scroll_layer.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

// On a wide screen the foot of the bar is out of sight; this lets the last item scroll up into view.
constexpr float kSpaceAfterItems = 100.f;
constexpr float kRunThroughSeconds = 0.5f;
constexpr float kTouchedScale = 1.05f;
constexpr float kSpringBackWaitSeconds = 0.3f;
constexpr int kSlideToFingerTag = 1;

constexpr const char* kHintTimer = "fingerTipInfo";
constexpr float kFirstHintSeconds = 3.f;
constexpr float kLaterHintSeconds = 5.f;

bool isPulledOut(const KZTouchEvent& event) {
    return event.isDragOutLeft(20.f, 50.f, 10.f);
}

} // namespace

// Building

bool ItemBarStep::initScrollLayer(Bar bar) {
    m_bar = std::move(bar);
    m_list = MFGet::child<KZScrollLayer>(m_bar.list, m_bar.layer, m_layout);
    if (!m_list) {
        return false;
    }
    m_list->setScrollFirstLastSpace(0.f, kSpaceAfterItems);
    m_list->setFirstPageLoaded(true);
    // The resting position is saved before the list moves to its far end, because slideIn later
    // runs it back to getSavedPosition. Saved after the move, it would leave nothing to run
    // through.
    m_list->saveCurrentProperties();
    m_list->setPositionY(m_list->getMaxPosition());
    // Scrolling ends the hint and its timer; the timer starts afresh, at five seconds, when the
    // finger lifts.
    m_list->setOnWillMoveTo([this](Node*, KZTouchEvent*) {
        unschedule(kHintTimer);
        stopTip();
        return true;
    });
    m_list->setOnTouchEnded([this](Node*, KZTouchEvent*) { scheduleHints(kLaterHintSeconds); });
    initItems();
    initReturnButton(m_list->getParent());
    setAllItemEnable(false);
    return true;
}

void ItemBarStep::initItems() {
    for (int index = 0; index < m_list->getItemCount(); ++index) {
        // An item without an icon is skipped but still uses up its number: if the second of three
        // has none, `m_items` holds the numbers 1 and 3. So a number cannot serve as an index into
        // `m_items`.
        const Item item{index + 1, MFGet::kz_sprite("icon", m_list->getItem(index)->getContentNode())};
        if (!item.icon) {
            continue;
        }
        if (const Node* area = item.icon->getChildByName("touch")) {
            item.icon->setCustomizeTouchRect(area->getBoundingBox(), true);
        }
        item.icon->noClickMoveEffect();
        item.icon->setTouchSwallowsTouches(false); // The list needs the finger too, to scroll.
        item.icon->setOnTouchAble(
            [this, item](Node*, KZTouchEvent* event) { return onItemTouchAble(item, event->touch); });
        // Answering false keeps the icon itself from following the finger; onItemWillMoveTo moves
        // the tool instead.
        item.icon->setOnWillMoveTo([this, item](Node*, KZTouchEvent* event) {
            onItemWillMoveTo(item, *event);
            return false;
        });
        item.icon->setOnTouchEnded([this, item](Node*, KZTouchEvent* event) { onItemTouchEnded(item, *event); });
        // The saved pose is the base for the touched scale and tilt, and the one that springBack
        // returns to.
        item.icon->saveCurrentProperties();
        m_items.push_back(item);
    }
}

void ItemBarStep::initReturnButton(const Node* barLayer) {
    const Node* holder = barLayer->getChildByName("return");
    m_returnButton = holder ? MFGet::kz_sprite("button", holder) : nullptr;
    if (!m_returnButton) {
        return;
    }
    m_returnButton->noClickMoveEffect();
    m_returnButton->setOnTouchAble([this](Node*, KZTouchEvent*) { return onButtonTouchAble(); });
    m_returnButton->setOnWillMoveTo([](Node*, KZTouchEvent*) { return false; });
    m_returnButton->setOnTouchEnded([this](Node*, KZTouchEvent* event) { onButtonTouchEnded(*event); });
}

bool ItemBarStep::onButtonTouchAble() {
    m_returnButton->loadSpriteTexture("game/common/bar/return_click.png", false);
    Common::sound.play("common:button");
    return true;
}

void ItemBarStep::onButtonTouchEnded(const KZTouchEvent& event) {
    // The normal picture comes back even when the touch was no click or the bar is not open.
    m_returnButton->loadSpriteTexture("game/common/bar/return_nor.png", false);
    if (event.isClick() && m_state == State::Open) {
        onReturnClicked();
    }
}

// Coming and going

void ItemBarStep::slideIn(const std::string& timeline) {
    // Touches and hints wait until the list has run back to its saved position, half a second
    // after the timeline ends.
    const auto open = [this] {
        m_state = State::Open;
        setAllItemEnable(true);
        scheduleHints(kFirstHintSeconds);
    };
    const auto runThrough = [this, open] {
        m_list->runAction(sequence(moveTo(kRunThroughSeconds, m_list->getSavedPosition()), call(open)));
    };
    playTimeline(m_layout, timeline, runThrough, m_edgeOffset);
    Common::sound.play("common:UI2");
}

void ItemBarStep::slideOut(const std::string& timeline, std::function<void()> onGone) {
    m_list->cancelThisTouch({});
    playTimeline(m_layout, timeline, std::move(onGone), m_edgeOffset);
}

void ItemBarStep::closeBar() {
    // Closed is set first, so that cancelCarry no longer finds Carrying and does not turn the
    // state into Waiting. From Waiting, a later resumeBar would open the bar again.
    m_state = State::Closed;
    unschedule(kHintTimer);
    stopTip();
    cancelCarry();
    setAllItemEnable(false);
}

void ItemBarStep::leaveByNext(const std::string& timeline, const std::string& soundKey) {
    closeBar();
    m_scene->disableNext(true, false);
    // The step ends only at the timeline's last frame, or at once when the layout has nothing to
    // play under that name.
    slideOut(timeline, [this] { stepExit(true); });
    if (!soundKey.empty()) {
        Common::sound.play(soundKey);
    }
}

void ItemBarStep::setAllItemEnable(bool enable) {
    m_list->setEnabled(enable, false);
    for (const Item& item : m_items) {
        item.icon->setEnabled(enable, false);
    }
    if (m_returnButton) {
        m_returnButton->setEnabled(enable, false);
    }
}

void ItemBarStep::pauseBar() {
    m_state = State::Waiting;
    m_list->pauseScroll();
}

void ItemBarStep::resumeBar() {
    // The wait in springBack or a tool's flight home may end after closeBar, and must not set the
    // bar going again.
    if (m_state == State::Closed) {
        return;
    }
    m_state = State::Open;
    m_list->resumeScroll();
    m_list->updateScrollPosition(0.f, 0);
    if (m_returnButton) {
        m_returnButton->setEnabled(true, false);
    }
}

// A finger on an icon

bool ItemBarStep::onItemTouchAble(const Item& item, const Touch& touch) {
    // The last test turns away an icon that has been scrolled out of the list's touch area.
    if (m_state != State::Open || m_scene->isRunShowButtonNextAction() || m_list->isScrollPaused() ||
        !m_list->containsTouchLocation(touch)) {
        return false;
    }
    // A hint that is under way may play on: it shows just what the child is about to do.
    if (m_finger && m_finger->getNumberOfRunningActions() == 0) {
        stopTip();
    }
    unschedule(kHintTimer);

    const float seconds = GameUtil::getInstance()->m_moveTime;
    item.icon->stopAllActions();
    // Scale and tilt are reckoned from the saved pose, not the present one, so that quick repeated
    // touches do not add up. A saved scale of 1 and rotation of 0 lead to 1.05 and, with the
    // default tilt, 15 degrees each time.
    item.icon->runAction(spawn(scaleTo(seconds, item.icon->getSavedScale() * kTouchedScale),
                               rotateTo(seconds, item.icon->getSavedRotation() + m_bar.tiltDegrees)));
    if (!m_bar.touchSound.empty()) {
        Common::sound.play(m_bar.touchSound);
    }
    return true;
}

void ItemBarStep::onItemWillMoveTo(const Item& item, KZTouchEvent& event) {
    if (m_state == State::Open && isPulledOut(event)) {
        event.setIsClick(false);
        stopTip();
        // onItemTaken runs before takeOut, so during that call the icon is still showing and
        // `m_toolOut` still holds the previous tool.
        takeOut(item, onItemTaken(item, event.touch));
        // takeOut leaves the state at Waiting, through pauseBar, so Carrying has to be set after
        // it. In the other order the next move would match neither branch and the tool would not
        // follow.
        m_state = State::Carrying;
        const float seconds = GameUtil::getInstance()->m_moveTime;
        // The first move eases the tool from the icon to the finger. It has its own tag so that
        // the next move can stop just this slide and let the scaling that takeOut began run on.
        m_toolOut.node()->runAction(moveTo(seconds, m_toolOut.positionUnder(event.touch)), kSlideToFingerTag);
    } else if (m_state == State::Carrying) {
        m_toolOut.node()->stopActionByTag(kSlideToFingerTag);
        m_toolOut.node()->setPosition(m_toolOut.positionUnder(event.touch));
        onItemCarried(item, event.touch);
    }
}

void ItemBarStep::onItemTouchEnded(const Item& item, const KZTouchEvent& event) {
    if (m_state == State::Carrying) {
        // The state changes before the hook is called, so that a hook which resumes the bar at
        // once does not have its Open overwritten.
        m_state = State::Waiting;
        onItemDropped(item, event.touch);
    } else if (m_state == State::Open && event.isClick()) {
        clickHandle(item);
    } else if (m_state == State::Open) {
        springBack(item);
    }
}

void ItemBarStep::clickHandle(const Item& item) {
    hintFrom(item);
    springBack(item);
}

void ItemBarStep::springBack(const Item& item) {
    pauseBar();
    GameCommonFunc::restoreTargetProperties(item.icon, GameUtil::getInstance()->m_restoreTime);
    // Until this wait of 0.3 seconds is over the state is Waiting, so no icon can be touched while
    // this one settles.
    runAction(sequence(delay(kSpringBackWaitSeconds), call([this] { resumeBar(); })));
}

// The item that is out of the bar

void ItemBarStep::takeOut(const Item& item, const DraggedTool& tool) {
    pauseBar();
    if (m_returnButton) {
        m_returnButton->setEnabled(false, false);
    }
    m_itemOut = item;
    // The icon loses its touched scale and tilt with a time of 0, so that it is back in its saved
    // pose when it is shown again.
    GameCommonFunc::restoreTargetProperties(item.icon, 0.f);
    item.icon->setVisible(false);

    m_toolOut = tool;
    Node* node = tool.node();
    node->stopAllActions();
    node->setPosition(MFNode::pos_to_other(item.icon, node));
    node->setOpacity(255);
    node->setVisible(true);
    node->runAction(scaleTo(GameUtil::getInstance()->m_moveTime, 1.f));
}

void ItemBarStep::cancelCarry() {
    // The tool is left where it is, and the bar stays in Waiting until putToolBack or refillItem
    // brings the item home. After closeBar the state is already Closed and is kept.
    if (m_state == State::Carrying) {
        m_state = State::Waiting;
    }
    m_list->cancelThisTouch({});
    for (const Item& item : m_items) {
        item.icon->cancelThisTouch({});
    }
}

void ItemBarStep::putToolBack(std::function<void()> onBack) {
    // The Next button takes no touch while the tool flies back; offerNext, for instance from
    // `onBack`, frees it again.
    holdNext();
    const float seconds = GameUtil::getInstance()->m_restoreTime;
    Node* tool = m_toolOut.node();
    tool->stopAllActions();
    // The order matters: the tool is hidden as its icon reappears, the bar resumes, and only then
    // does `onBack` run, so it finds the bar Open unless closeBar came first.
    tool->runAction(sequence(
        spawn(scaleTo(seconds, m_bar.putBackScale), moveTo(seconds, MFNode::pos_to_other(m_itemOut.icon, tool))),
        hide(), call([this] {
            m_itemOut.icon->setVisible(true);
            resumeBar();
        }),
        onBack ? call(std::move(onBack)) : nullptr));
}

void ItemBarStep::refillItem(float seconds, std::function<void()> onBack) {
    // The opacity drops to 0 before the icon is made visible, so that it does not flash up before
    // the fade.
    m_itemOut.icon->setOpacity(0);
    m_itemOut.icon->setVisible(true);
    m_itemOut.icon->runAction(
        sequence(fadeIn(seconds), call([this] { resumeBar(); }), onBack ? call(std::move(onBack)) : nullptr));
}

// The Next button

void ItemBarStep::offerNext() {
    // std::exchange answers the old value while setting the new one: the first call gets false and
    // shows the button with its action, and later calls get true and only enable it.
    if (std::exchange(m_nextShown, true)) {
        m_scene->enableNext(false);
    } else {
        m_scene->showNextButtonWithAction();
    }
}

void ItemBarStep::holdNext() {
    // Before the first offerNext there is no button on show, so there is nothing to disable.
    if (m_nextShown) {
        m_scene->disableNext(false, true);
    }
}

// Hints

void ItemBarStep::scheduleHints(float intervalSeconds) {
    // After closeBar a touch that ends late must not start the hints again.
    if (m_state != State::Closed) {
        schedule(kHintTimer, intervalSeconds, [this](float) { fingerTipInfo(); });
    }
}

void ItemBarStep::fingerTipInfo() {
    // No hint starts while a tool is out or an icon is springing back, but the timer is left
    // running for another try.
    if (const std::optional<Item> item = getTipTarget(); item && m_state == State::Open) {
        stopTip();
        hintFrom(*item);
    }
}

std::optional<ItemBarStep::Item> ItemBarStep::getTipTarget() const {
    const Rect window = m_list->getTouchRectInWorld();
    std::vector<Item> inSight;
    for (const Item& item : m_items) {
        const Vec2 place = item.icon->getPositionWorld();
        // An icon's position must lie both in the list's window and on the screen, because the
        // foot of the bar can reach below the visible area. With no such icon the answer is empty
        // and the hint is left out.
        if (window.contains(place) && m_scene->getVisibleRect().contains(place)) {
            inSight.push_back(item);
        }
    }
    return inSight.empty() ? std::nullopt : std::optional(Random::pick(inSight));
}

void ItemBarStep::hintFrom(const Item& item) {
    // The target is asked for at each hint, so a step can move it, or answer nothing to stay
    // silent for now.
    if (const std::optional<Vec2> target = getHintTarget()) {
        fingerTip(item.icon->getPositionWorld(), *target, {}, false, 0.f);
    }
}

} // namespace ravok
