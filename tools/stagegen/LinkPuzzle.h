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
    long nodes = 0;                ///< moves the search tried
    std::vector<int> colourOfCell; ///< the first solution found: each cell's path index
};

/// Joins each pair of end cells with a path so that the paths fill the board, the way a player may: paths may bend
/// and touch themselves. Stops at two solutions, or with Unknown once the search has tried budget moves.
LinkSolve solveLinks(int width, int height, const std::vector<std::pair<int, int>>& ends, long budget);

/// The ends of every path.
std::vector<std::pair<int, int>> linkEnds(const LinkStage& stage);

/// What breaks the rules of a stage: the board, the paths' steps, a cell left out or used twice, a path that touches
/// itself. Empty when it keeps them.
std::vector<std::string> linkRuleFaults(const LinkStage& stage);

/// Whether a path runs straight.
bool isStraight(const LinkStage& stage, const std::vector<int>& path);

} // namespace lumidor::stagegen
