/*
 * Runs the shadow and lash steps, in which a brush uncovers a style's picture on the pet's eye
 * slots. Taking an item starts the glowing guide; once the tip meets the style's paint, each move
 * draws on one canvas per eye, uncovers the picture from it and updates that style's coverage
 * grid. When little enough is left, the whole picture takes the place of the partial one. m_style
 * links these stages, and each derived step turns it into its own file and slot numbers.
 */
#include "games/head/eyes/painting_steps.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/nodes/mf_particle.h"
#include "framework/pet/pet.h"
#include "framework/steps/game_common_func.h"
#include "platform/action/actions.h"
#include "platform/core/random.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/canvas/kz_canvas.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {
namespace {

constexpr int kStyleCount = Pet::m_eachPetEyeNumber;
constexpr int kOpenEyeFrame = 1;

constexpr float kPenSize = 1.f;
// How far from the brush's tip a style counts as painted, in points of the slot.
constexpr float kBrushReach = 10.f;
constexpr float kShareLeftWhenDone = 0.25f;
constexpr const char* kCanvasTimer = "updateCanvasPosition";

constexpr float kGlowSeconds = 1.5f;
constexpr std::uint8_t kGlowOpacity = 180;
constexpr int kGlowTag = 1;

// From an eye to where the hinting finger goes: the outer half of its lid.
constexpr std::array<Vec2, 2> kLidOffsets{{{-50.f, 65.f}, {50.f, 65.f}}};

const GameUtil& util() {
    return *GameUtil::getInstance();
}

} // namespace

// Building

bool EyePaintingStep::init(HeadGame* scene, int stepTag) {
    if (!ItemBarStep::init(scene, stepTag)) {
        return false;
    }
    // The tool comes first because initTargets hands the brush's grip and tip points to the
    // canvases.
    return initTool() && initTargets() && initScrollLayer({.layer = m_makeUp.barLayer});
}

bool EyePaintingStep::initTool() {
    m_brush = DraggedTool(m_layout->getSubLayer(m_makeUp.toolLayer));
    if (m_brush) {
        m_brush.node()->setVisible(false);
    }
    return static_cast<bool>(m_brush);
}

bool EyePaintingStep::initTargets() {
    for (std::size_t eye = 0; eye < m_makeUp.slots.size(); ++eye) {
        Target& target = m_targets.emplace_back();
        target.slotName = m_makeUp.slots[eye];
        target.guideSlot = m_makeUp.guideSlots[eye];
        m_pet->setSlotOpacity(target.guideSlot, 0);
        target.canvas = addSlotCanvas(target.slotName, kPenSize, m_brush.getShotPoint() - m_brush.getGripPoint());
        // Style 1 only stands in here, so that initPixel can measure the picture's width. The
        // style being painted replaces it in resetCanvasAndBaseImage.
        target.picture = BrushedPicture(getEyeFileByTag(target.slotName, 1));
        if (!target.canvas || !target.picture) {
            return false;
        }
        initPixel(target);
    }
    return true;
}

void EyePaintingStep::initPixel(Target& target) const {
    for (int style = 1; style <= kStyleCount; ++style) {
        // Style n lands at index n - 1, so style 0 has no grid.
        target.grids.emplace_back(getEyeFileByTag(target.slotName, style));
    }
    // The pictures are finer than the slot, to stay sharp in this close-up.
    const float pixelsToThePoint = target.picture.getSize().width / target.canvas->getCanvasSize().width;
    // A picture 200 pixels wide on a canvas 100 points wide has 2 pixels to the point, so the
    // reach of 10 points becomes 20 pixels.
    target.reach = {static_cast<int>(std::lround(kBrushReach * pixelsToThePoint))};
}

void EyePaintingStep::stepEnter() {
    ItemBarStep::stepEnter();
    schedule(kCanvasTimer, 0.f, [this](float) { GameCommonFunc::changeCanvasPosition(m_targets, m_pet); });
    slideIn(m_makeUp.timelineIn);
}

void EyePaintingStep::nextCallback() {
    // The timer works on the canvases, so it stops before they are removed.
    unschedule(kCanvasTimer);
    keepStyle(m_style);
    // A style left half painted is completed on leaving. This needs the targets, so it comes
    // before they are given up.
    showWholeStyle();
    // The exchange leaves m_targets empty, so a guide glow that is still running finds no eye to
    // fade in again.
    for (const Target& target : std::exchange(m_targets, {})) {
        m_pet->stopSlotFadeTo(target.guideSlot);
        m_pet->setSlotOpacity(target.guideSlot, 0);
        target.canvas->removeFromParent();
    }
    leaveByNext(m_makeUp.timelineOut, "common:button");
}

// The bar

std::optional<Vec2> EyePaintingStep::getHintTarget() {
    return m_pet->getSlotWorldPosition(Random::pick(m_targets).slotName);
}

void EyePaintingStep::clickHandle(const Item& item) {
    fingerTip(item.icon->getPositionWorld(), m_pet->getSlotWorldPosition(m_targets[m_eyeToHint].slotName),
              kLidOffsets[m_eyeToHint], false, 0.f);
    // Flips between 0 and 1, so repeated taps point to the left and the right eye in turn.
    m_eyeToHint = 1 - m_eyeToHint;
    springBack(item);
}

DraggedTool EyePaintingStep::onItemTaken(const Item& item, const Touch& /*touch*/) {
    beforePaint(item.number);
    return m_brush;
}

void EyePaintingStep::onItemCarried(const Item& item, const Touch& touch) {
    // Nothing is reset until the tip first meets the style's paint, so a brush that is taken and
    // dropped without reaching it leaves the old make-up as it was.
    if (!m_paintingBegun) {
        if (!isBrushOnStyle(item.number)) {
            return;
        }
        m_paintingBegun = true;
        resetCanvasAndBaseImage(item.number, touch);
    }
    // A finished style can be picked up again, but carrying it paints nothing more.
    if (m_finished) {
        stopShowEyeLine();
    } else {
        painting(touch);
    }
}

void EyePaintingStep::onItemDropped(const Item& /*item*/, const Touch& touch) {
    stopShowEyeLine();
    for (const Target& target : m_targets) {
        target.canvas->doTouchEnded(touch);
        // The fade that made way for the guide may still be running, and would hide the eye again.
        m_pet->stopSlotFadeTo(target.slotName);
        m_pet->setSlotOpacity(target.slotName, 255);
    }
    putToolBack([this] {
        // One finished style is enough for good: Next is offered after later drops too, even if
        // the newest style is only half painted.
        if (m_doneOnce) {
            offerNext();
        }
    });
}

void EyePaintingStep::onReturnClicked() {
    // With 0 here, any style taken next counts as new and starts on a cleared canvas, even the one
    // just removed.
    m_style = 0;
    m_finished = false;
    showWholeStyle();
}

// Painting

void EyePaintingStep::beforePaint(int style) {
    m_paintingBegun = false;
    for (const Target& target : m_targets) {
        m_pet->setSlotTexture(target.guideSlot, getEyeFileByTag(target.slotName, style));
        m_pet->stopSlotFadeTo(target.slotName);
        // Taking the style that is already on keeps it in view to be continued. Any other style
        // fades the slot out to make way for its guide.
        if (style == m_style) {
            m_pet->slotFadeIn(target.slotName, util().m_slotFadeTime);
        } else {
            m_pet->slotFadeOut(target.slotName, util().m_fadeTime);
        }
    }
    showEyeLine();
}

bool EyePaintingStep::isBrushOnStyle(int style) const {
    // A number above kStyleCount has no grid and never begins a painting. The index also relies on
    // items being numbered from 1. Meeting the paint of either eye is enough to begin on both.
    return style <= kStyleCount && std::ranges::any_of(m_targets, [&](const Target& target) {
               const Vec2 tip = GameCommonFunc::convertToPixel(target, m_brush.getShotPoint());
               return target.grids[style - 1].hasPaintNear(tip, target.reach);
           });
}

void EyePaintingStep::resetCanvasAndBaseImage(int style, const Touch& touch) {
    // If style 2 is dropped half painted and taken again, it goes on from where it was. If style 3
    // is painted in between, style 2 starts over, because only one style's canvas is kept per eye.
    const bool isNew = std::exchange(m_style, style) != style;
    m_finished = m_finished && !isNew;
    for (Target& target : m_targets) {
        m_pet->stopSlotFadeTo(target.slotName);
        m_pet->setSlotOpacity(target.slotName, 255);
        if (isNew) {
            target.grids[style - 1].clonePixel();
            // The canvas is emptied before the reveal, and the slot gets the texture last, so
            // strokes of the former style do not carry over into the new picture.
            target.canvas->clear(0.f, 0.f, 0.f, 0.f);
            target.picture.setPicture(getEyeFileByTag(target.slotName, style));
            target.picture.reveal(*target.canvas);
            m_pet->setSlotTexture(target.slotName, target.picture.getTexture());
        }
        target.canvas->doTouchBegan(touch);
    }
}

void EyePaintingStep::painting(const Touch& touch) {
    const Vec2 tip = m_brush.getShotPoint();
    bool onAnEye = false;
    for (Target& target : m_targets) {
        // Both canvases and grids follow every move, wherever the tip is. Only an eye whose canvas
        // contains the tip has its picture uncovered further.
        target.canvas->doTouchMoved(touch);
        target.grids[m_style - 1].followPen(*target.canvas);
        if (target.canvas->getContentRectInWorld().contains(tip)) {
            onAnEye = true;
            target.picture.reveal(*target.canvas);
            target.grids[m_style - 1].clear(GameCommonFunc::convertToPixel(target, tip), target.reach);
        }
    }
    if (onAnEye) {
        Common::sound.play(m_makeUp.sound);
        stopShowEyeLine();
        checkPaintFinish();
    } else {
        // Off the eyes the guide comes back, to show where the paint belongs.
        showEyeLine();
    }
}

void EyePaintingStep::checkPaintFinish() {
    std::int64_t remaining = 0;
    std::int64_t untouched = 0;
    std::int64_t total = 0;
    for (const Target& target : m_targets) {
        const CoverageGrid& grid = target.grids[m_style - 1];
        remaining += grid.remaining();
        untouched += grid.untouched();
        total += grid.total();
    }
    // The eyes are counted together, so one can make up for the other: 50 left of 400 and 150 left
    // of 400 are judged as 200 of 800, which is just enough.
    if (CoverageGrid::shareLeft(remaining, total) <= kShareLeftWhenDone || CoverageGrid::looksDone(untouched, total)) {
        // Set while the brush is still held, this makes onItemCarried skip painting, so the
        // celebration is not repeated on the next move.
        m_finished = true;
        m_doneOnce = true;
        finishHandle();
    }
}

void EyePaintingStep::finishHandle() {
    showWholeStyle();
    for (const Target& target : m_targets) {
        MFParticle::add_WPos(util().m_particleCompleteStep, m_componentLayer3, kCelebrationZ,
                             m_pet->getSlotWorldPosition(target.slotName));
    }
    Common::sound.play("common:complete_step");
}

void EyePaintingStep::showWholeStyle() {
    for (const Target& target : m_targets) {
        m_pet->setSlotTexture(target.slotName, getEyeFileByTag(target.slotName, m_style));
    }
}

// The glowing guide

void EyePaintingStep::showEyeLine() {
    // Brush moves call this again and again, and restarting the glow each time would keep it from
    // ever getting bright.
    if (std::exchange(m_guideGlows, true)) {
        return;
    }
    const auto glowTo = [this](std::uint8_t opacity) {
        // The call only starts the fade on the pet and returns at once, so the delay holds the
        // sequence until the fade is over. A full cycle up and down takes 3 seconds.
        return sequence(call([this, opacity] { runShowEyeLine(kGlowSeconds, opacity); }), delay(kGlowSeconds));
    };
    runAction(repeatForever(sequence(glowTo(kGlowOpacity), glowTo(0))), kGlowTag);
}

void EyePaintingStep::stopShowEyeLine() {
    if (std::exchange(m_guideGlows, false)) {
        stopActionByTag(kGlowTag);
        // Stopping the action does not stop a slot fade already under way, so that one is replaced
        // by a fade to 0.
        runShowEyeLine(util().m_fadeTime, 0);
    }
}

void EyePaintingStep::runShowEyeLine(float seconds, std::uint8_t opacity) {
    for (const Target& target : m_targets) {
        m_pet->stopSlotFadeTo(target.guideSlot);
        m_pet->slotFadeTo(target.guideSlot, seconds, opacity);
    }
}

// Eye shadow

P003S1::P003S1()
    : EyePaintingStep({.toolLayer = "eyeshadowTool",
                       .barLayer = "eyeshadowLayer",
                       .slots = {util().m_slotYanying01, util().m_slotYanying02},
                       .guideSlots = {util().m_slotYanying01Tishi, util().m_slotYanying02Tishi},
                       .timelineIn = "barIn01",
                       .timelineOut = "barOut01",
                       .sound = "P003:eyeshadow"}) {}

std::string P003S1::getEyeFileByTag(const std::string& slot, int style) const {
    // With six styles to a pet, style 3 of pet 2 is number 6 * 1 + 3 = 9. Style 0 is number 0 for
    // every pet.
    return util().getPetSlotFile(slot, style == 0 ? 0 : kStyleCount * (m_pet->getPetTag() - 1) + style, kOpenEyeFrame);
}

void P003S1::keepStyle(int style) {
    m_pet->setDefaultEyeShadowSlotTag(style);
    m_scene->finishEyes().eyeShadowSlotTag = style;
}

// Lashes

P003S2::P003S2()
    : EyePaintingStep({.toolLayer = "eyelashTool",
                       .barLayer = "eyelashLayer",
                       .slots = {util().m_slotEye01, util().m_slotEye02},
                       .guideSlots = {util().m_slotTishiL, util().m_slotTishiR},
                       .timelineIn = "barIn02",
                       .timelineOut = "barOut02",
                       .sound = "P003:eyelash"}) {}

std::string P003S2::getEyeFileByTag(const std::string& slot, int style) const {
    // A pet's own lashes take the first of its six numbers, so the last style comes after those of all the pets.
    if (style == kStyleCount) {
        // By the sum below, style 6 of pet 1 would be number 7, which is pet 2's own lashes.
        return util().getPetFileByTag(slot, style, kOpenEyeFrame);
    }
    return util().getPetSlotFile(slot, kStyleCount * (m_pet->getPetTag() - 1) + style + 1, kOpenEyeFrame);
}

void P003S2::keepStyle(int style) {
    // The shift by one makes 0, no style, into 1 for the pet's own lashes. Shadow needs no such
    // shift.
    m_pet->setDefaultEyeSlotTag(style + 1);
    m_scene->finishEyes().eyeSlotTag = style + 1;
}

} // namespace ravok
