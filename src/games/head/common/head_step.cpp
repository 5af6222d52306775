#include "games/head/common/head_step.h"

#include "framework/nodes/mf_particle.h"
#include "framework/pet/pet.h"
#include "games/common/play_timeline.h"
#include "games/head/common/head_game.h"
#include "platform/action/actions.h"
#include "platform/scene/color_layer.h"
#include "shell/common.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {
namespace {

constexpr int kBlackoutZ = 5000;
constexpr float kBlackoutFadeSeconds = 0.5f;
constexpr float kBlackoutPauseSeconds = 0.2f;

} // namespace

bool HeadStep::initHeadStep(HeadGame& scene, int stepTag) {
    return initStep(scene, scene, scene.getPet(), stepTag);
}

void HeadStep::bringIn(DraggedTool& tool, const std::string& timeline, DraggedTool::Handlers handlers, Vec2 offset) {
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

void HeadStep::dropTip() {
    endTip();
    releaseMarkArrow();
}

void HeadStep::removeArrow(const TipArrow& target) {
    if (KZSprite* holder = target.holder) {
        holder->followNode(nullptr);
        holder->removeFromParent();
    }
}

void HeadStep::fadeFromBlack(std::function<void()> onClear) {
    ColorLayer* black = ColorLayer::create({0, 0, 0, 255}, m_visibleSize);
    black->setPosition(m_layout->convertToNodeSpace(m_visibleOrigin));
    m_layout->addChild(black, kBlackoutZ);
    black->runAction(sequence(fadeOut(kBlackoutFadeSeconds), hide(), delay(kBlackoutPauseSeconds),
                              call(std::move(onClear)), removeSelf()));
}

bool HeadStep::petPolygonContains(const std::string& slot, Vec2 world) const {
    return m_pet->slotPolygonContains(slot, m_pet->convertToNodeSpace(world));
}

} // namespace ravok
