#include "Untangle.h"

#include <algorithm>
#include <cmath>

namespace lumidor::stagegen {
namespace {

constexpr int kStepX = 29;
constexpr int kStepY = 32;
/// A dropped point keeps this far from other points, so that a finger on its centre grabs no other, and every line
/// this far from points it does not end at, so that no drop leans on the game's rounding.
constexpr double kPointClearance = 48;
constexpr double kLineClearance = 10;
/// Points weighed for each drag, those with most crossings first.
constexpr int kPointsWeighed = 5;
constexpr int kMostKicks = 12;
constexpr int kStageDrags = 200;
constexpr int kStageRuns = 4;

double distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    double t = 0;
    if (length2 > 0) t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

double side(Vec2 a, Vec2 b, Vec2 c) {
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

/// Whether two segments without a shared end cross or touch.
bool meet(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    const double d1 = side(b1, b2, a1), d2 = side(b1, b2, a2), d3 = side(a1, a2, b1), d4 = side(a1, a2, b2);
    return ((d1 <= 0 && d2 >= 0) || (d1 >= 0 && d2 <= 0)) && ((d3 <= 0 && d4 >= 0) || (d3 >= 0 && d4 <= 0));
}

bool ends(const std::pair<int, int>& line, int point) {
    return line.first == point || line.second == point;
}

bool shareEnd(const std::pair<int, int>& a, const std::pair<int, int>& b) {
    return ends(a, b.first) || ends(a, b.second);
}

/// The crossings of the point's lines with the others when the point stands at the given place; -1 when the place is
/// too close to a point or a line.
int crossingsAt(const UncrossBoard& board, int point, Vec2 at) {
    const auto& points = board.points;
    for (std::size_t p = 0; p < points.size(); ++p)
        if (static_cast<int>(p) != point && points[p].distance(at) < kPointClearance) return -1;
    const auto position = [&](int index) { return index == point ? at : points[index]; };
    for (const auto& line : board.lines) {
        if (ends(line, point)) {
            const int other = line.first == point ? line.second : line.first;
            for (std::size_t p = 0; p < points.size(); ++p)
                if (static_cast<int>(p) != point && static_cast<int>(p) != other &&
                    distanceToSegment(points[p], at, points[other]) < kLineClearance)
                    return -1;
        } else if (distanceToSegment(at, points[line.first], points[line.second]) < kLineClearance) {
            return -1;
        }
    }
    int count = 0;
    for (const auto& mine : board.lines) {
        if (!ends(mine, point)) continue;
        for (const auto& other : board.lines)
            if (!ends(other, point) && !shareEnd(mine, other) &&
                meet(position(mine.first), position(mine.second), points[other.first], points[other.second]))
                ++count;
    }
    return count;
}

std::vector<int> crossingsPerPoint(const UncrossBoard& board) {
    std::vector<int> counts(board.points.size(), 0);
    for (std::size_t i = 0; i < board.lines.size(); ++i)
        for (std::size_t j = i + 1; j < board.lines.size(); ++j) {
            const auto& a = board.lines[i];
            const auto& b = board.lines[j];
            if (shareEnd(a, b) ||
                !meet(board.points[a.first], board.points[a.second], board.points[b.first], board.points[b.second]))
                continue;
            for (const int p : {a.first, a.second, b.first, b.second}) ++counts[p];
        }
    return counts;
}

} // namespace

std::optional<std::vector<UncrossDrag>> untangle(UncrossBoard board, Random& random, int mostDrags) {
    std::vector<UncrossDrag> drags;
    int kicks = 0;
    while (std::ssize(drags) < mostDrags) {
        const std::vector<int> counts = crossingsPerPoint(board);
        if (std::ranges::all_of(counts, [](int c) { return c == 0; })) return drags;
        std::vector<int> order(board.points.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        std::ranges::stable_sort(order, [&](int a, int b) { return counts[a] > counts[b]; });
        int bestGain = 0, bestPoint = -1;
        Vec2 bestAt;
        for (int k = 0; k < kPointsWeighed && k < std::ssize(order) && counts[order[k]] > 0; ++k) {
            const int point = order[k];
            const int now = crossingsAt(board, point, board.points[point]);
            for (int x = kUncrossLowest; x <= kUncrossHighestX; x += kStepX)
                for (int y = kUncrossLowest; y <= kUncrossHighestY; y += kStepY) {
                    const Vec2 at{static_cast<float>(x), static_cast<float>(y)};
                    const int there = crossingsAt(board, point, at);
                    const int gain = (now < 0 ? counts[point] : now) - there;
                    if (there >= 0 && gain > bestGain) {
                        bestGain = gain;
                        bestPoint = point;
                        bestAt = at;
                    }
                }
        }
        if (bestPoint < 0) {
            // Stuck: throw one crossing point somewhere free and go on from there.
            if (++kicks > kMostKicks) return std::nullopt;
            std::vector<int> crossing;
            for (std::size_t p = 0; p < counts.size(); ++p)
                if (counts[p] > 0) crossing.push_back(static_cast<int>(p));
            bestPoint = crossing[static_cast<std::size_t>(random.between(0, static_cast<int>(crossing.size()) - 1))];
            bool placed = false;
            for (int tries = 0; tries < 200 && !placed; ++tries) {
                bestAt = {static_cast<float>(random.between(kUncrossLowest, kUncrossHighestX)),
                          static_cast<float>(random.between(kUncrossLowest, kUncrossHighestY))};
                placed = crossingsAt(board, bestPoint, bestAt) >= 0;
            }
            if (!placed) return std::nullopt;
        }
        board.points[bestPoint] = bestAt;
        drags.push_back({bestPoint, static_cast<int>(bestAt.x), static_cast<int>(bestAt.y)});
    }
    return std::nullopt;
}

std::optional<std::vector<UncrossDrag>> untangleStage(const UncrossBoard& board) {
    for (int run = 0; run < kStageRuns; ++run) {
        Random random(static_cast<std::uint64_t>(run) * board.lines.size() + board.points.size());
        if (auto drags = untangle(board, random, kStageDrags)) return drags;
    }
    return std::nullopt;
}

} // namespace lumidor::stagegen
