/*
 * Reads a stage line into pairs of line ends, checks them, and works out crossings and hints on
 * plain points and index pairs, without sprites. A board stores each point once and each line as
 * two indexes into the points, so moving a point moves its lines. findCrossings gives one red flag
 * per line, in line order, and uncrossHintPoint takes those flags to choose a point.
 * uncrossBoardOf and deleteUncrossPoint build and shrink such a board by the same rules the play
 * layer applies to its sprites. The functions share no state.
 */
#include "games/rearrange/uncross/UncrossRules.h"

#include "data/TextParse.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <tuple>

namespace lumidor {
namespace {

constexpr int kUnusedFields = 5;
constexpr double kOnLine = 1e-6;
constexpr float kEndSquare = 0.001F;
constexpr float kSecondEndSquare = 0.0001F;

/// Cuts the text before the first separator off the front; all of it when there is none.
std::string_view cut(std::string_view& text, char separator) {
    const auto at = text.find(separator);
    const std::string_view front = text.substr(0, at);
    text.remove_prefix(at == std::string_view::npos ? text.size() : at + 1);
    return front;
}

/// The distance from p to segment a-b; a zero-length segment gives the distance to a.
double distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    double t = 0;
    // t is how far along the segment the nearest place lies, held to 0..1 so that it never leaves
    // the segment. For a segment from (0, 0) to (10, 0), p = (5, 3) gives t = 0.5 and distance 3,
    // while p = (14, 3) gives 1.4, held to 1, and distance 5.
    if (length2 > 0) t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

/// Whether both lie in one unit square once each is nudged by the given amount.
bool sameUnitSquare(Vec2 meeting, float meetingNudge, Vec2 end, float endNudge) {
    // This compares grid squares, not distance: 10.05 and 10.95 match, but 10.99 and 11.01 don't.
    // The nudge lifts a value that rounding left just under a whole number, such as 99.9995, into
    // the square it belongs to.
    return std::trunc(meeting.x + meetingNudge) == std::trunc(end.x + endNudge) &&
           std::trunc(meeting.y + meetingNudge) == std::trunc(end.y + endNudge);
}

} // namespace

// The sixth comma field holds the lines, parted by ^, with the four numbers of each parted by #.
// So 0#0#100#50^100#50#20#80 gives two lines that meet at (100, 50). The result has at least one
// entry, even for empty text.
std::vector<UncrossEnds> readUncrossLine(std::string_view line) {
    for (int field = 0; field < kUnusedFields; ++field) cut(line, ',');
    std::vector<UncrossEnds> lines;
    while (true) {
        // Must be read before the cut, which removes the separator: tested afterwards, the last
        // line would be lost.
        const bool last = line.find('^') == std::string_view::npos;
        std::string_view part = cut(line, '^');
        UncrossEnds ends;
        ends.x1 = parseInt(cut(part, '#'));
        ends.y1 = parseInt(cut(part, '#'));
        ends.x2 = parseInt(cut(part, '#'));
        ends.y2 = parseInt(part);
        lines.push_back(ends);
        if (last) break;
    }
    return lines;
}

// Returns the first problem found, with lines counted from 1, or an empty string when the stage
// can be played.
std::string uncrossLineProblem(const std::vector<UncrossEnds>& lines) {
    if (lines.empty()) return "no line";
    std::set<std::tuple<int, int, int, int>> seen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const UncrossEnds& e = lines[i];
        if (e.x1 == e.x2 && e.y1 == e.y2) return fmt::format("line {} has no length", i + 1);
        const auto forward = std::tuple(e.x1, e.y1, e.x2, e.y2), backward = std::tuple(e.x2, e.y2, e.x1, e.y1);
        // A line is the same in both directions, so (0, 0)-(5, 5) followed by (5, 5)-(0, 0) is a
        // repeat. Looking up both directions means only one has to be stored.
        if (seen.contains(forward) || seen.contains(backward)) return fmt::format("line {} is written twice", i + 1);
        seen.insert(forward);
    }
    return {};
}

// Solves a1 + t * dA = b1 + u * dB; the segments meet when t and u both lie in 0..1. For (0,
// 0)-(10, 10) and (0, 10)-(10, 0), den is -200 and un and tn are -100, so t = u = 0.5 and out is
// (5, 5). out is written only on this path, not for parallel segments.
bool GetIntersectPoint(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2, Vec2& out) {
    const Vec2 dA = a2 - a1, dB = b2 - b1;
    const float den = dB.y * dA.x - dB.x * dA.y;
    if (den != 0) {
        const float un = dA.x * (a1.y - b1.y) - (a1.x - b1.x) * dA.y;
        const double u = static_cast<double>(un) / den;
        if (u > 1 || u < 0) return false;
        const float tn = dB.x * (a1.y - b1.y) - dB.y * (a1.x - b1.x);
        const double t = static_cast<double>(tn) / den;
        if (t < 0 || t > 1) return false;
        // Both are zero when the segments start at the same place, which is a shared end and not a
        // crossing.
        if (tn == 0 && un == 0) return false;
        out = {static_cast<float>(a1.x + t * dA.x), static_cast<float>(a1.y + t * dA.y)};
        return true;
    }
    // Parallel segments count only when the shorter lies wholly on the longer: (2, 0)-(5, 0) on
    // (0, 0)-(10, 0) does, while (5, 0)-(15, 0) only overlaps it and does not.
    const bool aLonger = dA.length() > dB.length();
    const Vec2 l1 = aLonger ? a1 : b1, l2 = aLonger ? a2 : b2;
    const Vec2 s1 = aLonger ? b1 : a1, s2 = aLonger ? b2 : a2;
    return distanceToSegment(s1, l1, l2) < kOnLine && distanceToSegment(s2, l1, l2) < kOnLine;
}

UncrossBoard uncrossBoardOf(const std::vector<UncrossEnds>& lines, float scale) {
    UncrossBoard board;
    const auto pointAt = [&board](Vec2 at, int notAt) {
        for (std::size_t i = 0; i < board.points.size(); ++i)
            if (static_cast<int>(i) != notAt && board.points[i] == at) return static_cast<int>(i);
        board.points.push_back(at);
        return static_cast<int>(board.points.size()) - 1;
    };
    for (const UncrossEnds& e : lines) {
        const Vec2 a{static_cast<float>(e.x1) * scale, static_cast<float>(e.y1) * scale};
        const Vec2 b{static_cast<float>(e.x2) * scale, static_cast<float>(e.y2) * scale};
        const int first = pointAt(a, -1);
        // The first end is looked up before the second, so new points are numbered in the order in
        // which the stage line names them.
        board.lines.emplace_back(first, pointAt(b, first));
    }
    return board;
}

UncrossCrossings findCrossings(const UncrossBoard& board) {
    UncrossCrossings crossings;
    crossings.red.assign(board.lines.size(), false);
    const auto& points = board.points;
    const auto isPoint = [&points](Vec2 at) { return std::ranges::find(points, at) != points.end(); };
    for (std::size_t i = 0; i < board.lines.size(); ++i)
        for (std::size_t j = i + 1; j < board.lines.size(); ++j) {
            const auto [ia, ib] = board.lines[i];
            const auto [ja, jb] = board.lines[j];
            const Vec2 iA = points[ia], iB = points[ib], jA = points[ja], jB = points[jb];
            // A line of no length is a point, and a point touching a line is a contact.
            if (iA == iB || jA == jB) continue;
            Vec2 meeting;
            if (!GetIntersectPoint(iA, iB, jA, jB, meeting)) continue;
            // Lines that share a point meet only there, unless they lie along each other; rounding must not say more.
            const bool shared = ia == ja || ia == jb || ib == ja || ib == jb;
            // A cross product other than zero means the lines differ in direction, so the shared
            // point is their only meeting. At zero they may cover each other, and the pair goes on
            // to the tests below.
            if (shared && (iB - iA).cross(jB - jA) != 0) continue;
            const bool atEnd = std::ranges::any_of(std::array{iA, iB, jA, jB}, [meeting](Vec2 end) {
                return sameUnitSquare(meeting, 0, end, kEndSquare);
            });
            // A meeting at an end or on a board point is a touch, not a crossing. The test works
            // by unit square, so a meeting at (50.3, 50.7) counts as touching an end at (50.9,
            // 50.1).
            if (atEnd || isPoint(meeting) || sameUnitSquare(meeting, kSecondEndSquare, iB, kSecondEndSquare)) continue;
            crossings.red[i] = crossings.red[j] = true;
            // Counts pairs, not lines: one line across three others that don't cross each other
            // gives 3 pairs and 4 red lines.
            ++crossings.pairs;
        }
    return crossings;
}

int uncrossHintPoint(const UncrossBoard& board, const std::vector<bool>& red) {
    int best = -1, bestCount = 0;
    for (std::size_t p = 0; p < board.points.size(); ++p) {
        int count = 0;
        for (std::size_t l = 0; l < board.lines.size(); ++l) {
            const auto [a, b] = board.lines[l];
            if (l < red.size() && red[l] && (a == static_cast<int>(p) || b == static_cast<int>(p))) ++count;
        }
        if (count > bestCount) {
            best = static_cast<int>(p);
            bestCount = count;
        }
    }
    return best;
}

std::vector<int> deleteUncrossPoint(UncrossBoard& board, int point) {
    std::erase_if(board.lines, [point](const auto& line) { return line.first == point || line.second == point; });
    std::vector<int> vanished;
    std::vector<int> newIndex(board.points.size(), -1);
    std::vector<Vec2> kept;
    for (std::size_t p = 0; p < board.points.size(); ++p) {
        const int index = static_cast<int>(p);
        const bool used = std::ranges::any_of(
            board.lines, [index](const auto& line) { return line.first == index || line.second == index; });
        if (!used) {
            vanished.push_back(index);
            continue;
        }
        newIndex[p] = static_cast<int>(kept.size());
        kept.push_back(board.points[p]);
    }
    board.points = std::move(kept);
    for (auto& [a, b] : board.lines) {
        // Both ends of a remaining line were kept above, so neither can map to -1.
        a = newIndex[static_cast<std::size_t>(a)];
        b = newIndex[static_cast<std::size_t>(b)];
    }
    return vanished;
}

} // namespace lumidor
