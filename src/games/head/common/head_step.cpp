/*
 * Gives the head steps their shared helpers for tools, effects, changes of scenery and the pet's
 * slots. Timing runs through callbacks: bringIn arms a tool only when its timeline ends, and
 * exitAfter ends the step from an action that runs on the step itself. petPolygonContains and
 * getSlotCentre convert between the world and the pet's own space, so their answers follow the pet
 * as it is placed at the time of the call.
 */
#include "games/head/common/head_step.h"

#include "framework/nodes/mf_particle.h"
#include "framework/pet/pet.h"
#include "framework/steps/game_common_func.h"
#include "games/common/play_timeline.h"
#include "games/head/common/head_game.h"
#include "platform/action/actions.h"
#include "platform/scene/color_layer.h"
#include "shell/common.h"
#include "toolkit/canvas/kz_canvas.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {
namespace {

constexpr int kCanvasAbovePetZ = 10;
constexpr int kBlackoutZ = 5000;
constexpr float kBlackoutFadeSeconds = 0.5f;
constexpr float kBlackoutPauseSeconds = 0.2f;

} // namespace

bool HeadStep::initHeadStep(HeadGame& scene, int stepTag) {
    return initStep(scene, scene, scene.getPet(), stepTag);
}

void HeadStep::bringIn(DraggedTool& tool, const std::string& timeline, DraggedTool::Handlers handlers, Vec2 offset) {
    // The closure refers to the caller's tool, which must still exist when the timeline ends; the
    // handlers are kept by value.
    playTimeline(
        m_layout, timeline, [&tool, handlers = std::move(handlers)] { tool.arm(handlers); }, offset);
    Common::sound.play("common:movein");
}

void HeadStep::celebrate(const std::string& particleFile, const std::string& soundKey, int z) {
    MFParticle::add_WPos(particleFile, m_componentLayer3, z, getVisibleCentre());
    Common::sound.play(soundKey);
}

void HeadStep::exitAfter(float seconds) {
    runAction(sequence(delay(seconds), call([this] { stepExit(true); })));
}

void HeadStep::stopTouches(KZBase* base) {
    base->cancelThisTouch({});
    base->setEnabled(false, true);
}

void HeadStep::removeArrow(const TipArrow& target) {
    if (KZSprite* holder = target.holder) {
        // Following ends first, since removal may destroy the holder.
        holder->followNode(nullptr);
        holder->removeFromParent();
    }
}

void HeadStep::fadeFromBlack(std::function<void()> onClear) {
    ColorLayer* black = ColorLayer::create({0, 0, 0, 255}, m_visibleSize);
    // The black layer is a child of the layout, so the world origin of the visible area has to be
    // converted into the layout's space.
    black->setPosition(m_layout->convertToNodeSpace(m_visibleOrigin));
    m_layout->addChild(black, kBlackoutZ);
    // `onClear` runs 0.7 seconds after the start, 0.5 of fading and 0.2 of pause, when the layer
    // is hidden but not yet removed.
    black->runAction(sequence(fadeOut(kBlackoutFadeSeconds), hide(), delay(kBlackoutPauseSeconds),
                              call(std::move(onClear)), removeSelf()));
}

bool HeadStep::petPolygonContains(const std::string& slot, Vec2 world) const {
    return m_pet->slotPolygonContains(slot, m_pet->convertToNodeSpace(world));
}

Size HeadStep::getSlotSize(const std::string& slot) const {
    Vec2 anchor;
    Vec2 position;
    Size size;
    float rotation = 0.f;
    m_pet->getSlotInfo(slot, anchor, position, size, rotation);
    return size;
}

Vec2 HeadStep::getSlotCentre(const std::string& slot) const {
    // The slot's position marks its anchor, not its middle. If kAnchorCentre is (0.5, 0.5), an
    // anchor of (0, 0) and a size of 100 by 40 shift the point by (50, 20) before it goes to the
    // world.
    const Vec2 toCentre = kAnchorCentre - m_pet->getSlotAnchorPoint(slot);
    const Size size = getSlotSize(slot);
    return m_pet->convertToWorldSpace(m_pet->getSlotPosition(slot) +
                                      Vec2{toCentre.x * size.width, toCentre.y * size.height});
}

KZCanvas* HeadStep::addSlotCanvas(const std::string& slot, float penSize, Vec2 drawOffset) {
    KZCanvas* canvas = GameCommonFunc::createCanvas(getSlotSize(slot), penSize);
    // When no canvas can be made, nothing is attached and the caller gets the null, so it must
    // test the result.
    if (canvas) {
        canvas->setTouchDrawOffset(drawOffset, false);
        m_pet->getParent()->addChild(canvas, m_pet->getLocalZOrder() + kCanvasAbovePetZ);
    }
    return canvas;
}

} // namespace ravok
