#include "games/head/hair_style/color_step.h"

#include <utility>

#include "framework/nodes/mf_node.h"
#include "framework/pet/pet.h"
#include "framework/steps/game_common_func.h"
#include "platform/core/strings.h"
#include "platform/scene/particle_system.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/canvas/kz_canvas.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {
namespace {

constexpr float kPenSize = 3.f;
constexpr float kCanTiltDegrees = 30.f;
constexpr int kMistZ = 100;
constexpr const char* kCanvasTimer = "updateCanvasPosition";
constexpr const char* kSpraySound = "P002:Spray";
// A hand that only swings out over the edge of the hair does not make the hiss stutter.
constexpr const char* kOffHairTimer = "outUpdate";
constexpr float kOffHairSeconds = 0.4f;

const std::string& hairSlot() {
    return GameUtil::getInstance()->m_slotDress10;
}

/// The chosen style in a colour; 0 is its own.
std::string hairFile(int color) {
    return GameUtil::getInstance()->getPetHairOtherColor(hairSlot(), color);
}

} // namespace

bool P002S4::init(HeadGame* scene, int stepTag) {
    if (!ItemBarStep::init(scene, stepTag)) {
        return false;
    }
    m_can = DraggedTool(m_layout->getSubLayer("colorTool"));
    if (!m_can) {
        return false;
    }
    m_can.node()->setVisible(false);
    m_canSprite = m_can.part<KZSprite>("tool");
    m_nozzle = m_can.part("color");
    m_canvas = addSlotCanvas(hairSlot(), kPenSize, MFNode::world_pos(m_nozzle) - m_can.getGripPoint());
    return m_canSprite && m_nozzle && m_canvas &&
           initScrollLayer(
               {.layer = "hairColor", .list = "pannel", .tiltDegrees = kCanTiltDegrees, .putBackScale = 1.f});
}

void P002S4::stepEnter() {
    ItemBarStep::stepEnter();
    m_hair = BrushedPicture(hairFile(0));
    m_pet->setSlotTexture(hairSlot(), m_hair.getTexture());
    m_targets.front().createArrow(m_componentLayer2);
    schedule(kCanvasTimer, 0.f, [this](float) { updateCanvasPosition(); });
    slideIn("bar02_In");
}

void P002S4::nextCallback() {
    celebrate(GameUtil::getInstance()->m_particleChange02, "common:complete_end");
    leaveByNext("bar02_Out");
}

void P002S4::stepExit(bool finished) {
    unschedule(kCanvasTimer);
    ItemBarStep::stepExit(finished);
}

void P002S4::updateCanvasPosition() {
    MFNode::follow_by_world_pos(m_targets.front().holder, getSlotCentre(hairSlot()));
    GameCommonFunc::placeCanvasOnSlot(m_canvas, m_pet, hairSlot());
}

std::optional<Vec2> P002S4::getHintTarget() {
    return m_pet->getSlotWorldPosition(hairSlot());
}

// Taking a can

DraggedTool P002S4::onItemTaken(const Item& item, const Touch& touch) {
    beginTip(m_targets);
    changeColorTool(item.number);
    beforePaint(touch, item.number);
    changeColorParticle(item.number);
    return m_can;
}

void P002S4::changeColorTool(int color) {
    m_canSprite->loadSpriteTexture(strFormat("game/P002_hairStyle/hairColor/hair_color%02d.png", color), false);
}

void P002S4::beforePaint(const Touch& touch, int color) {
    m_canvas->clear(0.f, 0.f, 0.f, 0.f);
    m_canvas->doTouchBegan(touch);
    m_hair.setPicture(hairFile(color));
}

void P002S4::changeColorParticle(int color) {
    m_mist = ParticleSystem::create(strFormat("particles/hairColor_%02d.plist", color));
    if (m_mist) {
        m_can.node()->addChild(m_mist, kMistZ);
        m_mist->setPosition(m_can.node()->convertToNodeSpace(m_can.getShotPoint()));
        m_mist->setPositionType(ParticleSystem::PositionType::Relative);
        m_mist->setVisible(false);
    }
}

// Spraying

void P002S4::onItemCarried(const Item& /*item*/, const Touch& touch) {
    m_canvas->doTouchMoved(touch);
    const bool wasOnHair = m_onHair;
    m_onHair = m_canvas->getContentRectInWorld().contains(MFNode::world_pos(m_nozzle));
    if (m_onHair) {
        blendHandle();
    } else if (wasOnHair) {
        scheduleOnce(kOffHairTimer, kOffHairSeconds, [this] { stopSpraySound(); });
    }
}

void P002S4::blendHandle() {
    unschedule(kOffHairTimer);
    if (!std::exchange(m_spraying, true)) {
        Common::sound.play(kSpraySound);
    }
    if (m_mist) {
        m_mist->setVisible(true);
    }
    m_painted = true;
    m_hair.paintOver(*m_canvas);
    dropTip();
}

void P002S4::stopSpraySound() {
    m_spraying = false;
    m_onHair = false;
    unschedule(kOffHairTimer);
    Common::sound.stop(kSpraySound);
}

void P002S4::onItemDropped(const Item& /*item*/, const Touch& touch) {
    stopSpraySound();
    dropTip();
    m_canvas->doTouchEnded(touch);
    if (m_mist) {
        m_mist->removeFromParent();
    }
    putToolBack([this] {
        if (m_painted) {
            offerNext();
        }
    });
}

void P002S4::onReturnClicked() {
    m_hair.setPicture(hairFile(0));
    m_hair.showWhole();
}

} // namespace ravok
