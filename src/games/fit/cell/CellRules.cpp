/*
 * Holds the rules of the cell-piece board without drawing anything: which cells touch, whether a
 * stage is well formed, which targets a drop meets and when the board is solved. Shapes are
 * compared in lattice coordinates, so hexagon and square stages share the same code. matchDrop
 * works on points and yields indexes, while CellBoard works on grid cells and checks shape and
 * cover for itself before it accepts a placement. CellBoard stores the cells each piece lies on,
 * and works out open, covered and solved from them on each call, so no second record has to be
 * kept in step.
 */
#include "games/fit/cell/CellRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace lumidor::cell {
namespace {

/// Two steps of the same shape point the same way to within this, in whole degrees.
constexpr int kShapeTolerance = 6;
constexpr float kFullTurn = 360;

// Runs from 0 up to a full turn: atan2 gives -90 for a step straight down the y axis, which
// becomes 270.
float direction(Vec2 to, Vec2 from) {
    const float degrees = std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float>;
    return degrees < 0 ? degrees + kFullTurn : degrees;
}

bool contains(std::span<const GridCell> cells, GridCell cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

std::string cellsText(std::span<const GridCell> cells) {
    std::string text;
    for (const GridCell c : cells) text += fmt::format("({},{})", c.x, c.y);
    return text;
}

} // namespace

const CellGeometry kHoneycellGeometry{CellShape::Hexagon, 9, 6, 17, 6, 9, 17};
const CellGeometry kSquareGeometry{CellShape::Square, 10, 9, 24, 11, 10, 24};

// On the hexagon lattice, neighbours in one column lie two rows apart and those in the next column
// one row apart. Squares also touch at their corners, and a cell never touches itself.
bool CellGeometry::touching(GridCell a, GridCell b) const {
    const GridCell la = lattice(a), lb = lattice(b);
    const int dx = std::abs(la.x - lb.x), dy = std::abs(la.y - lb.y);
    if (shape == CellShape::Hexagon) return (dx == 0 && dy == 2) || (dx == 1 && dy == 1);
    return std::max(dx, dy) == 1;
}

std::vector<GridCell> CellGeometry::around(GridCell c) const {
    std::vector<GridCell> cells;
    const GridCell l = lattice(c);
    // Hexagon neighbours in the same column are two lattice rows away, so a reach of 1 would miss
    // them.
    const int reach = shape == CellShape::Hexagon ? 2 : 1;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -reach; dy <= reach; ++dy) {
            const GridCell n{l.x + dx, l.y + dy};
            // The scanned box also holds lattice points that are no cell, so isCell must pass
            // before fromLattice is asked.
            if ((dx != 0 || dy != 0) && isCell(n) && touching(c, fromLattice(n))) cells.push_back(fromLattice(n));
        }
    return cells;
}

// Both lists must name their cells in the same order, since cell i is compared with cell i as an
// offset from the first. Lattice cells (2,4),(3,5) match (5,1),(6,2), both stepping by (1,1); the
// same cells listed in reverse do not. Turned pieces do not match, nor do empty lists.
bool sameShape(std::span<const GridCell> cells, std::span<const GridCell> pattern, const CellGeometry& geometry) {
    if (cells.size() != pattern.size() || cells.empty()) return false;
    const GridCell a = geometry.lattice(cells[0]), b = geometry.lattice(pattern[0]);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const GridCell c = geometry.lattice(cells[i]), p = geometry.lattice(pattern[i]);
        if (c.x - a.x != p.x - b.x || c.y - a.y != p.y - b.y) return false;
    }
    return true;
}

// Gathers the faults instead of stopping at the first; an empty result means the stage passed.
std::vector<std::string> cellStageFaults(const CellStage& stage, const CellGeometry& geometry) {
    std::vector<std::string> faults;
    const auto fault = [&faults](std::string what) { faults.push_back(std::move(what)); };
    std::set<int> ids;
    std::set<GridCell> locks, targets;
    std::vector<std::pair<GridCell, int>> trayCells;
    for (const GridCell lock : stage.locks) {
        if (!geometry.onBoard(lock)) fault(fmt::format("lock ({},{}) is off the board", lock.x, lock.y));
        if (!locks.insert(lock).second) fault(fmt::format("lock ({},{}) is given twice", lock.x, lock.y));
    }
    bool real = false, decoySeen = false;
    for (std::size_t p = 0; p < stage.pieces.size(); ++p) {
        const CellPiece& piece = stage.pieces[p];
        const std::string name = fmt::format("piece {}", piece.id);
        if (piece.id < kFirstPieceId || piece.id > kLastPieceId)
            fault(fmt::format("{} has an id outside {} to {}", name, kFirstPieceId, kLastPieceId));
        if (!ids.insert(piece.id).second) fault(fmt::format("{} is given twice", name));
        if (piece.tray.empty()) fault(fmt::format("{} has no tray cells", name));
        for (const GridCell c : piece.tray) {
            if (!geometry.onTray(c)) fault(fmt::format("{} has tray cell ({},{}) off the tray", name, c.x, c.y));
            // A repeated cell is a fault even within one piece, but touching is one only between
            // different pieces, as a piece's own cells are expected to touch.
            for (const auto& [other, owner] : trayCells)
                if (other == c || (owner != static_cast<int>(p) && geometry.touching(other, c)))
                    fault(fmt::format("{} has tray cell ({},{}) on or beside another", name, c.x, c.y));
            trayCells.emplace_back(c, static_cast<int>(p));
        }
        if (piece.decoy) {
            decoySeen = true;
            if (!piece.targets.empty()) fault(fmt::format("{} is a decoy with targets", name));
            continue;
        }
        real = true;
        // Real pieces must all stand before the first decoy in the list.
        if (decoySeen) fault(fmt::format("{} comes after a decoy", name));
        if (piece.targets.empty()) fault(fmt::format("{} has no targets", name));
        for (const GridCell c : piece.targets) {
            if (!geometry.onBoard(c)) fault(fmt::format("{} has target ({},{}) off the board", name, c.x, c.y));
            if (locks.contains(c)) fault(fmt::format("{} has target ({},{}) on a lock", name, c.x, c.y));
            if (!targets.insert(c).second)
                fault(fmt::format("{} has target ({},{}) that another target holds", name, c.x, c.y));
        }
        if (!piece.targets.empty() && !sameShape(piece.targets, piece.tray, geometry))
            fault(fmt::format("{}: its tray cells {} are not its targets {} moved", name, cellsText(piece.tray),
                              cellsText(piece.targets)));
    }
    if (!real) fault("no piece is a real one");
    return faults;
}

// Returns, for each dragged point in order, the index in open of its target, or an empty list if
// any point fails. The first open target within the radius is taken, not the nearest, so the order
// of open matters.
std::vector<int> matchDrop(std::span<const Vec2> dragged, std::span<const Vec2> shape, std::span<const Vec2> open,
                           float radius) {
    std::vector<int> matched;
    if (dragged.empty() || dragged.size() != shape.size()) return {};
    for (std::size_t i = 0; i < dragged.size(); ++i) {
        int found = -1;
        for (std::size_t t = 0; t < open.size(); ++t)
            if (std::hypot(open[t].x - dragged[i].x, open[t].y - dragged[i].y) <= radius) {
                found = static_cast<int>(t);
                break;
            }
        // Two dragged cells may not share one target.
        if (found < 0 || std::ranges::find(matched, found) != matched.end()) return {};
        matched.push_back(found);
        if (i == 0) continue;
        // Both directions run from the same end of the step, so they can be compared. Only the
        // angle is checked, not the length.
        const float a =
            direction(open[static_cast<std::size_t>(matched[i - 1])], open[static_cast<std::size_t>(found)]);
        const float b = direction(shape[i - 1], shape[i]);
        // Directions wrap at a full turn: a step a hair below the x axis is the same step as one a hair above.
        const float apart = std::fabs(b - a);
        // With 359 and 1 degrees, apart is 358 and the smaller way round is 2, which passes. The
        // cast drops the fraction, so 5.9 still passes and 6.0 does not.
        if (static_cast<int>(std::min(apart, kFullTurn - apart)) >= kShapeTolerance) return {};
    }
    return matched;
}

// The geometry is kept by address and must outlive the board. Sizes come from m_stage because the
// parameter has been moved from, so m_stage must be declared before the two lists.
CellBoard::CellBoard(CellStage stage, const CellGeometry& geometry)
    : m_stage(std::move(stage)), m_pGeometry(&geometry), m_lying(m_stage.pieces.size()),
      m_hinted(m_stage.pieces.size(), false) {}

std::optional<int> CellBoard::pieceOfId(int id) const {
    for (int i = 0; i < pieceCount(); ++i)
        if (piece(i).id == id) return i;
    return std::nullopt;
}

std::optional<int> CellBoard::pieceAt(GridCell cell) const {
    for (int i = 0; i < pieceCount(); ++i)
        if (contains(lying(i), cell)) return i;
    return std::nullopt;
}

bool CellBoard::isTarget(GridCell cell) const {
    return std::ranges::any_of(m_stage.pieces, [cell](const CellPiece& p) { return contains(p.targets, cell); });
}

bool CellBoard::isOpen(GridCell cell) const {
    return isTarget(cell) && !pieceAt(cell);
}

// Targets come in piece order, then target order, each cell once even if two pieces name it.
std::vector<GridCell> CellBoard::openTargets() const {
    std::vector<GridCell> open;
    for (const CellPiece& p : m_stage.pieces)
        for (const GridCell c : p.targets)
            if (!pieceAt(c) && !contains(open, c)) open.push_back(c);
    return open;
}

// A piece may lie on any piece's targets, not just its own, and decoys are not refused as such.
bool CellBoard::canPlace(int index, std::span<const GridCell> cells) const {
    if (index < 0 || index >= pieceCount() || !m_pGeometry) return false;
    if (!sameShape(cells, piece(index).tray, *m_pGeometry)) return false;
    for (const GridCell c : cells) {
        const auto holder = pieceAt(c);
        // Cells the piece itself holds count as free, so it can shift onto a place that overlaps
        // its present one.
        if (!isTarget(c) || (holder && *holder != index)) return false;
    }
    return true;
}

// Replaces the piece's earlier cells in one go; a refused placement leaves the board unchanged.
bool CellBoard::place(int index, std::span<const GridCell> cells) {
    if (!canPlace(index, cells)) return false;
    m_lying[static_cast<std::size_t>(index)].assign(cells.begin(), cells.end());
    return true;
}

void CellBoard::lift(int index) {
    if (index >= 0 && index < pieceCount()) m_lying[static_cast<std::size_t>(index)].clear();
}

// Any mix of pieces that covers the targets counts. A board without targets, such as an empty one,
// is never solved.
bool CellBoard::solved() const {
    bool any = false;
    for (const CellPiece& p : m_stage.pieces)
        for (const GridCell c : p.targets) {
            any = true;
            if (!pieceAt(c)) return false;
        }
    return any;
}

bool CellBoard::onOwnTargets(int index) const {
    const auto& cells = lying(index);
    return !cells.empty() && std::ranges::all_of(cells, [&](GridCell c) { return contains(piece(index).targets, c); });
}

// A piece lying on another piece's targets is still a candidate.
std::vector<int> CellBoard::hintCandidates() const {
    std::vector<int> candidates;
    for (int i = 0; i < pieceCount(); ++i)
        if (!piece(i).decoy && !hinted(i) && !onOwnTargets(i)) candidates.push_back(i);
    return candidates;
}

std::optional<int> CellBoard::tutorialPiece(int placed) const {
    int seen = 0;
    // The decoy test comes first, so decoys do not advance the count: with real, decoy, real,
    // placed = 1 gives index 2.
    for (int i = 0; i < pieceCount(); ++i)
        if (!piece(i).decoy && seen++ == placed) return i;
    return std::nullopt;
}

} // namespace lumidor::cell
