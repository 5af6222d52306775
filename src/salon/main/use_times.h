#pragma once

#include <functional>
#include <vector>

namespace ravok {

/// How often a pet, a work place or a badge has been chosen.
struct UseTimes {
    int tag = 0;
    int count = 0;

    void addRef(int times) { count += times; }
};

/// Of the entries whose tag is available, one of the least used, at random; null when none is available.
UseTimes* chooseLeastUsed(std::vector<UseTimes>& entries, const std::function<bool(int tag)>& isAvailable);

} // namespace ravok
