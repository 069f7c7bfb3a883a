#include "UnblockPuzzle.h"

#include <gtest/gtest.h>

namespace lumidor::stagegen {
namespace {

SlideBlock goalAt(int x, int y, bool horizontal = true) {
    return {.horizontal = horizontal, .length = 2, .x = x, .y = y, .goal = true};
}
SlideBlock upright(int x, int y, int length = 2) {
    return {.horizontal = false, .length = length, .x = x, .y = y, .goal = false};
}

TEST(UnblockPuzzleTest, ClearsOnlyWithEveryCellToTheExitFree) {
    struct Case {
        const char* name;
        SlideBoard board;
        bool clearable;
    };
    const Case cases[] = {
        {"a free line to the right", {6, 5, 2, {goalAt(1, 2), upright(0, 0)}}, true},
        {"a blocker two cells ahead", {6, 5, 2, {goalAt(1, 2), upright(4, 1)}}, false},
        // Next to the block on the exit side: the cell the faulty test skipped.
        {"a blocker next to the block, exit left", {6, 0, 2, {goalAt(3, 2), upright(2, 2)}}, false},
        {"the whole line free, exit left", {6, 0, 2, {goalAt(3, 2), upright(5, 0)}}, true},
        {"a free line up", {6, 3, 5, {goalAt(3, 1, false), upright(2, 3)}}, true},
        {"a blocker below, exit down", {6, 3, 0, {goalAt(3, 3, false), upright(3, 0)}}, false},
        // At the exit already, it must back off half a cell, and the cell behind it is taken.
        {"pressed against the exit and held", {6, 5, 2, {goalAt(4, 2), {true, 2, 2, 2, false}}}, false},
        {"pressed against the exit, room behind", {6, 5, 2, {goalAt(4, 2)}}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(clearable(c.board), c.clearable) << c.name;
}

TEST(UnblockPuzzleTest, CountsTheFewestSlidesWithTheFinalDrag) {
    // The tutorial: block 2 down, then the goal block out.
    EXPECT_EQ(fewestMoves({6, 5, 2, {goalAt(0, 2), upright(2, 2)}}, 1000), 2);
    // Block 2 is three long and stands on the floor of a three-row board: it can never leave row 1.
    EXPECT_EQ(fewestMoves({3, 2, 1, {goalAt(0, 1), upright(2, 0, 3)}}, 1000), 0);
    // The upright block can only leave the row once the top block makes room: a slide of any length is one move.
    const SlideBoard chain{6, 5, 2, {goalAt(0, 2), upright(3, 1, 3), {true, 3, 2, 5, false}}};
    EXPECT_EQ(fewestMoves(chain, 1000), 3);
    const std::optional<SlideSpace> space = exploreSpace(chain, 1000);
    ASSERT_TRUE(space);
    EXPECT_EQ(space->moves.front(), 3);
    EXPECT_FALSE(exploreSpace({6, 5, 2, {goalAt(0, 2), goalAt(1, 2)}}, 1000)) << "overlapping blocks";

    // The slides that the player makes: one fewer than the moves, each a block's new place, ending clearable.
    const std::optional<std::vector<SlideStep>> steps = solveBoard(chain, 1000);
    ASSERT_TRUE(steps);
    ASSERT_EQ(steps->size(), 2U);
    SlideBoard played = chain;
    for (const SlideStep& step : *steps) {
        SlideBlock& block = played.blocks[step.block];
        (block.horizontal ? block.x : block.y) = step.place;
        EXPECT_TRUE(fitsTogether(played));
    }
    EXPECT_TRUE(clearable(played));
    EXPECT_FALSE(solveBoard({3, 2, 1, {goalAt(0, 1), upright(2, 0, 3)}}, 1000)) << "no way out";
}

TEST(UnblockPuzzleTest, ReadsBackWhatItWritesAndNamesMalformedBlocks) {
    const SlideBoard board{6, 5, 2, {goalAt(0, 2), upright(2, 2), {true, 3, 1, 4, false}}};
    EXPECT_EQ(slideRow(1, board), "17,1,6,6,2@1@12#13!1@2@14#20!1@1@25#26#27\n");
    const SlideParse back = parseSlideBoard(17, 6, 6, "2@1@12#13!1@2@14#20!1@1@25#26#27");
    ASSERT_TRUE(back.board) << back.fault;
    EXPECT_EQ(*back.board, board);
    const struct {
        int goal, width, height;
        const char* data;
    } bad[] = {
        {17, 6, 5, "2@1@12#13"},           // not square
        {17, 6, 6, "1@1@12#13"},           // no goal block
        {17, 6, 6, "2@1@12#14"},           // a gap
        {17, 6, 6, "2@1@11#12"},           // across a row end
        {17, 6, 6, "2@1@12#13!1@2@13#19"}, // overlapping
        {35, 6, 6, "2@1@12#13"},           // a corner, out of line
        {16, 6, 6, "2@1@12#13"},           // an inner cell
        {17, 6, 6, "2@1@12"},              // one cell
        {17, 6, 6, "2@3@12#13"},           // no such orientation
    };
    for (const auto& row : bad) {
        const SlideParse parse = parseSlideBoard(row.goal, row.width, row.height, row.data);
        EXPECT_FALSE(parse.board) << row.data;
        EXPECT_FALSE(parse.fault.empty()) << row.data;
    }
}

TEST(UnblockPuzzleTest, KeysAMirroredOrTurnedBoardAlike) {
    const SlideBoard board{6, 5, 2, {goalAt(0, 2), upright(2, 2)}};
    const SlideBoard mirrored{6, 0, 2, {goalAt(4, 2), upright(3, 2)}};
    const SlideBoard turned{6, 2, 5, {goalAt(2, 0, false), {true, 2, 2, 2, false}}};
    EXPECT_EQ(slideKey(board), slideKey(mirrored));
    EXPECT_EQ(slideKey(board), slideKey(turned));
    EXPECT_NE(slideKey(board), slideKey({6, 5, 2, {goalAt(0, 2), upright(2, 1)}}));
}

} // namespace
} // namespace lumidor::stagegen
