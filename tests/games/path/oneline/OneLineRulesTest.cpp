/*
 * Drives the rules of the figure directly, with no scene, touches or save. A test builds the rules
 * from bulbs and lines, begins a stroke with startStroke, extends it bulb by bulb with pass and
 * takes passes back with undo, then reads the flags on the lines and bulbs that tell what should
 * be drawn. Step numbers, hints and the tutorial all follow the order in which the lines are
 * listed, so that order is part of each case.
 */
#include "games/path/oneline/OneLineRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lumidor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr OneLineCell kA{4, 4}, kB{12, 4}, kC{12, 12}, kD{4, 12};

// With way 0 the line may be passed from either end, with 1 only from start to end, and with 2
// only from end to start. With 3 the pass from start to end is refused as well.
OneLineLine line(OneLineCell a, OneLineCell b, int way = 0) {
    return {.start = a, .end = b, .way = way};
}

std::vector<bool> litBulbs(const OneLineRules& rules) {
    std::vector<bool> lit;
    for (const OneLineBulb& bulb : rules.bulbs()) lit.push_back(bulb.lit);
    return lit;
}

/// A triangle whose side A-B is doubled; its stroke runs A, B, A, C, B.
OneLineRules doubledTriangle() {
    return OneLineRules({kA, kB, kC}, {line(kA, kB), line(kB, kA), line(kA, kC), line(kC, kB)});
}

TEST(OneLineRules, ADoubleLineTakesTwoPassesRefusesAThirdAndUndoesBackThroughDotted) {
    OneLineRules rules = doubledTriangle();
    // Held by reference, so the expectations after each pass and undo read the current flags and
    // not a copy from the start.
    const auto& lines = rules.lines();
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[1].passCount, 2);
    EXPECT_FALSE(lines[0].hasGray) << "the pair draws one dotted unlit line, the second's";
    EXPECT_TRUE(lines[1].grayShown);

    rules.startStroke(kA);
    ASSERT_TRUE(rules.pass(kB));
    EXPECT_TRUE(lines[0].lit) << "half lit: the first line shows dotted";
    EXPECT_FALSE(lines[1].lit);
    EXPECT_FALSE(lines[1].grayShown);
    ASSERT_TRUE(rules.pass(kA));
    EXPECT_FALSE(lines[0].lit) << "fully lit: the second line takes over";
    EXPECT_TRUE(lines[1].lit);
    EXPECT_FALSE(rules.pass(kB)) << "a third pass is refused";
    EXPECT_EQ(rules.strokeEnd(), kA);

    ASSERT_TRUE(rules.undo());
    EXPECT_TRUE(lines[0].lit) << "back to dotted";
    EXPECT_FALSE(lines[1].lit);
    EXPECT_EQ(rules.strokeEnd(), kB);
    ASSERT_TRUE(rules.undo());
    EXPECT_FALSE(lines[0].lit);
    EXPECT_TRUE(lines[1].grayShown) << "unlit again, its dotted line back";
    EXPECT_FALSE(rules.hasStroke());
    EXPECT_THAT(litBulbs(rules), ElementsAre(false, false, false)) << "undo of the only pass leaves no bulb lit";
    EXPECT_FALSE(rules.undo());
}

TEST(OneLineRules, AnArrowRefusesTheReversePassWhileAPlainLineGoesEitherWay) {
    struct Case {
        int way;
        OneLineCell from, to;
        bool accepted;
    };
    for (const Case c : {Case{0, kA, kB, true}, Case{0, kB, kA, true}, Case{1, kA, kB, true}, Case{1, kB, kA, false},
                         Case{2, kB, kA, true}, Case{2, kA, kB, false}, Case{3, kA, kB, false}}) {
        OneLineRules rules({kA, kB}, {line(kA, kB, c.way)});
        rules.startStroke(c.from);
        EXPECT_EQ(rules.pass(c.to), c.accepted) << "way " << c.way;
        EXPECT_EQ(rules.allLit(), c.accepted);
    }
}

TEST(OneLineRules, UndoUnlightsAOneWayLineWhicheverWayItsArrowPoints) {
    for (const int way : {1, 2}) {
        const OneLineCell from = way == 1 ? kA : kB, to = way == 1 ? kB : kA;
        // The second line begins where the arrow leads, so the stroke runs on to C for both
        // directions. The second of the two undos is the one that takes back the arrow.
        OneLineRules rules({kA, kB, kC}, {line(kA, kB, way), line(to, kC)});
        rules.startStroke(from);
        ASSERT_TRUE(rules.pass(to));
        ASSERT_TRUE(rules.pass(kC));
        ASSERT_TRUE(rules.undo());
        ASSERT_TRUE(rules.undo());
        EXPECT_FALSE(rules.lines()[0].lit);
        EXPECT_TRUE(rules.lines()[0].grayShown);
    }
}

TEST(OneLineRules, TheFigureIsClearedOnlyWhenEveryLineAndTheDoubleTwiceAreLit) {
    OneLineRules rules = doubledTriangle();
    rules.startStroke(kA);
    for (const OneLineCell next : {kB, kA, kC}) {
        ASSERT_TRUE(rules.pass(next));
        EXPECT_FALSE(rules.allLit());
    }
    ASSERT_TRUE(rules.pass(kB));
    EXPECT_TRUE(rules.allLit());
    EXPECT_THAT(rules.history(), ElementsAre(0, 1, 2, 3));
}

TEST(OneLineRules, AStrokeOfOneBulbIsDroppedAndTouchesOffTheFigureLightNothing) {
    OneLineRules rules = doubledTriangle();
    EXPECT_FALSE(rules.pass(kB)) << "no stroke yet";
    rules.startStroke(kD);
    EXPECT_FALSE(rules.hasStroke()) << "no bulb there";
    rules.startStroke(kA);
    EXPECT_FALSE(rules.pass(kD));
    rules.dropShortStroke();
    EXPECT_FALSE(rules.hasStroke());
    EXPECT_THAT(litBulbs(rules), ElementsAre(false, false, false));
    rules.startStroke(kC);
    ASSERT_TRUE(rules.pass(kA));
    rules.dropShortStroke();
    EXPECT_EQ(rules.strokeEnd(), kA) << "a stroke of two bulbs stays between touches";
}

TEST(OneLineRules, StepsFollowTheSolutionAndAFirstLineWrittenBackwardsNumbersItsEndFirst) {
    const OneLineRules rules({kA, kB, kC}, {line(kA, kB, 2), line(kA, kC), line(kC, kB)});
    // The first line points backwards, so it numbers B as 1 and A as 2. Each later line numbers
    // only the bulb it leads to: A-C gives C step 3, and C-B gives B step 4.
    EXPECT_THAT(rules.bulbs()[1].steps, ElementsAre(1, 4));
    EXPECT_THAT(rules.bulbs()[0].steps, ElementsAre(2));
    EXPECT_THAT(rules.bulbs()[2].steps, ElementsAre(3));
}

TEST(OneLineRules, BulbsOffTheGridAndTheirLinesAreLeftOutAndTakeNoStep) {
    const OneLineRules rules({kA, {40, 4}, kB}, {line(kA, {40, 4}), line(kA, kB), line(kB, kA)});
    EXPECT_EQ(rules.bulbs().size(), 2U);
    ASSERT_EQ(rules.lines().size(), 2U);
    EXPECT_EQ(rules.lines()[1].passCount, 2);
    // The first line is left out along with its bulb, and A's number as a start goes with it. A-B
    // then gives B step 1 and B-A gives A step 2, where a kept first line would have given A step
    // 1.
    EXPECT_THAT(rules.bulbs()[1].steps, ElementsAre(1)) << "only the record's very first line numbers its start";
    EXPECT_THAT(rules.bulbs()[0].steps, ElementsAre(2));
}

TEST(OneLineRules, HintsRevealThreeStepsEachUntilNoneIsLeft) {
    OneLineRules rules({kA, kB, kC, kD}, {line(kA, kB), line(kB, kC), line(kC, kD), line(kD, kA), line(kA, kC)});
    const auto steps = [](const std::vector<OneLineReveal>& shown) {
        std::vector<int> numbers;
        for (const OneLineReveal& r : shown) numbers.push_back(r.step);
        return numbers;
    };
    EXPECT_THAT(steps(rules.reveal()), ElementsAre(1, 2, 3));
    EXPECT_THAT(steps(rules.reveal()), ElementsAre(4, 5, 6)) << "6 is the last step: a short hint is still one";
    // The five lines run A, B, C, D, A, C. The second hint brings step 5 and so a second number
    // for A; the third finds nothing left and is not counted as given.
    EXPECT_EQ(rules.bulbs()[0].shown, 2) << "A ends steps 1 and 5";
    EXPECT_THAT(rules.reveal(), IsEmpty());
    EXPECT_EQ(rules.hintsGiven(), 2);
}

TEST(OneLineRules, TheTutorialTakesOnlyItsCurrentLineAndUndoStepsItBack) {
    OneLineRules rules({kA, kB, kC}, {line(kA, kB), line(kB, kC), line(kC, kA)});
    rules.setTutorial(true);
    EXPECT_FALSE(rules.mayStartAt(kB));
    ASSERT_TRUE(rules.mayStartAt(kA));
    rules.startStroke(kA);
    EXPECT_FALSE(rules.pass(kC)) << "the line A-C comes last";
    ASSERT_TRUE(rules.pass(kB));
    EXPECT_EQ(rules.tutorialStep(), 1U);
    ASSERT_TRUE(rules.undo());
    EXPECT_EQ(rules.tutorialStep(), 0U) << "undo gives the line back to the hand";
    EXPECT_TRUE(rules.mayStartAt(kA));
    // Undoing the only pass ended the stroke as well, so it has to be started again before the
    // three lines can be passed in order.
    rules.startStroke(kA);
    for (const OneLineCell next : {kB, kC, kA}) ASSERT_TRUE(rules.pass(next));
    EXPECT_TRUE(rules.allLit());
}

} // namespace
} // namespace lumidor
