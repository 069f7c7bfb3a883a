// Layout in the design space, and the geometry and random numbers that games and screens share.
#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <span>
#include <vector>

namespace lumidor {

constexpr Size kDesignSize{720, 1280};

using Polygon = std::vector<Vec2>;

/// It holds no state, so its functions can be called with or without the shared instance.
class GameMath {
public:
    /// The answers of fnLinetoLineCollition2.
    enum Crossing { kApart, kCrossing, kCollinear };

    static GameMath* getShareGameMath();

    // Layout

    /// The visible origin is added only for the 720 by 1280 design space.
    static Vec2 fnDisPlaySizeToPos(Size screen, Vec2 pos, Size design);
    /// The usual case: a design position on the visible area.
    static Vec2 fnDisPlaySizeToPos(Vec2 pos);
    /// What keeps a board of the design space on a narrower or shorter screen; never above 1.
    static float fnScreenViewSizeScale();
    /// The scale at which something of the width given, with the margin on either side, fits the visible width; 1
    /// where it fits as it is.
    static float fnFitVisibleWidth(float width, float margin);
    static float fnChildScale(float a, float b) { return a == 0 || b == 0 ? 0 : a / b; }

    // Points

    static float fnDistanceOfPointInPoint(Vec2 a, Vec2 b);
    static bool fnCheckPointsINCircles(Vec2 p, float radius, Vec2 centre);
    /// The direction from b to a in degrees, clockwise from the negative x axis.
    static float fnDegreeOfPointInPoint(Vec2 a, Vec2 b);
    /// The same, clockwise from the positive x axis.
    static float fnDegreeOfPointInPoint_ForVevuzivo(Vec2 a, Vec2 b);
    static Vec2 fnGetCoordinates(Vec2 centre, float angle, float radius);

    // Lines

    /// (0, 0) for parallel lines.
    static Vec2 fnTheIntersectionOfTwoLines(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
    /// A crossing at the start of either segment does not count; one at an end does.
    static bool fnLinetoLineCollition(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
    /// Segments that only touch cross when inclusive.
    static Crossing fnLinetoLineCollition2(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, bool inclusive);
    static bool fnLineISPassingThroughTheRectangle(Vec2 p1, Vec2 p2, Vec2 anchor, Vec2 position, Size size);

    // Polygons

    /// A vertex is never inside. Strict also refuses a point on the ray from a vertex through the next one.
    static bool fnPolygonInOutCheck(Vec2 p, const Polygon& polygon, bool strict);
    static float fnGetPolygonArea(const Polygon& polygon);
    static bool fnCrossCheckofLinesAndArea(const Polygon& polygon, Vec2 a, Vec2 b, bool /*unused*/ = false);
    /// Moves the points that lie inside the polygon out of the list and returns them.
    static std::vector<Vec2> fnPolygonAreaInOutPointCheck(const Polygon& polygon, std::vector<Vec2>& points,
                                                          bool strict);

    // Random numbers

    /// Both ends included.
    static int fnRandom(int lo, int hi);
    /// Every number from lo to hi once, in random order.
    static std::vector<int> fnRandomNumber(int lo, int hi);
    /// The numbers put in random order, by the same draws as fnRandomNumber makes for as many numbers.
    static void fnShuffle(std::span<int> numbers);

private:
    static std::unique_ptr<GameMath> sm_pGameMath;
};

} // namespace lumidor
