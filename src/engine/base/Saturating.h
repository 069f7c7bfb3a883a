// Arithmetic for the counters the game keeps: a result beyond an int stays at the int's nearest end, never wraps.
#pragma once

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

} // namespace lumidor
