/*
 * Checks the wiring rules on plain data: reading a map text, finding neighbours and crossings,
 * spreading power, judging a solution, counting stars and choosing a hint. Small grids come from
 * object lists and are passed on with lists of wires. Spreading power changes the grid it is
 * given, while the solved test takes a const grid and returns its verdict. The hint tests compare
 * one two-wire solution with different sets of placed wires.
 */
#include "games/link/dezadiri/DezRules.h"

#include <gtest/gtest.h>

namespace lumidor::dezadiri {
namespace {

std::vector<Wire> wires(std::initializer_list<Wire> list) {
    return list;
}

Grid gridWith(std::initializer_list<MapObject> objects) {
    StageMap map;
    map.objects = objects;
    return gridOf(map);
}

TEST(DezRules, MapRecordsBreakingTheFormatAreSkippedAndTheRestKept) {
    // Wire ends are in points, 96 to a cell, so 96, 192 becomes cell (1, 2). Of the twelve records
    // three objects and one wire are kept and seven are skipped; 5#5#0#0 of type 0 counts as
    // neither.
    const StageMap map = parseStageMap("1#2#1#0#,\n3#2#3#1#,\n9#2#2#1#,\n2#-1#2#1#,\n4#4#7#2#,\n5#5#0#0#,\n"
                                       "6#6#4#2#9#9#9#,\n100#96#192#288#192#,\n100#96#192#290#192#,\n"
                                       "104#96#192#288#192#,\n100#96#192#576#576#,\n102#288#192#576#192#,");
    ASSERT_EQ(map.objects.size(), 3U);
    EXPECT_EQ(map.objects[1].state, kBulb) << "type 3 reads as a numbered bulb";
    EXPECT_EQ(map.objects[2].state, kQuestion) << "extra fields are ignored";
    EXPECT_EQ(map.objects[2].number, 2);
    ASSERT_EQ(map.wires.size(), 1U);
    EXPECT_EQ(map.wires[0].start, (CellPos{1, 2}));
    EXPECT_EQ(map.wires[0].end, (CellPos{3, 2}));
    // Off the board twice, an unknown type, an end off the grid, an unknown wire type, a diagonal, an end on no object.
    EXPECT_EQ(map.skippedRecords, 7);
}

TEST(DezRules, CrossingsAreStrictAndSharedEndsNeverCross) {
    struct Case {
        CellPos a, b, q, r;
        bool crosses;
    };
    // The fourth pair only touches: one segment ends at (2, 0) inside the other, and that is no
    // crossing.
    const Case cases[] = {
        {{1, 1}, {1, 5}, {0, 3}, {3, 3}, true},  {{1, 1}, {3, 1}, {1, 1}, {1, 5}, false},
        {{1, 1}, {1, 5}, {1, 5}, {4, 5}, false}, {{0, 0}, {4, 0}, {2, 0}, {2, 4}, false},
        {{0, 2}, {4, 2}, {2, 0}, {2, 4}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(segmentsCross(c.a, c.b, c.q, c.r), c.crosses) << c.a.x << c.a.y << c.q.x;
}

TEST(DezRules, TheNearestObjectIsFoundOverEmptyCells) {
    // Up means growing y, so the object at (1, 7) lies above (1, 1).
    const Grid grid = gridWith({{{1, 1}, kBattery, 0}, {{5, 1}, kBulb, 1}, {{1, 7}, kBulb, 2}});
    EXPECT_EQ(nearestObject(grid, {1, 1}, Direction::Right), (CellPos{5, 1}));
    EXPECT_EQ(nearestObject(grid, {1, 1}, Direction::Up), (CellPos{1, 7}));
    EXPECT_FALSE(nearestObject(grid, {1, 1}, Direction::Left));
    EXPECT_FALSE(nearestObject(grid, {1, 1}, Direction::Down));
}

TEST(DezRules, TheSecondPassLightsWhatTheFirstReachedTooEarly) {
    // U (3) - X (2) first, then battery - U, X - L, L - battery: X is reached through the unlit U before L lights.
    const CellPos battery{0, 0}, u{0, 2}, x{2, 2}, l{2, 0};
    Grid grid = gridWith({{battery, kBattery, 0}, {u, kBulb, 3}, {x, kBulb, 2}, {l, kBulb, 2}});
    // The order of this list is part of the case. The ends add up to 2 of 2 for X, 2 of 2 for L
    // and 2 of 3 for U.
    const auto placed =
        wires({{kSingleWire, u, x}, {kSingleWire, battery, u}, {kSingleWire, x, l}, {kSingleWire, l, battery}});
    powerFlow(grid, placed);
    EXPECT_EQ(grid[l.x][l.y].state, kBulbLit);
    EXPECT_EQ(grid[x.x][x.y].state, kBulbLit);
    EXPECT_EQ(grid[u.x][u.y].state, kBulb) << "two ends of three";
}

TEST(DezRules, ABulbWithTooManyEndsOrOnlyUnlitNeighboursStaysDark) {
    const CellPos battery{0, 0}, a{3, 0}, b{3, 3}, c{6, 3};
    Grid grid = gridWith({{battery, kBattery, 0}, {a, kBulb, 1}, {b, kQuestion, 1}, {c, kBulb, 1}});
    // The double brings two ends to a bulb of 1, so it stays dark even next to the battery. The
    // other two have their numbers met, but no power reaches either of them.
    powerFlow(grid, wires({{kDoubleWire, battery, a}, {kSingleWire, b, c}}));
    EXPECT_EQ(grid[a.x][a.y].state, kBulb);
    EXPECT_EQ(grid[b.x][b.y].state, kQuestion);
    EXPECT_EQ(grid[c.x][c.y].state, kBulb);
}

TEST(DezRules, SolvedNeedsEveryNumberMetAndEveryGroupPowered) {
    const CellPos b1{0, 0}, x{2, 0}, b2{0, 4}, y{2, 4}, p{6, 6}, q{8, 6};
    const Grid two = gridWith({{b1, kBattery, 0}, {x, kBulb, 1}, {b2, kBattery, 0}, {y, kQuestion, 2}});
    // The two groups are not joined; it is enough that each has its own battery. The double counts
    // as two ends for the 2.
    EXPECT_TRUE(testSolved(two, wires({{kSingleWire, b1, x}, {kDoubleWire, b2, y}})).solved);
    EXPECT_FALSE(testSolved(two, wires({{kSingleWire, b1, x}, {kSingleWire, b2, y}})).solved) << "? needs its number";

    const Grid cut = gridWith({{b1, kBattery, 0}, {x, kBulb, 1}, {p, kBulb, 1}, {q, kBulb, 1}});
    const SolvedTest test = testSolved(cut, wires({{kSingleWire, b1, x}, {kSingleWire, p, q}}));
    EXPECT_FALSE(test.solved);
    EXPECT_TRUE(test.cutOff);

    const Grid noBattery = gridWith({{p, kBulb, 1}, {q, kBulb, 1}});
    EXPECT_FALSE(testSolved(noBattery, wires({{kSingleWire, p, q}})).solved);
    const Grid idleBattery = gridWith({{b1, kBattery, 0}, {b2, kBattery, 0}, {x, kBulb, 1}});
    EXPECT_FALSE(testSolved(idleBattery, wires({{kSingleWire, b1, x}})).solved) << "every battery needs a wire";
}

TEST(DezRules, StarsFollowTheMovesAgainstTheBulbs) {
    struct Case {
        int bulbs, moves, stars;
    };
    // The limits tested fit 4 and 9 moves for each bulb, both inclusive: 5 bulbs keep three stars
    // up to 20 moves and two up to 45.
    for (const Case c : {Case{5, 20, 3}, {5, 21, 2}, {5, 45, 2}, {5, 46, 1}, {3, 10, 3}, {3, 27, 2}, {1, 200, 1}})
        EXPECT_EQ(starsFor(c.bulbs, c.moves), c.stars) << c.bulbs << " bulbs, " << c.moves << " moves";
}

class DezHint : public testing::Test {
protected:
    // The solution: a double across the top and a single down the left; a wrong wire would cross the first.
    const CellPos battery{0, 4}, top{4, 4}, low{0, 0}, above{2, 6}, below{2, 2};
    const std::vector<Wire> solution{{kDoubleWire, battery, top}, {kSingleWire, battery, low}};
};

TEST_F(DezHint, AnEmptyBoardGetsTheFirstWire) {
    const HintPlan plan = planHint(solution, {false, false}, {});
    EXPECT_EQ(plan.kind, HintPlan::Kind::First);
    EXPECT_EQ(plan.solution, 0);
}

TEST_F(DezHint, AWrongTypeIsUpgradedInPlaceBeforeAnythingIsAdded) {
    // The ends are given in reverse, as a wire matches whichever way it was drawn. Placed wire 1
    // is a single where solution wire 0 is a double.
    const HintPlan plan =
        planHint(solution, {false, false}, wires({{kSingleWire, low, battery}, {kSingleWire, top, battery}}));
    EXPECT_EQ(plan.kind, HintPlan::Kind::Upgrade);
    EXPECT_EQ(plan.solution, 0);
    EXPECT_EQ(plan.placed, 1);
}

TEST_F(DezHint, AMissingWireTakesEveryWireThatCrossesIt) {
    // Wire 0 already matches the second solution wire. The other two run down x = 2 and x = 3 and
    // cross the missing one on row 4.
    const auto placed =
        wires({{kSingleWire, battery, low}, {kSingleWire, above, below}, {kSingleWire, {3, 6}, {3, 2}}});
    const HintPlan plan = planHint(solution, {false, false}, placed);
    EXPECT_EQ(plan.kind, HintPlan::Kind::Missing);
    EXPECT_EQ(plan.solution, 0);
    EXPECT_EQ(plan.crossing, (std::vector<int>{1, 2}));
}

TEST_F(DezHint, WithTheSolutionCoveredAWrongWireGoesAndThenNothingIsLeft) {
    // Both solution wires are there, so what is left to take away is index 2, the extra wire from
    // top to (8, 4).
    auto placed = wires({{kDoubleWire, top, battery}, {kSingleWire, battery, low}, {kSingleWire, top, {8, 4}}});
    const HintPlan plan = planHint(solution, {true, false}, placed);
    EXPECT_EQ(plan.kind, HintPlan::Kind::RemoveWrong);
    EXPECT_EQ(plan.placed, 2);
    placed.pop_back();
    EXPECT_EQ(planHint(solution, {true, false}, placed).kind, HintPlan::Kind::None);
    EXPECT_EQ(planHint({}, {}, {}).kind, HintPlan::Kind::None) << "a map without wires has no hint";
}

} // namespace
} // namespace lumidor::dezadiri
