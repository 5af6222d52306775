#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace ravok::bench {

/// A line of this process's status, in megabytes.
inline double statusMegabytes(std::string_view label) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != label) {
    }
    double kilobytes = 0.0;
    status >> kilobytes;
    return kilobytes / 1024.0;
}

/// With a software renderer this includes the textures.
inline double residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

inline double peakResidentMegabytes() {
    return statusMegabytes("VmHWM:");
}

} // namespace ravok::bench
