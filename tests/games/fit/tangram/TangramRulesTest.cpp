/*
 * Checks the tangram rules on small integer outlines: whether two pieces overlap, which point a
 * corner snaps to, when the board counts as covered, which outlines are valid and which stage
 * records can be played. Two helpers build the input, one for squares and one for pieces with a
 * board outline and a tray outline. The stage test starts from one record that passes and applies
 * each harmful change to a fresh copy of it.
 */
#include "games/fit/tangram/TangramRules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lumidor::tangram {
namespace {

// Corners run from (x, y) along the x side first: square(1, 1, 2) gives (1, 1), (3, 1), (3, 3),
// (1, 3).
KeyPolygon square(int x, int y, int side = 1) {
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

struct OverlapCase {
    const char* name;
    KeyPolygon a, b;
    bool overlaps;
};

TEST(TangramRulesTest, PiecesOverlapOnlyWhenTheirInteriorsShareArea) {
    // A 4 by 4 square without its quarter from (2, 2) to (4, 4); the concave corner (2, 2) comes
    // second in the list.
    const KeyPolygon notch{{4, 2}, {2, 2}, {2, 4}, {0, 4}, {0, 0}, {4, 0}};
    const OverlapCase cases[] = {
        {"shared side", square(0, 0), square(1, 0), false},
        {"shared corner", square(0, 0), square(1, 1), false},
        {"apart", square(0, 0), square(3, 3), false},
        {"the same square", square(0, 0), square(0, 0), true},
        {"half a cell on a cell", square(0, 0), {{0, 0}, {1, 0}, {0, 1}}, true},
        {"inside a larger one", square(1, 1), square(0, 0, 4), true},
        {"crossing sides, no corner inside", {{0, 1}, {3, 1}, {3, 2}, {0, 2}}, {{1, 0}, {2, 0}, {2, 3}, {1, 3}}, true},
        {"a square in a concave notch", notch, square(2, 2, 2), false},
        {"a square across the notch", notch, square(1, 1, 2), true},
        {"triangles along one diagonal", {{0, 0}, {2, 0}, {2, 2}}, {{0, 0}, {2, 2}, {0, 2}}, false},
        {"side along part of a longer side", square(0, 0, 2), {{2, 1}, {3, 1}, {3, 2}, {2, 2}}, false},
    };
    for (const OverlapCase& c : cases) {
        EXPECT_EQ(interiorsOverlap(c.a, c.b), c.overlaps) << c.name;
        EXPECT_EQ(interiorsOverlap(c.b, c.a), c.overlaps) << c.name << ", the other way";
    }
    // Whichever corner the concave outline starts at, the square in its notch fits.
    KeyPolygon turned = notch;
    for (std::size_t start = 0; start < notch.size(); ++start) {
        EXPECT_TRUE(placementFits(square(2, 2, 2), {turned})) << "from corner " << start;
        // One step per pass makes each of the six corners the first one once, without changing the
        // shape.
        std::rotate(turned.begin(), turned.begin() + 1, turned.end());
    }
}

TEST(TangramRulesTest, ACornerSnapsToTheNearestPointAndAtHalfACellToTheLowerOne) {
    EXPECT_EQ(snapIndex(0, 100, 4), 0);
    EXPECT_EQ(snapIndex(149, 100, 4), 1);
    EXPECT_EQ(snapIndex(150, 100, 4), 1);
    EXPECT_EQ(snapIndex(151, 100, 4), 2);
    // Half a cell outside the grid is still accepted: -50 goes to point 0, while -51 is nearer to
    // point -1, which does not exist.
    EXPECT_EQ(snapIndex(-50, 100, 4), 0);
    EXPECT_EQ(snapIndex(-51, 100, 4), std::nullopt);
    EXPECT_EQ(snapIndex(451, 100, 4), std::nullopt);
    EXPECT_EQ(snapIndex(10, 0, 4), std::nullopt);
}

TEST(TangramRulesTest, TheBoardClearsOnlyWhenTheSolutionCoversItExactly) {
    const KeyPolygon left{{0, 0}, {1, 0}, {1, 2}, {0, 2}}, right{{1, 0}, {2, 0}, {2, 2}, {1, 2}};
    EXPECT_TRUE(boardCovered(2, 2, {left, right}));
    EXPECT_FALSE(boardCovered(2, 2, {left, std::nullopt}));
    EXPECT_FALSE(boardCovered(2, 2, {}));
    // The same area, but two pieces lie on each other and leave a hole.
    EXPECT_FALSE(boardCovered(2, 2, {left, left}));
    // Four unit squares add up to the board's area of 4, yet (0, 1) is filled twice and cell (1,
    // 1) stays empty.
    EXPECT_FALSE(boardCovered(2, 2, {square(0, 0), square(1, 0), square(0, 1), square(0, 1)}));
}

TEST(TangramRulesTest, OutlinesAreSimpleWithAnArea) {
    EXPECT_TRUE(isSimple(square(0, 0)));
    EXPECT_TRUE(isSimple({{4, 2}, {2, 2}, {2, 4}, {0, 4}, {0, 0}, {4, 0}}));
    EXPECT_FALSE(isSimple({{0, 0}, {1, 0}}));
    EXPECT_FALSE(isSimple({{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_FALSE(isSimple({{0, 0}, {2, 2}, {2, 0}, {0, 2}}));         // a bow tie
    EXPECT_FALSE(isSimple({{0, 0}, {2, 0}, {1, 0}, {1, 1}}));         // folds back along itself
    EXPECT_FALSE(isSimple({{0, 0}, {1, 0}, {1, 1}, {0, 0}, {0, 1}})); // a corner given twice
}

// The tray outline is the board outline moved by shift, corner for corner. It has to be built
// before board is moved from, since the loop still reads it.
tagTANGRAMOBJECTINFO piece(int id, bool decoy, std::vector<Vec2> board, Vec2 shift) {
    std::vector<Vec2> tray;
    for (const Vec2 corner : board) tray.push_back(corner + shift);
    return {.m_vecVertex = std::move(board), .m_vecFineVertex = std::move(tray), .m_nID = id, .m_bFixed = decoy};
}

TEST(TangramRulesTest, OnlyARecordThatCanBeClearedIsPlayable) {
    const std::vector<Vec2> left{{0, 0}, {1, 0}, {1, 2}, {0, 2}}, right{{1, 0}, {2, 0}, {2, 2}, {1, 2}};
    const tagTANGRAMSTAGEDATA sound{
        .stage = 1,
        .size = {2, 2},
        .Data = {piece(1, false, left, {1, 1}), piece(2, false, right, {4, 1}), piece(3, true, left, {8, 1})}};
    EXPECT_EQ(stageProblem(sound), "");
    const auto broken = [&sound](auto change) {
        tagTANGRAMSTAGEDATA stage = sound;
        change(stage);
        return stageProblem(stage);
    };
    EXPECT_NE(broken([](auto& s) { s.size = {2, 3}; }), "");
    EXPECT_NE(broken([](auto& s) { s.size = {0, 0}; }), "");
    EXPECT_NE(broken([](auto& s) { s.Data.clear(); }), "");
    EXPECT_NE(broken([](auto& s) { s.Data[2].m_nID = 2; }), "");
    EXPECT_NE(broken([](auto& s) { s.Data[2].m_nID = 15; }), "");
    // With both halves marked as decoys no piece is left to cover the board.
    EXPECT_NE(broken([](auto& s) { s.Data[0].m_bFixed = s.Data[1].m_bFixed = true; }), "");
    // One tray corner moves alone, so the tray outline is no longer a shifted copy of the board
    // outline.
    EXPECT_NE(broken([](auto& s) { s.Data[0].m_vecFineVertex[1] += Vec2{1, 0}; }), "");
    EXPECT_NE(broken([](auto& s) { s.Data[0].m_vecFineVertex.pop_back(); }), "");
    EXPECT_NE(broken([](auto& s) { s.Data[1].m_vecVertex[0] = {-1, 0}; }), "");
    // The right half shrinks to one cell: 2 + 1 covers 3 of the board's 4 cells.
    EXPECT_NE(broken([](auto& s) { s.Data[1] = piece(2, false, {{1, 0}, {2, 0}, {2, 1}, {1, 1}}, {4, 1}); }), "");
}

} // namespace
} // namespace lumidor::tangram
