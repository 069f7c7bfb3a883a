#include "UncrossPuzzle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lumidor::stagegen {
namespace {

using testing::HasSubstr;

std::vector<UncrossEnds> linesOf(const std::string& text) {
    return readUncrossLine(",,,,," + text);
}

TEST(UncrossPuzzleTest, UntanglesAFigureAndItsDragsLeaveNoCrossing) {
    // A square with both diagonals: four points all joined, planar once one point moves inside the others.
    const auto lines = linesOf("100#100#500#100^500#100#500#700^500#700#100#700^100#700#100#100^100#100#500#700^"
                               "500#100#100#700");
    UncrossBoard board = uncrossDesignBoard(lines);
    ASSERT_GT(uncrossCrossingPairs(board), 0);
    Random random(3);
    const auto drags = untangle(board, random, 50);
    ASSERT_TRUE(drags);
    for (const UncrossDrag& drag : *drags)
        board.points[static_cast<std::size_t>(drag.point)] = {static_cast<float>(drag.x), static_cast<float>(drag.y)};
    EXPECT_EQ(uncrossCrossingPairs(board), 0);
}

TEST(UncrossPuzzleTest, FindsNoWayForAGraphThatIsNotPlanar) {
    // Five points all joined to each other cannot be drawn without a crossing.
    std::string text;
    const int xs[] = {100, 600, 550, 150, 350}, ys[] = {100, 120, 700, 650, 400};
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b)
            text += (text.empty() ? "" : "^") + std::to_string(xs[a]) + "#" + std::to_string(ys[a]) + "#" +
                    std::to_string(xs[b]) + "#" + std::to_string(ys[b]);
    Random random(5);
    EXPECT_FALSE(untangle(uncrossDesignBoard(linesOf(text)), random, 40));
}

TEST(UncrossPuzzleTest, NamesStagesThatLeaveTheBoardOrStartSolved) {
    EXPECT_THAT(uncrossRuleFaults(linesOf("10#100#300#300^300#300#600#100")), testing::Contains(HasSubstr("x 10")));
    EXPECT_THAT(uncrossRuleFaults(linesOf("100#100#300#300^300#300#600#100")),
                testing::ElementsAre(HasSubstr("no line crosses")));
    EXPECT_THAT(uncrossRuleFaults(linesOf("100#100#300#300^300#300#100#100")),
                testing::ElementsAre(HasSubstr("written twice")));
}

} // namespace
} // namespace lumidor::stagegen
