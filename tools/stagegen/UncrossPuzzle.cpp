/*
 * Measures a board of points and the lines joining them, lists what breaks the rules for a start,
 * and writes a board as stage text. The fault check looks at the raw line ends first and only then
 * builds a board, on which it counts crossings and measures distances. Points are indices from
 * zero in the code but count from one in the fault texts.
 */
#include "UncrossPuzzle.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace lumidor::stagegen {

double uncrossDistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    // Both ends coincide, so the division below would be zero by zero.
    if (d.dot(d) == 0) return p.distance(a);
    // With a (0, 0), b (10, 0) and p (13, 4), 1.3 is clamped to 1 and the distance is 5, measured
    // to b.
    const float t = std::clamp((p - a).dot(d) / d.dot(d), 0.0F, 1.0F);
    return (a + d * t).distance(p);
}

std::optional<std::array<int, 3>> uncrossPointOnALine(const UncrossBoard& board) {
    // The first hit in point order is returned; a distance of exactly 24 passes.
    for (std::size_t p = 0; p < board.points.size(); ++p)
        for (const auto& [a, b] : board.lines)
            if (a != static_cast<int>(p) && b != static_cast<int>(p) &&
                uncrossDistanceToSegment(board.points[p], board.points[a], board.points[b]) < kUncrossStartClearance)
                return std::array{static_cast<int>(p), a, b};
    return std::nullopt;
}

UncrossBoard uncrossDesignBoard(const std::vector<UncrossEnds>& lines) {
    return uncrossBoardOf(lines, 1);
}

int uncrossCrossingPairs(const UncrossBoard& board) {
    return findCrossings(board).pairs;
}

std::vector<std::string> uncrossRuleFaults(const std::vector<UncrossEnds>& lines) {
    std::vector<std::string> faults;
    if (std::string problem = uncrossLineProblem(lines); !problem.empty()) faults.push_back(std::move(problem));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const UncrossEnds& e = lines[i];
        for (const int x : {e.x1, e.x2})
            if (x < kUncrossLowest || x > kUncrossHighestX)
                faults.push_back(fmt::format("line {} leaves the board at x {}", i + 1, x));
        for (const int y : {e.y1, e.y2})
            if (y < kUncrossLowest || y > kUncrossHighestY)
                faults.push_back(fmt::format("line {} leaves the board at y {}", i + 1, y));
    }
    // Faults of the ends are reported alone, before any board is built.
    if (!faults.empty()) return faults;
    const UncrossBoard board = uncrossDesignBoard(lines);
    if (uncrossCrossingPairs(board) == 0) faults.emplace_back("no line crosses another at the start");
    for (std::size_t p = 0; p < board.points.size(); ++p)
        for (std::size_t q = p + 1; q < board.points.size(); ++q)
            if (board.points[p].distance(board.points[q]) < kUncrossStartApart)
                faults.push_back(
                    fmt::format("points {} and {} stand nearer than {}", p + 1, q + 1, kUncrossStartApart));
    // Names one point at most, unlike the pairs above.
    if (const auto standing = uncrossPointOnALine(board))
        faults.push_back(fmt::format("point {} stands on the line from point {} to point {}", (*standing)[0] + 1,
                                     (*standing)[1] + 1, (*standing)[2] + 1));
    return faults;
}

// A shared point is written again for each of its lines, and a point without lines is lost;
// coordinates are rounded to whole numbers.
std::string uncrossLinesText(const UncrossBoard& board) {
    std::string text;
    for (const auto& [a, b] : board.lines) {
        if (!text.empty()) text += '^';
        const Vec2 p = board.points[a], q = board.points[b];
        text += fmt::format("{}#{}#{}#{}", std::lround(p.x), std::lround(p.y), std::lround(q.x), std::lround(q.y));
    }
    return text;
}

} // namespace lumidor::stagegen
