#include "UncrossPuzzle.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace lumidor::stagegen {
namespace {

using testing::HasSubstr;

std::vector<UncrossEnds> linesOf(const std::string& text) {
    return readUncrossLine(",,,,," + text);
}

struct Place {
    int x;
    int y;
};

std::string lineText(Place a, Place b) {
    return fmt::format("{}#{}#{}#{}", a.x, a.y, b.x, b.y);
}

/// Every two of the places joined.
std::string everyPair(const std::vector<Place>& places) {
    std::string text;
    for (std::size_t a = 0; a < places.size(); ++a)
        for (std::size_t b = a + 1; b < places.size(); ++b)
            text += (text.empty() ? "" : "^") + lineText(places[a], places[b]);
    return text;
}

/// A grid of 6 by 5 points, each joined to its right, upper and upper-right neighbour, so every cell is cut into two
/// triangles; the points then swapped about the grid so that the lines cross all over.
std::string scrambledGrid() {
    constexpr int kColumns = 6, kRows = 5, kCount = kColumns * kRows;
    const auto place = [](int point) {
        const int slot = (point * 7 + 3) % kCount;
        return Place{60 + 110 * (slot % kColumns), 80 + 150 * (slot / kColumns)};
    };
    std::string text;
    const auto join = [&](int a, int b) { text += (text.empty() ? "" : "^") + lineText(place(a), place(b)); };
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const int point = row * kColumns + column;
            if (column + 1 < kColumns) join(point, point + 1);
            if (row + 1 < kRows) join(point, point + kColumns);
            if (column + 1 < kColumns && row + 1 < kRows) join(point, point + kColumns + 1);
        }
    return text;
}

/// Plays the drags on the board, failing where a drop leaves the inner board or lands where a finger would take
/// another point, and checks the end: no crossing by the game's count, and every point and line with room around it.
void expectRoomyUntangling(UncrossBoard board, const std::vector<UncrossDrag>& drags) {
    for (const UncrossDrag& drag : drags) {
        ASSERT_GE(drag.x, kUncrossInset);
        ASSERT_LE(drag.x, kUncrossInnerX);
        ASSERT_GE(drag.y, kUncrossInset);
        ASSERT_LE(drag.y, kUncrossInnerY);
        const Vec2 to{static_cast<float>(drag.x), static_cast<float>(drag.y)};
        for (std::size_t p = 0; p < board.points.size(); ++p)
            if (static_cast<int>(p) != drag.point) {
                ASSERT_GE(board.points[p].distance(to), 48) << "drop on point " << p;
            }
        board.points[static_cast<std::size_t>(drag.point)] = to;
    }
    EXPECT_EQ(uncrossCrossingPairs(board), 0);
    for (std::size_t p = 0; p < board.points.size(); ++p)
        for (const auto& [a, b] : board.lines) {
            if (a == static_cast<int>(p) || b == static_cast<int>(p)) continue;
            const Vec2 from = board.points[a], along = board.points[b] - from;
            const float t = std::clamp((board.points[p] - from).dot(along) / along.dot(along), 0.0F, 1.0F);
            EXPECT_GE((from + along * t).distance(board.points[p]), 10) << "point " << p << " on a line";
        }
}

TEST(UncrossPuzzleTest, UntanglesFiguresIntoRoomyLayouts) {
    const struct {
        const char* what;
        std::string lines;
    } figures[] = {
        {"a square with both diagonals", everyPair({{100, 100}, {500, 100}, {500, 700}, {100, 700}})},
        {"two such squares on one shared point and a loose end",
         everyPair({{100, 100}, {300, 100}, {100, 300}, {300, 300}}) + "^" +
             everyPair({{300, 300}, {500, 300}, {300, 500}, {500, 500}}) + "^" + lineText({500, 500}, {600, 700})},
        {"two crossing lines apart from each other", "100#100#500#500^100#500#500#100"},
        {"thirty points cut into triangles", scrambledGrid()},
    };
    for (const auto& [what, lines] : figures) {
        SCOPED_TRACE(what);
        const UncrossBoard board = uncrossDesignBoard(linesOf(lines));
        ASSERT_GT(uncrossCrossingPairs(board), 0);
        Random random(3);
        const auto drags = untangle(board, random);
        ASSERT_TRUE(drags);
        expectRoomyUntangling(board, *drags);
    }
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
    EXPECT_FALSE(untangle(uncrossDesignBoard(linesOf(text)), random));
}

TEST(UncrossPuzzleTest, NamesStagesThatLeaveTheBoardOrStartSolved) {
    EXPECT_THAT(uncrossRuleFaults(linesOf("10#100#300#300^300#300#600#100")), testing::Contains(HasSubstr("x 10")));
    EXPECT_THAT(uncrossRuleFaults(linesOf("100#100#300#300^300#300#600#100")),
                testing::ElementsAre(HasSubstr("no line crosses")));
    EXPECT_THAT(uncrossRuleFaults(linesOf("100#100#300#300^300#300#100#100")),
                testing::ElementsAre(HasSubstr("written twice")));
}

TEST(UncrossPuzzleTest, NamesStartsWherePointsCrowdEachOtherOrALine) {
    // A cross of two lines, then the same with one point 40 from another, and with a point 20 from a line.
    const std::string cross = "100#100#500#500^100#500#500#100";
    EXPECT_THAT(uncrossRuleFaults(linesOf(cross)), testing::IsEmpty());
    EXPECT_THAT(uncrossRuleFaults(linesOf(cross + "^540#500#600#700")),
                testing::ElementsAre(HasSubstr("points 2 and 5 stand nearer")));
    EXPECT_THAT(uncrossRuleFaults(linesOf(cross + "^150#178#100#300")),
                testing::ElementsAre(HasSubstr("point 5 stands on the line from point 1 to point 2")));
}

} // namespace
} // namespace lumidor::stagegen
