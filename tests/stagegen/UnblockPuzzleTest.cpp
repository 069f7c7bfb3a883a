#include "UnblockPuzzle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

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
    EXPECT_FALSE(wholeSpace({6, 5, 2, {goalAt(0, 2), goalAt(1, 2)}}, 1000)) << "overlapping blocks";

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

TEST(UnblockPuzzleTest, TheBackwardSearchAgreesWithAForwardSearchFromEveryPlacement) {
    // Blocks in the goal block's way on both sides of it, with room to shuffle: several placements cannot be cleared
    // at all, and the others need from one move to several.
    const SlideBoard board{
        5, 4, 2, {goalAt(0, 2), upright(2, 1), upright(3, 0), {true, 2, 2, 4, false}, {true, 3, 0, 0, false}}};
    const std::optional<SlideSpace> space = wholeSpace(board, 100000);
    ASSERT_TRUE(space);
    ASSERT_FALSE(space->places.empty());
    std::set<std::string> seen;
    for (std::size_t i = 0; i < space->places.size(); ++i) {
        const SlideBoard placed = space->at(i);
        ASSERT_TRUE(fitsTogether(placed));
        EXPECT_EQ(space->moves[i], fewestMoves(placed, 100000)) << slideRow(0, placed);
        EXPECT_TRUE(seen.insert(slideRow(0, placed)).second) << "met twice: " << slideRow(0, placed);
        if (i > 0) {
            EXPECT_GE(space->moves[i], space->moves[i - 1]) << "the moves never fall along the list";
        }
    }
    EXPECT_EQ(space->farthest(), space->moves.back());
    EXPECT_GE(space->farthest(), 4);
    EXPECT_EQ(fewestMoves(board, 100000) > 0, seen.contains(slideRow(0, board)));
    EXPECT_FALSE(wholeSpace(board, 10)) << "past the cap";
}

TEST(UnblockPuzzleTest, AGoalBlockOnItsExitIsToldApart) {
    const struct {
        SlideBoard board;
        bool onExit;
    } cases[] = {
        {{6, 5, 2, {goalAt(4, 2)}}, true},         {{6, 5, 2, {goalAt(3, 2)}}, false},
        {{6, 0, 2, {goalAt(0, 2)}}, true},         {{6, 0, 2, {goalAt(1, 2)}}, false},
        {{6, 3, 5, {goalAt(3, 4, false)}}, true},  {{6, 3, 0, {goalAt(3, 0, false)}}, true},
        {{6, 3, 0, {goalAt(3, 1, false)}}, false}, {{6, 5, 2, {{true, 3, 3, 2, true}}}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(goalOnExit(c.board), c.onExit) << slideRow(0, c.board);
}

TEST(UnblockPuzzleTest, KeysTheBlockSetWhereverTheBlocksLieAlongTheirLines) {
    const SlideBoard board{6, 5, 2, {goalAt(0, 2), upright(2, 2), {true, 3, 1, 4, false}}};
    const SlideBoard moved{6, 5, 2, {goalAt(3, 2), upright(2, 0), {true, 3, 3, 4, false}}};
    const SlideBoard mirrored{6, 0, 2, {goalAt(1, 2), upright(3, 3), {true, 3, 0, 4, false}}};
    EXPECT_EQ(blockSetKey(board), blockSetKey(moved));
    EXPECT_EQ(blockSetKey(board), blockSetKey(mirrored));
    EXPECT_NE(slideKey(board), slideKey(moved));
    const SlideBoard others[] = {
        {6, 5, 2, {goalAt(0, 2), upright(1, 2), {true, 3, 1, 4, false}}},    // a block on another line
        {6, 5, 2, {goalAt(0, 2), upright(2, 2, 3), {true, 3, 1, 4, false}}}, // a longer block
        {6, 5, 2, {goalAt(0, 2), upright(2, 2)}},                            // a block fewer
        {6, 5, 3, {goalAt(0, 3), upright(2, 2), {true, 3, 1, 4, false}}},    // the goal block's row
    };
    for (const SlideBoard& other : others) EXPECT_NE(blockSetKey(board), blockSetKey(other)) << slideRow(0, other);
}

} // namespace
} // namespace lumidor::stagegen
