#include "FillPuzzle.h"

#include <gtest/gtest.h>

namespace lumidor::stagegen {
namespace {

TEST(FillSolverTest, FindsACoveringPathFromTheStartOrNone) {
    struct Case {
        const char* name;
        FillStage stage;
        FillSolveResult expected;
    };
    const Case cases[] = {
        {"a snake over a square", {3, 3, {0, 1, 2, 5, 4, 3, 6, 7, 8}}, FillSolveResult::Found},
        // Listed in another order than any path: the search does not need the listed order.
        {"a start in the middle of a row", {4, 1, {1, 0, 2, 3}}, FillSolveResult::None},
        {"a board whose top row is holes", {3, 3, {1, 0, 3, 4, 5, 2}}, FillSolveResult::Found},
        // A 3 by 3 square has five cells of the corner colour and four of the other: no path starts on an edge.
        {"a square started on an edge", {3, 3, {1, 0, 3, 6, 7, 8, 5, 2, 4}}, FillSolveResult::None},
        {"a cell outside the board", {2, 2, {0, 1, 9}}, FillSolveResult::None},
        // Two arms meet at the start's far side: the end of one arm can never reach the other.
        {"a cross", {3, 3, {4, 1, 7, 3, 5}}, FillSolveResult::None},
    };
    for (const Case& c : cases) {
        const FillSolve solve = solveFill(c.stage, 10000);
        EXPECT_EQ(solve.result, c.expected) << c.name;
        if (solve.result == FillSolveResult::Found) {
            EXPECT_TRUE(fillRuleFaults({c.stage.width, c.stage.height, solve.path}).empty()) << c.name;
            EXPECT_EQ(solve.path.size(), c.stage.path.size()) << c.name;
            EXPECT_EQ(solve.path.front(), c.stage.path.front()) << c.name;
        }
    }
}

TEST(FillSolverTest, GivesUpOnceTheBudgetIsSpent) {
    FillStage open{7, 9, {}};
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 7; ++col) open.path.push_back(row * 7 + (row % 2 == 0 ? col : 6 - col));
    // The middle cell of an odd board of odd sides is of the majority colour, so the search runs on and on.
    std::swap(open.path[0], open.path[31]);
    EXPECT_EQ(solveFill(open, 3).result, FillSolveResult::Unsettled);
}

TEST(FillRulesTest, NamesWhatBreaksTheFormat) {
    struct Case {
        const char* name;
        FillStage stage;
        std::size_t faults;
    };
    const Case cases[] = {
        {"a good path", {2, 2, {0, 1, 3, 2}}, 0}, {"one cell", {2, 2, {0}}, 1},
        {"a diagonal step", {2, 2, {0, 3}}, 1},   {"a wrap round the row's end", {2, 2, {1, 2}}, 1},
        {"a cell twice", {2, 2, {0, 1, 0}}, 1},   {"a cell outside", {2, 2, {0, 4}}, 1},
        {"no board", {0, 2, {0, 1}}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(fillRuleFaults(c.stage).size(), c.faults) << c.name;
}

} // namespace
} // namespace lumidor::stagegen
