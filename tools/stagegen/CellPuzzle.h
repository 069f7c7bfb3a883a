// The cell-piece puzzle for the generator and the judge: a stage made from its package's shape, its difficulty from
// a solver that covers the targets with moved pieces, its key under turns and mirrors, and its stage-file row.
#pragma once

#include "Random.h"

#include "games/fit/cell/CellRules.h"

#include <optional>
#include <set>
#include <string>

namespace lumidor::stagegen {

/// What one package asks of its stages.
struct CellPackageShape {
    int fewestPieces;
    int mostPieces;
    int smallestPiece;
    int largestPiece;
    int locks;
    int decoys;
};

/// A stage whose pieces, moved and not turned, cover every target; nothing when the package's shape found none.
std::optional<cell::CellStage> makeCellStage(const CellPackageShape& shape, const cell::CellGeometry& geometry,
                                             Random& random);

/// How many ways the solver tries before it has seen every cover (capped), with the pieces and targets counted in;
/// nothing when no cover exists.
std::optional<double> cellDifficulty(const cell::CellStage& stage, const cell::CellGeometry& geometry);

/// The same text for a stage and each turned or mirrored copy of it; the ids (colours) do not count.
std::string cellKey(const cell::CellStage& stage, const cell::CellGeometry& geometry);

/// Whether a stage may use the tray cell: a hexagon tray is not zoomed, and its last columns would reach the screen's
/// edges; a square tray is never zoomed below 1, and its top rows would reach over its backdrop.
bool usableTrayCell(cell::GridCell cell, const cell::CellGeometry& geometry);

/// The row of the stage file: StageName, Stage, Lock, Data.
std::string cellRow(const cell::CellStage& stage, const cell::CellGeometry& geometry, const std::string& name);

/// Reads a row's Lock and Data cells as the game does; faults of form go to the list.
cell::CellStage readCellRow(int number, std::string_view lock, std::string_view data,
                            const cell::CellGeometry& geometry, std::vector<std::string>& faults);

} // namespace lumidor::stagegen
