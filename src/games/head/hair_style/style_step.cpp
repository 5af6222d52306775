/*
 * Lets a tool be dragged or tapped out of the bar, moves it to its working place on the head and
 * changes the pet's hair when its animation is over. Both routes first pick the tool with
 * setCurTool and then meet in goToWork. From there each stage starts the next by callback: move,
 * animation, fade, new hair, refilled item, next button. The tools share one carrier node, so
 * fading or moving it acts on whichever tool is showing.
 */
#include "games/head/hair_style/style_step.h"

#include "framework/nodes/mf_node.h"
#include "framework/pet/pet.h"
#include "platform/action/actions.h"
#include "platform/core/strings.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {
namespace {

constexpr float kToWorkSeconds = 0.5f;
constexpr float kToolFadeSeconds = 0.3f;
constexpr const char* kArrowTimer = "updateArrowPosition";
// The only one that can outlast its tool's animation.
constexpr const char* kLongSound = "P002:hairtool01";

// Styles 1 and 2 share one sound, 3 and 5 get the long one, and 4 falls through to the last.
const char* soundOfTool(int style) {
    if (style <= 2) {
        return "P002:hairtool03";
    }
    return style == 3 || style == 5 ? kLongSound : "P002:hairtool02";
}

} // namespace

bool P002S3::init(HeadGame* scene, int stepTag) {
    if (!ItemBarStep::init(scene, stepTag)) {
        return false;
    }
    m_styleTool = DraggedTool(m_layout->getSubLayer("styleTool"), "");
    return m_styleTool && initTools() && initScrollLayer({.layer = "hairStyle", .list = "pannel"});
}

bool P002S3::initTools() {
    m_styleTool.node()->setVisible(false);
    for (int style = 1; style <= GameUtil::getInstance()->m_hairStyleCount; ++style) {
        Node* layer = m_styleTool.part(strFormat("hairStyle_%02d", style));
        const Tool tool{.style = style,
                        .layer = layer,
                        .skeleton = MFGet::kz_skeleton("tool", layer),
                        .collision = MFGet::kz_layer("collision", layer),
                        .workPlace = MFGet::child(strFormat("aniPos_%02d", style), "hairStyle_pos", m_layout),
                        .gripOffset = MFGet::child_WPos("offset", layer) - m_styleTool.base()->getPositionWorld()};
        // goToWork and onItemCarried use these pointers unchecked, so a tool that lacks one makes
        // init fail.
        if (!tool.skeleton || !tool.collision || !tool.workPlace) {
            return false;
        }
        tool.skeleton->setCompleteListener([this](int, int) { onToolComplete(); });
        m_tools.push_back(tool);
    }
    return true;
}

void P002S3::stepEnter() {
    ItemBarStep::stepEnter();
    for (TipArrow& target : m_targets) {
        target.createArrow(m_componentLayer2);
    }
    schedule(kArrowTimer, 0.f, [this](float) { updateArrowPosition(); });
    slideIn("bar01_In");
}

void P002S3::nextCallback() {
    leaveByNext("bar01_Out", "common:button");
}

void P002S3::stepExit(bool finished) {
    unschedule(kArrowTimer);
    ItemBarStep::stepExit(finished);
}

void P002S3::updateArrowPosition() {
    for (const TipArrow& target : m_targets) {
        // Both holders get the same point, taken afresh on each tick so that the arrows keep up
        // with a moving head.
        MFNode::follow_by_world_pos(target.holder, getSlotCentre(GameUtil::getInstance()->m_slotDress10));
    }
}

void P002S3::setCurTool(int style) {
    for (const Tool& tool : m_tools) {
        tool.layer->setVisible(tool.style == style);
        if (tool.style == style) {
            // Points into m_tools, which initTools fills; adding a tool later could move the
            // elements and leave this dangling.
            m_curTool = &tool;
            m_styleTool.setGripOffset(tool.gripOffset);
            tool.skeleton->stopAllAnimation();
            tool.skeleton->setToSetupPose();
        }
    }
}

DraggedTool P002S3::onItemTaken(const Item& item, const Touch& /*touch*/) {
    setCurTool(item.number);
    beginTip(m_targets);
    return m_styleTool;
}

void P002S3::onItemCarried(const Item& /*item*/, const Touch& /*touch*/) {
    // Reaching the working place is enough, without letting go: the carry is cancelled and the
    // tool goes on by itself.
    if (m_curTool->collision->getContentRectInWorld().contains(MFNode::world_pos(m_curTool->workPlace))) {
        dropTip();
        cancelCarry();
        goToWork();
    }
}

void P002S3::onItemDropped(const Item& /*item*/, const Touch& /*touch*/) {
    dropTip();
    putToolBack([this] {
        // An abandoned drag offers the next button only if it was showing already, so it can't be
        // used to skip choosing a style.
        if (isNextShown()) {
            offerNext();
        }
    });
}

void P002S3::clickHandle(const Item& item) {
    setCurTool(item.number);
    takeOut(item, m_styleTool);
    goToWork();
}

void P002S3::goToWork() {
    // toolTaskEndHandle offers the button again once the hair has changed and the item is back.
    m_scene->disableNext(true, false);
    Node* carrier = m_styleTool.node();
    carrier->runAction(
        sequence(moveTo(kToWorkSeconds, MFNode::pos_to_other(m_curTool->workPlace, carrier)), call([this] {
                     m_curTool->skeleton->playAnimation("aniRun");
                     playaudio();
                 })));
}

void P002S3::playaudio() const {
    Common::sound.play(soundOfTool(m_curTool->style));
}

void P002S3::onToolComplete() {
    celebrate(GameUtil::getInstance()->m_particleChange02, "common:complete_step");
    Common::sound.stop(kLongSound);
    // The hair changes only after the fade, when the tool no longer covers it.
    m_styleTool.node()->runAction(sequence(fadeOut(kToolFadeSeconds), hide(), call([this] { toolTaskEndHandle(); })));
}

void P002S3::toolTaskEndHandle() {
    changeHairStyle(m_curTool->style);
    refillItem(kToolFadeSeconds, [this] { offerNext(); });
}

void P002S3::changeHairStyle(int style) {
    GameUtil& util = *GameUtil::getInstance();
    // Must come before the texture is looked up: getPetHairFile is passed the slot alone, so the
    // style reaches it through this shared state.
    util.m_hairStyle = style;
    m_pet->setSlotTexture(util.m_slotDress10, util.getPetHairFile(util.m_slotDress10));
}

} // namespace ravok
