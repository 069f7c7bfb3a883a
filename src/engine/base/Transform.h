// A projective map of the plane: moves, turns and scales, and the perspective of a tilt.
#pragma once

#include "engine/base/Geometry.h"

#include <array>

namespace lumidor {

class Transform {
public:
    Transform() = default;

    /// Scales and turns (clockwise degrees) about the pivot, then puts the pivot at the origin.
    static Transform about(Vec2 pivot, Vec2 scale, float degrees);
    static Transform translation(Vec2 offset) { return Transform({1, 0, offset.x, 0, 1, offset.y, 0, 0, 1}); }
    /// The plane turned about its x axis and seen in perspective; negative degrees lean the top away.
    static Transform tilt(float degrees);

    /// The right-hand side applies first.
    Transform operator*(const Transform& inner) const;
    /// A map that flattens the plane has no inverse; it gives one that sends every point far away.
    Transform inverse() const;

    Vec2 apply(Vec2 p) const {
        const Vec2 flat{m[0] * p.x + m[1] * p.y + m[2], m[3] * p.x + m[4] * p.y + m[5]};
        return isAffine() ? flat : flat / depth(p);
    }
    /// The divisor of the perspective; 1 without a tilt.
    float depth(Vec2 p) const { return isAffine() ? 1 : m[6] * p.x + m[7] * p.y + m[8]; }
    /// Without perspective, as every map is that no tilt took part in; such a map divides by nothing.
    bool isAffine() const { return m[6] == 0 && m[7] == 0 && m[8] == 1; }
    Rect boundsOf(const Rect& rect) const;
    bool keepsAxes() const { return m[1] == 0 && m[3] == 0 && m[6] == 0 && m[7] == 0; }

private:
    explicit Transform(const std::array<float, 9>& rows) : m(rows) {}

    std::array<float, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};
};

} // namespace lumidor
