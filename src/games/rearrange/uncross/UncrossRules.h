// The rules of UNCROSS as plain values: the stage line, the points and lines it makes, where two lines meet, which
// lines cross, and which point a hint takes away.
#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumidor {

/// The stage's design space; a stage's ends are whole numbers inside it, origin at the bottom-left.
constexpr float kUncrossDesignWidth = 678;
constexpr float kUncrossDesignHeight = 816;
/// A dragged point keeps this far inside the board, in board points.
constexpr float kUncrossEdgeMargin = 20;

/// One line of a stage line as written: its first and its second end.
struct UncrossEnds {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const UncrossEnds&) const = default;
};

/// The lines after the fifth comma; numbers are decimal prefixes and a missing field reads as 0, so an empty text
/// gives one zero-length line.
std::vector<UncrossEnds> readUncrossLine(std::string_view line);
/// Why the lines cannot be played, empty when they can: no line, a zero-length line or a line written twice.
std::string uncrossLineProblem(const std::vector<UncrossEnds>& lines);

/// Whether segment a1-a2 meets segment b1-b2; out gets the meeting point when they cross at one point.
bool GetIntersectPoint(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2, Vec2& out);

/// Points and the lines between them; a line holds its first and second point's index.
struct UncrossBoard {
    std::vector<Vec2> points;
    std::vector<std::pair<int, int>> lines;
};

/// The board of the written lines at the given scale: ends written alike share a point, made in order of first
/// appearance; a zero-length line gets two points.
UncrossBoard uncrossBoardOf(const std::vector<UncrossEnds>& lines, float scale);

/// The crossing pairs and, per line, whether it is red.
struct UncrossCrossings {
    int pairs = 0;
    std::vector<bool> red;
};

/// Every pair of lines that crosses. Lines that share a point only meet there unless they lie along each other, and a
/// meeting in the unit square of an end or at any point's own position does not count, nor a line of no length.
UncrossCrossings findCrossings(const UncrossBoard& board);

/// The point that ends the most red lines, the earliest on ties; -1 when none ends a red one.
int uncrossHintPoint(const UncrossBoard& board, const std::vector<bool>& red);

/// Takes the point and its lines away, and every point left without a line. Gives the indices, in the board before,
/// of the points that vanished, in order.
std::vector<int> deleteUncrossPoint(UncrossBoard& board, int point);

} // namespace lumidor
