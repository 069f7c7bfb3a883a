#include "SlidePuzzle.h"
#include "Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <optional>

namespace lumidor::stagegen {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr long kBudget = 10000;

// A 3 by 3 board, cells numbered column by column from the bottom: start bulb in row 1 of column 0 facing right, a
// gap in row 1 of column 1, the end bulb beyond it; the given piece stands below the gap.
SlideStage gapBoard(const char* endBulb, const char* below) {
    return parseSlide(
        3, 3, std::string("1#1#1#1#2#2#1#1#1#1^0#0#0#0#1#0#4#4#1#0^") + endBulb + "^" + below + "^0#0#0#0#0#1#0#0#0#0");
}

TEST(SlideWalkTest, JoinsOnlyThroughTheEndBulbsOpenSide) {
    struct Case {
        const char* name;
        const char* endBulb;
        bool joined;
    };
    const Case cases[] = {
        {"open to the left", "4#3#4#3#2#2#7#7#1#1", true},
        {"open to the right", "4#1#4#1#2#2#7#7#1#1", false},
        {"open to the top", "4#4#4#4#2#2#7#7#1#1", false},
    };
    for (const Case& c : cases) {
        SlideStage stage = gapBoard(c.endBulb, "0#0#2#1#0#1#3#3#0#1");
        EXPECT_FALSE(walkSlide(stage).joined) << c.name;
        applySlideMove(stage, {3, 4});
        EXPECT_EQ(walkSlide(stage).joined, c.joined) << c.name;
    }
}

TEST(SlideSolverTest, FindsTheFewestMovesAndNeverMovesALockedPiece) {
    const SlideSolve one = solveSlide(gapBoard("4#3#4#3#2#2#7#7#1#1", "0#0#2#1#0#1#3#3#0#1"), kBudget);
    ASSERT_TRUE(one.found);
    ASSERT_EQ(one.moves.size(), 1U);
    EXPECT_EQ(one.moves[0].from, 3);
    EXPECT_EQ(one.moves[0].to, 4);
    EXPECT_EQ(one.line, (std::vector<int>{1, 4, 7}));
    // A vertical straight needs no fewer moves than turning it, which no move does: nothing joins.
    EXPECT_FALSE(solveSlide(gapBoard("4#3#4#3#2#2#7#7#1#1", "0#0#2#2#0#1#3#3#0#1"), kBudget).found);
    EXPECT_FALSE(solveSlide(gapBoard("4#3#4#3#2#2#7#7#1#1", "0#0#2#1#2#2#3#3#0#1"), kBudget).found);
}

/// The fewest moves by a plain search over whole boards, every move made as the game makes it; -1 when none joins,
/// nothing when the board has more states than the given number.
std::optional<int> fewestByPlainSearch(const SlideStage& start, std::size_t most) {
    const auto keyOf = [](const SlideStage& stage) {
        std::string key;
        for (const SlideTile& t : stage.tiles)
            key += {static_cast<char>('a' + t.cell), static_cast<char>('a' + t.blockType * 8 + t.lineType),
                    static_cast<char>('a' + t.rotate)};
        return key;
    };
    std::map<std::string, int> seen{{keyOf(start), 0}};
    std::vector<SlideStage> layer{start};
    for (int depth = 0; !layer.empty(); ++depth) {
        std::vector<SlideStage> next;
        for (const SlideStage& stage : layer) {
            if (walkSlide(stage).joined) return depth;
            std::vector<SlideTile> cells(static_cast<std::size_t>(stage.rows * stage.columns));
            for (int n = 0; n < std::ssize(cells); ++n) cells[static_cast<std::size_t>(n)] = {.cell = n};
            for (const SlideTile& t : stage.tiles) cells[static_cast<std::size_t>(t.cell)] = t;
            for (const SlideTile& to : cells) {
                if (to.blockType != kSlideFree) continue;
                const int row = to.cell % stage.rows, column = to.cell / stage.rows;
                for (const auto& [dr, dc] : {std::pair{0, 1}, {-1, 0}, {0, -1}, {1, 0}}) {
                    const int r = row + dr, c = column + dc;
                    if (r < 0 || r >= stage.rows || c < 0 || c >= stage.columns) continue;
                    const int cell = c * stage.rows + r;
                    const SlideTile& from = cells[static_cast<std::size_t>(cell)];
                    if (from.blockType != kSlideMovable || from.cellType == kSlideFixedCell) continue;
                    SlideStage after = stage;
                    applySlideMove(after, {from.cell, to.cell});
                    if (seen.emplace(keyOf(after), depth + 1).second) next.push_back(std::move(after));
                    if (seen.size() > most) return std::nullopt;
                }
            }
        }
        layer = std::move(next);
    }
    return -1;
}

TEST(SlideSolverTest, AgreesWithAPlainSearchOnSmallBoards) {
    // Three rows by four columns: the start bulb in row 1 of column 0 facing right, the end bulb in row 1 of column
    // 3 facing left, and every other cell a random piece, a lock or a gap.
    constexpr int kBoards = 200;
    constexpr int kRows = 3, kColumns = 4, kStart = 1, kEnd = 10;
    constexpr std::size_t kMostStates = 20000;
    Random random(17);
    int joined = 0, never = 0, longest = 0;
    long most = 0;
    for (int board = 0; board < kBoards; ++board) {
        std::string text = "1#1#1#1#2#2#1#1#1#1^4#3#4#3#2#2#10#10#1#1";
        int gap = kStart;
        while (gap == kStart || gap == kEnd) gap = random.between(0, kRows * kColumns - 1);
        for (int cell = 0; cell < kRows * kColumns; ++cell) {
            if (cell == kStart || cell == kEnd) continue;
            const bool locked = cell != gap && random.chance(15);
            const int block = cell == gap || random.chance(8) ? 0 : locked ? 2 : 1;
            const int line = block == 0 || random.chance(20) ? 0 : random.chance(50) ? 2 : 3;
            text += fmt::format("^0#0#{}#{}#{}#{}#{}#{}#0#0", line, line ? random.between(1, 4) : 0, block == 2 ? 2 : 0,
                                block, cell, cell);
        }
        const SlideStage stage = parseSlide(kRows, kColumns, text);
        ASSERT_THAT(slideRuleFaults(stage), IsEmpty()) << text;
        const std::optional<int> plain = fewestByPlainSearch(stage, kMostStates);
        if (!plain) continue;
        const int expected = *plain;
        const SlideSolve solve = solveSlide(stage, kSlideSolveBudget);
        ASSERT_FALSE(solve.budgetSpent) << text;
        EXPECT_EQ(solve.found ? static_cast<int>(solve.moves.size()) : -1, expected) << text;
        SlideStage played = stage;
        for (const SlideMove& move : solve.moves) applySlideMove(played, move);
        EXPECT_EQ(walkSlide(played).joined, solve.found) << text;
        if (solve.found) {
            EXPECT_EQ(walkSlide(played).cells, solve.line) << text;
        }
        joined += expected > 0;
        never += expected < 0;
        longest = std::max(longest, expected);
        most = std::max(most, solve.states);
    }
    // The boards reach both outcomes, some take several moves, and some searches hold thousands of boards.
    EXPECT_GT(joined, 0);
    EXPECT_GT(never, 0);
    EXPECT_GE(longest, 8);
    EXPECT_GT(most, 4000);
}

TEST(SlideRecordTest, NamesEachBrokenRecordRule) {
    struct Case {
        const char* name;
        const char* below;
        const char* fault;
    };
    const Case cases[] = {
        {"a line without a block", "0#0#2#1#0#0#3#3#0#1", "line without a block"},
        {"a lock with a plain cell", "0#0#2#1#0#2#3#3#0#1", "locked by half"},
        {"a shared answer cell", "0#0#2#1#0#1#3#4#0#1", "answer cell"},
        {"a second start bulb", "1#1#1#1#2#2#3#3#0#1", "2 start bulbs"},
        {"a line that cannot turn", "0#0#3#7#0#1#3#3#0#1", "turned 7"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(slideRuleFaults(gapBoard("4#3#4#3#2#2#7#7#1#1", c.below)), Contains(HasSubstr(c.fault))) << c.name;
    EXPECT_THAT(slideRuleFaults(gapBoard("4#3#4#3#2#2#7#7#1#1", "0#0#2#1#0#1#3#3#0#1")), IsEmpty());
    EXPECT_THAT(slideRuleFaults(parseSlide(1, 3, "")), Contains(HasSubstr("board")));
}

TEST(SlideKeyTest, ATurnedCopyHasTheSameKeyAndATurnedPieceAnother) {
    const SlideStage stage = gapBoard("4#3#4#3#2#2#7#7#1#1", "0#0#2#1#0#1#3#3#0#1");
    // The same board turned a quarter: the bulbs stand in column 1, the start at the top facing down.
    const SlideStage turned =
        parseSlide(3, 3,
                   "1#2#1#2#2#2#5#5#1#1^0#0#0#0#1#0#4#4#1#0^4#4#4#4#2#2#3#3#1#1^0#0#2#2#0#1#1#1#0#1^"
                   "0#0#0#0#0#1#2#2#0#0");
    EXPECT_EQ(slideKey(stage), slideKey(turned));
    EXPECT_NE(slideKey(stage), slideKey(gapBoard("4#3#4#3#2#2#7#7#1#1", "0#0#2#2#0#1#3#3#0#1")));
}

} // namespace
} // namespace lumidor::stagegen
