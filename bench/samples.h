#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace ravok::bench {

/// The smallest sample that is at least as large as that share of all of them; 0 when there are none.
inline double percentile(std::vector<double> samples, double percent) {
    if (samples.empty()) {
        return 0.0;
    }
    const auto rank = static_cast<std::ptrdiff_t>(std::ceil(percent * static_cast<double>(samples.size()) / 100.0));
    const auto nth = samples.begin() + std::max<std::ptrdiff_t>(rank - 1, 0);
    std::ranges::nth_element(samples, nth);
    return *nth;
}

inline double median(std::vector<double> samples) {
    return percentile(std::move(samples), 50.0);
}

} // namespace ravok::bench
