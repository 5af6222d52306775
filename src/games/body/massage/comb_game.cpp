/*
 * Combs the messy tufts out of the pet's fur. `init` hangs the tufts on the pet's bones, and each
 * move of the tool fades those that the comb's teeth touch. A tuft's visibility is the record of
 * progress: hidden ones are not combed and get no tip, and the work is finished when none is left.
 * `stepExit` takes the tufts off the bones again.
 */
#include "games/body/massage/comb_game.h"

#include <algorithm>

#include "framework/nodes/mf_particle.h"
#include "games/body/massage/p008_sound.h"
#include "platform/core/clock.h"
#include "platform/core/strings.h"
#include "shell/state/game_util.h"
#include "toolkit/layers/kz_layer.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

constexpr int kTuftCount = 5;
// Counted for each tuft on its own. From 255, eight strokes leave 55 and the ninth leaves 30,
// below the faintest, so a tuft takes at least two seconds from its first stroke to its last.
constexpr std::int64_t kStrokeIntervalMs = 250;
constexpr int kOpacityPerStroke = 25;
constexpr int kFaintestOpacity = 50;
constexpr int kTwoTonePet = 3;

} // namespace

Game01_08::Game01_08()
    : P008GameBase({.layer = "comb", .timeline = "combIn", .keepsToEdge = false, .hintDelaySeconds = 1.f}) {}

bool Game01_08::init(BodyGame* scene, int tag) {
    if (!ToolStep::init(scene, tag)) {
        return false;
    }
    for (int number = 1; number <= kTuftCount; ++number) {
        if (!addTarget(number)) {
            return false;
        }
    }
    m_teeth = m_tool.part<KZLayer>("conllision");
    return m_teeth != nullptr;
}

bool Game01_08::addTarget(int number) {
    const int pet = GameUtil::getInstance()->getGamePetTag();
    Target& target = m_targets.emplace_back();
    target.tuft = KZSprite::create(strFormat("game/P008_massage/hairmess/%d/%d.png", pet, number));
    if (!target.tuft) {
        return false;
    }
    // One above the pet's parent, so that the tuft is drawn over the pet if both are in the same
    // layer.
    m_componentLayer1->addChild(target.tuft, m_pet->getParent()->getLocalZOrder() + 1);
    m_pet->bindNodeToBone(target.tuft, strFormat("messHair%d", number));
    target.createArrow(m_componentLayer2, target.tuft);
    return target.arrow != nullptr;
}

// The ties to the pet and the arrows' holders are undone before the base class ends the step.
void Game01_08::stepExit(bool finished) {
    endTip();
    for (const Target& target : m_targets) {
        m_pet->removeBindNode(target.tuft);
        target.holder->followNode(nullptr);
    }
    ToolStep::stepExit(finished);
}

void Game01_08::beforeTipRefresh() {
    for (Target& target : m_targets) {
        target.needsTip = target.tuft->isVisible();
    }
}

void Game01_08::moveTool(KZTouchEvent& /*event*/) {
    // One time for the whole move, so tufts combed together also become ready together.
    const std::int64_t now = Clock::nowMs();
    const Rect teeth = m_teeth->getContentRectInWorld();
    bool combed = false;
    for (Target& target : m_targets) {
        if (target.tuft->isVisible() && now - target.lastStrokeMs >= kStrokeIntervalMs &&
            teeth.intersects(target.tuft->getContentRectInWorld())) {
            target.lastStrokeMs = now;
            comb(*target.tuft);
            combed = true;
        }
    }
    // Reported on each move, also when nothing was combed.
    reportWork(combed);
    if (std::ranges::none_of(m_targets, [](const Target& target) { return target.tuft->isVisible(); })) {
        // The combing sound may still be playing from the last stroke, so it is stopped before the
        // work ends.
        sound().stopSound(P008Sound::kCombing);
        finishWork();
    }
}

void Game01_08::comb(KZSprite& tuft) {
    sound().playSoundIfNotPlay(P008Sound::kCombing);
    const int pet = GameUtil::getInstance()->getGamePetTag();
    // Pet 3 gets "particles/hairFly_03_02.plist", while pet 1 gets "particles/hairFly_01.plist".
    MFParticle::add_WPos(strFormat("particles/hairFly_%02d%s.plist", pet, pet == kTwoTonePet ? "_02" : ""),
                         m_componentLayer3, 0, tuft.getPositionWorld());
    petPlayHappyAnimation(false);

    // Held at 0, as a negative value would wrap in the cast: -15 would become 241.
    const int opacity = std::max(tuft.getOpacity() - kOpacityPerStroke, 0);
    tuft.setOpacity(static_cast<std::uint8_t>(opacity));
    // An opacity of exactly 50 still counts as visible.
    tuft.setVisible(opacity >= kFaintestOpacity);
}

} // namespace ravok
