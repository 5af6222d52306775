/*
 * Puts a lens picture into each of the pet's eyeball slots, by a tap or by a drag. Both ways go
 * through flyTo, which moves the tool to the eye, refills the bar and then lets showNextTime check
 * whether both eyes have had a lens. m_targets holds the left eye first and the right one second,
 * and the tap handler and nextCallback count on that order. stepEnter makes these targets and
 * starts the timer that keeps their arrows in place until nextCallback.
 */
#include "games/head/eyes/lens_step.h"

#include <algorithm>

#include "framework/nodes/mf_node.h"
#include "framework/nodes/mf_particle.h"
#include "framework/pet/pet.h"
#include "platform/action/actions.h"
#include "platform/core/strings.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {
namespace {

// The pets' own eyeballs are numbered after the lenses.
constexpr int kLensCount = 6;
// The middle of an eye, which a dropped lens has to touch.
constexpr Size kPupilSize{4.f, 4.f};
constexpr float kFlightSeconds = 0.3f;
constexpr float kMeltSeconds = 0.3f;
constexpr float kRefillSeconds = 0.35f;
constexpr const char* kArrowTimer = "updateArrowPosition";

} // namespace

bool P003S3::init(HeadGame* scene, int stepTag) {
    if (!ItemBarStep::init(scene, stepTag)) {
        return false;
    }
    m_tool = DraggedTool(m_layout->getSubLayer("lenseTool"));
    m_toolSprite = m_tool ? m_tool.part<KZSprite>("tool") : nullptr;
    return m_toolSprite && initScrollLayer({.layer = "lenseLayer", .touchSound = ""});
}

void P003S3::stepEnter() {
    ItemBarStep::stepEnter();
    initTargets();
    schedule(kArrowTimer, 0.f, [this](float) { updateArrowPosition(); });
    slideIn("barIn03");
}

// Nothing may be added to m_targets after this: m_curTarget and the callbacks of a flight keep
// addresses of its elements, which a growing vector would move.
void P003S3::initTargets() {
    const GameUtil& util = *GameUtil::getInstance();
    for (const auto& [slot, side] : {std::pair{util.m_slotEyeballL, -1.f}, {util.m_slotEyeballR, 1.f}}) {
        Target& eye = m_targets.emplace_back();
        eye.slotName = slot;
        eye.side = side;
        eye.createArrow(m_componentLayer2, nullptr, side < 0.f ? 180.f : 0.f);
    }
}

void P003S3::nextCallback() {
    // The timer has to stop before the arrows are removed, because it moves their holders.
    unschedule(kArrowTimer);
    m_scene->finishEyes().leftEyeball = m_targets.front().lens;
    m_scene->finishEyes().rightEyeball = m_targets.back().lens;
    std::ranges::for_each(m_targets, removeArrow);
    leaveByNext("barOut03", "common:complete_end");
}

void P003S3::updateArrowPosition() {
    for (const Target& eye : m_targets) {
        // A slot 80 wide gives -40 for the left eye and 40 for the right.
        const Vec2 toOuterEdge{eye.side * getSlotSize(eye.slotName).width / 2.f, 0.f};
        MFNode::follow_by_world_pos(eye.holder,
                                    m_pet->convertToWorldSpace(m_pet->getSlotPosition(eye.slotName) + toOuterEdge));
    }
}

void P003S3::beforeTipRefresh() {
    for (Target& eye : m_targets) {
        // Before the first lens m_curTarget is null, so both eyes get a tip.
        eye.needsTip = &eye != m_curTarget;
    }
}

void P003S3::showLensOnTool(int lens) {
    m_toolSprite->loadSpriteTexture(strFormat("game/P003_eyes/lense/lense_%02d.png", lens), false);
}

DraggedTool P003S3::onItemTaken(const Item& item, const Touch& /*touch*/) {
    beginTip(m_targets);
    showLensOnTool(item.number);
    Common::sound.play("common:click");
    return m_tool;
}

void P003S3::onItemDropped(const Item& item, const Touch& /*touch*/) {
    dropTip();
    // A miss changes no eye, but Next is offered once the tool is back if both eyes have had a
    // lens before.
    if (!IsInEye(item)) {
        putToolBack([this] { showNextTime(); });
    }
}

void P003S3::clickHandle(const Item& item) {
    Common::sound.play("P015:002");
    showLensOnTool(item.number);
    takeOut(item, m_tool);
    // The first tap finds m_curTarget null and takes the left eye. After that each tap takes the
    // eye not served last, so a lens dragged into the left eye sends the next tap to the right
    // one.
    Target& eye = m_curTarget == &m_targets.front() ? m_targets.back() : m_targets.front();
    flyTo(eye, [this, &eye, lens = item.number] { putLensIn(eye, lens); });
}

Rect P003S3::getEyeCollision(const std::string& slot) const {
    return Rect::centredOn(m_pet->getSlotWorldPosition(slot), kPupilSize);
}

bool P003S3::IsInEye(const Item& item) {
    // If the lens touches both middles, the left eye wins, being first in the list.
    const auto eye = std::ranges::find_if(m_targets, [this](const Target& target) {
        return getEyeCollision(target.slotName).intersects(m_toolSprite->getContentRectInWorld());
    });
    if (eye == m_targets.end()) {
        return false;
    }
    // A dropped lens is in the eye at once and the flight only centres the tool, whereas a tapped
    // one goes in on arrival.
    putLensIn(*eye, item.number);
    flyTo(*eye);
    return true;
}

void P003S3::flyTo(Target& eye, std::function<void()> onArrival) {
    m_curTarget = &eye;
    holdNext();
    const auto sparkle = [this, &eye] {
        MFParticle::add_WPos("particles/change.plist", m_componentLayer3, kCelebrationZ,
                             m_pet->getSlotWorldPosition(eye.slotName));
        Common::sound.play("P004:001");
    };
    Node* tool = m_tool.node();
    tool->runAction(
        sequence(moveTo(kFlightSeconds, MFNode::world_to_node(tool, m_pet->getSlotWorldPosition(eye.slotName))),
                 onArrival ? call(std::move(onArrival)) : nullptr,
                 call([this] { refillItem(kRefillSeconds, [this] { showNextTime(); }); }), fadeOut(kMeltSeconds),
                 hide(), call(sparkle)));
}

void P003S3::putLensIn(Target& eye, int lens) {
    m_pet->setSlotTexture(eye.slotName, GameUtil::getInstance()->getPetSlotFile(eye.slotName, lens));
    eye.lens = lens;
    eye.placed = true;
}

void P003S3::onReturnClicked() {
    // Pet 2, for instance, has eyeball 6 + 2 = 8.
    const int ownEyeball = kLensCount + m_pet->getPetTag();
    for (Target& eye : m_targets) {
        m_pet->setSlotTexture(eye.slotName, GameUtil::getInstance()->getPetSlotFile(eye.slotName, ownEyeball));
        // The kept number is 0, not that of the pet's own eyeball, and nextCallback passes it on
        // as such.
        eye.lens = 0;
    }
}

void P003S3::showNextTime() {
    if (std::ranges::all_of(m_targets, &Target::placed)) {
        offerNext();
    }
}

} // namespace ravok
