// Every fifth tap cracks a shell further, and the third crack breaks it off.

#include "games/body/mud/mud_scene.h"
#include "platform/action/actions.h"
#include "platform/core/random.h"
#include "platform/scene/particle_system.h"
#include "shell/common.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr int kShellTipTag = 5577;
constexpr int kTapsPerCrack = 5;
constexpr float kShardsGlobalZ = 100.f;
constexpr float kShardsSeconds = 2.f;

Action* flinch() {
    constexpr Vec2 kAside{5.f, 0.f};
    constexpr float kSeconds = 0.025f;
    // The moves are -5, +10 and -5, which add up to zero, so the layer ends where it began after
    // 0.1 s.
    return sequence(moveBy(kSeconds, -kAside), moveBy(2.f * kSeconds, 2.f * kAside), moveBy(kSeconds, -kAside));
}

} // namespace

void P011::completeBrush() {
    m_task = Task::Cracking;
    // The counter still holds the brushed paws and now starts over for broken shells.
    m_pawsDone = 0;
    for (Paw& paw : m_paws) {
        paw.shell->noClickMoveEffect();
        paw.shell->setMoveAble(true);
        paw.shell->setOnTouchAble(
            [this, &paw](Node*, KZTouchEvent* event) { return onMudShellTouchAble(paw, *event); });
    }
    hintLater(kShellTipTag, kFirstHintSeconds, [this] { randomShowTipFingerOnShell(); });
}

bool P011::onMudShellTouchAble(Paw& paw, const KZTouchEvent& event) {
    hideTipFinger();
    // Each tap puts the next hint off again under the same tag.
    hintLater(kShellTipTag, kNextHintSeconds, [this] { randomShowTipFingerOnShell(); });
    KZUtils::playParticle("particles/mud.plist", paw.layer, paw.shell->getLocalZOrder() + 1, true, false, event.point);
    Common::sound.play("P011:tapShell");
    paw.layer->runAction(flinch());

    // Only the exact counts 5, 10 and 15 change the shell; the taps between them just give the
    // splash, the sound and the flinch.
    switch (++paw.taps) {
    case kTapsPerCrack:
        paw.shell->setToSetupPose();
        paw.shell->playAnimation("aniBreach01");
        Common::sound.play("P011:breakShell");
        break;
    case 2 * kTapsPerCrack:
        paw.shell->playAnimation("anibreach02");
        Common::sound.play("P011:breakShell");
        break;
    case 3 * kTapsPerCrack:
        breakShell(paw);
        break;
    }
    return false;
}

void P011::breakShell(Paw& paw) {
    // With the pointer cleared, hints no longer choose this shell, while the local one carries it
    // through its last animation.
    KZSkeletonAnimation* shell = std::exchange(paw.shell, nullptr);
    KZUtils::playParticle("particles/complete_step.plist", shell, 0, true, true);
    Common::sound.play("P011:chip");
    shell->playAnimation("anibreak");
    shell->setGlobalZOrder(kShardsGlobalZ);
    shell->setEnabled(false, true);
    // The shell is removed after 2 s and leaving the scene calls `onShellGone`, so a paw counts as
    // done when its shards are gone, not at the tap.
    shell->setOnExitCallback([this] { onShellGone(); });
    shell->runActionDelayRemoveSelf(kShardsSeconds);
}

void P011::onShellGone() {
    if (++m_pawsDone < m_paws.size()) {
        return;
    }
    m_task = Task::None;
    stopActionByTag(kShellTipTag);
    Common::sound.play("common:complete_end");
    ParticleSystem* sparkle = nullptr;
    for (const Paw& paw : m_paws) {
        // Every hand gets a sparkle, but only the last pointer is kept, and the end of that one
        // closes the game.
        sparkle = KZUtils::playParticle("particles/change01.plist", paw.hand, 0, true, true);
    }
    if (sparkle) {
        sparkle->setOnExitCallback([this] { completGame(getGameNumber()); });
    } else {
        // Without a sparkle there is nothing to wait for, and the game must still end.
        completGame(getGameNumber());
    }
}

void P011::randomShowTipFingerOnShell() {
    std::vector<Node*> shells;
    for (const Paw& paw : m_paws) {
        // Broken shells are null here, so the finger points only at those that can still be
        // tapped.
        if (paw.shell) {
            shells.push_back(paw.shell);
        }
    }
    if (!shells.empty()) {
        showTipFinger(Random::pick(shells));
    }
}

} // namespace ravok
