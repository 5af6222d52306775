/*
 * Picks at random among the available entries that share the lowest count, gathered in a single
 * pass.
 */
#include "salon/main/use_times.h"

#include "platform/core/random.h"

namespace ravok {

UseTimes* chooseLeastUsed(std::vector<UseTimes>& entries, const std::function<bool(int tag)>& isAvailable) {
    std::vector<UseTimes*> leastUsed;
    for (UseTimes& entry : entries) {
        if (!isAvailable(entry.tag)) {
            continue;
        }
        // With counts 2, 1, 1 the first entry is dropped at the second, and the pick is between
        // the last two.
        if (!leastUsed.empty() && entry.count < leastUsed.front()->count) {
            leastUsed.clear();
        }
        if (leastUsed.empty() || entry.count == leastUsed.front()->count) {
            leastUsed.push_back(&entry);
        }
    }
    return leastUsed.empty() ? nullptr : Random::pick(leastUsed);
}

} // namespace ravok
