#include "Untangle.h"

#include "PlanarLayout.h"

#include <algorithm>
#include <limits>

namespace lumidor::stagegen {
namespace {

/// A dropped point keeps this far from other points, so that a finger on its centre grabs no other, and in the end
/// every line this far from the points it does not end at, so that no line runs over the disc of a point it does not
/// join and none of the game's rounding decides a crossing.
constexpr double kPointClearance = 48;
constexpr double kLineClearance = 24;
/// Places a point may step aside to, when every place still wanted is held by a point yet to move.
constexpr int kAsideStep = 8;
constexpr int kStageRuns = 3;

constexpr LayoutRoom kRoom{.left = kUncrossInset,
                           .bottom = kUncrossInset,
                           .right = kUncrossInnerX,
                           .top = kUncrossInnerY,
                           .pointApart = kPointClearance,
                           .lineApart = kLineClearance};

/// Whether a place keeps clear of every point but one.
bool clearOf(const std::vector<Vec2>& points, Vec2 at, std::size_t except) {
    for (std::size_t p = 0; p < points.size(); ++p)
        if (p != except && points[p].distance(at) < kPointClearance) return false;
    return true;
}

/// The free place nearest the point that holds no other point and no place still wanted.
std::optional<Vec2> asideFor(const std::vector<Vec2>& now, const std::vector<Vec2>& wanted, std::size_t point) {
    std::optional<Vec2> best;
    float nearest = std::numeric_limits<float>::max();
    for (int x = kUncrossInset; x <= kUncrossInnerX; x += kAsideStep)
        for (int y = kUncrossInset; y <= kUncrossInnerY; y += kAsideStep) {
            const Vec2 at{static_cast<float>(x), static_cast<float>(y)};
            if (!clearOf(now, at, point) || !clearOf(wanted, at, wanted.size())) continue;
            if (const float d = at.distance(now[point]); d < nearest) nearest = d, best = at;
        }
    return best;
}

/// Drags that take every point to its place: a point goes when its place is free, and when no place is, a point that
/// holds one steps aside first.
std::optional<std::vector<UncrossDrag>> dragsTo(std::vector<Vec2> now, const std::vector<Vec2>& wanted) {
    std::vector<UncrossDrag> drags;
    const auto drag = [&](std::size_t point, Vec2 to) {
        now[point] = to;
        drags.push_back({static_cast<int>(point), static_cast<int>(to.x), static_cast<int>(to.y)});
    };
    const auto left = [&] {
        std::vector<std::size_t> points;
        for (std::size_t p = 0; p < now.size(); ++p)
            if (now[p] != wanted[p]) points.push_back(p);
        return points;
    };
    for (std::vector<std::size_t> moving = left(); !moving.empty(); moving = left()) {
        bool moved = false;
        for (const std::size_t point : moving)
            if (clearOf(now, wanted[point], point)) {
                drag(point, wanted[point]);
                moved = true;
            }
        if (moved) continue;
        const std::size_t point = moving.front();
        const auto holder = std::ranges::find_if(moving, [&](std::size_t other) {
            return other != point && now[other].distance(wanted[point]) < kPointClearance;
        });
        if (holder == moving.end()) return std::nullopt;
        const std::optional<Vec2> aside = asideFor(now, wanted, *holder);
        if (!aside) return std::nullopt;
        drag(*holder, *aside);
    }
    return drags;
}

} // namespace

std::optional<std::vector<UncrossDrag>> untangle(const UncrossBoard& board, Random& random) {
    const std::optional<std::vector<Vec2>> layout = planarLayout(board, kRoom, random);
    if (!layout) return std::nullopt;
    return dragsTo(board.points, *layout);
}

std::optional<std::vector<UncrossDrag>> untangleStage(const UncrossBoard& board) {
    for (int run = 0; run < kStageRuns; ++run) {
        Random random(static_cast<std::uint64_t>(run) * board.lines.size() + board.points.size());
        if (auto drags = untangle(board, random)) return drags;
    }
    return std::nullopt;
}

} // namespace lumidor::stagegen
