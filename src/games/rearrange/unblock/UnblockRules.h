// The rules of UNBLOCK as plain values: the board's cells with the block lying on each, a block's slide one cell at a
// time, the exit test and the goal block's leaving, taking back a recorded move and the blocks a hint may remove.
#pragma once

#include "data/StageRecords.h"

#include <optional>
#include <utility>
#include <vector>

namespace lumidor::unblock {

/// A block's axis, as the stage record numbers it. This game's own numbering.
enum eUNBLOCK_AXIS : int { kAxisNone = 0, kAxisHorizontal = 1, kAxisVertical = 2 };
enum eUNBLOCK_ROLE : int { kRoleNone = 0, kRoleOrdinary = 1, kRoleGoal = 2 };
enum eUNBLOCK_PART : int { kPartNone = 0, kPartEnd = 1, kPartMiddle = 2 };

struct UnblockPoint {
    int x = 0; ///< column from the left
    int y = 0; ///< row from the bottom
    bool operator==(const UnblockPoint&) const = default;
};

/// What lies on one cell; it travels with the block when the block slides.
struct UnblockPiece {
    int blockId = 0; ///< 0: the cell is empty
    int role = kRoleNone;
    int axis = kAxisNone;
    int part = kPartNone;
    int color = 0; ///< 1 for a horizontal block, 2 for a vertical one
    bool operator==(const UnblockPiece&) const = default;
};

/// One recorded move: the block's first cell before and after.
struct UnblockMove {
    UnblockPoint from;
    UnblockPoint to;
    int blockId = 0;
};

/// The widest board whose cells, fitted into the board's square, a finger can still tell apart.
constexpr int kMostBoardSide = 16;

class UnblockBoard {
public:
    UnblockBoard() = default;
    /// The stage's blocks, with ids from 1 in record order; cells outside the board are left out. A side of none or
    /// beyond kMostBoardSide gives no board at all.
    explicit UnblockBoard(const tagUNBLOCKSTAGEINFO& stage);

    int width() const { return m_width; }
    int height() const { return m_height; }
    UnblockPoint goal() const { return m_goal; }
    bool contains(UnblockPoint p) const { return p.x >= 0 && p.y >= 0 && p.x < m_width && p.y < m_height; }
    const UnblockPiece& at(UnblockPoint p) const;
    /// Cells in row order from row 0, left to right within a row.
    const std::vector<UnblockPiece>& cells() const { return m_cells; }

    /// The cells of a block in row order; empty when it is not on the board.
    std::vector<UnblockPoint> cellsOf(int blockId) const;
    std::optional<UnblockPoint> firstCellOf(int blockId) const;

    /// Slides the block one cell along its axis (sign −1 or +1) when every cell it enters exists and is free of
    /// other blocks; true when it moved.
    bool slide(int blockId, int sign);
    /// True when the block is the goal block and every cell from its end to the exit is free, the exit cell included.
    bool exitOpen(int blockId) const;
    /// Lets the goal block leave when its way is open: it runs up to the exit, the last cells it held on the board,
    /// and the board is solved. False, and nothing changes, when the way is shut.
    bool leave(int blockId);
    /// True from the step that let the goal block out.
    bool solved() const { return m_bLeft; }
    /// Takes back a recorded move; the parts whose target cell is missing stay.
    void undo(const UnblockMove& move);
    /// The ordinary blocks on the board in order of first appearance: the ones a hint may remove.
    std::vector<int> removableBlocks() const;
    void removeBlock(int blockId);
    /// The cell pairs whose pieces the last slide or undo exchanged, in the order it exchanged them, so that the
    /// pictures can follow the same way.
    const std::vector<std::pair<UnblockPoint, UnblockPoint>>& lastSwaps() const { return m_lastSwaps; }

private:
    std::size_t indexOf(UnblockPoint p) const;
    UnblockPiece& pieceAt(UnblockPoint p);
    void swapPieces(UnblockPoint a, UnblockPoint b);

    int m_width = 0;
    int m_height = 0;
    UnblockPoint m_goal;
    std::vector<UnblockPiece> m_cells;
    std::vector<std::pair<UnblockPoint, UnblockPoint>> m_lastSwaps;
    bool m_bLeft = false;
};

} // namespace lumidor::unblock
