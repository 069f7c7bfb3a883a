/*
 * Checks the linking rules without a screen, by feeding them the steps of a touch. press() begins
 * a touch and leaves it open, lift() ends and settles it, and drag() does both; a direct call of
 * fnIntegratedLineConnect belongs between the two, while there is a drag cell. Each test builds
 * its own rules from a small stage, so nothing is shared between tests. The checks compare whole
 * lines in drawing order, because cuts, give-backs and undo depend on that order.
 */
#include "LinkFixture.h"

namespace lumidor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Five rows of a 5x5 board, one colour each: colour k runs along row k - 1.
tagBAGICDATA rows() {
    std::vector<std::vector<GridPos>> paths;
    paths.reserve(5);
    for (int row = 0; row < 5; ++row) paths.push_back({{0, row}, {1, row}, {2, row}, {3, row}, {4, row}});
    return linkStage(5, paths);
}

TEST(LinkRulesTest, ADragStepsCellByCellAndLiftingBesideTheBulbJoinsIt) {
    LinkRules rules(rows(), false);
    EXPECT_FALSE(rules.fnCompleteLineCheck(1));
    // Stops at (3, 0), one cell short of the bulb. The end of the touch adds (4, 0), because the
    // finger lifts right beside it.
    drag(rules, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_THAT(lineCells(rules, 1),
                ElementsAre(GridPos{0, 0}, GridPos{1, 0}, GridPos{2, 0}, GridPos{3, 0}, GridPos{4, 0}));
    EXPECT_TRUE(rules.fnCompleteLineCheck(1));
    // The order counts from 1, so the cell in column 3 is the fourth of its line.
    EXPECT_EQ(rules.cell(rules.cellAt({3, 0})).lineOrder, 4);
    EXPECT_FALSE(rules.fnAllLineCheck());

    // A step into another colour's bulb changes nothing and dims the finger's circle.
    press(rules, {{0, 1}});
    // Called directly, since press() drops the result. (0, 2) is colour 3's bulb, and the step is
    // refused with the line left at its own bulb.
    EXPECT_EQ(rules.fnIntegratedLineConnect(rules.dragCell(), rules.cellAt({0, 2}), false, true, 0), Fingertip::Dim);
    lift(rules);
    EXPECT_THAT(lineCells(rules, 2), ElementsAre(GridPos{0, 1}));
}

TEST(LinkRulesTest, CrossingCutsBackingOffGivesBackAndLiftingMakesTheCutFinal) {
    // Colour 1 down column 2 from (2, 0); colour 2 along row 2 from (0, 2). Their drawn lines cross at (2, 2).
    const tagBAGICDATA stage = linkStage(
        5,
        {{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}, {{0, 2}, {1, 2}, {1, 3}, {1, 4}}, {{4, 2}, {3, 2}, {3, 3}, {3, 4}}});
    LinkRules rules(stage, false);
    // The line leaves colour 2's solution at (2, 2), which is allowed outside the tutorial. It
    // ends at (3, 2), far from its second bulb (1, 4), so lifting joins nothing.
    drag(rules, {{0, 2}, {1, 2}, {2, 2}, {3, 2}});
    ASSERT_THAT(lineCells(rules, 2), ElementsAre(GridPos{0, 2}, GridPos{1, 2}, GridPos{2, 2}, GridPos{3, 2}));

    // The touch is left open: while it lasts, the cut of colour 2 can still be taken back.
    press(rules, {{2, 0}, {2, 1}, {2, 2}, {2, 3}});
    EXPECT_THAT(lineCells(rules, 2), ElementsAre(GridPos{0, 2}, GridPos{1, 2})) << "cut where colour 1 crossed";
    // The cell behind the cut loses its colour as well, or it would block others while lying on no
    // line.
    EXPECT_EQ(rules.cell(rules.cellAt({3, 2})).color, 0);
    // Back over the crossing in the same touch: colour 2 grows back in its old order.
    rules.fnIntegratedLineConnect(rules.dragCell(), rules.cellAt({2, 2}), false, true, 0);
    // The step that matters: the finger leaves the crossing, (2, 2) becomes free and colour 2
    // takes back both (2, 2) and (3, 2).
    rules.fnIntegratedLineConnect(rules.dragCell(), rules.cellAt({2, 1}), false, true, 0);
    EXPECT_THAT(lineCells(rules, 2), ElementsAre(GridPos{0, 2}, GridPos{1, 2}, GridPos{2, 2}, GridPos{3, 2}));
    EXPECT_THAT(lineCells(rules, 1), ElementsAre(GridPos{2, 0}, GridPos{2, 1}));

    // Across again and lift: the cut stays when the next touch backs off.
    rules.fnIntegratedLineConnect(rules.dragCell(), rules.cellAt({2, 2}), false, true, 0);
    lift(rules);
    // A new touch starts on the line's last cell and frees the crossing just as before, but what
    // an earlier touch cut is no longer remembered.
    press(rules, {{2, 2}, {2, 1}});
    lift(rules);
    EXPECT_THAT(lineCells(rules, 2), ElementsAre(GridPos{0, 2}, GridPos{1, 2}));
    EXPECT_THAT(lineCells(rules, 1), ElementsAre(GridPos{2, 0}, GridPos{2, 1}));
}

TEST(LinkRulesTest, TouchingInsideALineKeepsItUpToThereAndTouchingABulbRestartsIt) {
    LinkRules rules(rows(), false);
    drag(rules, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    // A tap in the middle keeps three cells and frees (3, 0) and (4, 0). Lifting does not join
    // again, as (2, 0) is two steps away from the bulb.
    drag(rules, {{2, 0}});
    EXPECT_THAT(lineCells(rules, 1), ElementsAre(GridPos{0, 0}, GridPos{1, 0}, GridPos{2, 0}));
    EXPECT_EQ(rules.cell(rules.cellAt({3, 0})).color, 0);
    drag(rules, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    // The far bulb belongs to the same line, yet the tap drops the whole line and makes this bulb
    // its new start. A line may therefore run from either end.
    drag(rules, {{4, 0}});
    EXPECT_THAT(lineCells(rules, 1), ElementsAre(GridPos{4, 0})) << "the other bulb starts the line afresh";
}

TEST(LinkRulesTest, AJumpIsCompletedAlongAShortestPathButNotIntoTheWedgeBeyondAJoinedBulb) {
    // One pair in the corners of an empty 5x5 board, and a second pair out of the way.
    const tagBAGICDATA stage = linkStage(5, {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}, {{4, 4}, {4, 3}}});
    LinkRules rules(stage, false);
    // Six shortest ways of four steps lead from (0, 0) to (2, 2); the one expected here is also
    // the pair's stored path.
    press(rules, {{0, 0}, {2, 2}});
    EXPECT_THAT(lineCells(rules, 1),
                ElementsAre(GridPos{0, 0}, GridPos{1, 0}, GridPos{2, 0}, GridPos{2, 1}, GridPos{2, 2}));
    lift(rules);

    // Colour 2 joined upwards along its column: its end bulb (4, 3) is reached from (4, 4), a step of -1 in the
    // row, so the wedge opens further down the rows.
    drag(rules, {{4, 4}, {4, 3}});
    ASSERT_TRUE(rules.fnCompleteLineCheck(2));
    // (4, 1) lies straight on beyond the bulb and (3, 2) one row on and one column aside; both are
    // inside the wedge. (0, 4) lies back past the start bulb's row and stays reachable.
    EXPECT_FALSE(rules.fnAutoLineConnectCheck(2, rules.cellAt({4, 1})));
    EXPECT_FALSE(rules.fnAutoLineConnectCheck(2, rules.cellAt({3, 2})));
    EXPECT_TRUE(rules.fnAutoLineConnectCheck(2, rules.cellAt({0, 4})));
    press(rules, {{4, 4}, {4, 3}, {4, 1}});
    lift(rules);
    EXPECT_THAT(lineCells(rules, 2), ElementsAre(GridPos{4, 4}, GridPos{4, 3})) << "no jump beyond the joined bulb";
    // The same start with an allowed target. Just the last cell is checked, so the route of the
    // search is left open here.
    press(rules, {{4, 4}, {4, 3}, {0, 4}});
    lift(rules);
    EXPECT_EQ(lineCells(rules, 2).back(), (GridPos{0, 4})) << "a jump elsewhere first takes the bulb off the line";
}

TEST(LinkRulesTest, SolvedNeedsEveryPairJoinedAndEveryCellFilled) {
    LinkRules rules(rows(), false);
    // Four joined rows, 20 of 25 cells: neither the pairs nor the cells are complete.
    for (int row = 0; row < 4; ++row) drag(rules, {{0, row}, {1, row}, {2, row}, {3, row}, {4, row}});
    EXPECT_FALSE(rules.fnAllLineCheck());
    EXPECT_EQ(rules.fnConnectLineCount(), 4);
    drag(rules, {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}});
    EXPECT_TRUE(rules.fnComplateCheck());
    // The percentage counts filled cells: 25 of 25 gives 100.
    EXPECT_FLOAT_EQ(rules.fnLineDrawPercent(), 100);

    // Joined by a short way with a cell left over: all joined, not solved.
    const tagBAGICDATA loop = linkStage(3, {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {1, 1}}});
    LinkRules open(loop, false);
    // Joins the single pair over 3 of 9 cells, which separates the two checks: every pair is
    // joined, but six cells are empty.
    drag(open, {{0, 0}, {0, 1}, {1, 1}});
    EXPECT_TRUE(open.fnAllLineCheck());
    EXPECT_FALSE(open.fnComplateCheck());
}

TEST(LinkRulesTest, HintsPreferUntouchedColoursThenPartialLinesThenWrongCompleteOnes) {
    LinkRules rules(rows(), false);
    // Two cells, with the bulb at (4, 0) too far off to be joined on lifting, so colour 1 stays
    // partial.
    drag(rules, {{0, 0}, {1, 0}});
    EXPECT_THAT(rules.hintCandidates(eHINT_STATE::Untouched), ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(rules.hintCandidates(eHINT_STATE::Partial), ElementsAre(1));
    EXPECT_THAT(rules.hintCandidates(eHINT_STATE::Wrong), IsEmpty());

    // Colour 2 drawn through row 2 blocks colour 3's solution, which is then no untouched candidate; colour 2
    // joined by that detour is complete but wrong.
    const tagBAGICDATA stage =
        linkStage(3, {{{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 1}, {2, 1}}, {{0, 2}, {1, 2}, {2, 2}}});
    LinkRules detour(stage, false);
    // The last step enters colour 3's bulb (2, 2) and is refused, so the line ends at (1, 2) and
    // colour 2 counts as partial here. That cell is part of colour 3's solution, which leaves
    // colour 1 as the one untouched candidate.
    drag(detour, {{0, 1}, {1, 1}, {1, 2}, {2, 2}});
    EXPECT_THAT(lineCells(detour, 2), ElementsAre(GridPos{0, 1}, GridPos{1, 1}, GridPos{1, 2}));
    EXPECT_THAT(detour.hintCandidates(eHINT_STATE::Untouched), ElementsAre(1));
    detour.drawSolution(1);
    EXPECT_THAT(detour.hintCandidates(eHINT_STATE::Untouched), IsEmpty());
    EXPECT_THAT(detour.hintCandidates(eHINT_STATE::Partial), ElementsAre(2));
    // Replaces the detour by the solution. (1, 2) is freed on the way, which makes colour 3 a
    // candidate again.
    detour.drawSolution(2);
    EXPECT_THAT(lineCells(detour, 2), ElementsAre(GridPos{0, 1}, GridPos{1, 1}, GridPos{2, 1}));
    // Cells drawn by a hint are locked, so later touches cannot cut them.
    EXPECT_TRUE(detour.cell(detour.cellAt({1, 1})).hintLock);
    EXPECT_THAT(detour.hintCandidates(eHINT_STATE::Untouched), ElementsAre(3)) << "row 2 is free again";
}

TEST(LinkRulesTest, AWrongCompleteLineIsTheLastHintAndAHintCutsWhatLiesInItsWay) {
    // On this 4x4 board colour 1 may join the long way round, over colour 2's solution.
    const tagBAGICDATA stage = linkStage(
        4, {{{0, 0}, {1, 0}, {2, 0}, {3, 0}},
            {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}}});
    LinkRules rules(stage, false);
    // Six cells instead of four: the detour takes (1, 1) and (2, 1), which both lie on colour 2's
    // solution.
    drag(rules, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 0}, {3, 0}});
    // A tap leaves the bulb alone on the line, and that is enough for colour 2 to count as begun.
    // Otherwise its blocked solution would keep it out of the candidates.
    drag(rules, {{0, 1}});
    ASSERT_TRUE(rules.fnCompleteLineCheck(1));
    EXPECT_THAT(rules.hintCandidates(eHINT_STATE::Untouched), IsEmpty());
    EXPECT_THAT(rules.hintCandidates(eHINT_STATE::Partial), ElementsAre(2));
    rules.drawSolution(2);
    EXPECT_TRUE(rules.fnCompleteLineCheck(2));
    EXPECT_FALSE(rules.fnCompleteLineCheck(1)) << "the hint cut colour 1 where it crossed";
    // Cut at (1, 1), colour 1 moves from complete but wrong to partial.
    EXPECT_THAT(rules.hintCandidates(eHINT_STATE::Partial), ElementsAre(1));

    LinkRules wrong(stage, false);
    // The same detour without the tap on colour 2. Its solution is blocked and it has no line, so
    // colour 1's wrong line is what remains to be hinted.
    drag(wrong, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 0}, {3, 0}});
    EXPECT_THAT(wrong.hintCandidates(eHINT_STATE::Partial), IsEmpty()) << "colour 2 was never touched";
    EXPECT_THAT(wrong.hintCandidates(eHINT_STATE::Wrong), ElementsAre(1));
}

TEST(LinkRulesTest, HintedLinesAreSavedInCellOrderAndNeitherTouchesNorUndoChangeThem) {
    LinkRules rules(rows(), false);
    // Drawn as 3 and then 1, so that the saved order can show it follows the cells and not the
    // purchases.
    rules.drawSolution(3);
    rules.drawSolution(1);
    std::vector<int> saved{4};
    rules.fnHintMapPosSave(saved);
    EXPECT_THAT(saved, ElementsAre(4, 1, 3)) << "colours kept from an earlier restart keep their places";

    // Either tap would change an ordinary line: the first restarts colour 3 at its bulb, the
    // second cuts colour 1 after three cells.
    drag(rules, {{0, 2}});
    drag(rules, {{2, 0}});
    EXPECT_EQ(lineCells(rules, 3).size(), 5U);
    EXPECT_EQ(lineCells(rules, 1).size(), 5U);
    // An ordinary touch after the hints gives undo something to take back; colour 2 had no line
    // before it, so undo leaves it empty.
    drag(rules, {{0, 1}, {1, 1}, {2, 1}});
    rules.fnUndo();
    EXPECT_EQ(lineCells(rules, 1).size(), 5U);
    EXPECT_EQ(lineCells(rules, 3).size(), 5U);
    EXPECT_THAT(lineCells(rules, 2), IsEmpty());
}

TEST(LinkRulesTest, UndoKeepsTheBulbOfALineWhoseNextCellAHintTook) {
    // Colour 2's solution turns through (0, 1), the cell beside colour 1's bulb.
    const tagBAGICDATA stage = linkStage(5, {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
                                             {{0, 2}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}},
                                             {{1, 2},
                                              {2, 2},
                                              {3, 2},
                                              {4, 2},
                                              {4, 3},
                                              {3, 3},
                                              {2, 3},
                                              {1, 3},
                                              {0, 3},
                                              {0, 4},
                                              {1, 4},
                                              {2, 4},
                                              {3, 4},
                                              {4, 4}}});
    LinkRules rules(stage, false);
    // Colour 1 turns off its own solution onto (0, 1), a cell that the hint for colour 2 will
    // need.
    drag(rules, {{0, 0}, {0, 1}});
    // This touch sets the snapshot: colour 1 with two cells and colour 3 with none.
    drag(rules, {{1, 2}, {2, 2}});
    // The hint takes (0, 1) and cuts colour 1 back to its bulb, while the snapshot still lists
    // both cells.
    rules.drawSolution(2);
    ASSERT_THAT(lineCells(rules, 1), ElementsAre(GridPos{0, 0}));

    // Rebuilding colour 1 from the snapshot meets the locked (0, 1) and stops there. The bulb must
    // survive that, and the hinted line keeps its six cells.
    rules.fnUndo();
    EXPECT_THAT(lineCells(rules, 1), ElementsAre(GridPos{0, 0})) << "the snapshot stops at the hint, after the bulb";
    EXPECT_EQ(lineCells(rules, 2).size(), 6U);
    // Colour 3 is back to no line and is offered as untouched; colour 1 is not, since its bulb
    // still lies on a line.
    EXPECT_THAT(rules.hintCandidates(eHINT_STATE::Untouched), ElementsAre(3)) << "colour 1 counts as begun";
}

TEST(LinkRulesTest, UndoGivesBackWhatTheLastChangingTouchTook) {
    LinkRules rules(rows(), false);
    // drag() hands on what settleTouch() reports, whether undo would have something to give back.
    EXPECT_FALSE(drag(rules, {{2, 2}})) << "a touch on an empty cell changes nothing";
    EXPECT_TRUE(drag(rules, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
    EXPECT_TRUE(drag(rules, {{0, 1}, {1, 1}}));

    // A tap on a joined line's bulb clears it; undo gives the whole line back, which sounds the join.
    EXPECT_TRUE(drag(rules, {{4, 0}}));
    EXPECT_THAT(lineCells(rules, 1), ElementsAre(GridPos{4, 0}));
    EXPECT_TRUE(rules.fnUndo());
    EXPECT_TRUE(rules.fnCompleteLineCheck(1));
    // The snapshot was taken at the tap, after colour 2 was drawn, so undoing the tap leaves those
    // two cells alone.
    EXPECT_THAT(lineCells(rules, 2), ElementsAre(GridPos{0, 1}, GridPos{1, 1}));

    // A second tap on the same bulb keeps the snapshot of the first.
    drag(rules, {{4, 0}});
    // The line is already just this bulb, so the second tap changes nothing. If it replaced the
    // snapshot, undo would give back one cell instead of five.
    drag(rules, {{4, 0}});
    EXPECT_TRUE(rules.fnUndo());
    EXPECT_TRUE(rules.fnCompleteLineCheck(1));

    // Extending a line, then undo: back to where that touch found it, with no join sound.
    drag(rules, {{1, 1}, {2, 1}, {3, 1}});
    // False although colour 1 is still joined: the result tells whether the undo itself joined a
    // line.
    EXPECT_FALSE(rules.fnUndo());
    EXPECT_THAT(lineCells(rules, 2), ElementsAre(GridPos{0, 1}, GridPos{1, 1}));
}

TEST(LinkRulesTest, TheTutorialAllowsTheFirstIncompleteColourAgainAfterAnUndo) {
    LinkRules rules(rows(), true);
    EXPECT_EQ(rules.tutorialColor(), 1);
    // Column 3 of row 0 is on colour 1's solution, while row 1 belongs to colour 2, whose turn
    // comes later.
    EXPECT_TRUE(rules.fnIsTutorialTileCheck({3, 0}));
    EXPECT_FALSE(rules.fnIsTutorialTileCheck({3, 1}));
    drag(rules, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    // The turn passes at the end of the touch, where lift() updates the tutorial's colour.
    EXPECT_EQ(rules.tutorialColor(), 2);
    drag(rules, {{4, 0}});
    EXPECT_EQ(rules.tutorialColor(), 1) << "a line cut back can be drawn again";
    // Drawn from the other bulb, which completes the colour just as well.
    drag(rules, {{4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}});
    drag(rules, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
    EXPECT_EQ(rules.tutorialColor(), 3);
    rules.fnUndo();
    // No lift() follows the undo, so the tutorial's colour has to be right as soon as fnUndo()
    // returns.
    EXPECT_EQ(rules.tutorialColor(), 2) << "so can a line undone";
    // Without the tutorial there is no colour to follow, which reads as 0.
    EXPECT_EQ(LinkRules(rows(), false).tutorialColor(), 0);
}

TEST(LinkRulesTest, AStageThatCannotBePlayedIsNamedWithItsFault) {
    // Pairs a stage with a part of the message expected for it; the rest of the wording is free to
    // change.
    struct Case {
        tagBAGICDATA stage;
        const char* fault;
    };
    tagBAGICDATA wide = rows();
    wide.size_w = 6;
    // Thirteen by thirteen is square but too large, and the same message covers both faults.
    tagBAGICDATA huge = linkStage(13, {{{0, 0}, {1, 0}}});
    tagBAGICDATA none = linkStage(5, {});
    tagBAGICDATA single = linkStage(5, {{{0, 0}}});
    // Columns run from 0 to 4 on this board, so 5 is the first one outside.
    tagBAGICDATA outside = linkStage(5, {{{0, 0}, {5, 0}}});
    // The end of the first path and the start of the second fall on the same cell.
    tagBAGICDATA shared = linkStage(5, {{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}});
    const std::vector<Case> cases{{wide, "square"},
                                  {huge, "square"},
                                  {none, "0 paths"},
                                  {single, "fewer than two cells"},
                                  {outside, "leaves the board"},
                                  {shared, "two bulbs stand on (1, 0)"}};
    for (const Case& each : cases) EXPECT_THAT(LinkRules::stageProblem(each.stage), testing::HasSubstr(each.fault));
    // An empty text means that the stage can be played.
    EXPECT_EQ(LinkRules::stageProblem(rows()), "");
}

} // namespace
} // namespace lumidor
