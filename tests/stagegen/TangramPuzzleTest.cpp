/*
 * Checks the tangram geometry, the cover solver, the symmetry key and the stage judge on boards
 * small enough to work out by hand. Shapes start as sets of quarter cells built by cells() and go
 * from there into outlines, covers or keys. The last test works on text instead: it hands the
 * judge CSV files held in memory and looks for its faults by substring.
 */
#include "TangramPuzzle.h"
#include "StageGame.h"

#include <algorithm>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace lumidor::stagegen {
namespace {

using tangram::KeyPolygon;

// Fills all four quarters of each listed cell, so shapes made here have no diagonal edges. The
// side goes into every quarter's index and must match the one given to the function under test.
QuarterSet cells(std::initializer_list<std::pair<int, int>> list, int side) {
    QuarterSet set;
    for (const auto& [x, y] : list)
        for (int q = 0; q < 4; ++q) set.set(static_cast<std::size_t>(quarterIndex(x, y, q, side)));
    return set;
}

TEST(TangramPuzzleTest, OutlinesTraceOnePieceWithoutHoleOrPinch) {
    const auto l = outlineOf(cells({{0, 0}, {1, 0}, {0, 1}}, 3), 3);
    ASSERT_TRUE(l);
    // The corners run counter-clockwise from (0, 0) with y upwards, and points within a straight
    // side, such as (1, 0), are left out.
    EXPECT_EQ(*l, (KeyPolygon{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}));
    EXPECT_EQ(quartersOf(*l, 3), cells({{0, 0}, {1, 0}, {0, 1}}, 3));
    QuarterSet half;
    half.set(quarterIndex(0, 0, kBottom, 2)).set(quarterIndex(0, 0, kRight, 2));
    EXPECT_EQ(outlineOf(half, 2), (KeyPolygon{{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_FALSE(outlineOf(cells({{0, 0}, {1, 1}}, 2), 2)) << "touching at a corner only";
    EXPECT_FALSE(outlineOf(cells({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}, 3), 3)) << "a hole";
    QuarterSet quarter;
    quarter.set(quarterIndex(0, 0, kBottom, 2));
    EXPECT_FALSE(outlineOf(quarter, 2)) << "a corner in the middle of a cell";
    EXPECT_FALSE(quartersOf({{0, 0}, {2, 0}, {0, 1}}, 2)) << "a side that is neither straight nor diagonal";
}

TEST(TangramPuzzleTest, TheSolverCountsCoversAndSeesADecoyThatStandsIn) {
    const QuarterSet left = cells({{0, 0}, {0, 1}}, 2), right = cells({{1, 0}, {1, 1}}, 2);
    const SolverVerdict plain = solveTangram({{left, false}, {right, false}}, 2, 1000);
    EXPECT_TRUE(plain.complete);
    EXPECT_EQ(plain.covers, 2) << "the two alike halves swap";
    EXPECT_FALSE(plain.decoyCover);
    const SolverVerdict decoy = solveTangram({{left, false}, {right, false}, {left, true}}, 2, 1000);
    EXPECT_TRUE(decoy.decoyCover);
    // A limit of 0 stops the search before it is done; complete is what tells a full count from a
    // partial one.
    EXPECT_FALSE(solveTangram({{left, false}, {right, false}}, 2, 0).complete);
}

TEST(TangramPuzzleTest, TurnedAndMirroredBoardsShareAKey) {
    const QuarterSet l = cells({{0, 0}, {1, 0}, {0, 1}}, 2), rest = cells({{1, 1}}, 2);
    // A quarter turn takes (x, y) to (1 - y, x), so the L lands on these cells and its gap (1, 1)
    // on (0, 1). The pieces are also passed in the other order, which must not change the key.
    const QuarterSet turned = cells({{1, 0}, {1, 1}, {0, 0}}, 2), turnedRest = cells({{0, 1}}, 2);
    EXPECT_EQ(tangramKey({l, rest}, 2), tangramKey({turnedRest, turned}, 2));
    EXPECT_NE(tangramKey({l, rest}, 2), tangramKey({cells({{0, 0}, {1, 0}}, 2), cells({{0, 1}, {1, 1}}, 2)}, 2));
}

const StageGame& tangramGame() {
    const auto& games = stageGames();
    return **std::ranges::find(games, std::string("TANGRAM"), [](const auto& game) { return game->name(); });
}

bool anyFault(const GameJudgement& judgement, const std::string& part) {
    return std::ranges::any_of(judgement.faults,
                               [&](const std::string& f) { return f.find(part) != std::string::npos; });
}

// Corners are numbered row by row, with side + 1 to a row on the board and 8 * side + 1 in the
// tray. On side 2, board corner 7 = 2 * 3 + 1 and tray corner 35 = 2 * 17 + 1 are both (1, 2).
TEST(TangramStagesTest, TheJudgeNamesEachBrokenRow) {
    const std::string colours = [] {
        std::string text = "index,R,G,B\n";
        for (int i = 1; i <= 26; ++i) text += fmt::format("{},{},{},{}\n", i, 9 * i, 0, 255);
        return text;
    }();
    // Row 1 is not the teaching board; 2 has a tray outline that is not its board outline moved; 3 has two tray
    // boxes that touch; 4 has a decoy shaped as a piece of the solution; 5 leaves a gap.
    const StageFiles files = {{"data/TangramColor.csv", colours},
                              {"data/TangramData.csv",
                               "stage,MapSizeW,MapSizeH,Data\n"
                               "1,1,1,0@1@0#1#3#2@0#1#10#9\n"
                               "2,1,1,0@1@0#1#3#2@0#2#10#9\n"
                               "3,2,2,0@1@0#1#7#6@0#1#35#34!0@2@1#2#8#7@1#2#36#35\n"
                               "4,2,2,0@1@0#1#7#6@0#1#35#34!0@2@1#2#8#7@3#4#38#37!1@3@0#1#7#6@6#7#41#40\n"
                               "5,2,2,0@1@0#1#7#6@0#1#35#34\n"}};
    const GameJudgement judgement = tangramGame().judge([&files](const std::string& path) {
        const auto at = files.find(path);
        return at == files.end() ? std::nullopt : std::optional(at->second);
    });
    EXPECT_TRUE(anyFault(judgement, "(row 1): the teaching board has changed"));
    EXPECT_TRUE(anyFault(judgement, "(row 2): piece 1's tray outline is not its board outline moved"));
    EXPECT_TRUE(anyFault(judgement, "(row 3): pieces 1 and 2 crowd each other in the tray"));
    // Row 4 lays its shapes at tray columns 0, 3 and 6, each one wide, so no crowding fault may
    // appear.
    EXPECT_FALSE(anyFault(judgement, "(row 4): pieces"));
    EXPECT_TRUE(anyFault(judgement, "(row 4): decoy 3 has the shape of another piece"));
    EXPECT_TRUE(anyFault(judgement, "(row 5): the pieces of the solution do not tile the board"));
    EXPECT_FALSE(anyFault(judgement, "TangramColor.csv"));
}

} // namespace
} // namespace lumidor::stagegen
