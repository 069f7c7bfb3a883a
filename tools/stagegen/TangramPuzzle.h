// TANGRAM boards for the generator and its judge: pieces as sets of quarter cells (each cell cut by both diagonals),
// the outline of such a set, and a solver that counts its search and finds covers that need a decoy.
#pragma once

#include "games/fit/tangram/TangramRules.h"

#include <bitset>
#include <optional>
#include <string>
#include <vector>

namespace lumidor::stagegen {

/// The largest board the generator makes, and the quarter cells it has.
constexpr int kTangramLargestSide = 8;
constexpr int kTangramQuarters = 4 * kTangramLargestSide * kTangramLargestSide;
using QuarterSet = std::bitset<kTangramQuarters>;

/// The quarters of a cell: towards its bottom, right, top and left side.
enum Quarter { kBottom, kRight, kTop, kLeft };

constexpr int quarterIndex(int x, int y, int quarter, int side) {
    return ((y * side) + x) * 4 + quarter;
}

/// The outline of a set of quarters, corners on whole grid points, anticlockwise, starting at the lowest then leftmost
/// corner; nothing when the set is empty, not in one piece, has a hole, touches itself at a corner or needs a corner
/// in the middle of a cell.
std::optional<tangram::KeyPolygon> outlineOf(const QuarterSet& quarters, int side);

/// The quarters inside an outline whose sides run along the grid or its diagonals; nothing for any other outline or
/// one that leaves the board.
std::optional<QuarterSet> quartersOf(const tangram::KeyPolygon& outline, int side);

/// One piece for the solver: its quarters where the stage puts it, and whether it is a decoy.
struct SolverPiece {
    QuarterSet quarters;
    bool decoy = false;
};

struct SolverVerdict {
    long long nodes = 0;     ///< placements tried
    int covers = 0;          ///< ways to cover the board exactly, decoys allowed
    bool decoyCover = false; ///< a cover uses a decoy
    bool complete = false;   ///< the whole search ran within the limit
};

/// Searches every exact cover of the board by the pieces moved by whole cells, each piece used at most once.
SolverVerdict solveTangram(const std::vector<SolverPiece>& pieces, int side, long long nodeLimit);

/// The same key for a stage and its turned or mirrored copies: the solution's pieces as sets of quarters.
std::string tangramKey(const std::vector<QuarterSet>& solution, int side);

} // namespace lumidor::stagegen
