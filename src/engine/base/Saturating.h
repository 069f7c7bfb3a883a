// Arithmetic for the counters the game keeps: a result beyond an int stays at the int's nearest end, never wraps.
#pragma once

#include <cmath>
#include <limits>

namespace lumidor {

constexpr int saturatingAdd(int counter, int amount) {
    int sum = 0;
    if (!__builtin_add_overflow(counter, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

constexpr int saturatingTimes(int counter, int factor) {
    int product = 0;
    if (!__builtin_mul_overflow(counter, factor, &product)) return product;
    return (counter > 0) == (factor > 0) ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

/// A number read from a table as a whole one: beyond an int it stays at the int's nearest end, and one that is no
/// number at all is 0.
inline int saturatingInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace lumidor
