/*
 * Builds the shown share of a sprite as triangles in a unit square with y upwards, then maps the
 * same points both onto the node and into the texture, so the picture is cut and not squeezed. The
 * actions at the end drive the percentage over time and do nothing on other kinds of node.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/render/Canvas.h"

#include <limits>
#include <optional>

namespace lumidor {
namespace {

/// Where a ray from a point of the unit square leaves it.
Vec2 edgePoint(Vec2 from, Vec2 direction) {
    const auto reach = [](float start, float step) {
        // A ray that hardly moves along this axis never meets its walls, so the other axis
        // decides.
        if (std::abs(step) < 1e-6F) return std::numeric_limits<float>::max();
        return ((step > 0 ? 1.0F : 0.0F) - start) / step;
    };
    return from + direction * std::min(reach(from.x, direction.x), reach(from.y, direction.y));
}

} // namespace

std::vector<Vec2> ProgressTimer::barShape() const {
    // At 25 percent with a rate of {1, 0} the bar is 0.25 wide and 1 high. From a midpoint of 0.5
    // it starts at 0.375; from 0 or 1 the clamp holds it against that side.
    const Vec2 size = Vec2{1, 1} - m_barChangeRate * (1 - m_percentage / 100);
    const Vec2 low{std::clamp(m_midpoint.x - size.x / 2, 0.0F, 1 - size.x),
                   std::clamp(m_midpoint.y - size.y / 2, 0.0F, 1 - size.y)};
    const Vec2 high = low + size;
    return {low, {high.x, low.y}, high, low, high, {low.x, high.y}};
}

std::vector<Vec2> ProgressTimer::sectorShape() const {
    const float side = m_reverse ? -1 : 1;
    const float sweep = 2 * kPi * m_percentage / 100;
    std::vector<std::pair<float, Vec2>> rim;
    for (const float angle : {0.0F, sweep})
        rim.emplace_back(angle, edgePoint(m_midpoint, {side * std::sin(angle), std::cos(angle)}));
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Vec2 way = corner - m_midpoint;
        // Passing x before y puts angle 0 at 12 o'clock and makes it grow clockwise; the remainder
        // brings it into 0 to a full turn. At 50 percent about the centre, the two right corners
        // at 45 and 135 degrees join the rim points at 0 and 180, giving three triangles.
        const float angle = std::fmod(std::atan2(side * way.x, way.y) + 2 * kPi, 2 * kPi);
        if (angle < sweep) rim.emplace_back(angle, corner);
    }
    std::ranges::stable_sort(rim, {}, &std::pair<float, Vec2>::first);

    std::vector<Vec2> triangles;
    for (std::size_t i = 1; i < rim.size(); ++i)
        triangles.insert(triangles.end(), {m_midpoint, rim[i - 1].second, rim[i].second});
    return triangles;
}

void ProgressTimer::draw(Canvas& canvas) {
    if (!getSpriteFrame() || m_percentage == 0) return;

    const Rect source = sourceRect();
    std::vector<TexturedPoint> corners;
    for (const Vec2 point : m_type == Type::Bar ? barShape() : sectorShape())
        corners.push_back({point.scaled(getContentSize().asVec2()),
                           source.origin + Vec2{point.x, 1 - point.y}.scaled(source.size.asVec2())});
    canvas.drawTriangles(*getSpriteFrame().texture, corners, {drawColor(), getBlendMode()});
}

namespace {

Action progress(float duration, std::optional<float> from, float to) {
    return tween(duration, [from, to](Node& node) -> Progress {
        auto* timer = dynamic_cast<ProgressTimer*>(&node);
        if (!timer) return [](float) {};
        return [=, start = from.value_or(timer->getPercentage())](float t) { timer->setPercentage(mix(start, to, t)); };
    });
}

} // namespace

Action progressTo(float duration, float percentage) {
    return progress(duration, std::nullopt, percentage);
}

Action progressFromTo(float duration, float from, float to) {
    return progress(duration, from, to);
}

} // namespace lumidor
