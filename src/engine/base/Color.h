// Colours of 8 bits a channel.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lumidor {

struct Rgb {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const Rgb&) const = default;

    // Each cast keeps the low 8 bits: 0xFF8000 gives 255, 128, 0, and bits above the 24th are
    // dropped.
    static constexpr Rgb fromHex(std::uint32_t hex) {
        return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                static_cast<std::uint8_t>(hex)};
    }
};

struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Rgba() = default;
    constexpr Rgba(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    // Not explicit, so an Rgb can stand wherever an Rgba is expected, and is then opaque.
    constexpr Rgba(Rgb color, std::uint8_t alpha = 255) : r(color.r), g(color.g), b(color.b), a(alpha) {}

    bool operator==(const Rgba&) const = default;
    constexpr Rgb rgb() const { return {r, g, b}; }

    // Multiplies channels as fractions of 255. The 127 rounds to the nearest: 128 times 128 is
    // (16384 + 127) / 255 = 64, and 255 leaves the other value as it is.
    static constexpr std::uint8_t times(std::uint8_t p, std::uint8_t q) {
        return static_cast<std::uint8_t>((p * q + 127) / 255);
    }
    constexpr Rgba operator*(Rgba other) const {
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }
    // To be applied once: a second call would darken a translucent colour again.
    constexpr Rgba premultiplied() const { return {times(r, a), times(g, a), times(b, a), a}; }
};

/// Past either end the channels stop at their limits.
inline Rgba mixColors(Rgba from, Rgba to, float t) {
    const auto channel = [t](float p, float q) {
        // Clamped before the cast, which would otherwise wrap: from 200 to 250 at t = 1.5 is 275,
        // so 255.
        return static_cast<std::uint8_t>(std::clamp(std::lround(p + (q - p) * t), 0L, 255L));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgba kTransparent{0, 0, 0, 0};
constexpr std::uint8_t kOpaqueAlpha = 255;

} // namespace lumidor
