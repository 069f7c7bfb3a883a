#include "games/rearrange/uncross/UncrossRules.h"

#include <gtest/gtest.h>

namespace lumidor {
namespace {

struct MeetCase {
    const char* name;
    Vec2 a1, a2, b1, b2;
    bool meets;
    Vec2 out; // (-1, -1): left as it was
};

TEST(UncrossRulesTest, SegmentsMeetAtCrossingsEndsAndOverlapsButNotAtSharedFirstPoints) {
    const MeetCase cases[] = {
        {"cross", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true, {5, 5}},
        {"T contact", {5, 0}, {5, 5}, {0, 5}, {10, 5}, true, {5, 5}},
        {"shared first points", {0, 0}, {10, 0}, {0, 0}, {0, 10}, false, {-1, -1}},
        {"shared second points", {10, 0}, {0, 0}, {0, 10}, {0, 0}, true, {0, 0}},
        {"a1 on b2", {0, 0}, {10, 0}, {0, 10}, {0, 0}, true, {0, 0}},
        {"apart", {0, 0}, {10, 10}, {20, 0}, {30, 1}, false, {-1, -1}},
        {"parallel apart", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false, {-1, -1}},
        {"overlap in part", {0, 0}, {10, 0}, {5, 0}, {15, 0}, false, {-1, -1}},
        {"one inside the other", {0, 0}, {10, 0}, {2, 0}, {8, 0}, true, {-1, -1}},
        {"equal", {0, 0}, {10, 0}, {0, 0}, {10, 0}, true, {-1, -1}},
    };
    for (const MeetCase& c : cases) {
        Vec2 out{-1, -1};
        EXPECT_EQ(GetIntersectPoint(c.a1, c.a2, c.b1, c.b2, out), c.meets) << c.name;
        EXPECT_EQ(out, c.out) << c.name;
    }
}

TEST(UncrossRulesTest, ReadsTheLinesAfterTheFifthCommaWithTheirLineEnd) {
    const auto lines = readUncrossLine("1,3,1,0,0,10#20#300#400^300#400#600#20\r\n");
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], (UncrossEnds{10, 20, 300, 400}));
    EXPECT_EQ(lines[1], (UncrossEnds{300, 400, 600, 20}));
    EXPECT_EQ(uncrossLineProblem(lines), "");

    // A missing or empty stage reads as one zero-length line, which cannot be played.
    const auto empty = readUncrossLine("");
    ASSERT_EQ(empty.size(), 1U);
    EXPECT_EQ(empty[0], UncrossEnds{});
    EXPECT_EQ(uncrossLineProblem(empty), "line 1 has no length");
    EXPECT_EQ(uncrossLineProblem(readUncrossLine("1,2,3,4,5,1#2#3#4^3#4#1#2")), "line 2 is written twice");
    EXPECT_EQ(uncrossLineProblem({}), "no line");
}

TEST(UncrossRulesTest, EndsWrittenAlikeShareAPointAndOthersNever) {
    const UncrossBoard board = uncrossBoardOf({{10, 20, 300, 400}, {300, 400, 600, 20}, {300, 401, 10, 20}}, 0.5F);
    ASSERT_EQ(board.points.size(), 4U);
    EXPECT_EQ(board.points[1], (Vec2{150, 200}));
    EXPECT_EQ(board.lines[1], std::pair(1, 2));
    EXPECT_EQ(board.lines[2], std::pair(3, 0));
    // A zero-length line still gets two points.
    EXPECT_EQ(uncrossBoardOf({{0, 0, 0, 0}}, 1).points.size(), 2U);
}

UncrossBoard boardOf(std::vector<Vec2> points, std::vector<std::pair<int, int>> lines) {
    return {std::move(points), std::move(lines)};
}

TEST(UncrossRulesTest, SharedEndsAndTContactsAreNeverRedAlsoAtFractionalPositions) {
    // Two crossing lines and a third that meets neither.
    const UncrossCrossings x =
        findCrossings(boardOf({{0, 0}, {100, 100}, {0, 100}, {100, 0}, {200, 0}, {300, 0}}, {{0, 1}, {2, 3}, {4, 5}}));
    EXPECT_EQ(x.pairs, 1);
    EXPECT_EQ(x.red, (std::vector<bool>{true, true, false}));

    // A T contact: a line ends on the middle of another.
    EXPECT_EQ(findCrossings(boardOf({{0, 50}, {100, 50}, {50, 50}, {50, 150}}, {{0, 1}, {2, 3}})).pairs, 0);

    // Lines sharing their second ends at whole and at dragged fractional positions never cross there.
    for (const Vec2 shared : {Vec2{300, 400}, Vec2{300.37F, 399.81F}, Vec2{17.5F, 611.25F}})
        for (const Vec2 far : {Vec2{20.3F, 33.7F}, Vec2{641.9F, 20.1F}, Vec2{88.8F, 790.4F}}) {
            const UncrossBoard board = boardOf({{613.77F, 777.1F}, shared, far}, {{0, 1}, {2, 1}});
            EXPECT_EQ(findCrossings(board).pairs, 0) << shared.x << "," << shared.y << " " << far.x;
        }

    // A line lying along another that shares its point is still red.
    EXPECT_EQ(findCrossings(boardOf({{10, 10}, {110, 10}, {60, 10}}, {{0, 1}, {0, 2}})).pairs, 1);
}

TEST(UncrossRulesTest, AHintTakesThePointWithMostRedLinesAndItsOrphans) {
    // Point 0 ends two red lines, point 4 too, and 0 was made first.
    UncrossBoard board = boardOf({{0, 0}, {100, 100}, {100, 0}, {0, 100}, {50, 120}, {50, -20}},
                                 {{0, 1}, {2, 3}, {0, 4}, {4, 2}, {5, 1}});
    const UncrossCrossings before = findCrossings(board);
    const int chosen = uncrossHintPoint(board, before.red);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(deleteUncrossPoint(board, chosen), (std::vector<int>{0}));
    ASSERT_EQ(board.points.size(), 5U);
    EXPECT_EQ(board.lines.front(), std::pair(1, 2));

    // Removing the shared end of two lines leaves their other ends without lines.
    UncrossBoard vee = boardOf({{0, 0}, {50, 50}, {100, 0}}, {{0, 1}, {1, 2}});
    EXPECT_EQ(deleteUncrossPoint(vee, 1), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(vee.points.empty());
    EXPECT_EQ(uncrossHintPoint(vee, {}), -1);
}

} // namespace
} // namespace lumidor
