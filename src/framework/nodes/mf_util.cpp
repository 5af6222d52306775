/*
 * Takes whole numbers apart by way of their decimal text, with digitsOf as the common base.
 */
#include "framework/nodes/mf_util.h"

#include <algorithm>
#include <cmath>

namespace ravok {

namespace {

std::string digitsOf(int value) {
    // Widened before the sign is dropped, so the lowest int works too.
    return std::to_string(std::llabs(value));
}

} // namespace

int MFUtil::fabs_int(int value) {
    return std::abs(value);
}

int& MFUtil::fabs_int_reference(int& value) {
    return value = fabs_int(value);
}

int MFUtil::bit_int(int value) {
    return value == 0 ? 0 : static_cast<int>(digitsOf(value).size());
}

float MFUtil::to_float(int value) {
    return static_cast<float>(value / std::pow(10.0, bit_int(value)));
}

int MFUtil::cut_int(int value, int digits, bool keepOrder) {
    if (digits < 1 || digits >= bit_int(value)) {
        return value;
    }
    // With two digits, 1204 gives "04", so 4 in order and 40 reversed. At most nine digits get
    // here, which always fit an int.
    std::string kept = to_string(value, digits);
    if (!keepOrder) {
        std::ranges::reverse(kept);
    }
    return std::stoi(kept);
}

std::string MFUtil::to_string(int value, int width) {
    if (width < 0) {
        return std::to_string(value);
    }
    // Width 4 turns 45 into "000045" and keeps "0045".
    const std::string padded = std::string(width, '0') + digitsOf(value);
    return padded.substr(padded.size() - width);
}

} // namespace ravok
