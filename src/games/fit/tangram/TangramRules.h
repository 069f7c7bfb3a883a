// The rules of TANGRAM as plain values: piece outlines on whole grid points, the exact test that two pieces overlap,
// snapping a dropped corner to the board grid, the clear test, and what makes a stage record playable.
#pragma once

#include "data/StageRecords.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lumidor::tangram {

/// Pieces take their colour from 13 colours a skin and their pattern from 14 images, so a stage has at most 13.
constexpr int kMostPieces = 13;
constexpr int kColoursPerSkin = 13;
constexpr int kPatterns = 14;
/// The tray grid is this many steps wide for every board column, and two rows and three steps taller than twice the
/// board: room for two shelves of pieces at the board's own step.
constexpr int kTrayStepsPerColumn = 8;
constexpr int kTrayExtraRows = 3;

/// A corner of a piece: a whole column and row of a grid.
struct GridPoint {
    int x = 0;
    int y = 0;
    bool operator==(const GridPoint&) const = default;
    auto operator<=>(const GridPoint&) const = default; // NOLINT(modernize-use-nullptr): a false alarm on defaulted <=>
};

using KeyPolygon = std::vector<GridPoint>;

/// The grid point of a record's key.
GridPoint pointOf(Vec2 key);
KeyPolygon polygonOf(const std::vector<Vec2>& keys);
std::vector<Vec2> keysOf(const KeyPolygon& polygon);

/// Twice the signed area: positive when the corners run anticlockwise.
long long twiceArea(const KeyPolygon& polygon);

/// At least three corners, none given twice, no side that crosses or runs along another, and an area.
bool isSimple(const KeyPolygon& polygon);

/// True when the two pieces share interior: sides and corners in common are no overlap, a side that cuts through the
/// other piece is one even when no corner lies inside it, and one piece lying exactly on the other is one too.
bool interiorsOverlap(const KeyPolygon& a, const KeyPolygon& b);

/// The placement test of a drop: the piece may lie at its corners when it overlaps none of the placed pieces.
bool placementFits(const KeyPolygon& piece, const std::vector<KeyPolygon>& placed);

/// The grid index a coordinate snaps to: the first of 0..count whose square, one cell wide and centred on it, edges
/// included, holds it. A coordinate exactly half a cell between two points goes to the lower one.
std::optional<int> snapIndex(float value, float cell, int count);

/// The clear test: every piece of the solution lies on the board, none overlaps another, and together they cover the
/// board's whole area. An empty solution never clears.
bool boardCovered(int width, int height, const std::vector<std::optional<KeyPolygon>>& solutionPieces);

/// The pattern's scale on the board, by the size of the box around the piece's keys: larger pieces, larger pattern.
float patternFactor(const std::vector<Vec2>& keys);

/// The lower-left and upper-right corners of the box around points; zero for none.
std::pair<Vec2, Vec2> boxOf(const std::vector<Vec2>& points);

/// Why a stage record cannot be played, empty when it can: the board is square, ids run 1..n with at most 13 pieces
/// and at least one of the solution, each piece is a simple outline on both grids, the tray outline is the board
/// outline moved by whole steps, and the solution's board outlines tile the board.
std::string stageProblem(const tagTANGRAMSTAGEDATA& stage);

} // namespace lumidor::tangram
