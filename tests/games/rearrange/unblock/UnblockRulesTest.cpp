/*
 * Checks the rules board alone, without a scene or touches: each test builds stage data from small
 * helpers, makes a board from it and compares cells, pieces and return values. Blocks get their
 * ids from their order in the stage data, starting at 1, so the goal block is 1 in these boards.
 * Slides go one cell at a time along the block's own axis, and a refused move leaves the board as
 * it was. Boards are plain values, so a copy taken earlier serves as the expected state.
 */
#include "games/rearrange/unblock/UnblockRules.h"

#include <gtest/gtest.h>

namespace lumidor::unblock {
namespace {

// Cells are listed from the left or from the bottom; the first and the last of them become the
// ends of the block.
tagUNBLOCKONEBLOCKINFO block(int role, int axis, std::vector<Vec2> cells) {
    return {.m_nType = role, .m_nDirect = axis, .m_vecPos = std::move(cells)};
}

// The board is six by six, so valid coordinates run from 0 to 5. The goal is the exit cell, which
// also tells by which side the goal block leaves.
tagUNBLOCKSTAGEINFO stageOf(Vec2 goal, std::vector<tagUNBLOCKONEBLOCKINFO> blocks) {
    return {.stage = 1, .size = {6, 6}, .Goal = goal, .data = std::move(blocks)};
}

// The teaching board: goal block on (0,2)-(1,2), block 2 upright on (2,2)-(2,3), exit on the right of row 2.
UnblockBoard teachingBoard() {
    return UnblockBoard(stageOf({5, 2}, {block(kRoleGoal, kAxisHorizontal, {{0, 2}, {1, 2}}),
                                         block(kRoleOrdinary, kAxisVertical, {{2, 2}, {2, 3}})}));
}

TEST(UnblockRulesTest, BuildsPiecesWithEndsMiddlesAndColours) {
    // Block 2 has three cells so that one of them is a middle. Block 3 reaches to x = 6, one past
    // the last column.
    const UnblockBoard board(stageOf({5, 2}, {block(kRoleGoal, kAxisHorizontal, {{0, 2}, {1, 2}}),
                                              block(kRoleOrdinary, kAxisVertical, {{4, 1}, {4, 2}, {4, 3}}),
                                              block(kRoleOrdinary, kAxisHorizontal, {{5, 5}, {6, 5}})}));
    // The last value is the colour, which for these two blocks equals the id.
    EXPECT_EQ(board.at({0, 2}), (UnblockPiece{1, kRoleGoal, kAxisHorizontal, kPartEnd, 1}));
    EXPECT_EQ(board.at({4, 2}), (UnblockPiece{2, kRoleOrdinary, kAxisVertical, kPartMiddle, 2}));
    EXPECT_EQ(board.at({4, 3}).part, kPartEnd);
    // The cell outside the board is left out; the rest of the block stays.
    EXPECT_EQ(board.cellsOf(3), (std::vector<UnblockPoint>{{5, 5}}));
}

// Stage sizes and cells arrive as floats. 2.2e9 is above the largest int, 2147483647, and such a
// float must be refused before it is converted, since the conversion is undefined in C++.
TEST(UnblockRulesTest, ABoardTooLargeToTouchIsNoBoardAndACellBeyondAnIntIsLeftOut) {
    tagUNBLOCKSTAGEINFO tall = stageOf({5, 2}, {block(kRoleGoal, kAxisHorizontal, {{0, 2}, {1, 2}})});
    for (const Size size : {Size{5, 5222}, Size{2.2e9F, 5}, Size{5, -2.2e9F}, Size{0.5F, 5}}) {
        tall.size = size;
        // A refused size gives an empty board with width 0 instead of one cut down to fit.
        EXPECT_EQ(UnblockBoard(tall).width(), 0) << size.width << " by " << size.height;
        EXPECT_EQ(UnblockBoard(tall).cells().size(), 0U);
    }

    const UnblockBoard far(stageOf({5, 2}, {block(kRoleGoal, kAxisHorizontal, {{0, 2}, {1, 2}}),
                                            block(kRoleOrdinary, kAxisVertical, {{3, 0}, {3, 2.2e9F}})}));
    // The block keeps the cell that does fit, as it does for a cell just past the edge.
    EXPECT_EQ(far.cellsOf(2), (std::vector<UnblockPoint>{{3, 0}}));
}

TEST(UnblockRulesTest, BlocksSlideOneCellAndNeverPassEachOther) {
    UnblockBoard board = teachingBoard();
    EXPECT_FALSE(board.slide(1, +1)) << "block 2 stands in the way";
    EXPECT_FALSE(board.slide(1, -1)) << "the edge";
    // From (2,2)-(2,3) the block goes to (2,1)-(2,2) and then to (2,0)-(2,1), where the third
    // attempt meets the edge.
    EXPECT_TRUE(board.slide(2, -1));
    EXPECT_TRUE(board.slide(2, -1));
    EXPECT_FALSE(board.slide(2, -1));
    EXPECT_EQ(board.cellsOf(2), (std::vector<UnblockPoint>{{2, 0}, {2, 1}}));
    // The part travels with the piece, so the end is found on the new cell.
    EXPECT_EQ(board.at({2, 0}).part, kPartEnd);
    // Row 2 is free now, and the goal block takes (1,2)-(2,2), the cell block 2 would need to go
    // up again.
    EXPECT_TRUE(board.slide(1, +1));
    EXPECT_FALSE(board.slide(2, +1)) << "the goal block now lies over block 2";
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(board.slide(1, +1));
    // The block already lies on the exit cell (5,2), but a slide does not carry it out; that is
    // what leave is for.
    EXPECT_FALSE(board.slide(1, +1));
    EXPECT_EQ(board.cellsOf(1), (std::vector<UnblockPoint>{{4, 2}, {5, 2}}));
}

// Each case puts the blocker right next to the goal block on the side of the exit, then moves it
// out of the line.
TEST(UnblockRulesTest, EveryExitSideOpensOnlyWithAFreeLine) {
    struct Case {
        const char* name;
        Vec2 goal;
        tagUNBLOCKONEBLOCKINFO goalBlock;
        Vec2 blocker; ///< the upper or right cell of a two-cell blocker in the line, next to the goal block
        bool vertical;
    };
    const Case cases[] = {
        {"right", {5, 2}, block(kRoleGoal, kAxisHorizontal, {{1, 2}, {2, 2}}), {3, 2}, true},
        {"left", {0, 2}, block(kRoleGoal, kAxisHorizontal, {{3, 2}, {4, 2}}), {2, 2}, true},
        {"top", {3, 5}, block(kRoleGoal, kAxisVertical, {{3, 1}, {3, 2}}), {3, 3}, false},
        {"bottom", {3, 0}, block(kRoleGoal, kAxisVertical, {{3, 3}, {3, 4}}), {3, 2}, false},
    };
    for (const Case& c : cases) {
        // The second cell lies one above or one to the right of the given one: (3,2) becomes
        // (3,2)-(3,3), and (3,3) becomes (3,3)-(4,3).
        const Vec2 other = c.vertical ? Vec2{c.blocker.x, c.blocker.y + 1} : Vec2{c.blocker.x + 1, c.blocker.y};
        const auto axis = c.vertical ? kAxisVertical : kAxisHorizontal;
        UnblockBoard board(stageOf(c.goal, {c.goalBlock, block(kRoleOrdinary, axis, {c.blocker, other})}));
        EXPECT_FALSE(board.exitOpen(1)) << c.name << ": the cell next to the goal block is taken";
        EXPECT_FALSE(board.exitOpen(2)) << c.name << ": an ordinary block never leaves";
        // One slide already frees the line. In the top and bottom cases the second is refused,
        // because the blocker then lies on x = 4 and 5 against the edge; hence the results are not
        // checked.
        board.slide(2, +1);
        board.slide(2, +1);
        EXPECT_TRUE(board.exitOpen(1)) << c.name;
    }
    // A blocker on the exit cell itself closes the exit too.
    const UnblockBoard held(stageOf({5, 2}, {block(kRoleGoal, kAxisHorizontal, {{0, 2}, {1, 2}}),
                                             block(kRoleOrdinary, kAxisVertical, {{5, 1}, {5, 2}})}));
    // Cells (2,2) to (4,2) are free here, so the answer depends on (5,2) alone.
    EXPECT_FALSE(held.exitOpen(1));
}

// Leaving moves the goal block straight to the cells by the exit, whatever the distance, and marks
// the board solved. The last case starts on those cells: nothing moves, yet the board must still
// become solved.
TEST(UnblockRulesTest, TheGoalBlockLeavesOnlyThroughAnOpenExitAndEndsOnTheCellsByIt) {
    struct Case {
        const char* name;
        Vec2 goal;
        tagUNBLOCKONEBLOCKINFO goalBlock;
        std::vector<UnblockPoint> last; ///< the cells it held last, by the exit
    };
    const Case cases[] = {
        {"right", {5, 2}, block(kRoleGoal, kAxisHorizontal, {{0, 2}, {1, 2}}), {{4, 2}, {5, 2}}},
        {"left", {0, 2}, block(kRoleGoal, kAxisHorizontal, {{3, 2}, {4, 2}}), {{0, 2}, {1, 2}}},
        {"top", {3, 5}, block(kRoleGoal, kAxisVertical, {{3, 1}, {3, 2}, {3, 3}}), {{3, 3}, {3, 4}, {3, 5}}},
        {"bottom, already by it", {3, 0}, block(kRoleGoal, kAxisVertical, {{3, 0}, {3, 1}}), {{3, 0}, {3, 1}}},
    };
    for (const Case& c : cases) {
        // The ordinary block lies in the top left corner, away from row 2 and column 3, so it is
        // in no goal block's way.
        UnblockBoard board(stageOf(c.goal, {c.goalBlock, block(kRoleOrdinary, kAxisHorizontal, {{0, 5}, {1, 5}})}));
        EXPECT_FALSE(board.leave(2)) << c.name << ": an ordinary block never leaves";
        EXPECT_FALSE(board.solved()) << c.name;
        EXPECT_TRUE(board.leave(1)) << c.name;
        EXPECT_TRUE(board.solved()) << c.name;
        EXPECT_EQ(board.cellsOf(1), c.last) << c.name;
        EXPECT_EQ(board.at(c.last.front()).part, kPartEnd) << c.name;
    }
    UnblockBoard shut = teachingBoard();
    // A copy of the whole board, to show that the refused attempt changed no cell.
    const UnblockBoard before = shut;
    EXPECT_FALSE(shut.leave(1)) << "block 2 stands in the way";
    EXPECT_FALSE(shut.solved());
    EXPECT_EQ(shut.cells(), before.cells());
}

TEST(UnblockRulesTest, UndoTakesAThreeCellSlideBackInOneStep) {
    UnblockBoard board(stageOf({5, 2}, {block(kRoleGoal, kAxisHorizontal, {{0, 2}, {1, 2}}),
                                        block(kRoleOrdinary, kAxisHorizontal, {{3, 4}, {4, 4}, {5, 4}})}));
    const UnblockBoard before = board;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(board.slide(2, -1));
    // An undo entry holds the block's first cell before and after the slide. From (0,4) back to
    // (3,4) is three cells, taken in one call, and the block ends on (3,4)-(5,4).
    board.undo({.from = {3, 4}, .to = {0, 4}, .blockId = 2});
    EXPECT_EQ(board.cells(), before.cells());
}

TEST(UnblockRulesTest, AHintRemovesOnlyOrdinaryBlocks) {
    UnblockBoard board = teachingBoard();
    // Offers ids and leaves out the goal block, so a caller can pick any of them.
    EXPECT_EQ(board.removableBlocks(), std::vector<int>{2});
    board.removeBlock(2);
    EXPECT_TRUE(board.cellsOf(2).empty());
    EXPECT_EQ(board.at({2, 2}).color, 2) << "the colour stays on the emptied cell";
    EXPECT_TRUE(board.removableBlocks().empty()) << "the goal block is never offered";
    // Block 2 was the one thing in row 2 before the exit, so taking it away opens the line without
    // a slide.
    EXPECT_TRUE(board.exitOpen(1));
}

} // namespace
} // namespace lumidor::unblock
