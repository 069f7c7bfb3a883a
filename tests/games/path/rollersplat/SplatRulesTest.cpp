/*
 * Checks the rules of a paint-rolling maze without a scene: reading a stage line, refusing a bad
 * one, turning swipes into directions, rolling, painting and choosing wall images. Text built by
 * lineOf goes through readSplatLine into a SplatLine, which splatLineProblem can judge and from
 * which SplatRules is built. A roll takes its starting cell as an argument, while the paint stays
 * in the SplatRules object, so earlier calls on one object affect later expectations. Rows count
 * from the bottom, and a map has one character ahead of its first cell.
 */
#include "games/path/rollersplat/SplatRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lumidor {
namespace {

using testing::HasSubstr;

// Stage 1: floor up the left, along the top and down the right of 5 by 5, in rows of 8.
constexpr const char* kRing = "0"
                              "10001000"
                              "10001000"
                              "10001000"
                              "10001000"
                              "11111000";
constexpr float kCell = 100; // board units per cell, so that the cell scale is 100 / 130

// Fills in the fields around size, map and moves, so a test names only what it varies. The default
// line end directly follows the last move's direction, so the reader has to cut that number off
// before it.
std::string lineOf(const std::string& size, const std::string& map, const std::string& moves,
                   const std::string& end = "\r\n") {
    return "1," + size + ",a,b,c," + map + "," + moves + end;
}

TEST(SplatRulesTest, ReadsTheStageLineWithItsLineEndAndBothStrides) {
    // A move is column#row#direction and ^ joins the moves, so 4#4#1 starts at column 4, row 4 and
    // goes in direction 1, down.
    const SplatLine ring = readSplatLine(lineOf("5,5", kRing, "0#0#0^0#4#3^4#4#1"));
    EXPECT_EQ(ring.width, 5);
    EXPECT_EQ(ring.height, 5);
    ASSERT_EQ(ring.moves.size(), 3U);
    EXPECT_EQ(ring.moves[2].m_nCol, 4);
    EXPECT_EQ(ring.moves[2].m_nDir, kLineDown) << "the line end after the last number is not part of it";
    EXPECT_EQ(splatLineProblem(ring), "");
    const SplatRules rules(ring, kCell);
    EXPECT_TRUE(rules.isFloor(0, 1)) << "W = 5: row 1 starts at character 9";
    EXPECT_FALSE(rules.isFloor(1, 1));
    EXPECT_TRUE(rules.isFloor(4, 3));
    // Five cells on the left, five on the right and the three between them along the top make 13;
    // each corner counts once.
    EXPECT_EQ(rules.paintCells().size(), 13U);

    // W = 12: the stride is the width, so row 1 starts at character 13.
    const SplatLine wide = readSplatLine(lineOf("12,2", "0" + std::string(12, '1') + "100000000001", "0#0#3"));
    const SplatRules wideRules(wide, kCell);
    EXPECT_TRUE(wideRules.isFloor(0, 1));
    EXPECT_FALSE(wideRules.isFloor(1, 1));
    EXPECT_TRUE(wideRules.isFloor(11, 1));
    EXPECT_FALSE(wideRules.isFloor(12, 0)) << "off the board is wall";
}

TEST(SplatRulesTest, RefusesLinesThatWouldIndexPastTheBoard) {
    struct Case {
        const char* name;
        std::string line;
        const char* problem;
    };
    // Each line breaks one rule and keeps the rest of its data usable, so the message names the
    // rule under test. For a width of 21 the map has 200 characters, more than the 1 + 21 x 5 =
    // 106 it would need, so its length is not what gets refused. The direction of 4 sits in the
    // second move, which shows that the check goes on past the first.
    const Case cases[] = {
        {"a missing line", "", "outside"},
        {"a width of 21", lineOf("21,5", std::string(200, '1'), "0#0#0"), "outside"},
        {"a height of 0", lineOf("5,0", kRing, "0#0#0"), "outside"},
        {"a short map", lineOf("5,5", "0111", "0#0#0"), "characters"},
        {"no move", lineOf("5,5", kRing, ""), "no move"},
        {"a column off the board", lineOf("5,5", kRing, "5#0#0"), "off the board"},
        {"a negative row", lineOf("5,5", kRing, "0#-1#0"), "off the board"},
        {"a direction of 4", lineOf("5,5", kRing, "0#0#0^0#4#4"), "no direction"},
        {"a start on a wall", lineOf("5,5", kRing, "1#1#0"), "on a wall"},
    };
    for (const Case& c : cases) EXPECT_THAT(splatLineProblem(readSplatLine(c.line)), HasSubstr(c.problem)) << c.name;
}

// The limit of 50 is inclusive: 50 units count and 49.9 do not. The longer axis decides, so (-60,
// 10) goes left despite its small rise.
TEST(SplatRulesTest, SwipesNeedFiftyUnitsAndTiesGoVertical) {
    const Vec2 o{200, 200};
    EXPECT_EQ(swipeDirection(o, o + Vec2{50, 0}), kSplatRight);
    EXPECT_EQ(swipeDirection(o, o + Vec2{49.9F, 0}), kSplatIdle);
    EXPECT_EQ(swipeDirection(o, o + Vec2{-60, 10}), kSplatLeft);
    EXPECT_EQ(swipeDirection(o, o + Vec2{0, -50}), kSplatDown);
    EXPECT_EQ(swipeDirection(o, o + Vec2{50, 50}), kSplatUp) << "a diagonal is a vertical move";
}

TEST(SplatRulesTest, ARollEndsAtTheLastFloorCellAndPaintsOnlyItsPath) {
    SplatRules rules(readSplatLine(lineOf("5,5", kRing, "0#0#0^0#4#3^4#4#1")), kCell);
    EXPECT_EQ(rules.rollEnd({0, 0}, kSplatUp), (SplatCell{0, 4}));
    // Cell (1, 0) is wall, so the roll ends where it began. Callers recognise a blocked move by an
    // end equal to its start.
    EXPECT_EQ(rules.rollEnd({0, 0}, kSplatRight), (SplatCell{0, 0})) << "blocked at once: the ball stays";
    EXPECT_EQ(rules.rollEnd({0, 4}, kSplatRight), (SplatCell{4, 4}));
    // Steps of the ball's largest stride, cs x 100, from (0, 4) to (4, 4) paint the top row and nothing beside it.
    const float stride = rules.cellScale() * 100;
    // With cells 100 apart the stride is about 76.9, so the ball stops at 0, 76.9, 153.8, 230.8,
    // 307.7 and 384.6. It passes column 2, at 200, no closer than 30.8, so the reach of paintNear
    // must cover that distance, yet stay short of the next row, 100 away.
    for (Vec2 at = rules.centreOf(0, 4); at.x <= rules.centreOf(4, 4).x; at.x += stride) rules.paintNear(at);
    for (int col = 0; col < 5; ++col) {
        const auto& cells = rules.paintCells();
        // isPainted takes a position in paintCells(), not a cell, so the cell has to be looked up
        // first.
        const auto index = std::ranges::find(cells, SplatCell{col, 4}) - cells.begin();
        EXPECT_TRUE(rules.isPainted(static_cast<std::size_t>(index))) << "column " << col;
    }
    const auto& cells = rules.paintCells();
    EXPECT_FALSE(rules.isPainted(static_cast<std::size_t>(std::ranges::find(cells, SplatCell{0, 3}) - cells.begin())))
        << "the cell below the path stays unpainted";
    EXPECT_FALSE(rules.solved());
    // Cell (3, 2) is wall, so cellNear goes by position alone and does not look for floor. The
    // offset of 20 is well under half a cell.
    EXPECT_EQ(rules.cellNear(rules.centreOf(3, 2) + Vec2{20, 20}), (SplatCell{3, 2}));

    // The roll paints as it starts exactly what the ball's strides reach on its way.
    SplatRules rolled(readSplatLine(lineOf("5,5", kRing, "0#0#0^0#4#3^4#4#1")), kCell);
    EXPECT_EQ(rolled.roll({0, 4}, kSplatRight), (SplatCell{4, 4}));
    // Both objects come from the same stage line, so index i means the same cell in each.
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(rolled.isPainted(i), rules.isPainted(i)) << i;
    EXPECT_EQ(rolled.roll({4, 4}, kSplatUp), (SplatCell{4, 4})) << "blocked at once: the ball stays";
    EXPECT_EQ(rolled.roll({4, 4}, kSplatDown), (SplatCell{4, 0}));
    EXPECT_EQ(rolled.roll({4, 0}, kSplatIdle), (SplatCell{4, 0}));
    EXPECT_FALSE(rolled.solved()) << "the lower left column is still to paint";
    // The roll before ended at (4, 0), but this one starts from (0, 4): the caller supplies the
    // ball's cell with each roll. It paints the four cells still open in the left column.
    EXPECT_EQ(rolled.roll({0, 4}, kSplatDown), (SplatCell{0, 0}));
    EXPECT_TRUE(rolled.solved());
}

TEST(SplatRulesTest, OtherFloorIsRolledOverButNeedsNoPaint) {
    // A '2' in the middle of the bottom row: floor, but not to be painted.
    SplatRules rules(readSplatLine(lineOf("3,1", "0121", "0#0#3")), kCell);
    // The ball crosses the '2' at column 1 and stops at column 2, while only the two '1' cells
    // count towards solving.
    EXPECT_EQ(rules.rollEnd({0, 0}, kSplatRight), (SplatCell{2, 0}));
    EXPECT_EQ(rules.paintCells().size(), 2U);
    rules.paintNear(rules.centreOf(0, 0));
    rules.paintNear(rules.centreOf(2, 0));
    EXPECT_TRUE(rules.solved());
}

TEST(SplatRulesTest, AHintWipesThePlayersPaintAndRepaintsTheHintedMoves) {
    SplatRules rules(readSplatLine(lineOf("5,5", kRing, "0#0#0^0#4#3^4#4#1")), kCell);
    rules.paintNear(rules.centreOf(4, 0)); // the player's own paint, far from the hinted moves
    // With no hinted moves to replay, the call leaves the board bare.
    rules.hintRepaint(0);
    for (std::size_t i = 0; i < rules.paintCells().size(); ++i) EXPECT_FALSE(rules.isPainted(i));
    // The argument counts moves from the start of the stage line. One move is 0#0#0, up from (0,
    // 0) to (0, 4), hence the five cells expected below.
    rules.hintRepaint(1);
    int painted = 0;
    for (std::size_t i = 0; i < rules.paintCells().size(); ++i) painted += rules.isPainted(i) ? 1 : 0;
    EXPECT_EQ(painted, 5) << "the first move's column, its start included";
    rules.paintNear(rules.centreOf(4, 0));
    // Without the wipe, the player's cell at (4, 0) would make the count 6.
    rules.hintRepaint(1);
    painted = 0;
    for (std::size_t i = 0; i < rules.paintCells().size(); ++i) painted += rules.isPainted(i) ? 1 : 0;
    EXPECT_EQ(painted, 5) << "the earlier hint's paint stays, the player's goes again";
}

TEST(SplatRulesTest, TheTutorialFollowsTheRingAndKeepsItsStepElsewhere) {
    // The second argument is the current step. Each corner of the ring sets the next one, and the
    // bottom left returns to 0; a ball that stops anywhere else, as at (2, 2), leaves the step as
    // it was.
    EXPECT_EQ(splatTutorialStep({0, 4}, 0), 1);
    EXPECT_EQ(splatTutorialStep({4, 4}, 1), 2);
    EXPECT_EQ(splatTutorialStep({4, 0}, 2), 3);
    EXPECT_EQ(splatTutorialStep({0, 0}, 3), 0);
    EXPECT_EQ(splatTutorialStep({2, 2}, 2), 2);
}

// Which diagonal is open matters. In the first case the floor at (1, 0) lies to the lower right of
// the wall at (0, 1) and gives an image. In the second the floor at (0, 0) lies to the lower left
// of the wall at (1, 1), and the result is empty.
TEST(SplatRulesTest, WallShadesFollowTheirNeighbours) {
    struct Case {
        const char* name;
        std::string size;
        std::string map;
        SplatCell wall;
        const char* shade;
    };
    // Maps in rows of 8 from the bottom; the ball's start only needs to be floor somewhere.
    const Case cases[] = {
        {"walled all round, open diagonal",
         "3,3",
         "0"
         "01000000"
         "00000000"
         "000",
         {0, 1},
         "splat_wall_connect_black.png"},
        {"walled all round and on the diagonal",
         "2,2",
         "0"
         "10000000"
         "00",
         {1, 1},
         ""},
        {"bottom-left with floor above and right",
         "2,2",
         "0"
         "01000000"
         "11",
         {0, 0},
         "splat_wall_two0006.png"},
        {"alone in the floor",
         "3,3",
         "0"
         "11100000"
         "10100000"
         "111",
         {1, 1},
         "splat_wall_four0001.png"},
    };
    for (const Case& c : cases) {
        const SplatLine line = readSplatLine(lineOf(c.size, c.map, "0#0#0"));
        const SplatRules rules(line, kCell);
        EXPECT_EQ(innerWallShade(rules, c.wall.col, c.wall.row), c.shade) << c.name;
    }
}

TEST(SplatRulesTest, OnlyTheTopLeftBorderCornerChangesWithTheMaze) {
    const auto cornerOf = [](const std::string& map) {
        const SplatRules rules(readSplatLine(lineOf("2,2", map, "0#0#0")), kCell);
        std::vector<SplatShade> shades = borderShades(rules);
        // Four corners, then two pieces for each of the 2 columns and two for each of the 2 rows:
        // 12 in all.
        EXPECT_EQ(shades.size(), 4U + 2 * 2 + 2 * 2);
        return shades;
    };
    const std::vector<SplatShade> open = cornerOf("0"
                                                  "11000000"
                                                  "11");
    const std::vector<SplatShade> closed = cornerOf("0"
                                                    "11000000"
                                                    "01");
    // The maps differ only in cell (0, 1), the top left of the maze: floor in the first, wall in
    // the second. Index 2 is the border corner beside it, at column -1 and row 2, one step outside
    // the 2 by 2 board.
    EXPECT_EQ(open[2].image, "splat_wall_corner0001.png");
    EXPECT_EQ(closed[2].image, "splat_wall_two0005.png");
    for (std::size_t i : {0U, 1U, 3U}) EXPECT_EQ(open[i].image, closed[i].image);
    EXPECT_EQ(open[2].col, -1);
    EXPECT_EQ(open[2].row, 2);
}

// The expected values fit stage % 5 + 1: stage 4 gives 5, and stage 5 starts again at 1.
TEST(SplatRulesTest, ColoursCycleWithTheStageNumber) {
    EXPECT_EQ(splatColourIndexOf(4), 5);
    EXPECT_EQ(splatColourIndexOf(9), 5);
    EXPECT_EQ(splatColourIndexOf(5), 1);
    EXPECT_EQ(splatColourIndexOf(10), 1);
    EXPECT_EQ(splatPaintColour(1), (Rgb{243, 122, 34}));
    EXPECT_EQ(splatBackgroundTint(5), (Rgb{24, 69, 85}));
}

} // namespace
} // namespace lumidor
