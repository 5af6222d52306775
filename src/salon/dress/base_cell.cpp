/*
 * Runs one category of things to wear: a switch button, a panel of icons and the pet slots that
 * they dress. A touch on an icon ends as a drop, a tap or a scroll, and the first two can reach
 * putOn, which changes the slot textures and plays the reaction. touchEndHandle turns touches off
 * and pauses the bar, and endItemTouch gives both back, so each way out has to end there. The
 * dragged copy, kept as the icon's user object, tells the handlers whether a drag is under way.
 */
#include "salon/dress/base_cell.h"

#include "framework/nodes/mf_get.h"
#include "framework/nodes/mf_node.h"
#include "framework/nodes/mf_particle.h"
#include "framework/pet/pet.h"
#include "platform/action/actions.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/files/file_system.h"
#include "salon/dress/dress_step.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/scroll/kz_scroll_layer.h"

namespace ravok {
namespace {

constexpr int kFlyingItemZ = 100;
constexpr int kParticleZ = 500;

constexpr float kBarEndSpace = 100.f;
constexpr float kButtonSwell = 1.05f;
constexpr float kItemSwell = 1.1f;
/// About the place where an item is worn.
constexpr Size kDropBoxSize{300.f, 200.f};

constexpr float kOpenSoundDelaySeconds = 1.f;
constexpr float kSwellSeconds = 0.1f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kReturnSeconds = 0.3f;
constexpr float kAfterScrollSeconds = 0.3f;

constexpr const char* kButtonSound = "P015:002";
constexpr const char* kRollSound = "common:UIopen";

KZSprite* draggedCopyOf(const KZSprite* icon) {
    return static_cast<KZSprite*>(icon->getUserObject());
}

} // namespace

// Set-up

bool BaseCell::init(DressStep* step, const DressCategory& category) {
    m_step = step;
    m_layout = step->getLayout();
    m_pet = step->getPet();
    m_reactions = GameUtil::getInstance()->m_happyAnimations;
    setName(category.name);
    if (!Node::init() || !initItems(category)) {
        return false;
    }
    initTargets(category.slots);
    return true;
}

bool BaseCell::initItems(const DressCategory& category) {
    m_switchButton = MFGet::child<KZSprite>(category.switchName, "moveLayer", m_step->getLayout());
    if (!m_switchButton || !m_panel.init(m_step->getLayout(), category.panelName, kBarEndSpace)) {
        return false;
    }
    RollPanel::makeButton(m_switchButton, kButtonSwell, [this] { onTakeOnClick(); });
    RollPanel::makeButton(m_panel.getTakeOffButton(), kButtonSwell, [this] { doOffHandle(); });
    RollPanel::makeButton(m_panel.getClearButton(), kItemSwell, [this] { onClearClick(); });
    for (KZSprite* icon : m_panel.getIcons()) {
        initItem(icon);
    }
    // The button starts out visible but disabled, and stays so until setSwitchBtnEnable is called
    // with true.
    setSwitchBtnEnable(false, true);
    setItemsEnable(false);
    return true;
}

void BaseCell::initItem(KZSprite* icon) {
    // The first icon gets index 1, so the item with index n sits at n - 1 in m_items. switchItem
    // relies on this.
    const Item item{.index = static_cast<int>(m_items.size()) + 1,
                    .offset = MFGet::child_WPos("offset", icon->getParent()) - icon->getPositionWorld(),
                    .icon = icon};
    m_items.push_back(item);
    icon->saveCurrentProperties();
    icon->setTouchSwallowsTouches(false);
    icon->noClickMoveEffect();
    // The handlers capture the item by value, as a reference into m_items could dangle when the
    // vector grows.
    icon->setOnTouchAble([this, item](Node*, KZTouchEvent* event) { return touchBeginHandle(item, *event); });
    icon->setOnWillMoveTo([this, item](Node*, KZTouchEvent* event) { return touchMovedHandle(item, *event); });
    icon->setOnTouchEnded([this, item](Node*, KZTouchEvent* event) { touchEndHandle(item, *event); });
}

void BaseCell::initTargets(const std::vector<std::string>& slots) {
    for (const std::string& slot : slots) {
        Target& target = m_targets.emplace_back();
        target.slotName = slot;
        target.createArrow(m_step->getTipLayer());
    }
    // The pet's slots can move as it animates, so the arrows are placed again and again rather
    // than once.
    schedule("updateArrowPosition", 0.f, [this](float) { updateArrowPosition(); });
}

void BaseCell::updateArrowPosition() {
    for (const Target& target : m_targets) {
        target.holder->setPositionWorld(getArrowPosition(target));
    }
}

Vec2 BaseCell::getArrowPosition(const Target& target) const {
    return m_pet->getSlotWorldPosition(target.slotName);
}

// The panel

void BaseCell::onTakeOnClick() {
    Common::sound.play(kButtonSound);
    runAction(sequence(delay(kOpenSoundDelaySeconds), call([] { Common::sound.play(kRollSound); })));
    m_isOn = true;
    m_step->switchBtnOnCallBack();
}

void BaseCell::doOnHandle() {
    setSwitchBtnEnable(false, false);
    setTouchesEnabled(false);
    m_panel.unroll(m_switchButton->getPositionWorld(), [this] { setTouchesEnabled(true); });
}

// Unlike doOnHandle, this leaves touches off when the panel has stopped. The switch button comes
// back visible but disabled, and m_isOn keeps its value until setIsOn is called.
void BaseCell::doOffHandle() {
    Common::sound.play(kRollSound);
    setTouchesEnabled(false);
    m_panel.rollUp([this] {
        setSwitchBtnEnable(false, true);
        m_step->switchBtnOffCallBack();
    });
}

void BaseCell::setSwitchBtnEnable(bool enabled, bool visible) {
    m_switchButton->setEnabled(enabled, true);
    m_switchButton->setVisible(visible);
}

void BaseCell::setTBBtnEnable(bool enabled) {
    m_panel.getTakeOffButton()->setEnabled(enabled, true);
    m_panel.getClearButton()->setEnabled(enabled, true);
}

void BaseCell::setItemsEnable(bool enabled) {
    m_panel.getBar()->setEnabled(enabled, true);
}

// Switches the panel's buttons, the bar, the step's touch layer and the offer of the next step
// together, so that none of them can interrupt a movement. A call with false needs a later call
// with true, or, as in doOffHandle, the step taking over.
void BaseCell::setTouchesEnabled(bool enabled) {
    setTBBtnEnable(enabled);
    setItemsEnable(enabled);
    m_step->enableTouchLayer(enabled);
    m_step->offerNext(enabled);
}

void BaseCell::onClearClick() {
    Common::sound.play(kButtonSound);
    clearHandle();
}

// Picture 0 stands for a slot with nothing from this category on it; changeDress falls back on it
// too. The icons all return to the bar, since the worn one may have been hidden.
void BaseCell::clearHandle() {
    for (const Target& target : m_targets) {
        m_pet->setSlotTexture(target.slotName, GameUtil::getInstance()->getPetSlotFile(target.slotName, 0));
    }
    for (const Item& item : m_items) {
        item.icon->setVisible(true);
    }
    m_wornIndex = kNothingWorn;
}

// Touching an item

bool BaseCell::touchBeginHandle(const Item& item, const KZTouchEvent& event) {
    const KZScrollLayer* bar = m_panel.getBar();
    // A paused bar means that another item is being dragged or is still settling. The second test
    // refuses icons that have been scrolled out of the bar's visible part.
    if (bar->isScrollPaused() || !bar->containsTouchLocation(event.touch)) {
        return false;
    }
    item.icon->runAction(scaleTo(kSwellSeconds, item.icon->getSavedScale() * kItemSwell));
    return true;
}

bool BaseCell::touchMovedHandle(const Item& item, KZTouchEvent& event) {
    KZScrollLayer* bar = m_panel.getBar();
    // Pausing the bar makes this condition false from then on, so one touch starts at most one
    // drag and one copy.
    if (!bar->isScrollPaused() && event.isDragOutLeft(20.f, 50.f, 10.f)) {
        event.setIsClick(false);
        bar->pauseScroll();
        beginTip(m_targets);
        item.icon->stopAllActions();
        item.icon->runAction(scaleTo(kSwellSeconds, 1.f));
        Common::sound.play("common:click");
        dragItem(item.icon);
    }
    // Keeps the finger on the item's holding point: with an offset of (10, -40) and a touch at
    // (200, 300) the icon goes to (190, 340). The answer is false until a copy exists, so a touch
    // that merely scrolls does not move the icon.
    event.point = MFNode::touch_Pos(item.icon, event.touch) - item.offset;
    return draggedCopyOf(item.icon) != nullptr;
}

void BaseCell::touchEndHandle(const Item& item, const KZTouchEvent& event) {
    setTouchesEnabled(false);
    endTip();
    releaseMarkArrow();
    m_panel.getBar()->pauseScroll();
    item.icon->stopAllActions();

    // The copy is tested before the click, so a drag is never taken for a tap. What is neither was
    // a scroll: the icon shrinks back in 0.1 seconds, and touches return after 0.3.
    if (draggedCopyOf(item.icon)) {
        dropHandle(item);
    } else if (event.isClick()) {
        Common::sound.play(kButtonSound);
        clickHandle(item);
    } else {
        item.icon->restoreSavedScale(kSwellSeconds);
        item.icon->runActionDelay(kAfterScrollSeconds, [this] { endItemTouch(); });
    }
}

void BaseCell::clickHandle(const Item& item) {
    KZSprite* copy = copyToLayout(item.icon);
    item.icon->restoreSavedScale(kSwellSeconds);
    item.icon->setVisible(getIsFree());
    // Runs before the copy removes itself, because putOn still hands the copy to changeDress. The
    // goal is worked out once at take-off, so a pet that moves during the half second of flight is
    // not followed.
    const auto land = [this, copy, item] {
        putOn(*copy, item);
        endItemTouch();
    };
    const Vec2 target = m_layout->convertToNodeSpace(getMovePos());
    copy->runAction(sequence(moveTo(kFlightSeconds, target), call(land), removeSelf()));
}

void BaseCell::dropHandle(const Item& item) {
    const KZSprite& copy = *draggedCopyOf(item.icon);
    if (changeDressSuccess(copy)) {
        // The order matters: putOn reads the copy, which dragEndDefaultHandle then removes. That
        // call also shows the icon, so hiding an item that is not free has to come after it.
        putOn(copy, item);
        dragEndDefaultHandle(item.icon);
        item.icon->restoreSavedScale();
        item.icon->restoreSavedPosition();
        item.icon->setVisible(getIsFree());
        endItemTouch();
        return;
    }
    item.icon->restoreSavedScale(kReturnSeconds);
    // After a miss the hidden icon travels home and its copy follows it, so the copy is removed
    // only on arrival.
    item.icon->runAction(sequence(moveTo(kReturnSeconds, item.icon->getSavedPosition()), call([this, item] {
                                      dragEndDefaultHandle(item.icon);
                                      endItemTouch();
                                  })));
}

void BaseCell::endItemTouch() {
    setTouchesEnabled(true);
    m_panel.getBar()->resumeScroll();
    m_panel.getBar()->updateScrollPosition(0.f, 0);
}

KZSprite* BaseCell::copyToLayout(KZSprite* icon) const {
    return static_cast<KZSprite*>(icon->cloneToNode(m_layout, kFlyingItemZ, false, false));
}

void BaseCell::dragItem(KZSprite* icon) {
    // The icon itself would be cut off at the edge of the panel.
    KZSprite* copy = copyToLayout(icon);
    // The icon goes on receiving the touch while hidden, and the copy shows where it is.
    copy->followNode(icon, {}, true, true);
    icon->setUserObject(copy);
    icon->setVisible(false);
}

void BaseCell::dragEndDefaultHandle(KZSprite* icon) {
    draggedCopyOf(icon)->removeFromParent();
    icon->setUserObject(nullptr);
    icon->setVisible(true);
}

// Dressing

bool BaseCell::changeDressSuccess(const KZSprite& copy) const {
    // Touching the box with an edge of the picture is enough; its centre need not be inside.
    return copy.getContentRectInWorld().intersects(getCollisionBox());
}

void BaseCell::putOn(const KZSprite& copy, const Item& item) {
    changeDress(copy, item);
    react();
    playParticle();
    Common::sound.play("common:change");
}

void BaseCell::changeDress(const KZSprite& /*copy*/, const Item& item) {
    for (const Target& target : m_targets) {
        std::string file = getPetDressPath(target.slotName, item.index);
        // An item need not have a picture for each slot. Those without one are set back to picture
        // 0, or a part of the item worn before would remain.
        if (!FileSystem::instance().exists(file)) {
            file = GameUtil::getInstance()->getPetSlotFile(target.slotName, 0);
        }
        m_pet->setSlotTexture(target.slotName, file);
        m_pet->setSlotOpacity(target.slotName, 255);
    }
    switchItem(item);
}

std::string BaseCell::getPetDressPath(const std::string& slot, int index) const {
    return GameUtil::getInstance()->getPetSlotFile(slot, index);
}

void BaseCell::switchItem(const Item& item) {
    // With item 3 worn and item 5 put on, the icon at place 2 in m_items shows again and 5 is
    // remembered. Putting the same item on again changes nothing.
    if (m_wornIndex != kNothingWorn && m_wornIndex != item.index) {
        m_items[m_wornIndex - 1].icon->setVisible(true);
    }
    m_wornIndex = item.index;
}

void BaseCell::react() {
    const std::string& reaction = Random::pick(m_reactions);
    m_pet->playAnimation(reaction);
    if (reaction == "aniSmile") {
        Common::sound.play(strFormat("P000:pet%02d_happy", m_pet->getPetTag()));
    }
}

void BaseCell::playParticle() {
    // Without a bone getMovePos would answer the origin, and the particles would appear there.
    if (!getBoneBySlotName().empty()) {
        MFParticle::add_WPos(GameUtil::getInstance()->m_particleCompleteStep, m_layout, kParticleZ, getMovePos());
    }
}

// Where items go

std::string BaseCell::getBoneBySlotName() const {
    static constexpr std::pair<const char*, const char*> kBoneBySlotWord[] = {
        {"hat", "toufa"}, {"dress", "dress11"}, {"shoes", "all"}, {"glass", "core"}, {"mask", "mask"}};
    // The order of the slots goes before that of the table: the first slot whose name contains one
    // of the words decides. A name such as "hat1" gives "toufa", and the result is empty when no
    // slot matches.
    for (const Target& target : m_targets) {
        for (const auto& [word, bone] : kBoneBySlotWord) {
            if (target.slotName.find(word) != std::string::npos) {
                return bone;
            }
        }
    }
    return {};
}

Vec2 BaseCell::getMovePos() const {
    const std::string bone = getBoneBySlotName();
    return bone.empty() ? Vec2{} : m_pet->getBoneWorldPosition(bone);
}

Rect BaseCell::getCollisionBox() const {
    // The box is centred on the goal: for a goal at (500, 400) it reaches from (350, 300) to (650,
    // 500). An override of getMovePos moves it as well.
    return {getMovePos() - kDropBoxSize.centre(), kDropBoxSize};
}

} // namespace ravok
