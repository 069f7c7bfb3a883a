#include "SlidePuzzle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
