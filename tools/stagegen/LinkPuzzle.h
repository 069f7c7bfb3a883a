// The rules of the pair-linking game, as its stage tables hold them: a board, and the path of each colour.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lumidor::stagegen {

constexpr int kMostLinkPaths = 12;

/// Cells are numbered row by row: cell n is column n % width, row n / width.
struct LinkStage {
    int width = 0;
    int height = 0;
    std::vector<std::vector<int>> paths; ///< each from its first bulb to its second
};

enum class SolutionCount { None, One, Several, Unknown };

struct LinkSolve {
    SolutionCount count = SolutionCount::None;
    long nodes = 0;                ///< the part-laid boards the solver kept, cell after cell: the difficulty
    std::vector<int> colourOfCell; ///< a solution, when there is one: each cell's path index
};

/// Counts, exactly up to two, the ways to join each pair of end cells with a path so that the paths fill the board,
/// the way a player may: paths may bend and touch themselves. It lays the board cell by cell, row by row, keeping of
/// the part laid only what the cells ahead can see: which lines cross into the next row and whose they are. Unknown
/// when more than budget such states stand at one cell, or the board is wider than 15 or has more than 20 pairs.
LinkSolve solveLinks(int width, int height, const std::vector<std::pair<int, int>>& ends, long budget);

/// The ends of every path.
std::vector<std::pair<int, int>> linkEnds(const LinkStage& stage);

/// What breaks the rules of a stage: the board, the paths' steps, a cell left out or used twice, a path that touches
/// itself. Empty when it keeps them.
std::vector<std::string> linkRuleFaults(const LinkStage& stage);

/// Whether a path runs straight.
bool isStraight(const LinkStage& stage, const std::vector<int>& path);

} // namespace lumidor::stagegen
