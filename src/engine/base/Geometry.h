// Points, sizes and rectangles in design points, y up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace lumidor {

constexpr float kPi = std::numbers::pi_v<float>;

/// The place of cell (x, y) in a list of a grid `width` cells wide, row by row.
constexpr std::size_t gridIndex(int x, int y, int width) {
    // Cell (2, 3) of a grid 5 wide is 2 + 3 * 5 = 17. The caller keeps the cell inside the grid: x
    // = width would name the next row's first cell, and a negative index would become a huge one.
    const int index = x + y * width;
    return static_cast<std::size_t>(index);
}

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // The caller rules out a zero divisor, as normalized does by testing the length first.
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    constexpr Vec2 scaled(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    // Positive when the other vector lies anticlockwise of this one, as (1, 0) and (0, 1) give 1;
    // zero when they are parallel.
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    /// Turned a quarter anticlockwise.
    constexpr Vec2 perpendicular() const { return {-y, x}; }
    float length() const { return std::sqrt(dot(*this)); }
    float distance(Vec2 other) const { return (*this - other).length(); }
    /// Radians anticlockwise from the positive x axis.
    float angle() const { return std::atan2(y, x); }
    /// Of length 1; zero stays zero.
    Vec2 normalized() const { return length() > 0 ? *this / length() : Vec2{}; }

    static Vec2 fromAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }
};

constexpr Vec2 kAnchorCentre{0.5F, 0.5F};
constexpr Vec2 kAnchorLowerLeft{0, 0};

// At t = 1 the target itself is returned, because from + (to - from) can miss it by a rounding
// error. Other values are not clamped: from 10 to 20 at t = 1.5 gives 25.
template <class T>
constexpr T mix(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Vec2 asVec2() const { return {width, height}; }
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

// The origin is the lower left corner. Sizes should not be negative: the maximum would then lie
// below the minimum and contains would find no point inside.
struct Rect {
    Vec2 origin;
    Size size;

    bool operator==(const Rect&) const = default;
    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 max() const { return {maxX(), maxY()}; }
    constexpr Vec2 centre() const { return origin + size.centre(); }
    // A rectangle without width is empty by this test, yet contains still accepts the points on
    // its line.
    constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }

    /// Edges count as inside, here and in intersects.
    constexpr bool contains(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
    // Runs from the greater low corner to the lesser high one. For x ranges 0 to 10 and 20 to 30
    // the width would be 10 - 20, so it is held at 0 and the result is empty. Rectangles that only
    // touch also give an empty result, although intersects is true for them.
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
        const Vec2 high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
        return {low, {std::max(0.0F, high.x - low.x), std::max(0.0F, high.y - low.y)}};
    }
    constexpr Rect including(Vec2 p) const {
        return between({std::min(minX(), p.x), std::min(minY(), p.y)}, {std::max(maxX(), p.x), std::max(maxY(), p.y)});
    }
    // Two opposite corners are enough, as the sides follow the axes. An empty rectangle still
    // counts with its origin, so uniting with a default Rect stretches the result to (0, 0).
    constexpr Rect united(const Rect& other) const { return including(other.origin).including(other.max()); }

    // The caller gives the corners in order; swapped ones make a negative size.
    static constexpr Rect between(Vec2 low, Vec2 high) { return {low, {high.x - low.x, high.y - low.y}}; }
};

} // namespace lumidor
