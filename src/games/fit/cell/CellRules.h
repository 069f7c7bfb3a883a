// The rules of the two cell-piece games as plain values: the geometry of each board and tray, the stage record and
// its checks, where pieces lie, which targets are open, the drop test, the solved test, the hint's candidates and the
// tutorial's order.
#pragma once

#include "engine/base/Geometry.h"

#include <compare>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lumidor::cell {

/// A grid position as the stage file gives it: column from the left, row from the bottom.
struct GridCell {
    int x = 0;
    int y = 0;
    auto operator<=>(const GridCell&) const = default; // NOLINT(modernize-use-nullptr): a false alarm on <=>
};

enum class CellShape { Hexagon, Square };

/// One game's grids. Hexagon columns stand in half-cell steps: odd columns are half a cell higher and one row shorter.
struct CellGeometry {
    CellShape shape;
    int boardColumns;
    int boardRows;
    int trayColumns;
    int trayRows;
    /// The widths on which the stage file numbers board and tray cells.
    int boardWidth;
    int trayWidth;

    int rowsOf(int column, int rows) const { return shape == CellShape::Hexagon && column % 2 != 0 ? rows - 1 : rows; }
    bool onBoard(GridCell c) const {
        return c.x >= 0 && c.x < boardColumns && c.y >= 0 && c.y < rowsOf(c.x, boardRows);
    }
    bool onTray(GridCell c) const { return c.x >= 0 && c.x < trayColumns && c.y >= 0 && c.y < rowsOf(c.x, trayRows); }
    /// The cell on an even lattice: hexagon rows count in half cells, so a move is the same for every cell it moves.
    GridCell lattice(GridCell c) const { return shape == CellShape::Hexagon ? GridCell{c.x, 2 * c.y + (c.x & 1)} : c; }
    GridCell fromLattice(GridCell l) const {
        return shape == CellShape::Hexagon ? GridCell{l.x, (l.y - (l.x & 1)) / 2} : l;
    }
    /// Whether a lattice point is a cell at all (hexagon: its half-cell height matches its column).
    bool isCell(GridCell l) const { return shape != CellShape::Hexagon || ((l.y - l.x) & 1) == 0; }
    /// Whether two cells touch: sides for hexagons, sides and corners for squares.
    bool touching(GridCell a, GridCell b) const;
    /// Every cell around one, the touching ones.
    std::vector<GridCell> around(GridCell c) const;
};

/// HONEYCELL: 9 columns of 6 and 5 hexagons, a tray of 17 such columns.
extern const CellGeometry kHoneycellGeometry;
/// REZIVIVEDUZ: 10 by 9 squares, a tray of 24 by 11.
extern const CellGeometry kSquareGeometry;

constexpr int kFirstPieceId = 1;
constexpr int kLastPieceId = 12;

/// One piece of a stage. A decoy has tray cells only.
struct CellPiece {
    int id = 0;
    bool decoy = false;
    std::vector<GridCell> targets;
    std::vector<GridCell> tray;
};

/// One stage as the game plays it.
struct CellStage {
    int number = 0;
    std::vector<GridCell> locks;
    std::vector<CellPiece> pieces;
};

/// Everything that makes a stage unplayable or unfair on the screen; empty for a good stage.
std::vector<std::string> cellStageFaults(const CellStage& stage, const CellGeometry& geometry);

/// Whether the cells are the same shape as the pattern, moved and not turned, cell for cell in the same order.
bool sameShape(std::span<const GridCell> cells, std::span<const GridCell> pattern, const CellGeometry& geometry);

/// The open targets that the dragged cells come to rest on, as indices into `open`, in the order of the dragged
/// cells: each dragged cell takes the first open target within the radius that no earlier one took, and each step
/// from one to the next must point the way the same step of the piece's own shape does, within 6 degrees. Empty
/// unless every dragged cell found one.
std::vector<int> matchDrop(std::span<const Vec2> dragged, std::span<const Vec2> shape, std::span<const Vec2> open,
                           float radius);

/// The play of one stage: which pieces lie on the board and where.
class CellBoard {
public:
    CellBoard() = default;
    /// The stage should pass cellStageFaults; pieces start in the tray.
    CellBoard(CellStage stage, const CellGeometry& geometry);

    const CellStage& stage() const { return m_stage; }
    int pieceCount() const { return static_cast<int>(m_stage.pieces.size()); }
    const CellPiece& piece(int index) const { return m_stage.pieces[static_cast<std::size_t>(index)]; }
    std::optional<int> pieceOfId(int id) const;

    /// The cells a piece covers; empty while it is in the tray.
    const std::vector<GridCell>& lying(int index) const { return m_lying[static_cast<std::size_t>(index)]; }
    bool inTray(int index) const { return lying(index).empty(); }
    /// The piece lying on the cell.
    std::optional<int> pieceAt(GridCell cell) const;

    /// Targets of real pieces that no lying piece covers, each once, in stage order.
    std::vector<GridCell> openTargets() const;
    bool isOpen(GridCell cell) const;
    bool isTarget(GridCell cell) const;

    /// Whether the piece, lifted from wherever it lies, may lie on the cells.
    bool canPlace(int index, std::span<const GridCell> cells) const;
    /// Lays the piece there; false, changing nothing, when it may not.
    bool place(int index, std::span<const GridCell> cells);
    /// Sends the piece back to the tray; its cells open again.
    void lift(int index);

    /// Every target covered, by whichever pieces; never for a stage without targets.
    bool solved() const;
    /// Whether the piece lies exactly on its own targets.
    bool onOwnTargets(int index) const;

    void setHinted(int index) { m_hinted[static_cast<std::size_t>(index)] = true; }
    bool hinted(int index) const { return m_hinted[static_cast<std::size_t>(index)]; }
    /// Pieces a hint may show: real, not hinted yet, not lying on their own targets; in stage order.
    std::vector<int> hintCandidates() const;
    /// The real piece the tutorial asks for after `placed` of them: the pieces in stage order, decoys skipped.
    std::optional<int> tutorialPiece(int placed) const;

private:
    CellStage m_stage;
    const CellGeometry* m_pGeometry = nullptr;
    std::vector<std::vector<GridCell>> m_lying;
    std::vector<bool> m_hinted;
};

} // namespace lumidor::cell
