/*
 * Checks puzzles whose pieces are moved from a tray onto target cells, on squares and on hexagons.
 * A made stage has to keep the rules, have a difficulty and come back the same after being written
 * as a row and read again. Stages are compared by a key that ignores turning, mirroring and
 * moving, so the last test checks that key by itself.
 */
#include "CellPuzzle.h"

#include <gtest/gtest.h>

namespace lumidor::stagegen {
namespace {

using cell::kHoneycellGeometry;
using cell::kSquareGeometry;

TEST(CellPuzzleTest, MadeStagesKeepTheRulesAndReadBackAsWritten) {
    Random random(3);
    for (const auto* geometry : {&kHoneycellGeometry, &kSquareGeometry}) {
        const auto stage = makeCellStage({4, 5, 3, 5, 2, 1}, *geometry, random);
        ASSERT_TRUE(stage);
        EXPECT_TRUE(cell::cellStageFaults(*stage, *geometry).empty());
        EXPECT_TRUE(cellDifficulty(*stage, *geometry));
        std::string row = cellRow(*stage, *geometry, "x");
        // Drops the row's last character, so that the text after the last comma is the data field
        // alone.
        row.pop_back();
        // The lock field starts at offset 4 and runs to the next comma; the second argument of
        // substr is a length, hence the - 4.
        const auto lock = row.substr(4, row.find(',', 4) - 4);
        const auto data = row.substr(row.rfind(',') + 1);
        std::vector<std::string> faults;
        const cell::CellStage back = readCellRow(0, lock, data, *geometry, faults);
        EXPECT_TRUE(faults.empty());
        // Equal keys do not show that the stages lie the same way round, only that they have the
        // same shape.
        EXPECT_EQ(cellKey(back, *geometry), cellKey(*stage, *geometry));
        EXPECT_EQ(back.pieces.size(), stage->pieces.size());
    }
}

TEST(CellPuzzleTest, PiecesThatCannotCoverTheTargetsHaveNoDifficulty) {
    // A straight bar of three over an L of three.
    const cell::CellStage stage{
        .number = 1,
        .locks = {},
        .pieces = {{.id = 1, .decoy = false, .targets = {{0, 0}, {1, 0}, {1, 1}}, .tray = {{0, 0}, {1, 0}, {2, 0}}}}};
    // Both shapes have three cells, so it is the shape and not the count that rules the stage out.
    EXPECT_FALSE(cellDifficulty(stage, kSquareGeometry));
}

TEST(CellPuzzleTest, TurnedAndMirroredStagesShareAKey) {
    // A stage of one piece whose tray shape equals its targets, so the key depends on a single
    // list of cells.
    const auto one = [](const std::vector<cell::GridCell>& targets) {
        return cell::CellStage{.number = 1, .locks = {}, .pieces = {{.id = 1, .targets = targets, .tray = targets}}};
    };
    // An L on squares, and the same L mirrored and moved.
    EXPECT_EQ(cellKey(one({{0, 0}, {1, 0}, {0, 1}}), kSquareGeometry),
              cellKey(one({{5, 3}, {4, 3}, {5, 4}}), kSquareGeometry));
    EXPECT_NE(cellKey(one({{0, 0}, {1, 0}, {2, 0}}), kSquareGeometry),
              cellKey(one({{0, 0}, {1, 0}, {0, 1}}), kSquareGeometry));
    // A hexagon pair standing up and the same pair turned by 60 degrees.
    EXPECT_EQ(cellKey(one({{0, 0}, {0, 1}}), kHoneycellGeometry), cellKey(one({{2, 2}, {3, 2}}), kHoneycellGeometry));
}

} // namespace
} // namespace lumidor::stagegen
