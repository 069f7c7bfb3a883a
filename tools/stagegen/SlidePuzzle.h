// The sliding-piece stages as the generator and the check see them: the record's ten numbers per tile, the line walk
// from the start bulb, and a breadth-first search for the fewest moves that join the bulbs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumidor::stagegen {

/// Line kinds of a tile, as the record writes them.
enum SlideLine { kSlideNoLine = 0, kSlideStart = 1, kSlideStraight = 2, kSlideCurve = 3, kSlideEnd = 4 };
/// Block kinds of a tile.
enum SlideBlock { kSlideFree = 0, kSlideMovable = 1, kSlideLocked = 2 };
/// Cell kinds: a lit cell lights its block while the line runs through it; a fixed cell never moves its piece.
enum SlideCellKind { kSlidePlainCell = 0, kSlideLitCell = 1, kSlideFixedCell = 2 };

/// One tile record, in the order of its ten numbers.
struct SlideTile {
    int answerType = 0;
    int answerRotate = 0;
    int lineType = 0;
    int rotate = 0;
    int cellType = 0;
    int blockType = 0;
    int cell = 0;
    int answerCell = 0;
    bool onAnswer = false;    ///< the cell lies on the solution's line
    bool answerBlock = false; ///< the piece is one the solution needs; a hint never takes it
};

/// A stage: cell n stands in row n mod rows (from the bottom) and column n div rows.
struct SlideStage {
    int rows = 0;
    int columns = 0;
    std::vector<SlideTile> tiles;
};

/// A move of the piece in one cell into the free neighbouring cell.
struct SlideMove {
    int from = 0;
    int to = 0;
};

/// The board states a search may hold: a stage that needs more to settle is no stage (about 40 bytes each).
constexpr long kSlideSolveBudget = 1'500'000;

struct SlideSolve {
    bool found = false;
    bool budgetSpent = false;
    std::vector<SlideMove> moves; ///< the fewest that join the bulbs
    std::vector<int> line;        ///< the cells of the joined line after those moves, bulbs included
    long states = 0;
};

/// The tile text "n#n#...^..." of a stage, and back; a tile with fewer numbers leaves the rest 0.
std::string slideTileText(const SlideStage& stage);
SlideStage parseSlide(int rows, int columns, std::string_view tiles);

/// What breaks the record rules: bulbs, locks, free cells, unique answer cells and the grid.
std::vector<std::string> slideRuleFaults(const SlideStage& stage);

/// The cells the line joins from the start bulb, and whether it reaches the end bulb through its open side.
struct SlideWalk {
    std::vector<int> cells;
    bool joined = false;
};
SlideWalk walkSlide(const SlideStage& stage);

/// The fewest moves to join the bulbs, searching at most the given number of board states.
SlideSolve solveSlide(const SlideStage& stage, long budget);

/// The same for a turned or mirrored copy.
std::string slideKey(const SlideStage& stage);

/// Moves the piece of one cell into another in place, as a move of the game does.
void applySlideMove(SlideStage& stage, SlideMove move);

} // namespace lumidor::stagegen
