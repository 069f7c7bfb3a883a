/*
 * Checks the solver and the rules for puzzles that join pairs of cells with paths until the board
 * is full. Cells are numbered row by row, so cell n lies in row n / width and column n % width.
 * Hand-made boards cover the known answers, and random small ones are compared with PlainCount, a
 * plain search written here. Any colouring the solver returns for those is checked by walking it,
 * since a board with several solutions has no single right answer.
 */
#include "LinkPuzzle.h"
#include "Random.h"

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

// For a side of 3 this gives {0, 2}, {3, 5} and {6, 8}.
std::vector<std::pair<int, int>> rowEnds(int side) {
    std::vector<std::pair<int, int>> ends;
    for (int row = 0; row < side; ++row) ends.emplace_back(row * side, row * side + side - 1);
    return ends;
}

/// Whether the cells of colour k hold a path from at to the colour's second bulb through every one of them.
bool walksAll(int width, int k, int at, int last, int left, std::vector<int>& colour) {
    // Coming to the second bulb ends the walk, and it counts only with no cell of the colour left
    // over.
    if (at == last) return left == 0;
    // The cell is taken out while the walk goes on from it, so no path uses it twice, and put back
    // afterwards so that other branches find the colours unchanged.
    colour[at] = -1;
    bool found = false;
    // A step of one must stay in its row: at width 3, cells 2 and 3 follow each other in number
    // but lie at opposite ends of two rows.
    for (const int n : {at - 1, at + 1, at - width, at + width})
        if (!found && n >= 0 && n < std::ssize(colour) && colour[n] == k &&
            (std::abs(n - at) == width || n / width == at / width))
            found = walksAll(width, k, n, last, left - 1, colour);
    colour[at] = k;
    return found;
}

/// Whether a solution joins each pair with a path of its colour and fills the board.
bool joinsEachPair(int width, const std::vector<std::pair<int, int>>& ends, std::vector<int> colourOfCell) {
    // A cell still at -1 lies on no path, so the board is not full.
    if (std::ranges::count(colourOfCell, -1) > 0) return false;
    for (int k = 0; k < std::ssize(ends); ++k) {
        const auto cells = static_cast<int>(std::ranges::count(colourOfCell, k));
        // The walk starts on the first bulb, so one cell fewer is left to visit.
        if (!walksAll(width, k, ends[k].first, ends[k].second, cells - 1, colourOfCell)) return false;
    }
    return true;
}

TEST(LinkSolverTest, CountsTheSolutionsOfSmallBoards) {
    // On a 3 by 3 board the cells alternate between five of one colour and four of the other, as
    // on a chessboard. A path through all nine must start and end on the colour with five, so {0,
    // 1} has no solution while {0, 8} has some. In "a cell walled in", the pairs fill 0, 1, 2 and
    // 3, 4, and cell 5 is left over.
    const SolveCase cases[] = {
        {"two rows", 2, 2, {{0, 1}, {2, 3}}, SolutionCount::One},
        {"five straight rows", 5, 5, {{0, 4}, {5, 9}, {10, 14}, {15, 19}, {20, 24}}, SolutionCount::One},
        {"corner to corner through every cell", 3, 3, {{0, 8}}, SolutionCount::Several},
        {"pairs that must cross", 2, 2, {{0, 3}, {1, 2}}, SolutionCount::None},
        {"a path whose ends cannot cover the board", 3, 3, {{0, 1}}, SolutionCount::None},
        {"a cell walled in by two finished pairs", 3, 2, {{0, 2}, {3, 4}}, SolutionCount::None},
        // A player may bend a path back beside itself; here only that fills the board.
        {"a path that must touch itself", 3, 2, {{0, 3}}, SolutionCount::One},
        {"twelve straight rows", 12, 12, rowEnds(12), SolutionCount::One},
        {"a board wider than the solver holds", 16, 2, {{0, 15}, {16, 31}}, SolutionCount::Unknown},
    };
    for (const SolveCase& c : cases) {
        const LinkSolve solve = solveLinks(c.width, c.height, c.ends, kBudget);
        EXPECT_EQ(solve.count, c.expected) << c.name;
        // With one solution, the colours are fixed and can be checked. The size is asserted first
        // because the next line indexes with cell numbers.
        if (c.expected == SolutionCount::One) {
            ASSERT_EQ(std::ssize(solve.colourOfCell), c.width * c.height) << c.name;
            for (int k = 0; k < std::ssize(c.ends); ++k) EXPECT_EQ(solve.colourOfCell[c.ends[k].first], k) << c.name;
        }
    }
}

/// Walks every path of every colour in turn, with no cleverness: the answer the search must agree with.
class PlainCount {
public:
    PlainCount(int width, int height, const std::vector<std::pair<int, int>>& ends)
        : m_width(width), m_height(height), m_ends(ends), m_colour(width * height, -1) {
        // Both bulbs of each pair are coloured before the walk, so no path can run through another
        // pair's bulb.
        for (int k = 0; k < std::ssize(ends); ++k) m_colour[ends[k].first] = m_colour[ends[k].second] = k;
    }
    SolutionCount run() {
        // Without pairs the walk ends before it looks at the cell, so -1 is never used as a
        // position.
        walk(0, m_ends.empty() ? -1 : m_ends[0].first);
        return m_found == 0 ? SolutionCount::None : m_found == 1 ? SolutionCount::One : SolutionCount::Several;
    }

private:
    void walk(int k, int at) {
        // Two solutions are enough to answer Several, so the search stops there.
        if (m_found >= 2) return;
        // Each pair is joined by now; the board counts as a solution if no cell was left empty.
        if (k == std::ssize(m_ends)) {
            m_found += std::ranges::count(m_colour, -1) == 0 ? 1 : 0;
            return;
        }
        const int x = at % m_width, y = at / m_width;
        const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& [nx, ny] : next) {
            if (nx < 0 || ny < 0 || nx >= m_width || ny >= m_height) continue;
            const int cell = ny * m_width + nx;
            // Has to be asked before the test for an empty cell: the second bulb is coloured
            // already and would otherwise look taken.
            if (cell == m_ends[k].second) {
                walk(k + 1, k + 1 < std::ssize(m_ends) ? m_ends[k + 1].first : -1);
            } else if (m_colour[cell] == -1) {
                m_colour[cell] = k;
                walk(k, cell);
                // Frees the cell again for the other ways through it.
                m_colour[cell] = -1;
            }
        }
    }

    int m_width, m_height;
    std::vector<std::pair<int, int>> m_ends;
    std::vector<int> m_colour;
    int m_found = 0;
};

TEST(LinkSolverTest, AgreesWithWalkingEveryPathOnSmallBoards) {
    constexpr int kBoards = 400;
    Random random(5);
    int seen[3] = {};
    for (int board = 0; board < kBoards; ++board) {
        const int width = random.between(2, 4), height = random.between(2, 4);
        std::vector<int> cells(width * height);
        for (int i = 0; i < std::ssize(cells); ++i) cells[i] = i;
        random.shuffle(cells);
        std::vector<std::pair<int, int>> ends;
        // Two cells go to each pair, so a 2 by 2 board gets two pairs at most. Taking them from a
        // shuffled list keeps bulbs from sharing a cell.
        const int pairs = random.between(1, std::min(4, width * height / 2));
        for (int k = 0; k < pairs; ++k) ends.emplace_back(cells[2 * k], cells[2 * k + 1]);
        const SolutionCount expected = PlainCount(width, height, ends).run();
        // Uses the result as an index, so None, One and Several must have the values 0 to 2;
        // PlainCount never returns Unknown.
        ++seen[static_cast<int>(expected)];
        const LinkSolve solve = solveLinks(width, height, ends, kBudget);
        EXPECT_EQ(solve.count, expected) << "board " << board;
        if (expected != SolutionCount::None) {
            EXPECT_TRUE(joinsEachPair(width, ends, solve.colourOfCell)) << "board " << board;
        }
    }
    // The comparison means little if the random boards miss one of the three answers, so each must
    // have come up.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
}

TEST(LinkSolverTest, GivesUpAtItsBudgetAndSaysSo) {
    // Corners 0 and 35 have the same chessboard colour, and a path through 36 cells must end on
    // the other one, so no solution exists. With a budget of 10 the solver still has to answer
    // Unknown and not claim None.
    EXPECT_EQ(solveLinks(6, 6, {{0, 35}}, 10).count, SolutionCount::Unknown);
}

TEST(LinkSolverTest, RefusesEndsOffTheBoardOrOnOneCell) {
    // The cells of this board are 0 to 8, so 9 is the first number past it.
    EXPECT_EQ(solveLinks(3, 3, {{0, 9}}, kBudget).count, SolutionCount::None);
    EXPECT_EQ(solveLinks(3, 3, {{4, 4}}, kBudget).count, SolutionCount::None);
}

// A stage that keeps the rules; the tests below copy it and break one thing at a time.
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
    // The first path now holds the cells of row 1, so the old path there has to go or its cells
    // would be used twice.
    bent.paths.erase(bent.paths.begin() + 1);
    LinkStage jumping = rows5();
    // The path becomes 0, 3, 2, 1, 4, where 0 to 3 is no step to a neighbour.
    std::swap(jumping.paths[0][1], jumping.paths[0][3]);
    LinkStage gap = rows5();
    // Leaves cell 24 without a path.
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
        // Looks at the first fault alone, since a stage may have more: the one with 13 paths also
        // leaves 23 of its 36 cells empty.
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.name << ": " << faults[0];
    }
}

TEST(LinkRulesTest, TellsStraightPathsFromBentOnes) {
    const LinkStage stage = rows5();
    EXPECT_TRUE(isStraight(stage, {0, 1, 2}));
    // A step of 5 is one row down on this board, so these cells form a straight column.
    EXPECT_TRUE(isStraight(stage, {2, 7, 12}));
    EXPECT_FALSE(isStraight(stage, {0, 1, 6}));
    EXPECT_FALSE(isStraight(stage, {3, 4, 5})); // along the numbers, but over a row's end
}

} // namespace
} // namespace lumidor::stagegen
