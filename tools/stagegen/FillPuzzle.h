// The one-stroke filling puzzle as the generator and its check see it: a board of cells, a start, and a search for a
// path from the start through every cell.
#pragma once

#include <string>
#include <vector>

namespace lumidor::stagegen {

/// A stage: the w by h rectangle and its cells in the order of one solution; cells not listed are holes.
struct FillStage {
    int width = 0;
    int height = 0;
    /// Cell numbers, column + width × row, the first one the start.
    std::vector<int> path;
};

enum class FillSolveResult { Found, None, Unsettled };

struct FillSolve {
    FillSolveResult result = FillSolveResult::Unsettled;
    /// Cells the search stepped onto: the stage's difficulty.
    long nodes = 0;
    std::vector<int> path;
};

/// How far the search looks ahead. Both keep the cells left in one piece; the foresighted one also refuses a step that
/// leaves two cells with a single way in, as a careful player does. The plain one, which walks into such traps as a
/// hasty player does, rates the stages.
enum class FillSearchKind { Foresighted, Plain };

/// Searches for a path from the stage's start over every listed cell, side steps only, each cell once. The listed
/// order is not consulted; a stage with a cell outside its rectangle has none. Stops after the budget of steps.
FillSolve solveFill(const FillStage& stage, long budget, FillSearchKind kind = FillSearchKind::Foresighted);

/// What breaks the format: fewer than two cells, a cell outside the rectangle or listed twice, or two consecutive
/// cells that are not side neighbours.
std::vector<std::string> fillRuleFaults(const FillStage& stage);

} // namespace lumidor::stagegen
