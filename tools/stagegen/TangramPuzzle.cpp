#include "TangramPuzzle.h"

#include "Symmetry.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

namespace lumidor::stagegen {
namespace {

using tangram::GridPoint;
using tangram::KeyPolygon;

/// Quarter corners on a grid of half cells, anticlockwise: two corners of the cell's side, then its middle.
std::array<GridPoint, 3> quarterCorners(int x, int y, int quarter) {
    const GridPoint middle{2 * x + 1, 2 * y + 1};
    const GridPoint lowLeft{2 * x, 2 * y}, lowRight{2 * x + 2, 2 * y}, highRight{2 * x + 2, 2 * y + 2},
        highLeft{2 * x, 2 * y + 2};
    switch (quarter) {
    case kBottom: return {lowLeft, lowRight, middle};
    case kRight: return {lowRight, highRight, middle};
    case kTop: return {highRight, highLeft, middle};
    default: return {highLeft, lowLeft, middle};
    }
}

/// The middle of a quarter, six steps a cell, where no side of a grid or diagonal outline can pass.
std::pair<double, double> quarterMiddle(int x, int y, int quarter) {
    constexpr std::array<std::pair<int, int>, 4> kSixths{{{3, 1}, {5, 3}, {3, 5}, {1, 3}}};
    const auto [dx, dy] = kSixths[static_cast<std::size_t>(quarter)];
    return {x + dx / 6.0, y + dy / 6.0};
}

bool inside(const KeyPolygon& outline, double px, double py) {
    bool in = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const double xi = outline[i].x, yi = outline[i].y, xj = outline[j].x, yj = outline[j].y;
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

long long turn(GridPoint a, GridPoint b, GridPoint c) {
    return static_cast<long long>(b.x - a.x) * (c.y - a.y) - static_cast<long long>(b.y - a.y) * (c.x - a.x);
}

struct Search {
    const std::vector<SolverPiece>& pieces;
    int side;
    long long limit;
    /// Each placement by the lowest quarter it covers: a placement can only fill the first open quarter as its lowest.
    std::vector<std::vector<std::pair<int, QuarterSet>>> byLowest;
    std::vector<bool> used;
    SolverVerdict verdict;

    void run(const QuarterSet& covered, int open, bool decoy) {
        if (verdict.nodes > limit) return;
        while (open < 4 * side * side && covered[static_cast<std::size_t>(open)]) ++open;
        if (open == 4 * side * side) {
            ++verdict.covers;
            verdict.decoyCover = verdict.decoyCover || decoy;
            return;
        }
        for (const auto& [piece, quarters] : byLowest[static_cast<std::size_t>(open)]) {
            if (used[static_cast<std::size_t>(piece)] || (quarters & covered).any()) continue;
            ++verdict.nodes;
            used[static_cast<std::size_t>(piece)] = true;
            run(covered | quarters, open + 1, decoy || pieces[static_cast<std::size_t>(piece)].decoy);
            used[static_cast<std::size_t>(piece)] = false;
        }
    }
};

/// The piece's quarters moved by whole cells; nothing when it leaves the board.
std::optional<QuarterSet> moved(const QuarterSet& quarters, int side, int dx, int dy) {
    QuarterSet out;
    for (int i = 0; i < 4 * side * side; ++i) {
        if (!quarters[static_cast<std::size_t>(i)]) continue;
        const int cell = i / 4, x = cell % side + dx, y = cell / side + dy;
        if (x < 0 || y < 0 || x >= side || y >= side) return std::nullopt;
        out.set(static_cast<std::size_t>(quarterIndex(x, y, i % 4, side)));
    }
    return out;
}

} // namespace

std::optional<KeyPolygon> outlineOf(const QuarterSet& quarters, int side) {
    // Sides that two quarters of the set share cancel; what is left is the boundary, on a grid of half cells.
    std::map<std::pair<GridPoint, GridPoint>, int> sides;
    for (int i = 0; i < 4 * side * side; ++i) {
        if (!quarters[static_cast<std::size_t>(i)]) continue;
        const auto corners = quarterCorners(i / 4 % side, i / 4 / side, i % 4);
        for (std::size_t k = 0; k < 3; ++k) {
            const GridPoint a = corners[k], b = corners[(k + 1) % 3];
            if (const auto back = sides.find({b, a}); back != sides.end())
                sides.erase(back);
            else
                ++sides[{a, b}];
        }
    }
    if (sides.empty()) return std::nullopt;
    std::map<GridPoint, GridPoint> next;
    for (const auto& [edge, count] : sides)
        if (count != 1 || !next.emplace(edge.first, edge.second).second) return std::nullopt; // touches itself
    KeyPolygon loop;
    GridPoint at = next.begin()->first;
    do {
        loop.push_back(at);
        at = next.at(at);
    } while (at != loop.front() && loop.size() <= next.size());
    if (loop.size() != next.size()) return std::nullopt; // more than one loop: a hole, or more than one piece
    KeyPolygon corners;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const GridPoint before = loop[(i + loop.size() - 1) % loop.size()], here = loop[i],
                        after = loop[(i + 1) % loop.size()];
        if (turn(before, here, after) == 0) continue;
        if (here.x % 2 != 0 || here.y % 2 != 0) return std::nullopt;
        corners.push_back({here.x / 2, here.y / 2});
    }
    std::rotate(
        corners.begin(),
        std::ranges::min_element(corners, [](GridPoint a, GridPoint b) { return a.y != b.y ? a.y < b.y : a.x < b.x; }),
        corners.end());
    return corners;
}

std::optional<QuarterSet> quartersOf(const KeyPolygon& outline, int side) {
    if (outline.size() < 3 || side < 1 || side > kTangramLargestSide) return std::nullopt;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const GridPoint a = outline[i], b = outline[(i + 1) % outline.size()];
        if (a.x < 0 || a.y < 0 || a.x > side || a.y > side) return std::nullopt;
        const int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
        if (dx != 0 && dy != 0 && dx != dy) return std::nullopt;
    }
    QuarterSet quarters;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            for (int q = 0; q < 4; ++q) {
                const auto [px, py] = quarterMiddle(x, y, q);
                if (inside(outline, px, py)) quarters.set(static_cast<std::size_t>(quarterIndex(x, y, q, side)));
            }
    // Each quarter is a quarter of a cell: the count must match the outline's own area.
    if (static_cast<long long>(quarters.count()) != 2 * std::llabs(tangram::twiceArea(outline))) return std::nullopt;
    return quarters;
}

SolverVerdict solveTangram(const std::vector<SolverPiece>& pieces, int side, long long nodeLimit) {
    Search search{pieces,
                  side,
                  nodeLimit,
                  std::vector<std::vector<std::pair<int, QuarterSet>>>(static_cast<std::size_t>(4 * side * side)),
                  std::vector<bool>(pieces.size(), false),
                  {}};
    for (std::size_t p = 0; p < pieces.size(); ++p)
        for (int dy = -side; dy <= side; ++dy)
            for (int dx = -side; dx <= side; ++dx)
                if (const auto placed = moved(pieces[p].quarters, side, dx, dy); placed && placed->any()) {
                    int lowest = 0;
                    while (!(*placed)[static_cast<std::size_t>(lowest)]) ++lowest;
                    search.byLowest[static_cast<std::size_t>(lowest)].emplace_back(static_cast<int>(p), *placed);
                }
    search.run({}, 0, false);
    search.verdict.complete = search.verdict.nodes <= nodeLimit;
    return search.verdict;
}

std::string tangramKey(const std::vector<QuarterSet>& solution, int side) {
    // A quarter's middle on a grid of sixths of a cell: the turns of that grid turn the quarters with it.
    std::vector<MarkGroup> groups;
    for (const QuarterSet& piece : solution) {
        MarkGroup group;
        for (int i = 0; i < 4 * side * side; ++i)
            if (piece[static_cast<std::size_t>(i)]) {
                const auto [px, py] = quarterMiddle(i / 4 % side, i / 4 / side, i % 4);
                group.push_back({static_cast<int>(std::lround(px * 6)), static_cast<int>(std::lround(py * 6)), 0});
            }
        groups.push_back(std::move(group));
    }
    return symmetryKey(groups, 6 * side + 1);
}

} // namespace lumidor::stagegen
