/*
 * Decides with whole-number outlines whether pieces overlap, where a loose coordinate snaps,
 * whether a board is covered and whether a stage record is playable. Record keys become GridPoint
 * polygons first, and signed cross products and doubled areas then stay in integers. The overlap
 * test alone goes to doubles, because sides can cross between grid points. stageProblem runs these
 * same tests over a whole record, and its checks are ordered so that each one makes the next legal
 * to run. No state is kept between calls.
 */
#include "games/fit/tangram/TangramRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace lumidor::tangram {
namespace {

/// Below this, two heights along a vertical line are the same; corners are whole grid points a few dozen apart, so
/// real gaps are many orders larger.
constexpr double kSameHeight = 1e-9;
/// Pattern factors by the cells of a piece's key box.
constexpr float kMediumPatternCells = 55;
constexpr float kLargePatternCells = 85;
constexpr float kSmallPattern = 0.15F;
constexpr float kMediumPattern = 0.25F;
constexpr float kLargePattern = 0.4F;
/// Beyond this the board's cells would be a few points wide.
constexpr float kLargestBoard = 32;

// Positive when b lies to the left of the line from o to a, zero when the three are in line. The
// factors are widened before multiplying, so the products are formed in 64 bits.
long long cross(GridPoint o, GridPoint a, GridPoint b) {
    return static_cast<long long>(a.x - o.x) * (b.y - o.y) - static_cast<long long>(a.y - o.y) * (b.x - o.x);
}

int sign(long long v) {
    return (v > 0) - (v < 0);
}

bool onSegment(GridPoint p, GridPoint a, GridPoint b) {
    return cross(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

/// Whether the closed segments share any point.
bool segmentsMeet(GridPoint a, GridPoint b, GridPoint c, GridPoint d) {
    const int d1 = sign(cross(a, b, c)), d2 = sign(cross(a, b, d)), d3 = sign(cross(c, d, a)),
              d4 = sign(cross(c, d, b));
    // Strictly opposite sides both ways means a true crossing. A zero sign means an end lies on
    // the other's line, which the onSegment tests settle, as they do for segments lying along one
    // another.
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    return onSegment(c, a, b) || onSegment(d, a, b) || onSegment(a, c, d) || onSegment(b, c, d);
}

/// The x of the meeting of two segments that cross at one point, when they do.
std::optional<double> crossingX(GridPoint a, GridPoint b, GridPoint c, GridPoint d) {
    const long long den =
        static_cast<long long>(b.x - a.x) * (d.y - c.y) - static_cast<long long>(b.y - a.y) * (d.x - c.x);
    // Parallel sides need no column of their own: where they run along each other, the stretch
    // ends at corners, which are columns already.
    if (den == 0) return std::nullopt;
    const long long t =
        static_cast<long long>(c.x - a.x) * (d.y - c.y) - static_cast<long long>(c.y - a.y) * (d.x - c.x);
    const double u = static_cast<double>(t) / static_cast<double>(den);
    // u is the place along a-b alone. A meeting with the line of c-d beyond its ends is returned
    // too, which merely cuts a strip in two. For (0,0)-(4,4) and (0,4)-(4,0), den is -32 and t is
    // -16, so u is 0.5 and x is 2.
    if (u < 0 || u > 1) return std::nullopt;
    return a.x + u * (b.x - a.x);
}

/// The intervals of a vertical line at x inside the polygon; x lies on no corner.
std::vector<std::pair<double, double>> sectionAt(const KeyPolygon& polygon, double x) {
    std::vector<double> heights;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        GridPoint a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if (a.x == b.x) continue;
        if (a.x > b.x) std::swap(a, b); // one formula for both directions, so shared sides give equal heights
        if (x <= a.x || x >= b.x) continue;
        heights.push_back(a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x));
    }
    // A line that misses the corners of a simple outline enters and leaves it in turn, so sorted
    // heights pair up as inside runs. A notched piece may give 0, 1, 3, 4, that is the runs 0 to 1
    // and 3 to 4.
    std::ranges::sort(heights);
    std::vector<std::pair<double, double>> runs;
    for (std::size_t i = 0; i + 1 < heights.size(); i += 2) runs.emplace_back(heights[i], heights[i + 1]);
    return runs;
}

bool runsOverlap(const std::vector<std::pair<double, double>>& a, const std::vector<std::pair<double, double>>& b) {
    for (const auto& [lowA, highA] : a)
        for (const auto& [lowB, highB] : b)
            if (std::min(highA, highB) - std::max(lowA, lowB) > kSameHeight) return true;
    return false;
}

bool insideGrid(GridPoint p, int width, int height) {
    return p.x >= 0 && p.y >= 0 && p.x <= width && p.y <= height;
}

// Must be asked before pointOf, whose rounding would turn a key of 2.4 into 2 and hide the error.
bool wholeKeys(const std::vector<Vec2>& keys) {
    return std::ranges::all_of(keys, [](Vec2 k) { return std::floor(k.x) == k.x && std::floor(k.y) == k.y; });
}

} // namespace

GridPoint pointOf(Vec2 key) {
    return {static_cast<int>(std::lround(key.x)), static_cast<int>(std::lround(key.y))};
}

KeyPolygon polygonOf(const std::vector<Vec2>& keys) {
    KeyPolygon polygon;
    polygon.reserve(keys.size());
    for (const Vec2 key : keys) polygon.push_back(pointOf(key));
    return polygon;
}

std::vector<Vec2> keysOf(const KeyPolygon& polygon) {
    std::vector<Vec2> keys;
    keys.reserve(polygon.size());
    for (const GridPoint p : polygon) keys.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    return keys;
}

// Kept doubled because a grid triangle can have half a cell of area: (0,0), (1,0), (0,1) gives 1
// here. Clockwise corners give a negative sum.
long long twiceArea(const KeyPolygon& polygon) {
    long long sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const GridPoint a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        sum += static_cast<long long>(a.x) * b.y - static_cast<long long>(b.x) * a.y;
    }
    return sum;
}

bool isSimple(const KeyPolygon& polygon) {
    const std::size_t n = polygon.size();
    if (n < 3 || twiceArea(polygon) == 0) return false;
    if (std::set<GridPoint>(polygon.begin(), polygon.end()).size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const GridPoint a = polygon[i], b = polygon[(i + 1) % n];
        for (std::size_t j = i + 1; j < n; ++j) {
            const GridPoint c = polygon[j], d = polygon[(j + 1) % n];
            const bool next = j == i + 1, previous = (j + 1) % n == i;
            if (next || previous) {
                // Neighbouring sides meet at their shared corner only; one must not fold back along the other.
                const GridPoint far = next ? d : c, shared = next ? b : a, other = next ? a : b;
                // In line with a negative dot product means the path turns back on itself: (0,0),
                // (4,0), (2,0) gives 4 * -2 = -8 and is refused. Going straight on to (6,0) gives
                // 8 and is allowed, so a corner may lie in the middle of a straight edge.
                if (cross(other, shared, far) == 0 &&
                    (static_cast<long long>(shared.x - other.x) * (far.x - shared.x) +
                     static_cast<long long>(shared.y - other.y) * (far.y - shared.y)) < 0)
                    return false;
                continue;
            }
            // Sides that are not neighbours may not even touch, so an outline that pinches itself
            // at a corner on another side is refused.
            if (segmentsMeet(a, b, c, d)) return false;
        }
    }
    return true;
}

bool interiorsOverlap(const KeyPolygon& a, const KeyPolygon& b) {
    if (a.size() < 3 || b.size() < 3) return false;
    // Between two neighbouring corner or crossing columns every side is a straight run that meets no other, so the
    // sections at the middle of each such strip tell whether the strip holds shared area.
    std::vector<double> columns;
    for (const KeyPolygon* polygon : {&a, &b})
        for (const GridPoint p : *polygon) columns.push_back(p.x);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            if (const auto x = crossingX(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()]))
                columns.push_back(*x);
    std::ranges::sort(columns);
    for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
        // Shared corners give repeated columns, and a strip without width has no middle clear of
        // them. Skipping these keeps sectionAt's condition that x lies on no corner.
        if (columns[i + 1] - columns[i] < kSameHeight) continue;
        const double middle = (columns[i] + columns[i + 1]) / 2;
        if (runsOverlap(sectionAt(a, middle), sectionAt(b, middle))) return true;
    }
    return false;
}

bool placementFits(const KeyPolygon& piece, const std::vector<KeyPolygon>& placed) {
    return std::ranges::none_of(placed, [&piece](const KeyPolygon& other) { return interiorsOverlap(piece, other); });
}

std::optional<int> snapIndex(float value, float cell, int count) {
    // Written as a negation so that a NaN cell is refused along with zero and negative ones.
    if (!(cell > 0)) return std::nullopt;
    // Going upwards makes the lower index win a tie. With cell 10 and count 4, 5 gives 0, 5.1
    // gives 1, 45 still gives 4, and 46 or -6 gives none.
    for (int i = 0; i <= count; ++i)
        if (std::abs(value - cell * static_cast<float>(i)) <= cell / 2) return i;
    return std::nullopt;
}

bool boardCovered(int width, int height, const std::vector<std::optional<KeyPolygon>>& solutionPieces) {
    if (solutionPieces.empty() || width < 1 || height < 1) return false;
    long long area = 0;
    for (std::size_t i = 0; i < solutionPieces.size(); ++i) {
        if (!solutionPieces[i]) return false;
        area += std::llabs(twiceArea(*solutionPieces[i]));
        for (std::size_t j = 0; j < i; ++j)
            if (interiorsOverlap(*solutionPieces[i], *solutionPieces[j])) return false;
    }
    return area == 2LL * width * height;
}

float patternFactor(const std::vector<Vec2>& keys) {
    const auto [low, high] = boxOf(keys);
    // The + 1 counts grid points rather than the cells between them: a box 6 steps square counts
    // 49 and gets the small factor, 7 steps square counts 64 and gets the medium one.
    const float cells = (high.x - low.x + 1) * (high.y - low.y + 1);
    return cells < kMediumPatternCells ? kSmallPattern : cells < kLargePatternCells ? kMediumPattern : kLargePattern;
}

std::pair<Vec2, Vec2> boxOf(const std::vector<Vec2>& points) {
    if (points.empty()) return {};
    Vec2 low = points.front(), high = points.front();
    for (const Vec2 p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low, high};
}

std::string stageProblem(const tagTANGRAMSTAGEDATA& stage) {
    const float w = stage.size.width, h = stage.size.height;
    // The size is proved whole and bounded before the cast to int, and the negated test also
    // refuses NaN.
    if (!(w >= 1) || w != h || std::floor(w) != w || w > kLargestBoard)
        return fmt::format("the board is {} by {}, not a square of whole cells", w, h);
    const int side = static_cast<int>(w);
    const int n = static_cast<int>(stage.Data.size());
    if (n < 1 || n > kMostPieces) return fmt::format("it has {} pieces, not 1 to {}", n, kMostPieces);
    std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
    std::vector<std::optional<KeyPolygon>> solution;
    for (const tagTANGRAMOBJECTINFO& piece : stage.Data) {
        const int id = piece.m_nID;
        // The range test comes first because it guards the index into seen. With n pieces and no
        // id repeated, passing every piece means that each of 1 to n occurs.
        if (id < 1 || id > n || seen[static_cast<std::size_t>(id)])
            return fmt::format("piece id {} is not one of 1 to {} given once", id, n);
        seen[static_cast<std::size_t>(id)] = true;
        if (!wholeKeys(piece.m_vecVertex) || !wholeKeys(piece.m_vecFineVertex))
            return fmt::format("piece {} has a corner off the grid", id);
        const KeyPolygon board = polygonOf(piece.m_vecVertex), tray = polygonOf(piece.m_vecFineVertex);
        if (board.size() != tray.size())
            return fmt::format("piece {} has {} board corners and {} tray corners", id, board.size(), tray.size());
        // Testing the board outline is enough, since the tray outline is held below to be the same
        // shape moved. It also guarantees a corner 0 for that comparison.
        if (!isSimple(board)) return fmt::format("piece {} has no simple outline", id);
        const int trayWidth = kTrayStepsPerColumn * side, trayHeight = 2 * side + kTrayExtraRows - 1;
        for (std::size_t k = 0; k < board.size(); ++k) {
            if (!insideGrid(board[k], side, side)) return fmt::format("piece {} has a corner off the board", id);
            if (!insideGrid(tray[k], trayWidth, trayHeight))
                return fmt::format("piece {} has a corner off the tray", id);
            if (tray[k].x - board[k].x != tray[0].x - board[0].x || tray[k].y - board[k].y != tray[0].y - board[0].y)
                return fmt::format("piece {}'s tray outline is not its board outline moved", id);
        }
        // Pieces with m_bFixed set are decoys: their outlines are checked like the others, but
        // they take no part in the tiling.
        if (!piece.m_bFixed) solution.emplace_back(board);
    }
    if (solution.empty()) return "every piece is a decoy";
    if (!boardCovered(side, side, solution)) return "the pieces of the solution do not tile the board";
    return {};
}

} // namespace lumidor::tangram
