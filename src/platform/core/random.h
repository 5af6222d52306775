#pragma once

#include <cstdint>
#include <utility>

namespace ravok {

/// The one source of randomness, so that a run can be repeated from its seed. Main thread only.
class Random {
public:
    /// Starts a fixed sequence, which `reseedFromClock` then leaves alone.
    static void pinSeed(std::uint64_t seed);
    static void reseedFromClock();

    /// 0 to `count` - 1; 0 when `count` is not positive.
    static int below(int count);
    /// Both ends included, in either order.
    static int between(int low, int high);
    /// From 0 up to, but not including, 1.
    static float unit();
    static float range(float low, float high) { return low + (high - low) * unit(); }

    /// One of the items, of which there must be some.
    template <class Container>
    static const auto& pick(const Container& items) {
        return items[below(static_cast<int>(items.size()))];
    }

    template <class Container>
    static void shuffle(Container& items) {
        for (int last = static_cast<int>(items.size()) - 1; last > 0; --last) {
            std::swap(items[last], items[below(last + 1)]);
        }
    }
};

} // namespace ravok
