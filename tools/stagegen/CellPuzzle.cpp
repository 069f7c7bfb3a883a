/*
 * Generates, rates, compares, writes and reads puzzles in which pieces from a tray must cover
 * target cells on a board of squares or hexagons. makeCellStage works backwards from a solution:
 * it grows the pieces on the board, adds locks and decoys around them, then packs everything into
 * the tray, and starts afresh when a step fails. cellDifficulty solves a stage by exhaustive
 * search and counts the work, while cellKey gives stages that differ only by symmetry the same
 * text. cellRow and readCellRow turn a stage into a line of data and back. Moves are made in the
 * lattice coordinates of the CellGeometry passed in, and chance comes only from the Random passed
 * in, so the order of draws decides the result.
 */
#include "CellPuzzle.h"

#include "Symmetry.h"

#include "data/TextParse.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <climits>
#include <map>

namespace lumidor::stagegen {
namespace {

using cell::CellGeometry;
using cell::CellPiece;
using cell::CellShape;
using cell::CellStage;
using cell::GridCell;

constexpr int kGrowTries = 60;
constexpr int kDecoyTries = 40;
// The search stops trying further pieces once it has made this many placements, so rating a hard
// stage takes bounded time.
constexpr long kSolveCap = 200000;
constexpr int kHexForms = 12;
/// A square tray is zoomed to its backdrop, so it is packed into a box of about the backdrop's shape first.
constexpr std::array kSquareTrayWidths{12, 16, 20, 24};
constexpr int kHexagonTrayColumns = 15;
constexpr int kSquareTrayRows = 9;
using Covered = std::bitset<128>;

/// Cells that share a side: a piece holds together through these.
std::vector<GridCell> sides(GridCell c, const CellGeometry& g) {
    // A square's four neighbours, below, are returned even when they lie off the board, so callers
    // that care test onBoard themselves.
    if (g.shape == CellShape::Hexagon) return g.around(c);
    return {{c.x + 1, c.y}, {c.x - 1, c.y}, {c.x, c.y + 1}, {c.x, c.y - 1}};
}

bool has(const std::vector<GridCell>& cells, GridCell c) {
    return std::ranges::find(cells, c) != cells.end();
}

// The step is counted on the lattice, not in board columns and rows. On hexagons x and y of the
// step must be both even or both odd, or the result is not a cell.
GridCell moved(GridCell c, GridCell by, const CellGeometry& g) {
    const GridCell l = g.lattice(c);
    return g.fromLattice({l.x + by.x, l.y + by.y});
}

/// The piece's lattice cells moved to start at the origin, sorted: equal for two pieces of one shape.
std::vector<GridCell> normalShape(const std::vector<GridCell>& cells, const CellGeometry& g) {
    // Only the position is taken out, so a turned or mirrored piece counts as another shape. For
    // hexagons at (1,1) and (2,0), minY drops from 0 to -1 and the shape is (0,2), (1,1); the same
    // piece moved by (1,1) gives the same.
    std::vector<GridCell> shape;
    int minX = INT_MAX, minY = INT_MAX;
    for (const GridCell c : cells) {
        const GridCell l = g.lattice(c);
        minX = std::min(minX, l.x);
        minY = std::min(minY, l.y);
    }
    // A hexagon shape moves by an even height for an even column step, so only the column parity is kept.
    if (g.shape == CellShape::Hexagon && ((minY - minX) & 1) != 0) --minY;
    for (const GridCell c : cells) {
        const GridCell l = g.lattice(c);
        shape.push_back({l.x - minX, l.y - minY});
    }
    std::ranges::sort(shape);
    return shape;
}

bool connected(const std::vector<GridCell>& cells, const CellGeometry& g) {
    if (cells.empty()) return false;
    // The list of reached cells is also the queue: it grows while the loop walks it, which is why
    // the loop uses an index and not iterators.
    std::vector<GridCell> reached{cells.front()};
    for (std::size_t i = 0; i < reached.size(); ++i)
        for (const GridCell n : sides(reached[i], g))
            if (has(cells, n) && !has(reached, n)) reached.push_back(n);
    // Comparing sizes works only if no cell is listed twice. An empty list counts as not
    // connected.
    return reached.size() == cells.size();
}

/// A piece grown from a seed over free board cells.
std::optional<std::vector<GridCell>> growPiece(GridCell seed, int size, const std::vector<GridCell>& taken,
                                               const CellGeometry& g, Random& random) {
    std::vector<GridCell> piece{seed};
    // Adds one free neighbour at a time. The frontier holds each cell once, so a cell that touches
    // the piece on two sides is no likelier to be drawn than the others.
    while (std::ssize(piece) < size) {
        std::vector<GridCell> frontier;
        for (const GridCell c : piece)
            for (const GridCell n : sides(c, g))
                if (g.onBoard(n) && !has(taken, n) && !has(piece, n) && !has(frontier, n)) frontier.push_back(n);
        // The piece is walled in before reaching its size. The whole layout is then dropped, not
        // just this piece.
        if (frontier.empty()) return std::nullopt;
        piece.push_back(frontier[static_cast<std::size_t>(random.between(0, std::ssize(frontier) - 1))]);
    }
    return piece;
}

/// Pieces laid side by side over the board, each one touching those before it.
std::optional<std::vector<std::vector<GridCell>>> growTargets(const CellPackageShape& shape, const CellGeometry& g,
                                                              Random& random) {
    const int count = random.between(shape.fewestPieces, shape.mostPieces);
    std::vector<std::vector<GridCell>> pieces;
    std::vector<GridCell> taken;
    for (int p = 0; p < count; ++p) {
        std::vector<GridCell> seeds;
        for (int x = 0; x < g.boardColumns; ++x)
            for (int y = 0; y < g.boardRows; ++y) {
                const GridCell c{x, y};
                if (!g.onBoard(c) || has(taken, c)) continue;
                // The first piece may start anywhere on the board; later ones must start beside a
                // taken cell, which keeps the targets together as one area.
                if (taken.empty() || std::ranges::any_of(sides(c, g), [&](GridCell n) { return has(taken, n); }))
                    seeds.push_back(c);
            }
        if (seeds.empty()) return std::nullopt;
        const GridCell seed = seeds[static_cast<std::size_t>(random.between(0, std::ssize(seeds) - 1))];
        auto piece = growPiece(seed, random.between(shape.smallestPiece, shape.largestPiece), taken, g, random);
        if (!piece) return std::nullopt;
        taken.insert(taken.end(), piece->begin(), piece->end());
        pieces.push_back(std::move(*piece));
    }
    return pieces;
}

/// Free board cells that bite into the targets or stand as holes in them, the most enclosed first.
std::vector<GridCell> pickLocks(int count, const std::vector<GridCell>& targets, const CellGeometry& g,
                                Random& random) {
    std::vector<std::pair<int, GridCell>> candidates;
    for (int x = 0; x < g.boardColumns; ++x)
        for (int y = 0; y < g.boardRows; ++y) {
            const GridCell c{x, y};
            if (!g.onBoard(c) || has(targets, c)) continue;
            const auto around = sides(c, g);
            const int enclosed =
                static_cast<int>(std::ranges::count_if(around, [&](GridCell n) { return has(targets, n); }));
            // The random part only breaks ties: a cell with three target neighbours weighs 300 to
            // 399 and beats any with two, at 200 to 299. Cells with fewer than two are no
            // candidates.
            if (enclosed >= 2) candidates.emplace_back(enclosed * 100 + random.between(0, 99), c);
        }
    std::ranges::sort(candidates, std::greater{});
    std::vector<GridCell> locks;
    // The list comes back shorter than asked when there are too few candidates, so the caller has
    // to check its size.
    for (const auto& [weight, c] : candidates)
        if (std::ssize(locks) < count) locks.push_back(c);
    return locks;
}

/// A shape one cell away from a real piece's: the closer a decoy looks, the more it tempts.
std::optional<std::vector<GridCell>> decoyShape(const std::vector<std::vector<GridCell>>& pieces,
                                                const std::vector<std::vector<GridCell>>& known, const CellGeometry& g,
                                                Random& random) {
    for (int attempt = 0; attempt < kDecoyTries; ++attempt) {
        // Works on a copy of a real piece, so the decoy ends up with the same number of cells as
        // that piece.
        std::vector<GridCell> shape = pieces[static_cast<std::size_t>(random.between(0, std::ssize(pieces) - 1))];
        // Lift it off the board into a wide open lattice, then move one cell.
        for (GridCell& c : shape) c = moved(c, {4, 4}, g);
        // A piece of one cell is empty after this, finds no frontier and uses up the attempt.
        shape.erase(shape.begin() + random.between(0, std::ssize(shape) - 1));
        std::vector<GridCell> frontier;
        for (const GridCell c : shape)
            for (const GridCell n : sides(c, g))
                if (!has(shape, n) && !has(frontier, n)) frontier.push_back(n);
        if (frontier.empty()) continue;
        shape.push_back(frontier[static_cast<std::size_t>(random.between(0, std::ssize(frontier) - 1))]);
        // Taking a cell out of the middle can split the shape, and the new cell need not join it
        // again.
        if (!connected(shape, g)) continue;
        const auto normal = normalShape(shape, g);
        // The known shapes hold the real pieces and the decoys made so far. This also catches the
        // case where the cell just removed is put back.
        if (std::ranges::any_of(known, [&](const auto& k) { return normalShape(k, g) == normal; })) continue;
        return shape;
    }
    return std::nullopt;
}

/// Lays the pieces in the tray, top row first and left to right, with a free cell between any two; the i-th tray
/// cell of each piece stands for its i-th cell.
std::optional<std::vector<std::vector<GridCell>>> packTray(const std::vector<std::vector<GridCell>>& shapes,
                                                           const CellGeometry& g, int columns) {
    std::vector<std::vector<GridCell>> tray;
    std::vector<GridCell> used;
    // One row of hexagons is two lattice steps high, so the range of moves is doubled for them.
    const int top = g.shape == CellShape::Hexagon ? 2 * g.trayRows : g.trayRows;
    for (const auto& shape : shapes) {
        bool placed = false;
        // Larger y is higher up, so the moves run downwards. They start from wherever the shape
        // lies now, on the board or lifted off it, and the extra 20 steps are there to bring such
        // a shape back into the tray.
        for (int dy = top; dy >= -top - 20 && !placed; --dy)
            for (int dx = -g.trayColumns - 20; dx <= g.trayColumns && !placed; ++dx) {
                // A step with x and y of different parity does not lead from one hexagon to
                // another.
                if (g.shape == CellShape::Hexagon && ((dy - dx) & 1) != 0) continue;
                std::vector<GridCell> cells;
                bool fits = true;
                for (const GridCell c : shape) {
                    const GridCell m = moved(c, {dx, dy}, g);
                    // Only earlier pieces are in the used list while a piece is tested, so its own
                    // cells, which do touch, cannot rule it out.
                    if (!usableTrayCell(m, g) || m.x >= columns ||
                        std::ranges::any_of(used, [&](GridCell u) { return u == m || g.touching(u, m); })) {
                        fits = false;
                        break;
                    }
                    cells.push_back(m);
                }
                if (!fits) continue;
                used.insert(used.end(), cells.begin(), cells.end());
                tray.push_back(std::move(cells));
                placed = true;
            }
        // Each piece takes the first place that fits and earlier ones are not moved again, so
        // failure means that this order does not fit, not that no packing exists.
        if (!placed) return std::nullopt;
    }
    return tray;
}

std::string numbers(const std::vector<GridCell>& cells, int width) {
    std::string text;
    // A cell becomes one number, row by row: at width 12, cell (3,2) is 3 + 2 * 12 = 27. cellsOf
    // needs the same width to turn 27 back into (3,2).
    for (const GridCell c : cells) text += fmt::format("{}{}", text.empty() ? "" : "#", c.x + c.y * width);
    return text;
}

std::vector<GridCell> cellsOf(std::string_view text, int width) {
    std::vector<GridCell> cells;
    // Negative numbers are dropped, as they stand for no cell.
    for (const int n : parseIntList(text, '#'))
        if (n >= 0) cells.push_back({n % width, n / width});
    return cells;
}

/// The twelve turned and mirrored forms of hexagon cells, on axial coordinates, each moved to the origin.
std::string hexKey(const std::vector<std::vector<GridCell>>& groups, const CellGeometry& g) {
    std::string best;
    for (int form = 0; form < kHexForms; ++form) {
        std::vector<std::vector<std::array<int, 2>>> turned;
        int minQ = INT_MAX, minR = INT_MAX;
        for (const auto& group : groups) {
            auto& out = turned.emplace_back();
            for (const GridCell c : group) {
                const GridCell l = g.lattice(c);
                // Three coordinates that sum to 0 make turning simple. The halving is exact
                // because x and y of a hexagon's lattice cell have the same parity: (1,3) gives x
                // 1, z 1 and y -2.
                int x = l.x, z = (l.y - l.x) / 2, y = -x - z;
                // Forms 0 to 5 are plain turns and 6 to 11 are mirrored first; form 8, for
                // example, is mirrored and then turned twice by a sixth.
                if (form >= kHexForms / 2) std::swap(y, z);
                for (int t = 0; t < form % (kHexForms / 2); ++t) {
                    const int nx = -z, ny = -x, nz = -y;
                    x = nx, y = ny, z = nz;
                }
                out.push_back({x, z});
                minQ = std::min(minQ, x);
                minR = std::min(minR, z);
            }
        }
        std::vector<std::string> parts;
        for (auto& group : turned) {
            // The smallest coordinates are taken over all groups together, so the groups keep
            // their places relative to each other.
            for (auto& c : group) c = {c[0] - minQ, c[1] - minR};
            std::ranges::sort(group);
            std::string part;
            for (const auto& c : group) part += fmt::format("{},{};", c[0], c[1]);
            parts.push_back(part);
        }
        // Sorting cells within a group and then the groups themselves makes the key independent of
        // the order in which pieces and cells are listed.
        std::ranges::sort(parts);
        std::string key;
        for (const std::string& part : parts) key += part + "|";
        // The smallest text stands for all twelve forms. The first form must be taken without
        // comparing, because the empty string sorts before every key.
        if (form == 0 || key < best) best = std::move(key);
    }
    return best;
}

// Counts the ways to cover all targets with pieces that do not overlap. Each target is one bit, a
// placement is the set of bits it covers, and the two lists run in step with the pieces. Pieces
// may be left over, as decoys are.
struct Solver {
    std::vector<std::vector<Covered>> placements; // per piece
    std::vector<std::vector<GridCell>> shapes;
    Covered all;
    long nodes = 0;
    long covers = 0;

    void search(const Covered& covered, std::vector<bool>& used) {
        if (covered == all) {
            ++covers;
            return;
        }
        // Always fills the lowest uncovered target next, so the same set of placements is not met
        // again in another order. The scan ends because a covered set equal to the full one has
        // already returned.
        std::size_t first = 0;
        while (covered[first]) ++first;
        std::vector<std::vector<GridCell>> tried;
        for (std::size_t p = 0; p < placements.size() && nodes < kSolveCap; ++p) {
            // Two pieces of the same shape are interchangeable, so only the first unused one is
            // tried at each step.
            if (used[p] || std::ranges::find(tried, shapes[p]) != tried.end()) continue;
            tried.push_back(shapes[p]);
            used[p] = true;
            for (const Covered& place : placements[p]) {
                if (!place[first] || (place & covered).any()) continue;
                // The cap is tested between pieces and not between places, so the count can end
                // slightly above it.
                ++nodes;
                search(covered | place, used);
            }
            used[p] = false;
        }
    }
};

} // namespace

std::optional<CellStage> makeCellStage(const CellPackageShape& shape, const CellGeometry& g, Random& random) {
    // Each failed step gives up the whole attempt and begins again with a new layout; the result
    // is empty when all the tries are used up.
    for (int attempt = 0; attempt < kGrowTries; ++attempt) {
        auto targets = growTargets(shape, g, random);
        if (!targets) continue;
        std::vector<GridCell> all;
        for (const auto& piece : *targets) all.insert(all.end(), piece.begin(), piece.end());
        CellStage stage{.number = 0, .locks = pickLocks(shape.locks, all, g, random), .pieces = {}};
        if (std::ssize(stage.locks) < shape.locks) continue;
        // Has to come before the copy on the next line: from here on the same index means the same
        // piece in the targets, the shapes and the tray.
        random.shuffle(*targets);
        std::vector<std::vector<GridCell>> shapes = *targets;
        bool decoysMade = true;
        for (int d = 0; d < shape.decoys && decoysMade; ++d) {
            // Decoys grow from the real pieces only, but are compared with every shape so far, so
            // no two decoys are alike.
            auto decoy = decoyShape(*targets, shapes, g, random);
            if (!decoy)
                decoysMade = false;
            else
                shapes.push_back(std::move(*decoy));
        }
        if (!decoysMade) continue;
        std::optional<std::vector<std::vector<GridCell>>> tray;
        if (g.shape == CellShape::Hexagon) tray = packTray(shapes, g, g.trayColumns);
        // Tries the narrowest tray first and keeps the first width that holds all the shapes; the
        // test on the tray skips the rest.
        for (const int width : kSquareTrayWidths)
            if (!tray && g.shape == CellShape::Square) tray = packTray(shapes, g, width);
        if (!tray) continue;
        std::vector<int> ids;
        for (int id = cell::kFirstPieceId; id <= cell::kLastPieceId; ++id) ids.push_back(id);
        // Shuffled ids keep a piece's number from telling whether it is a decoy. There must be at
        // least as many ids as pieces and decoys together.
        random.shuffle(ids);
        for (std::size_t p = 0; p < shapes.size(); ++p) {
            const bool decoy = p >= targets->size();
            stage.pieces.push_back({.id = ids[p],
                                    .decoy = decoy,
                                    .targets = decoy ? std::vector<GridCell>{} : (*targets)[p],
                                    .tray = (*tray)[p]});
        }
        // The finished stage is returned only if the general check finds no fault in it; otherwise
        // the attempt counts as failed.
        if (cell::cellStageFaults(stage, g).empty()) return stage;
    }
    return std::nullopt;
}

std::optional<double> cellDifficulty(const CellStage& stage, const CellGeometry& g) {
    std::vector<GridCell> targets;
    for (const CellPiece& piece : stage.pieces)
        targets.insert(targets.end(), piece.targets.begin(), piece.targets.end());
    // indexOf searches by halves and needs this order; a target's position in the sorted list is
    // also its bit.
    std::ranges::sort(targets);
    // A stage with no targets, or with more than the 128 that the bit set can hold, gets no
    // rating.
    if (targets.empty() || targets.size() > Covered().size()) return std::nullopt;
    const auto indexOf = [&](GridCell c) -> int {
        const auto at = std::ranges::lower_bound(targets, c);
        return at != targets.end() && *at == c ? static_cast<int>(at - targets.begin()) : -1;
    };
    Solver solver;
    for (std::size_t t = 0; t < targets.size(); ++t) solver.all.set(t);
    for (const CellPiece& piece : stage.pieces) {
        auto& list = solver.placements.emplace_back();
        solver.shapes.push_back(normalShape(piece.tray, g));
        // Every move that brings the piece's first cell onto a target.
        for (const GridCell target : targets) {
            // The first tray cell lands on a different target each time, so no placement is listed
            // twice. The move is the difference of two real cells, so on hexagons its parity is
            // right.
            const GridCell from = g.lattice(piece.tray.front()), to = g.lattice(target);
            Covered place;
            bool fits = true;
            for (const GridCell c : piece.tray) {
                const int at = indexOf(moved(c, {to.x - from.x, to.y - from.y}, g));
                // A lock or any other cell that is not a target has no index, and one such cell
                // rules the placement out.
                if (at < 0) {
                    fits = false;
                    break;
                }
                place.set(static_cast<std::size_t>(at));
            }
            if (fits) list.push_back(place);
        }
    }
    std::vector<bool> used(stage.pieces.size(), false);
    solver.search(Covered(), used);
    // No cover with the cap not reached proves that the stage cannot be solved. If the cap was
    // reached, the question stays open and the count is returned as a high rating.
    if (solver.covers == 0 && solver.nodes < kSolveCap) return std::nullopt;
    return static_cast<double>(solver.nodes);
}

std::string cellKey(const CellStage& stage, const CellGeometry& g) {
    std::vector<std::vector<GridCell>> groups;
    std::vector<std::string> decoys;
    for (const CellPiece& piece : stage.pieces) {
        if (!piece.decoy)
            groups.push_back(piece.targets);
        else
            decoys.push_back(fmt::format("{}", piece.tray.size()));
    }
    // The sizes are sorted as text, so 10 comes before 9; that does no harm, since the order only
    // has to be the same each time.
    std::ranges::sort(decoys);
    std::string tail = "decoys";
    for (const std::string& d : decoys) tail += ":" + d;
    // Locks are one group of their own, and their count is part of the key.
    if (g.shape == CellShape::Hexagon) {
        groups.push_back(stage.locks);
        return hexKey(groups, g) + "/" + std::to_string(stage.locks.size()) + "/" + tail;
    }
    std::vector<MarkGroup> marks;
    for (const auto& group : groups) {
        MarkGroup& m = marks.emplace_back();
        for (const GridCell c : group) m.push_back({c.x, c.y, 0});
    }
    MarkGroup lockMarks;
    // The third number tells a lock, 1, from a piece cell, 0, so the two cannot be swapped without
    // changing the marks.
    for (const GridCell c : stage.locks) lockMarks.push_back({c.x, c.y, 1});
    if (!lockMarks.empty()) marks.push_back(lockMarks);
    return symmetryKey(marks, 0) + tail;
}

// Hexagon trays are limited to columns 0 to 14 and square ones to rows 0 to 8. The width of a
// square tray is limited by packTray instead.
bool usableTrayCell(GridCell c, const CellGeometry& g) {
    return g.onTray(c) && (g.shape == CellShape::Hexagon ? c.x < kHexagonTrayColumns : c.y < kSquareTrayRows);
}

std::string cellRow(const CellStage& stage, const CellGeometry& g, const std::string& name) {
    std::string data;
    // Pieces are joined by '!', their parts by '$' and cells by '#'. A real piece reads as id, 0,
    // targets, tray, such as 5$0$27#28$3#4; a decoy has 1 and no targets, so its tray comes third.
    // Targets are numbered by the board's width and tray cells by the tray's.
    for (const CellPiece& piece : stage.pieces) {
        if (!data.empty()) data += '!';
        if (piece.decoy)
            data += fmt::format("{}$1${}", piece.id, numbers(piece.tray, g.trayWidth));
        else
            data += fmt::format("{}$0${}${}", piece.id, numbers(piece.targets, g.boardWidth),
                                numbers(piece.tray, g.trayWidth));
    }
    return fmt::format("{},{},{},{}\n", name, stage.number, numbers(stage.locks, g.boardWidth), data);
}

CellStage readCellRow(int number, std::string_view lock, std::string_view data, const CellGeometry& g,
                      std::vector<std::string>& faults) {
    CellStage stage{.number = number, .locks = cellsOf(lock, g.boardWidth), .pieces = {}};
    for (const std::string_view item : splitList(data, '!')) {
        const Parts parts(item, '$');
        CellPiece piece{.id = parts.number(0), .decoy = parts.number(1) == 1, .targets = {}, .tray = {}};
        // The fault is noted and reading goes on, so one pass can report several bad pieces. The
        // piece is still added to the stage, so callers have to look at the faults.
        if (parts.size() < 3) faults.push_back(fmt::format("piece \"{}\" has fewer than three parts", item));
        if (piece.decoy) {
            piece.tray = cellsOf(parts.text(2), g.trayWidth);
        } else {
            piece.targets = cellsOf(parts.text(2), g.boardWidth);
            piece.tray = cellsOf(parts.text(3), g.trayWidth);
        }
        stage.pieces.push_back(std::move(piece));
    }
    return stage;
}

} // namespace lumidor::stagegen
