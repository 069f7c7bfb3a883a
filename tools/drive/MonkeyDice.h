// The monkey's random choices, the same for the same seed.
#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace lumidor {

class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_random(seed) {}

    /// 0 to count - 1.
    unsigned below(unsigned count) { return m_random() % count; }
    /// True once in so many throws.
    bool oneIn(unsigned count) { return below(count) == 0; }
    template <class T>
    const T& pick(std::span<const T> choices) {
        return choices[below(static_cast<unsigned>(choices.size()))];
    }

private:
    std::mt19937 m_random;
};

} // namespace lumidor
