#pragma once

#include <string>
#include <vector>

namespace ravok {

/// Arithmetic on decimal digits.
class MFUtil {
public:
    /// As the width of `to_string`: as many digits as it takes.
    static constexpr int kAnyWidth = -1;

    static int fabs_int(int value);
    static int& fabs_int_reference(int& value);
    /// The number of digits; 0 has none.
    static int bit_int(int value);
    /// Moves all digits behind the point: -45 gives -0.45.
    static float to_float(int value);
    /// The lowest `digits` digits, without the sign, in order or reversed. Unchanged unless that cuts something off.
    static int cut_int(int value, int digits, bool keepOrder);
    /// Exactly `width` digits of a value that is not negative: padded with zeros, or the lowest ones.
    static std::string to_string(int value, int width = kAnyWidth);

    /// Null for an index outside the list.
    template <class T>
    static T* getFromVector(std::vector<T>& list, int index) {
        return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
    }
};

} // namespace ravok
