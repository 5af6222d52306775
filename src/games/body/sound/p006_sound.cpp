/*
 * Plays the bath's tip unless it is already playing or the 20000 ms interval holds it back.
 */
#include "games/body/sound/p006_sound.h"

#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr int kTipIntervalMs = 20000;

} // namespace

void P006Sound::playTipUseTool1() const {
    if (KZUtils::canClick("P006_Game1_Tips_Bath", kTipIntervalMs)) {
        playSoundIfNotPlay("P001:tips_bath");
    }
}

} // namespace ravok
