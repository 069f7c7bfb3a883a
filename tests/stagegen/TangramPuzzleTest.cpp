#include "TangramPuzzle.h"

#include <gtest/gtest.h>

namespace lumidor::stagegen {
namespace {

using tangram::KeyPolygon;

QuarterSet cells(std::initializer_list<std::pair<int, int>> list, int side) {
    QuarterSet set;
    for (const auto& [x, y] : list)
        for (int q = 0; q < 4; ++q) set.set(static_cast<std::size_t>(quarterIndex(x, y, q, side)));
    return set;
}

TEST(TangramPuzzleTest, OutlinesTraceOnePieceWithoutHoleOrPinch) {
    const auto l = outlineOf(cells({{0, 0}, {1, 0}, {0, 1}}, 3), 3);
    ASSERT_TRUE(l);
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
    EXPECT_FALSE(solveTangram({{left, false}, {right, false}}, 2, 0).complete);
}

TEST(TangramPuzzleTest, TurnedAndMirroredBoardsShareAKey) {
    const QuarterSet l = cells({{0, 0}, {1, 0}, {0, 1}}, 2), rest = cells({{1, 1}}, 2);
    const QuarterSet turned = cells({{1, 0}, {1, 1}, {0, 0}}, 2), turnedRest = cells({{0, 1}}, 2);
    EXPECT_EQ(tangramKey({l, rest}, 2), tangramKey({turnedRest, turned}, 2));
    EXPECT_NE(tangramKey({l, rest}, 2), tangramKey({cells({{0, 0}, {1, 0}}, 2), cells({{0, 1}, {1, 1}}, 2)}, 2));
}

} // namespace
} // namespace lumidor::stagegen
