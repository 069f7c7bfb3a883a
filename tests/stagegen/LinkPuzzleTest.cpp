#include "LinkPuzzle.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace lumidor::stagegen {
namespace {

constexpr long kBudget = 100000;

struct SolveCase {
    const char* name;
    int width, height;
    std::vector<std::pair<int, int>> ends;
    SolutionCount expected;
};

TEST(LinkSolverTest, CountsTheSolutionsOfSmallBoards) {
    const SolveCase cases[] = {
        {"two rows", 2, 2, {{0, 1}, {2, 3}}, SolutionCount::One},
        {"five straight rows", 5, 5, {{0, 4}, {5, 9}, {10, 14}, {15, 19}, {20, 24}}, SolutionCount::One},
        {"corner to corner through every cell", 3, 3, {{0, 8}}, SolutionCount::Several},
        {"pairs that must cross", 2, 2, {{0, 3}, {1, 2}}, SolutionCount::None},
        {"a path whose ends cannot cover the board", 3, 3, {{0, 1}}, SolutionCount::None},
        {"a cell walled in by two finished pairs", 3, 2, {{0, 2}, {3, 4}}, SolutionCount::None},
    };
    for (const SolveCase& c : cases) {
        const LinkSolve solve = solveLinks(c.width, c.height, c.ends, kBudget);
        EXPECT_EQ(solve.count, c.expected) << c.name;
        if (c.expected == SolutionCount::One) {
            ASSERT_EQ(std::ssize(solve.colourOfCell), c.width * c.height) << c.name;
            for (int k = 0; k < std::ssize(c.ends); ++k) EXPECT_EQ(solve.colourOfCell[c.ends[k].first], k) << c.name;
        }
    }
}

TEST(LinkSolverTest, GivesUpAtItsBudgetAndSaysSo) {
    EXPECT_EQ(solveLinks(6, 6, {{0, 35}}, 10).count, SolutionCount::Unknown);
}

TEST(LinkSolverTest, RefusesEndsOffTheBoardOrOnOneCell) {
    EXPECT_EQ(solveLinks(3, 3, {{0, 9}}, kBudget).count, SolutionCount::None);
    EXPECT_EQ(solveLinks(3, 3, {{4, 4}}, kBudget).count, SolutionCount::None);
}

LinkStage rows5() {
    LinkStage stage{.width = 5, .height = 5, .paths = {}};
    for (int r = 0; r < 5; ++r) stage.paths.push_back({r * 5, r * 5 + 1, r * 5 + 2, r * 5 + 3, r * 5 + 4});
    return stage;
}

TEST(LinkRulesTest, NamesEveryBrokenRule) {
    struct Case {
        const char* name;
        LinkStage stage;
        const char* fault; // a part of the one expected fault, or empty when it keeps the rules
    };
    LinkStage bent = rows5();
    // Rows 0 and 1 as one path that turns back along itself: it touches itself all the way.
    bent.paths[0] = {0, 1, 2, 3, 4, 9, 8, 7, 6, 5};
    bent.paths.erase(bent.paths.begin() + 1);
    LinkStage jumping = rows5();
    std::swap(jumping.paths[0][1], jumping.paths[0][3]);
    LinkStage gap = rows5();
    gap.paths[4].pop_back();
    LinkStage wide = rows5();
    wide.width = 6;
    LinkStage many{.width = 6, .height = 6, .paths = {}};
    for (int k = 0; k < 13; ++k) many.paths.push_back({k});
    const Case cases[] = {
        {"straight rows", rows5(), ""},     {"turning back", bent, "touches itself"},
        {"jumping", jumping, "jumps"},      {"a cell left out", gap, "lie on no path"},
        {"not square", wide, "not square"}, {"too many paths", many, "13 paths"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = linkRuleFaults(c.stage);
        if (*c.fault == 0) {
            EXPECT_TRUE(faults.empty()) << c.name << ": " << (faults.empty() ? "" : faults[0]);
            continue;
        }
        ASSERT_FALSE(faults.empty()) << c.name;
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.name << ": " << faults[0];
    }
}

TEST(LinkRulesTest, TellsStraightPathsFromBentOnes) {
    const LinkStage stage = rows5();
    EXPECT_TRUE(isStraight(stage, {0, 1, 2}));
    EXPECT_TRUE(isStraight(stage, {2, 7, 12}));
    EXPECT_FALSE(isStraight(stage, {0, 1, 6}));
    EXPECT_FALSE(isStraight(stage, {3, 4, 5})); // along the numbers, but over a row's end
}

} // namespace
} // namespace lumidor::stagegen
