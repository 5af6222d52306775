/*
 * Shaves fur by clearing pixels under the clipper's blades as the tool is dragged. Each move rubs
 * at the touch, clears around the blades and reports whether anything was cut. Only a real cut
 * drops hair and makes the pet smile, and the check for a finished coat follows each move that
 * touched it.
 */
#include "games/body/bath/clipper_game.h"

#include "framework/nodes/mf_particle.h"
#include "framework/pet/pet.h"
#include "games/body/sound/p006_sound.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "shell/state/game_util.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr CoverageGrid::Reach kBladeReach{25};
constexpr int kHairDropIntervalMs = 500;
constexpr int kTwoTonePet = 3;

} // namespace

Game04_06::Game04_06()
    : P006GameBase({.layer = "clipper", .timeline = "clipperIn"}, {.slot = GameUtil::getInstance()->m_slotSt01,
                                                                   .pictureScale = Pet::getExportScale(),
                                                                   .penSize = 1.f,
                                                                   .shareLeftWhenDone = 0.15f}) {}

bool Game04_06::init(BodyGame* scene, int tag) {
    if (!EraseStep::init(scene, tag)) {
        return false;
    }
    // The tool is held by its grip but cuts at the middle of its collision area, so drawing is
    // shifted by the distance between the two.
    setDrawingOffset(m_tool.getCollisionRect().centre() - m_tool.getGripPoint());
    m_clipper = m_tool.part<KZSkeletonAnimation>("tool");
    return m_clipper != nullptr;
}

void Game04_06::startTool(const Touch& touch) {
    EraseStep::startTool(touch);
    m_clipper->playAnimation("aniRun", true);
    sound().playSound(P006Sound::kClipper);
}

void Game04_06::stopTool() {
    m_clipper->stopAllAnimation();
    sound().stopSound(P006Sound::kClipper);
}

void Game04_06::moveTool(KZTouchEvent& event) {
    const Vec2 blades = m_tool.getCollisionRect().centre();
    const bool onCoat = rub(event.touch);
    // Pixels are cleared only when the rub met the coat; otherwise the move counts as idle.
    const bool cut = onCoat && clearPixel(blades, kBladeReach);
    if (cut) {
        dropHair(blades);
        petSmile(true);
    }
    reportWork(cut);
    if (onCoat) {
        finishIfClean();
    }
}

void Game04_06::dropHair(Vec2 world) {
    // Moves come far more often than hair should fall, so this lets one drop through per 500 ms.
    if (!KZUtils::canClick("Game04_06_add_hair_partilces", kHairDropIntervalMs)) {
        return;
    }
    const int pet = GameUtil::getInstance()->getGamePetTag();
    std::vector<std::string> tones =
        pet == kTwoTonePet ? std::vector<std::string>{"_01", "_02"} : std::vector<std::string>{""};
    // Both effects are added at the same depth, so shuffling varies which of the two tones is
    // added last.
    Random::shuffle(tones);
    for (const std::string& tone : tones) {
        // Pet 3 gets hairDrop_03_01 and hairDrop_03_02, while pet 1 gets just hairDrop_01.
        MFParticle::add_WPos(strFormat("particles/hairDrop_%02d%s.plist", pet, tone.c_str()), m_componentLayer3, 0,
                             world);
    }
    sound().playSound(P006Sound::kHairFalling);
}

} // namespace ravok
