/*
 * Draws every number from one shared 64-bit Mersenne Twister. Pinning a seed makes later clock
 * reseeds do nothing until a process reset lifts the pin; that reset leaves the generator's
 * position as it is.
 */
#include "platform/core/random.h"

#include "platform/core/clock.h"
#include "platform/core/process_state.h"

#include <algorithm>
#include <random>

namespace ravok {
namespace {

bool s_isPinned = false;
const ProcessState::Reset s_reset([] { s_isPinned = false; });

std::mt19937_64& generator() {
    static std::mt19937_64 s_generator;
    return s_generator;
}

} // namespace

void Random::pinSeed(std::uint64_t seed) {
    s_isPinned = true;
    generator().seed(seed);
}

void Random::reseedFromClock() {
    if (!s_isPinned) {
        generator().seed(static_cast<std::uint64_t>(Clock::nowMicroseconds()));
    }
}

int Random::below(int count) {
    return count > 0 ? between(0, count - 1) : 0;
}

int Random::between(int low, int high) {
    // The distribution requires its lower bound first, so `between(5, 2)` draws from 2 to 5.
    return std::uniform_int_distribution(std::min(low, high), std::max(low, high))(generator());
}

float Random::unit() {
    // 24 bits are exactly what a float holds, so the result never rounds up to 1.
    return static_cast<float>(generator()() >> 40) / static_cast<float>(1 << 24);
}

} // namespace ravok
