/*
 * Holds the games' plane geometry, the mapping from design to screen positions, and random orders.
 * The polygon code treats a polygon as a ring whose last vertex joins the first, hence the wrapped
 * indices. Directions come from one angle function and are compared for exact equality, so both
 * sides of a comparison must be computed the same way. The larger tests build on the smaller:
 * fnPolygonAreaInOutPointCheck() on fnPolygonInOutCheck(), and fnCrossCheckofLinesAndArea() on
 * fnLinetoLineCollition2().
 */
#include "present/GameMath.h"

#include "engine/Director.h"
#include "engine/base/Log.h"

#include <array>

namespace lumidor {
namespace {

// The games' angle tolerances are tuned to these two rough values of pi.
constexpr double kAnglePi = 3.1415;
constexpr double kCoordinatePi = 3.14;

float direction(Vec2 a, Vec2 b) {
    return GameMath::fnDegreeOfPointInPoint(a, b);
}

bool boxesApart(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, bool inclusive) {
    const auto apart = [inclusive](float a1, float a2, float b1, float b2) {
        // The gap between two intervals is negative where they overlap: 0 to 4 and 6 to 7 give 2,
        // and 0 to 4 and 4 to 7 give 0. With inclusive, boxes that merely touch still count as
        // meeting.
        const float gap = std::max(std::min(b1, b2) - std::max(a1, a2), std::min(a1, a2) - std::max(b1, b2));
        return inclusive ? gap > 0 : gap >= 0;
    };
    return apart(p1.x, p2.x, p3.x, p4.x) || apart(p1.y, p2.y, p3.y, p4.y);
}

// Tries the edges in order, the closing one included, and stops at the first that passes. An empty
// polygon gives false.
template <class Test>
bool anyEdge(const Polygon& polygon, Test test) {
    for (std::size_t i = 0; i < polygon.size(); ++i)
        if (test(polygon[i], polygon[(i + 1) % polygon.size()])) return true;
    return false;
}

bool liesOnOutline(Vec2 p, const Polygon& polygon) {
    return anyEdge(polygon, [p](Vec2 a, Vec2 b) {
        // On the edge means in the same direction from a as b is, and no farther away. The vertex
        // itself is compared first, as a point has no direction from itself.
        return p == a || (direction(a, b) == direction(a, p) && (p - a).length() <= (b - a).length());
    });
}

} // namespace

std::unique_ptr<GameMath> GameMath::sm_pGameMath;

GameMath* GameMath::getShareGameMath() {
    return sharedInstance(sm_pGameMath);
}

Vec2 GameMath::fnDisPlaySizeToPos(Size screen, Vec2 pos, Size design) {
    const Vec2 scaled{screen.width * pos.x / design.width, screen.height * pos.y / design.height};
    // The visible origin is added only for the standard design size. With another one the result
    // stays relative to the given screen: x 100 of a 400 wide design lands at 200 on a screen 800
    // wide.
    return design == kDesignSize ? scaled + director().getVisibleOrigin() : scaled;
}

Vec2 GameMath::fnDisPlaySizeToPos(Vec2 pos) {
    return fnDisPlaySizeToPos(director().getVisibleSize(), pos, kDesignSize);
}

// The tighter axis decides and nothing is enlarged: ratios of 0.8 and 1.3 give 0.8.
float GameMath::fnScreenViewSizeScale() {
    const Size visible = director().getVisibleSize();
    const float x = std::min(1.0F, visible.width / kDesignSize.width);
    const float y = std::min(1.0F, visible.height / kDesignSize.height);
    logDebug("### fnScreenViewSizeScale x = {:f}, y = {:f} ###", x, y);
    return std::min(x, y);
}

float GameMath::fnFitVisibleWidth(float width, float margin) {
    const float room = director().getVisibleSize().width - 2 * margin;
    // A width of 500 on a 480 wide view with a margin of 20 has room for 440 and gives 0.88.
    // Margins that use up the whole view give 0.
    return width > room && width > 0 ? std::max(0.0F, room) / width : 1.0F;
}

float GameMath::fnDistanceOfPointInPoint(Vec2 a, Vec2 b) {
    const double x = a.x - b.x;
    const double y = a.y - b.y;
    return static_cast<float>(std::sqrt(x * x + y * y));
}

bool GameMath::fnCheckPointsINCircles(Vec2 p, float radius, Vec2 centre) {
    return fnDistanceOfPointInPoint(p, centre) <= radius;
}

// The direction from a to b in degrees, from about 0 to about 360: with y pointing up, b to the
// right of a gives about 0, below about 90, to the left 180 and above about 270.
float GameMath::fnDegreeOfPointInPoint(Vec2 a, Vec2 b) {
    return 180 + fnDegreeOfPointInPoint_ForVevuzivo(a, b);
}

float GameMath::fnDegreeOfPointInPoint_ForVevuzivo(Vec2 a, Vec2 b) {
    // The divisor is slightly less than pi, so half a turn comes out as about 180.005 and results
    // can pass the ends of the range by a hair.
    return static_cast<float>(-180 * std::atan2(double{a.y - b.y}, double{a.x - b.x}) / kAnglePi);
}

Vec2 GameMath::fnGetCoordinates(Vec2 centre, float angle, float radius) {
    // With this pi, 180 degrees become 3.14 radians, a little short of half a turn.
    return centre + Vec2::fromAngle(static_cast<float>(angle * kCoordinatePi / 180)) * radius;
}

// The lines are taken as endless, so the crossing may lie outside both pairs of points. The
// diagonals (0,0)-(2,2) and (0,2)-(2,0) give (1,1). Parallel lines give a default Vec2, so a
// caller that may have them must check beforehand.
Vec2 GameMath::fnTheIntersectionOfTwoLines(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    const float den = (p1 - p2).cross(p3 - p4);
    return den == 0 ? Vec2{} : ((p3 - p4) * p1.cross(p2) - (p1 - p2) * p3.cross(p4)) / den;
}

bool GameMath::fnLinetoLineCollition(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    const float den = (p2 - p1).cross(p4 - p3);
    // Parallel segments count as not meeting, even where they overlap.
    if (den == 0) return false;
    const float ua = (p4 - p3).cross(p1 - p3) / den;
    const float ub = (p2 - p1).cross(p1 - p3) / den;
    // ua and ub are the fractions of the way along each segment at which the lines meet. The start
    // is left out and the end counts, so a line through a corner of an outline meets one of its
    // two edges there and not both.
    return ua > 0 && ua <= 1 && ub > 0 && ub <= 1;
}

GameMath::Crossing GameMath::fnLinetoLineCollition2(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, bool inclusive) {
    // Without inclusive, two segments on the same horizontal or vertical line end here as apart,
    // because their boxes have no depth to overlap in.
    if (boxesApart(p1, p2, p3, p4, inclusive)) return kApart;

    const double c1 = (p2 - p1).cross(p3 - p1);
    const double c2 = (p2 - p1).cross(p4 - p1);
    const double c3 = (p4 - p3).cross(p1 - p3);
    const double c4 = (p4 - p3).cross(p2 - p3);
    if (c1 == 0 && c2 == 0 && c3 == 0 && c4 == 0) return kCollinear;

    // Each product is negative when the two ends of one segment lie on opposite sides of the
    // other's line. Both must be so, hence the larger one is tested. Zero means that an end lies
    // on the other line, which only inclusive accepts.
    const double sameSide = std::max(c1 * c2, c3 * c4);
    return (inclusive ? sameSide <= 0 : sameSide < 0) ? kCrossing : kApart;
}

// Only the four edges are tested, so a segment wholly inside the rectangle gives false.
bool GameMath::fnLineISPassingThroughTheRectangle(Vec2 p1, Vec2 p2, Vec2 anchor, Vec2 position, Size size) {
    // The position is where the anchor lies: anchor (0.5, 0.5) at (100, 100) with size 40 by 20
    // puts the origin at (80, 90).
    const Rect r{position - anchor.scaled(size.asVec2()), size};
    const std::array<Vec2, 4> corners{r.origin, {r.maxX(), r.minY()}, r.max(), {r.minX(), r.maxY()}};
    for (std::size_t i = 0; i < corners.size(); ++i)
        if (fnLinetoLineCollition(p1, p2, corners[i], corners[(i + 1) % corners.size()])) return true;
    return false;
}

bool GameMath::fnPolygonInOutCheck(Vec2 p, const Polygon& polygon, bool strict) {
    // A vertex does not count as inside. With strict, neither does a point that lies from some
    // vertex in the direction of the next, even beyond the end of that edge.
    if (anyEdge(polygon, [&](Vec2 a, Vec2 b) { return p == a || (strict && direction(a, b) == direction(a, p)); }))
        return false;

    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        // A ray to the right of p flips the answer at each edge it crosses, so an odd number means
        // inside. The first condition counts a shared vertex for one edge only and passes over
        // horizontal edges, on which the division would be by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

float GameMath::fnGetPolygonArea(const Polygon& polygon) {
    float twice = 0;
    // The cross products add up to twice the signed area, and the sign tells only the winding. A
    // square of side 2 at the origin sums to 8 and gives 4.
    for (std::size_t i = 0; i < polygon.size(); ++i) twice += polygon[i].cross(polygon[(i + 1) % polygon.size()]);
    return std::abs(twice) / 2;
}

bool GameMath::fnCrossCheckofLinesAndArea(const Polygon& polygon, Vec2 a, Vec2 b, bool) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        // The first edge that is properly crossed decides; touching is not enough. If rounding
        // gives that edge the same or the opposite direction, the answer is false without a look
        // at the remaining edges.
        if (fnLinetoLineCollition2(a, b, from, to, false) == kCrossing)
            return direction(a, b) != direction(from, to) && direction(a, b) != direction(to, from);
    }
    return false;
}

// Moves the points inside the polygon out of the caller's list and returns them. Those that remain
// keep their order.
std::vector<Vec2> GameMath::fnPolygonAreaInOutPointCheck(const Polygon& polygon, std::vector<Vec2>& points,
                                                         bool strict) {
    std::vector<Vec2> inside;
    const auto takeThoseIn = [&](const Polygon& piece) {
        // A triangle of the fan can reach across the hollow of a concave polygon.
        const auto stays = [&](Vec2 p) {
            // The whole polygon is asked without strict, which would also refuse points on the
            // mere extension of an edge. liesOnOutline() heeds the edge's length and refuses just
            // the outline.
            return !fnPolygonInOutCheck(p, piece, strict) || !fnPolygonInOutCheck(p, polygon, false) ||
                   (strict && liesOnOutline(p, polygon));
        };
        const auto taken = std::stable_partition(points.begin(), points.end(), stays);
        inside.insert(inside.end(), taken, points.end());
        points.erase(taken, points.end());
    };

    // The fan shares vertex 0: five vertices give the triangles 0-1-2, 0-2-3 and 0-3-4.
    for (std::size_t i = 2; i < polygon.size(); ++i) takeThoseIn({polygon[0], polygon[i - 1], polygon[i]});
    // With strict, a point on a diagonal between two triangles is refused by both, so the whole
    // polygon gets a second pass. A triangle has no diagonals and needs none.
    if (polygon.size() > 3) takeThoseIn(polygon);
    return inside;
}

int GameMath::fnRandom(int lo, int hi) {
    return randomInt(lo, hi);
}

std::vector<int> GameMath::fnRandomNumber(int lo, int hi) {
    // Shuffled rather than drawn until every number has come: the same uniform order in a bounded number of draws.
    std::vector<int> numbers;
    if (hi >= lo) numbers.reserve(static_cast<std::size_t>(static_cast<long long>(hi) - lo + 1));
    // The counter is wider than int, because with hi at the largest int an int counter would
    // overflow before the loop could end. A hi below lo gives an empty list.
    for (long long number = lo; number <= hi; ++number) numbers.push_back(static_cast<int>(number));
    fnShuffle(numbers);
    return numbers;
}

void GameMath::fnShuffle(std::span<int> numbers) {
    std::ranges::shuffle(numbers, Services::current().random());
}

} // namespace lumidor
