/*
 * Pins down the geometry and random helpers with small cases worked out by hand. The geometry
 * needs no engine, except where points are placed on the visible area; the random draws need a
 * living HeadlessEngine, whose seed fixes their sequence. Many expected values sit on a boundary,
 * such as a touched end, a point on an edge or an empty range, because that is where the variants
 * of a helper differ from each other.
 */
#include "present/GameMath.h"
#include "HeadlessEngine.h"

#include <gmock/gmock.h>

#include <array>
#include <climits>
#include <numeric>
#include <set>

namespace lumidor {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using M = GameMath;

// Allows less than 0.001 of difference on each axis, enough for float rounding but tight enough to
// tell the rough values of pi apart below.
MATCHER_P(PointNear, expected, "") {
    return std::abs(arg.x - expected.x) < 1e-3F && std::abs(arg.y - expected.y) < 1e-3F;
}

TEST(GameMath, PlacesDesignPointsOnTheVisibleArea) {
    {
        // A narrower screen cuts 40 points off each side, so the design's centre stays the screen's.
        HeadlessEngine narrow({640, 1280});
        EXPECT_THAT(M::fnDisPlaySizeToPos({360, 640}), PointNear(Vec2{360, 640}));
        EXPECT_THAT(M::fnDisPlaySizeToPos({640, 1280}, {0, 0}, kDesignSize), PointNear(Vec2{40, 0}));
        // The middle of a 480 by 800 layout lands on the middle of a 640 by 1280 area.
        EXPECT_THAT(M::fnDisPlaySizeToPos({640, 1280}, {240, 400}, {480, 800}), PointNear(Vec2{320, 640}));
        // The design's full height is in view but just 640 of its 720 points of width, and 640 /
        // 720 = 0.8889.
        EXPECT_NEAR(M::fnScreenViewSizeScale(), 0.8889F, 1e-4F);
    }
    {
        HeadlessEngine exact;
        EXPECT_THAT(M::fnDisPlaySizeToPos({720, 1280}, {360, 640}, kDesignSize), PointNear(Vec2{360, 640}));
        EXPECT_EQ(M::fnScreenViewSizeScale(), 1);
    }
    {
        // Filling this screen without a border takes a scale of 800 / 720 = 1.111, which leaves
        // 1280 / 1.111 = 1152 points of height in view, and 1152 / 1280 = 0.9.
        HeadlessEngine wide({800, 1280});
        EXPECT_NEAR(M::fnScreenViewSizeScale(), 0.9F, 1e-4F) << "the shorter side decides";
    }
    // A zero on either side gives 0, so a size of zero never leads to a division by it.
    EXPECT_EQ(M::fnChildScale(0, 5), 0);
    EXPECT_EQ(M::fnChildScale(5, 0), 0);
    EXPECT_EQ(M::fnChildScale(3, 4), 0.75F);
}

TEST(GameMath, MeasuresDistancesAndAnglesWithTheGamesRoughPi) {
    EXPECT_EQ(M::fnDistanceOfPointInPoint({1, 1}, {4, 5}), 5);
    EXPECT_TRUE(M::fnCheckPointsINCircles({3, 4}, 5, {0, 0})) << "on the circle counts as inside";
    EXPECT_FALSE(M::fnCheckPointsINCircles({3, 4.01F}, 5, {0, 0}));

    // The angles fit a pi of 3.1415: a quarter turn becomes 1.5708 * 180 / 3.1415 = 90.0026
    // degrees. The first function takes that from 180, giving 89.9974 for {0, 10}, and the second
    // gives 180 less than the first in each row. Results may therefore fall just below 0 or -180.
    const struct {
        Vec2 a;
        float degrees, forLines;
    } directions[] = {
        {{10, 0}, 180, 0},
        {{0, 10}, 89.9974F, -90.0026F},
        {{0, -10}, 270.0026F, 90.0026F},
        {{-10, 0}, -0.0053F, -180.0053F},
    };
    for (const auto& [a, degrees, forLines] : directions) {
        EXPECT_THAT(M::fnDegreeOfPointInPoint(a, {0, 0}), FloatNear(degrees, 1e-3F)) << a.x << " " << a.y;
        EXPECT_THAT(M::fnDegreeOfPointInPoint_ForVevuzivo(a + Vec2{5, 5}, {5, 5}), FloatNear(forLines, 1e-3F));
    }
    // Here the numbers fit a pi of 3.14: 2 * cos(90 * 3.14 / 180) = 2 * cos(1.57) = 0.0016, which
    // is added to the x of 1. A more exact pi would give an x of 1 and fail the match.
    EXPECT_THAT(M::fnGetCoordinates({1, 1}, 90, 2), PointNear(Vec2{1.0016F, 3}));
}

TEST(GameMath, TellsWhereLinesAndSegmentsCross) {
    EXPECT_THAT(M::fnTheIntersectionOfTwoLines({0, 0}, {2, 2}, {0, 2}, {2, 0}), PointNear(Vec2{1, 1}));
    // Parallel lines give {0, 0}, the same value as a real crossing at the origin, so the result
    // alone does not tell the two apart.
    EXPECT_THAT(M::fnTheIntersectionOfTwoLines({0, 0}, {1, 1}, {0, 1}, {1, 2}), PointNear(Vec2{0, 0}));

    // The halfOpen column leaves out a touch at the start of either segment but counts one at an
    // end, so a chain of segments meets a shared corner once. The other two columns differ in
    // whether touching counts. For collinear segments the boxes decide: those of {0, 0}-{2, 0} and
    // {1, 0}-{3, 0} have no height, so they overlap with touching allowed and are apart without
    // it.
    const struct {
        Vec2 p1, p2, p3, p4;
        bool halfOpen;
        M::Crossing inclusive, exclusive;
    } cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, M::kCrossing, M::kCrossing},
        {{1, 1}, {3, 3}, {0, 2}, {2, 0}, false, M::kCrossing, M::kApart},  // at the start of p1p2
        {{-1, -1}, {1, 1}, {0, 2}, {2, 0}, true, M::kCrossing, M::kApart}, // at the end of p1p2
        {{0, 0}, {2, 0}, {2, 0}, {3, 1}, false, M::kCrossing, M::kApart},  // at the start of p3p4
        {{0, 0}, {2, 0}, {3, 1}, {2, 0}, true, M::kCrossing, M::kApart},   // the ends touch
        {{0, 0}, {2, 2}, {1, 1}, {3, 3}, false, M::kCollinear, M::kCollinear},
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, false, M::kCollinear, M::kApart}, // flat boxes only touch
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, false, M::kApart, M::kApart},     // parallel
        {{0, 0}, {1, 1}, {5, 0}, {6, 1}, false, M::kApart, M::kApart},
        {{0, 0}, {4, 4}, {3, 0}, {4, 1}, false, M::kApart, M::kApart}, // boxes overlap, lines miss
    };
    for (const auto& [p1, p2, p3, p4, halfOpen, inclusive, exclusive] : cases) {
        SCOPED_TRACE(testing::Message() << p1.x << "," << p1.y << " " << p2.x << "," << p2.y << " / " << p3.x << ","
                                        << p3.y << " " << p4.x << "," << p4.y);
        EXPECT_EQ(M::fnLinetoLineCollition(p1, p2, p3, p4), halfOpen);
        EXPECT_EQ(M::fnLinetoLineCollition2(p1, p2, p3, p4, true), inclusive);
        EXPECT_EQ(M::fnLinetoLineCollition2(p1, p2, p3, p4, false), exclusive);
    }

    // A tile 20 wide and 10 high, anchored at its centre at (100, 50).
    const auto overTile = [](Vec2 from, Vec2 to) {
        // The tile covers 90 to 110 across and 45 to 55 up. A line at y 60 passes 5 above it, and
        // one that ends at {50, 50} stops 40 short of its left side.
        return M::fnLineISPassingThroughTheRectangle(from, to, {0.5F, 0.5F}, {100, 50}, {20, 10});
    };
    EXPECT_TRUE(overTile({80, 50}, {120, 50}));
    EXPECT_TRUE(overTile({100, 30}, {100, 50}));
    EXPECT_FALSE(overTile({80, 60}, {120, 60}));
    EXPECT_FALSE(overTile({0, 0}, {50, 50}));
}

TEST(GameMath, FindsPointsInPolygonsByTheEvenOddRule) {
    const Polygon square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const Polygon leftOfTheAxis{{-4, -1}, {-2, -1}, {-2, 1}, {-4, 1}};
    const struct {
        Vec2 p;
        // The last two rows bind this reference to a temporary, which the braces keep alive as
        // long as the array itself.
        const Polygon& polygon;
        bool loose, strict;
    } cases[] = {
        {{1, 1}, square, true, true},
        {{5, 1}, square, false, false},
        {{4, 4}, square, false, false}, // a vertex
        // On an edge, the even-odd count holds the bottom and left edges in and the others out; strict holds none.
        {{2, 0}, square, true, false},
        {{0, 2}, square, true, false},
        {{4, 2}, square, false, false},
        {{-3, 0}, leftOfTheAxis, true, true},
        {{-5, 0}, leftOfTheAxis, false, false},
        {{-1, 0}, leftOfTheAxis, false, false},
        {{1, 1}, {}, false, false},
        {{1, 1}, {{1, 2}}, false, false},
    };
    for (const auto& [p, polygon, loose, strict] : cases) {
        EXPECT_EQ(M::fnPolygonInOutCheck(p, polygon, false), loose) << p.x << " " << p.y;
        EXPECT_EQ(M::fnPolygonInOutCheck(p, polygon, true), strict) << p.x << " " << p.y;
    }

    EXPECT_EQ(M::fnGetPolygonArea(square), 16);
    // Walking the corners the other way round turns the sign of the sum, but the area stays
    // positive.
    EXPECT_EQ(M::fnGetPolygonArea({square.rbegin(), square.rend()}), 16);
    EXPECT_EQ(M::fnGetPolygonArea({}), 0);

    EXPECT_TRUE(M::fnCrossCheckofLinesAndArea(square, {-1, 2}, {2, 2}));
    // Both ends lie inside and no edge is crossed, so the answer is false: it is about crossing
    // the outline, not about being within it.
    EXPECT_FALSE(M::fnCrossCheckofLinesAndArea(square, {1, 1}, {3, 3}));
    EXPECT_FALSE(M::fnCrossCheckofLinesAndArea(square, {0, 0}, {0, 4})) << "along an edge";
    EXPECT_FALSE(M::fnCrossCheckofLinesAndArea({}, {-1, 2}, {2, 2}));
}

TEST(GameMath, TakesOutOnlyThePointsThatAPolygonReallyHolds) {
    // A square with a notch cut down from the top to (2, 1). The fan from (0, 4) spans the notch.
    const Polygon notched{{0, 4}, {0, 0}, {4, 0}, {4, 4}, {2, 1}};
    std::vector<Vec2> points{{3, 3.5F}, {1, 1}, {5, 5}, {3.8F, 3.5F}, {2, 0}, {4, 0}, {0.2F, 3.5F}, {2, 3}};
    // The points taken out come in the order of the fan's triangles, not of the input. The
    // triangle {0, 4}, {0, 0}, {4, 0} holds {1, 1} and {0.2, 3.5}; the next one holds {3.8, 3.5}.
    // {3, 3.5} lies in that second triangle too, but also in the notch, whose right side is at x
    // 3.67 at that height, so it stays. The points left behind keep their order.
    EXPECT_THAT(M::fnPolygonAreaInOutPointCheck(notched, points, true),
                ElementsAre(PointNear(Vec2{1, 1}), PointNear(Vec2{0.2F, 3.5F}), PointNear(Vec2{3.8F, 3.5F})));
    EXPECT_THAT(points, ElementsAre(PointNear(Vec2{3, 3.5F}), PointNear(Vec2{5, 5}), PointNear(Vec2{2, 0}),
                                    PointNear(Vec2{4, 0}), PointNear(Vec2{2, 3})));

    // The centre of a square lies on the diagonal between two triangles of the fan; the whole square still holds it.
    std::vector<Vec2> centre{{2, 2}, {2, 0}};
    EXPECT_THAT(M::fnPolygonAreaInOutPointCheck({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, centre, true),
                ElementsAre(PointNear(Vec2{2, 2})));

    std::vector<Vec2> untouched{{1, 1}};
    // Two corners make no triangle, so nothing is taken and the list must stay whole.
    EXPECT_THAT(M::fnPolygonAreaInOutPointCheck({{0, 0}, {4, 0}}, untouched, false), IsEmpty());
    EXPECT_EQ(untouched.size(), 1U);
}

TEST(GameMath, DrawsEveryNumberOfARangeOnce) {
    const HeadlessEngine engine;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(M::fnRandom(3, 3), 3);
    std::set<int> seen;
    // With even draws, the chance that 200 of them miss one of the five values is about 5 *
    // 0.8^200, or 2 in 10^19. Both bounds belong to the range.
    for (int i = 0; i < 200; ++i) seen.insert(M::fnRandom(-2, 2));
    EXPECT_THAT(seen, ElementsAre(-2, -1, 0, 1, 2));

    EXPECT_THAT(M::fnRandomNumber(0, 4), UnorderedElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(M::fnRandomNumber(7, 7), ElementsAre(7));
    EXPECT_THAT(M::fnRandomNumber(5, 4), IsEmpty()) << "an empty range, as for a stage without pieces";
    // At the top of int, a loop that counts on past the upper bound would overflow, so this range
    // must end without that step.
    EXPECT_THAT(M::fnRandomNumber(INT_MAX - 1, INT_MAX), UnorderedElementsAre(INT_MAX - 1, INT_MAX));
}

TEST(GameMath, RepeatsItsDrawsForTheSameSeed) {
    const auto drawn = [](std::uint32_t seed) {
        const HeadlessEngine engine({720, 1280}, seed);
        auto numbers = M::fnRandomNumber(1, 30);
        // One more draw after the list shows where the source stands: it matches between two runs
        // if they have used up the same amount of randomness.
        numbers.push_back(M::fnRandom(0, 1000));
        return numbers;
    };
    EXPECT_EQ(drawn(5), drawn(5));
    EXPECT_NE(drawn(5), drawn(6));

    // Shuffling in place gives the order the list would have had, and leaves the source where the list leaves it.
    const auto shuffled = [](std::uint32_t seed) {
        const HeadlessEngine engine({720, 1280}, seed);
        std::array<int, 30> numbers{};
        std::iota(numbers.begin(), numbers.end(), 1);
        M::fnShuffle(numbers);
        std::vector<int> result(numbers.begin(), numbers.end());
        result.push_back(M::fnRandom(0, 1000));
        return result;
    };
    // Compares the 30 shuffled numbers and the draw after them, so fnShuffle and fnRandomNumber
    // have to stay in step in both their order and their use of the source.
    EXPECT_EQ(shuffled(5), drawn(5));
}

} // namespace
} // namespace lumidor
