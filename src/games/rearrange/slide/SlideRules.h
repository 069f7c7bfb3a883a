// The rules of SLIDE as plain values: the grid of cells with the pieces standing in them, the moves that slide a piece
// into a free neighbour, undo, the hint's removal of a spare piece, and the walk that follows the line between the
// bulbs.
#pragma once

#include "data/StageRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace lumidor {

/// The most rows or columns a board may have: more would not show as cells a finger can take.
constexpr int kSlideMostSide = 12;

/// What makes a stage unplayable, in words for the log; empty when it can be played.
std::string slideStageProblem(const tagSLIDESTAGEDATA& stage);

/// A cell: row from the bottom, column from the left.
struct SlideCell {
    int row = 0;
    int column = 0;
    bool operator==(const SlideCell&) const = default;
};

/// The way the line travels from one cell to the next; None at the start of the walk.
enum class SlideTravel { None = 0, Right = 1, Down = 2, Left = 3, Up = 4 };

/// Line kinds of a piece.
enum SlideLineType { kSlideNoLine = 0, kSlideStartBulb = 1, kSlideStraight = 2, kSlideCurve = 3, kSlideEndBulb = 4 };
/// Block kinds of a piece.
enum SlideBlockType { kSlideNoBlock = 0, kSlideMovableBlock = 1, kSlideLockedBlock = 2 };
/// Cell kinds: a lit cell lights the block in it while the line passes; a fixed cell never lets its piece go.
enum SlideCellType { kSlidePlainCell = 0, kSlideLitCell = 1, kSlideFixedCell = 2 };

/// What moves with a piece.
struct SlidePiece {
    int lineType = kSlideNoLine;
    int rotate = 0;
    int blockType = kSlideNoBlock;
    bool answerBlock = false;
};

/// One cell of the grid and the piece standing in it.
struct SlideTile {
    int answerType = 0;
    int answerRotate = 0;
    int cellType = kSlidePlainCell;
    SlideCell cell;
    SlideCell answer; ///< tells cells apart in the walk; an empty cell's own
    bool answerCell = false;
    SlidePiece piece;
    /// Bulb pieces and pieces with a block take up their cell; anything else leaves it free.
    bool occupied() const;
};

/// A move from one cell into another, for undo.
struct SlideMove {
    SlideCell from;
    SlideCell to;
};

/// One cell the walk joined: where the line came in and where it leaves.
struct SlideWalkStep {
    int tile = 0;
    SlideTravel entry = SlideTravel::None;
    SlideTravel exit = SlideTravel::None;
};

struct SlideWalk {
    std::vector<SlideWalkStep> steps; ///< from the start bulb on, each joined cell once
    bool joined = false;              ///< the line reaches the end bulb through its open side
    int connectCount = 0;             ///< steps taken out of straight and curve cells
};

class SlideRules {
public:
    /// The grid of a stage record, with the pieces of the listed cells taken away by earlier hints. A stage that
    /// cannot be played gives an empty grid.
    SlideRules(const tagSLIDESTAGEDATA& stage, const std::vector<SlideCell>& removed);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    /// Every cell, column by column, each from the bottom up.
    const std::vector<SlideTile>& tiles() const { return m_tiles; }
    /// The index of the tile at a cell; nothing outside the grid.
    std::optional<int> tileAt(SlideCell cell) const;
    std::optional<int> neighbour(int tile, SlideTravel way) const;

    /// A piece that the player may take hold of: not a bulb, not in a fixed cell.
    bool canDrag(int tile) const;
    /// Slides the piece of one tile into another; recorded for undo unless it is a rewind.
    void move(int from, int to, bool rewind);
    const std::vector<SlideMove>& undoList() const { return m_undo; }
    /// Takes back the last move; false when there is none.
    bool undo();
    /// Drops the last move's record after the board took it back itself.
    void forgetLastMove() {
        if (!m_undo.empty()) m_undo.pop_back();
    }
    /// Takes back every move, last first.
    void rewindAll();

    /// Spare pieces the hint may take: movable blocks that the solution does not need, in cell order.
    std::vector<int> hintCandidates() const;
    /// Takes the piece off its cell for good; the cell is free from now on.
    void removePiece(int tile);

    /// Follows the line from the start bulb; a cell whose answer matches the skipped one counts as gone.
    SlideWalk walk(std::optional<SlideCell> skippedAnswer = std::nullopt) const;

    /// The open sides of a piece, each as the way out of the cell through it.
    static std::vector<SlideTravel> openSides(int lineType, int rotate);

private:
    int m_rows = 0;
    int m_columns = 0;
    std::vector<SlideTile> m_tiles;
    std::vector<SlideMove> m_undo;
};

} // namespace lumidor
