/*
 * Builds, joins and inverts 3x3 matrices, stored row by row and applied to the column (x, y, 1).
 */
#include "engine/base/Transform.h"

namespace lumidor {
namespace {

// From here the height of the design space fills 60 degrees of view.
constexpr float kEyeDistance = 1108;
constexpr float kFarAway = 1e9F;

} // namespace

Transform Transform::about(Vec2 pivot, Vec2 scale, float degrees) {
    // The minus turns clockwise degrees into the anticlockwise angle of fromAngle: 90 gives (0,
    // -1), so the x axis points down.
    const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::fromAngle(-toRadians(std::fmod(degrees, 360.0F)));
    const Vec2 xAxis = turn * scale.x;
    const Vec2 yAxis = turn.perpendicular() * scale.y;
    // Minus the pivot's own image: pivot (10, 0) at scale 2 without a turn gives (-20, 0).
    const Vec2 offset = -(xAxis * pivot.x + yAxis * pivot.y);
    return Transform({xAxis.x, yAxis.x, offset.x, xAxis.y, yAxis.y, offset.y, 0, 0, 1});
}

Transform Transform::tilt(float degrees) {
    const Vec2 turn = Vec2::fromAngle(toRadians(degrees));
    // At -30 degrees a point at y = 554 has depth 1 + 554 * 0.5 / 1108 = 1.25, so its x shrinks to
    // 0.8 of itself.
    return Transform({1, 0, 0, 0, turn.x, 0, 0, -turn.y / kEyeDistance, 1});
}

Transform Transform::operator*(const Transform& inner) const {
    // Nearly every node's map is affine, and so is the product of two: its bottom row needs no sums, nor the sums of
    // the others the terms that it would multiply by zero.
    if (isAffine() && inner.isAffine()) {
        const std::array<float, 9>& n = inner.m;
        return Transform({m[0] * n[0] + m[1] * n[3], m[0] * n[1] + m[1] * n[4], m[0] * n[2] + m[1] * n[5] + m[2],
                          m[3] * n[0] + m[4] * n[3], m[3] * n[1] + m[4] * n[4], m[3] * n[2] + m[4] * n[5] + m[5], 0, 0,
                          1});
    }
    Transform product;
    for (int row = 0; row < 9; row += 3)
        for (int column = 0; column < 3; ++column)
            product.m[row + column] =
                m[row] * inner.m[column] + m[row + 1] * inner.m[column + 3] + m[row + 2] * inner.m[column + 6];
    return product;
}

Transform Transform::inverse() const {
    // Indices wrap at 3, and this cyclic order gives the cofactors their signs without a separate
    // factor. Doubles lose less in the subtractions.
    const auto at = [this](int row, int column) { return static_cast<double>(m[row % 3 * 3 + column % 3]); };
    const auto cofactor = [&](int row, int column) {
        return at(row + 1, column + 1) * at(row + 2, column + 2) - at(row + 1, column + 2) * at(row + 2, column + 1);
    };
    const double determinant = at(0, 0) * cofactor(0, 0) + at(0, 1) * cofactor(0, 1) + at(0, 2) * cofactor(0, 2);
    if (determinant == 0) return Transform({0, 0, kFarAway, 0, 0, kFarAway, 0, 0, 1});

    Transform result;
    // Row and column change places on writing, since the inverse is the transposed cofactor matrix
    // divided by the determinant.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            result.m[column * 3 + row] = static_cast<float>(cofactor(row, column) / determinant);
    return result;
}

// Straight sides stay straight, so the four mapped corners bound the image as long as the depth
// keeps one sign across the rectangle.
Rect Transform::boundsOf(const Rect& rect) const {
    return Rect{apply(rect.origin), {}}
        .including(apply({rect.maxX(), rect.minY()}))
        .including(apply(rect.max()))
        .including(apply({rect.minX(), rect.maxY()}));
}

} // namespace lumidor
