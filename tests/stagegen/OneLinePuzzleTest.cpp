/*
 * Tests the one-line stages on small hand-made figures: whether a single stroke exists, which
 * rules a stage breaks, whether a redrawn figure keeps its key, and whether written text reads
 * back. Each stage is a list of bulbs and a list of lines, and each line has two bulbs and a
 * direction mark.
 */
#include "OneLinePuzzle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lumidor::stagegen {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr long kBudget = 100000;
// A bulb's number is column + 33 * row, so kA, at column 4 and row 4, is 136. kMid lies halfway
// along the line from kA to kB.
constexpr int kA = 4 + 33 * 4, kB = 12 + 33 * 4, kC = 8 + 33 * 12, kD = 12 + 33 * 12, kMid = 8 + 33 * 4;

TEST(OneLineSolverTest, FindsAStrokeOnlyWhereTheArrowsAndTheOddBulbsAllowOne) {
    struct Case {
        const char* name;
        OneLineStage stage;
        bool found;
    };
    // Mark 1 runs from the first bulb to the second and mark 2 the other way, so the backwards
    // pair reads kA to kB to kC. The doubled side leaves kA and kB with three lines each, and the
    // stroke runs from one to the other.
    const Case cases[] = {
        {"a triangle", {{kA, kB, kC}, {{kA, kB, 0}, {kB, kC, 0}, {kC, kA, 0}}}, true},
        {"a doubled side", {{kA, kB, kC}, {{kA, kB, 0}, {kB, kA, 0}, {kA, kC, 0}, {kC, kB, 0}}}, true},
        {"arrows round the triangle", {{kA, kB, kC}, {{kA, kB, 1}, {kB, kC, 1}, {kC, kA, 1}}}, true},
        {"two arrows into one bulb", {{kA, kB, kC}, {{kA, kB, 1}, {kC, kB, 1}}}, false},
        {"a written-backwards arrow", {{kA, kB, kC}, {{kB, kA, 2}, {kC, kB, 2}}}, true},
        {"four odd bulbs", {{kA, kB, kC, kD}, {{kA, kB, 0}, {kA, kC, 0}, {kA, kD, 0}}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(solveOneLine(c.stage, kBudget).found, c.found) << c.name;
}

TEST(OneLineRulesTest, NamesEachBrokenRuleOfAStage) {
    struct Case {
        const char* name;
        OneLineStage stage;
        const char* fault;
    };
    const Case cases[] = {
        {"close bulbs", {{kA, kA + 2, kC}, {{kA, kA + 2, 0}, {kA + 2, kC, 0}}}, "closer than"},
        {"a line over a bulb", {{kA, kMid, kB, kC}, {{kA, kB, 0}, {kB, kC, 0}, {kC, kMid, 0}}}, "runs over bulb"},
        {"three lines to a pair", {{kA, kB, kC}, {{kA, kB, 0}, {kB, kA, 0}, {kA, kB, 0}, {kB, kC, 0}}}, "two twins"},
        {"a one-way double", {{kA, kB, kC}, {{kA, kB, 1}, {kB, kA, 0}, {kA, kC, 0}}}, "one way but doubled"},
        {"a broken order", {{kA, kB, kC}, {{kA, kB, 0}, {kA, kC, 0}}}, "does not go on"},
        {"a row of bulbs", {{kA, kMid, kB}, {{kA, kMid, 0}, {kMid, kB, 0}}}, "one row or column"},
        {"a lone bulb", {{kA, kB, kC}, {{kA, kB, 0}}}, "has no line"},
        {"a line off its bulbs", {{kA, kB}, {{kA, kC, 0}}}, "does not join"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = oneLineRuleFaults(c.stage);
        // One stage can break several rules, so other faults may stand beside the expected one:
        // the line off its bulbs also leaves kB without a line.
        EXPECT_THAT(faults, testing::Contains(HasSubstr(c.fault))) << c.name;
    }
    EXPECT_THAT(oneLineRuleFaults({{kA, kB, kC}, {{kA, kB, 0}, {kB, kC, 0}, {kC, kA, 0}}}), IsEmpty());
}

TEST(OneLineKeyTest, ATurnedMirroredMovedOrScaledFigureHasTheSameKeyAndAReversedArrowAnother) {
    const OneLineStage figure{{kA, kB, kD}, {{kA, kB, 1}, {kB, kD, 0}, {kD, kA, 0}}};
    // The copy takes each point (x, y) of the figure to (36 - 2x, 2y - 6), so kA at (4, 4) lands
    // on (28, 2).
    const auto at = [](int column, int row) { return column + 33 * row; };
    // Mirrored left to right, moved, and drawn at twice the size.
    const OneLineStage copy{{at(28, 2), at(12, 2), at(12, 18)},
                            {{at(28, 2), at(12, 2), 1}, {at(12, 2), at(12, 18), 0}, {at(12, 18), at(28, 2), 0}}};
    EXPECT_EQ(oneLineKey(figure), oneLineKey(copy));
    // The arrow now leaves the right-angled corner kB instead of entering it, which no turn or
    // mirroring can bring about.
    const OneLineStage reversed{{kA, kB, kD}, {{kB, kA, 1}, {kA, kD, 0}, {kD, kB, 0}}};
    EXPECT_NE(oneLineKey(figure), oneLineKey(reversed));
}

TEST(OneLineTextTest, AStageReadsBackAsItWasWritten) {
    const OneLineStage stage{{kA, kB, kC}, {{kA, kB, 0}, {kC, kB, 2}, {kC, kA, 1}}};
    const OneLineStage back = parseOneLine(bulbText(stage), lineText(stage));
    EXPECT_EQ(back.bulbs, stage.bulbs);
    ASSERT_EQ(back.lines.size(), 3U);
    EXPECT_EQ(back.lines[1].from(), kB);
    EXPECT_EQ(back.lines[1].to(), kC);
    EXPECT_EQ(lineText(back), lineText(stage));
}

} // namespace
} // namespace lumidor::stagegen
