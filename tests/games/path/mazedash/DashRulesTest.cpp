/*
 * Checks the rules of a maze in which the face dashes in one direction until something stops it,
 * covering cells on the way. Mazes are drawn as text rows, top first, while cell coordinates count
 * from the bottom left. A test either runs a whole dash with one call or starts it and takes it
 * step by step, to look at what each step reports. Visits, spent objects and opened locks stay in
 * the rules object, so later dashes depend on earlier ones.
 */
#include "games/path/mazedash/DashRules.h"

#include "MazeFixture.h"

#include <gtest/gtest.h>

namespace lumidor::mazedash {
namespace {

using test::drawnMaze;

int cellAt(const DashRules& rules, int x, int y) {
    return rules.cellAt({x, y});
}

// Runs a dash to its end and keeps the result of each step in order. The list is empty if the dash
// never gets moving, so callers check that before they read the last step.
std::vector<StepResult> runDash(DashRules& rules, eMAZEDASH_DIRECT direct) {
    std::vector<StepResult> steps;
    rules.startDash(direct, true);
    while (rules.moving()) steps.push_back(rules.step());
    return steps;
}

TEST(DashRulesTest, SwipesTurnWithTheBoard) {
    struct Case {
        eMAZEDASH_DIRECT screen;
        int rotate;
        eMAZEDASH_DIRECT map;
    };
    // The board turns clockwise: at 90 degrees the map's up points to the right of the screen, so
    // a right swipe means up. An angle such as 45, which is no quarter turn, gives no direction.
    for (const Case& c :
         {Case{kDirectRight, 90, kDirectUp}, Case{kDirectUp, 90, kDirectLeft}, Case{kDirectDown, 90, kDirectRight},
          Case{kDirectUp, 180, kDirectDown}, Case{kDirectLeft, 180, kDirectRight}, Case{kDirectRight, 270, kDirectDown},
          Case{kDirectUp, 270, kDirectRight}, Case{kDirectLeft, 0, kDirectLeft}, Case{kDirectUp, 45, kDirectNone}}) {
        EXPECT_EQ(mapDirect(c.screen, c.rotate), c.map) << c.screen << " at " << c.rotate;
        // No direction has no way back, so the round trip is checked for real directions only.
        if (c.map != kDirectNone) {
            EXPECT_EQ(screenDirect(c.map, c.rotate), c.screen);
        }
    }
}

TEST(DashRulesTest, ADashRunsToTheEdgeAndSolvesWhenEveryCellIsVisited) {
    DashRules rules(drawnMaze({"S###"}));
    // The start has no cell to its left or above it, so neither dash moves the face.
    EXPECT_FALSE(rules.dash(kDirectLeft));
    EXPECT_FALSE(rules.dash(kDirectUp));
    EXPECT_TRUE(rules.dash(kDirectRight));
    EXPECT_EQ(rules.face(), cellAt(rules, 3, 0));
    EXPECT_TRUE(rules.solved());
    // The start shows an end cap toward the dash, the cells passed a straight piece, the last one nothing yet.
    EXPECT_EQ(rules.cells()[0].visit, kVisitEnd);
    EXPECT_EQ(rules.cells()[cellAt(rules, 1, 0)].visit, kVisitStraight);
    EXPECT_EQ(rules.cells()[cellAt(rules, 3, 0)].visit, kVisitNone);
    EXPECT_FALSE(rules.dash(kDirectLeft)) << "visited cells stop a dash";
}

TEST(DashRulesTest, ABlockStopsTheFirstDashAndAdmitsTheSecond) {
    DashRules rules(drawnMaze({"S#B#"}));
    const std::vector<StepResult> first = runDash(rules, kDirectRight);
    EXPECT_EQ(rules.face(), cellAt(rules, 1, 0));
    ASSERT_FALSE(first.empty());
    // The dash ends on the cell before the block, and the refused step names the block's cell.
    // That hit removes the block, so the second dash runs over cells 2 and 3 and covers the row.
    EXPECT_EQ(first.back().end, StepEnd::Refused);
    EXPECT_EQ(first.back().crashed, cellAt(rules, 2, 0));
    EXPECT_EQ(rules.cells()[cellAt(rules, 2, 0)].object, kObjectNone);
    EXPECT_TRUE(rules.dash(kDirectRight));
    EXPECT_TRUE(rules.solved());
}

TEST(DashRulesTest, AWarpKeepsTheDirectionAndIsSpent) {
    DashRules rules(drawnMaze({".W##", "S#W."}));
    // The dash goes from (0,0) to the warp at (2,0), comes out at (1,1) and keeps going right to
    // (3,1), which covers all six cells at once.
    const std::vector<StepResult> steps = runDash(rules, kDirectRight);
    EXPECT_TRUE(std::ranges::any_of(steps, [](const StepResult& s) { return s.end == StepEnd::Jumped; }));
    EXPECT_EQ(rules.face(), cellAt(rules, 3, 1));
    EXPECT_TRUE(rules.solved()) << "the stage is solved when the last cells come through a warp";
    EXPECT_EQ(rules.cells()[cellAt(rules, 2, 0)].object, kObjectNone);
    EXPECT_EQ(rules.cells()[cellAt(rules, 1, 1)].object, kObjectNone);
}

TEST(DashRulesTest, LocksStopADashUntilTheKeyOpensThemAll) {
    const tagMAZEDASHDATA maze = drawnMaze({"L...", "#...", "SK#L"});
    DashRules before(maze);
    EXPECT_TRUE(before.dash(kDirectUp));
    EXPECT_EQ(before.face(), cellAt(before, 0, 1)) << "the lock above stops the dash";

    // The first dash changed its own rules object, so the key is tried on a fresh one built from
    // the same maze.
    DashRules after(maze);
    const std::vector<StepResult> steps = runDash(after, kDirectRight);
    const auto key = std::ranges::find_if(steps, [](const StepResult& s) { return s.key; });
    ASSERT_NE(key, steps.end());
    EXPECT_EQ(key->opened.size(), 2U);
    EXPECT_EQ(after.face(), cellAt(after, 3, 0)) << "the opened lock on the way is passable";
    EXPECT_EQ(after.cells()[cellAt(after, 0, 2)].object, kObjectNone);
}

TEST(DashRulesTest, AnArrowTurnsTheDashAndLeavesACurve) {
    DashRules rules(drawnMaze({"..#", "..#", "S#^"}));
    const std::vector<StepResult> steps = runDash(rules, kDirectRight);
    const int arrow = cellAt(rules, 2, 0);
    // The turn is reported by the step that leaves the arrow, not by the one that enters it.
    const auto turn = std::ranges::find_if(steps, [&](const StepResult& s) { return s.left == arrow; });
    ASSERT_NE(turn, steps.end());
    EXPECT_TRUE(turn->turned);
    // Entered from the left and left upward, the curve needs no turn.
    EXPECT_EQ(turn->leftAngle, 0);
    EXPECT_EQ(rules.cells()[arrow].visit, kVisitCurve);
    EXPECT_EQ(rules.face(), cellAt(rules, 2, 2));
    EXPECT_TRUE(rules.solved());
}

TEST(DashRulesTest, AnArrowFacingAVisitedCellEndsTheDashOnIt) {
    DashRules rules(drawnMaze({"##S", "##^"}));
    ASSERT_TRUE(rules.dash(kDirectLeft));
    ASSERT_TRUE(rules.dash(kDirectDown));
    // Along the bottom row the face reaches the arrow, which points up at the start cell, visited
    // already.
    ASSERT_TRUE(rules.dash(kDirectRight));
    const int arrow = cellAt(rules, 2, 0);
    EXPECT_EQ(rules.face(), arrow);
    EXPECT_EQ(rules.cells()[arrow].visit, kVisitNone) << "no piece is drawn on the arrow";
    EXPECT_FALSE(rules.moving());
}

TEST(DashRulesTest, NoDashEntersAnArrowAgainstIt) {
    // The start is above an arrow that points up, so a dash down would run against it.
    DashRules rules(drawnMaze({"S", "^"}));
    EXPECT_FALSE(rules.dash(kDirectDown));
    EXPECT_EQ(rules.face(), 0);
}

TEST(DashRulesTest, AnArrowOnTheStartNeverStepsIntoAMissingCell) {
    tagMAZEDASHDATA maze = drawnMaze({"S#"});
    // A drawing has one character for each cell, so an arrow on the start has to be added by hand.
    maze.m_vecObstacle.push_back({{0, 0}, eOBSTACLE_ARROW_0});
    DashRules rules(maze);
    const std::vector<StepResult> steps = runDash(rules, kDirectLeft);
    EXPECT_EQ(rules.path().size(), 1U);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().end, StepEnd::StoppedHere);
    EXPECT_FALSE(rules.moving());
}

TEST(DashRulesTest, TheHintFollowsTheLowestOrderNextToTheFace) {
    // The solution: up, right, down; sequence 3's first cell is next to the face after dash 1.
    const tagMAZEDASHDATA maze =
        drawnMaze({"####", "#..#", "S..#"}, 1, 0, {"2333", "2..4", "1..4"}, {"3123", "2..1", "1..2"});
    DashRules rules(maze);
    // The start is sequence 1, so dash 1 covers sequence 2 and three dashes end on sequence 4.
    EXPECT_EQ(rules.sequenceCount(), 4);
    EXPECT_EQ(rules.directToward(2), kDirectUp);
    EXPECT_EQ(rules.directToward(3), kDirectNone) << "no cell of sequence 3 is next to the start";
    for (int k = 2; k <= rules.sequenceCount(); ++k) {
        ASSERT_TRUE(rules.dash(rules.directToward(k))) << "dash " << k - 1;
        EXPECT_EQ(rules.faceSequence(), k);
    }
    EXPECT_TRUE(rules.solved());
}

TEST(DashRulesTest, TheDashThatCoversTheMazeIsKnownAsItStarts) {
    struct Case {
        std::vector<std::string> maze;
        eMAZEDASH_DIRECT direct;
        bool covers;
    };
    // The block stops the first dash at cell 1, and the plain corner leaves the cell below it
    // uncovered. The warp and the arrow carry the dash on to the last cell, so those mazes are
    // covered.
    for (const Case& c :
         {Case{{"S###"}, kDirectRight, true}, Case{{"S#B#"}, kDirectRight, false}, Case{{"SW.W#"}, kDirectRight, true},
          Case{{"S##", "..#"}, kDirectRight, false}, Case{{"S#v", "..#"}, kDirectRight, true}}) {
        DashRules rules(drawnMaze(c.maze));
        rules.startDash(c.direct, true);
        // Coverage is worked out when the dash starts, while solved waits for the steps
        // themselves. Both must agree once the dash has ended.
        EXPECT_EQ(rules.cleared(), c.covers) << c.maze.front();
        EXPECT_FALSE(rules.solved()) << "no step has been taken yet";
        while (rules.moving()) rules.step();
        EXPECT_EQ(rules.solved(), c.covers) << c.maze.front();
        EXPECT_EQ(rules.cleared(), c.covers) << c.maze.front();
    }
}

TEST(DashRulesTest, ARecordWithoutCellsIsNoMaze) {
    DashRules rules(tagMAZEDASHDATA{});
    EXPECT_FALSE(rules.valid());
    EXPECT_FALSE(rules.dash(kDirectUp));
    EXPECT_FALSE(rules.solved());
    EXPECT_EQ(rules.directToward(2), kDirectNone);
}

} // namespace
} // namespace lumidor::mazedash
