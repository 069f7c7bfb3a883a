/*
 * Checks cutToShape(), which cuts a list of content triangles to a shape that is also given as
 * triangles. DrawNode turns each test polygon into the shape's triangles, and verticesAt() gives a
 * vertex a texture place that follows from its position. cut() measures the result by its total
 * area and by how exactly neighbouring pieces share their edges, and the tests compare that with
 * areas worked out from the outlines.
 */
#include "engine/render/ShapeCut.h"
#include "engine/scene/DrawNode.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace lumidor {
namespace {

// A concave outline, so that it is cut into several triangles, with corners off any grid.
const std::vector<Vec2> kOutline{{-80.3F, -100.1F}, {79.7F, -99.6F}, {80.2F, -20.4F},
                                 {0.35F, 20.15F},   {0.1F, 99.8F},   {-79.9F, 100.3F}};
constexpr float kNear = 1e-3F;

// The texture place is 0.01 of the position, so after cutting the right value can be worked out
// from a vertex's position alone: (60, 20) has (0.6, 0.2).
std::vector<Vertex> verticesAt(const std::vector<Vec2>& corners) {
    std::vector<Vertex> vertices;
    for (const Vec2 corner : corners) vertices.push_back({corner, 1, corner * 0.01F, kWhite});
    return vertices;
}

/// Two triangles of a square about the point, turned.
std::vector<Vertex> turnedSquare(Vec2 centre, float half, float radians) {
    // The parameter half is the distance from centre to corner: 10 gives an area of 200, not 400.
    // The vertex order 0, 1, 2, 0, 2, 3 is what cornersOf() relies on.
    std::vector<Vec2> corners;
    for (int i = 0; i < 4; ++i) corners.push_back(centre + Vec2::fromAngle(radians + kPi / 2 * i) * half);
    return verticesAt({corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}

float areaOf(Vec2 a, Vec2 b, Vec2 c) {
    return (b - a).cross(c - a) / 2;
}

float distanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    // Clamping keeps the nearest point between a and b: for (13, 4) and a segment from (0, 0) to
    // (10, 0), t is 1.3, held to 1, and the distance is 5. The two ends must differ, or this
    // divides by zero.
    const float t = std::clamp((point - a).dot(along) / along.dot(along), 0.0F, 1.0F);
    return point.distance(a + along * t);
}

/// Whether the edge runs along one of the closed outlines given as corner lists.
bool onOutline(Vec2 a, Vec2 b, const std::vector<std::vector<Vec2>>& outlines) {
    for (const auto& outline : outlines)
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
            if (distanceToSegment(a, from, to) < kNear && distanceToSegment(b, from, to) < kNear) return true;
        }
    return false;
}

struct Cut {
    std::vector<Vertex> pieces;
    float area = 0;
    /// Edges inside the cut that fewer or more than two pieces share: a gap or an overlap there.
    int unmatchedEdges = 0;
};

Cut cut(const std::vector<Vertex>& content, const std::vector<Vec2>& contentOutline) {
    DrawNode node;
    node.drawPolygon(kOutline);
    Cut result;
    cutToShape(content, verticesAt(node.shape()), result.pieces);

    std::map<std::pair<std::pair<float, float>, std::pair<float, float>>, int> edges;
    for (std::size_t t = 0; t + 3 <= result.pieces.size(); t += 3) {
        const Vec2 a = result.pieces[t].position, b = result.pieces[t + 1].position, c = result.pieces[t + 2].position;
        result.area += std::fabs(areaOf(a, b, c));
        // A piece without area covers nothing, but its edges would upset the count.
        if (areaOf(a, b, c) == 0) continue;
        for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
            auto key = std::pair{std::pair{from.x, from.y}, std::pair{to.x, to.y}};
            // Neighbours may run along their common edge in opposite directions, so the ends are
            // put in order to give both one key. Keys compare floats exactly: corners that only
            // nearly meet count as a gap.
            if (key.second < key.first) std::swap(key.first, key.second);
            if (!onOutline(from, to, {kOutline, contentOutline})) ++edges[key];
        }
    }
    // A long edge facing two short ones gives three edges counted once each, hence three
    // unmatched.
    for (const auto& [edge, count] : edges) result.unmatchedEdges += count != 2;
    return result;
}

float outlineArea(const std::vector<Vec2>& outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += outline[i].cross(outline[(i + 1) % outline.size()]) / 2;
    return std::fabs(area);
}

std::vector<Vec2> cornersOf(const std::vector<Vertex>& square) {
    return {square[0].position, square[1].position, square[2].position, square[5].position};
}

TEST(ShapeCutTest, ContentOverTheWholeShapeBecomesTheShapeInPiecesThatMeetExactly) {
    // Its sides lie about 283 from its centre, well beyond the outline, so the whole shape
    // remains.
    const auto square = turnedSquare({3.3F, -1.7F}, 400, 0.3F);
    const Cut result = cut(square, cornersOf(square));
    EXPECT_NEAR(result.area, outlineArea(kOutline), outlineArea(kOutline) * 1e-5);
    EXPECT_EQ(result.unmatchedEdges, 0);
}

TEST(ShapeCutTest, ContentAcrossTheSeamsKeepsOnlyWhatIsInsideAndItsPlaceInThePicture) {
    const auto square = turnedSquare({-20.3F, 10.9F}, 60, 0.45F);
    const Cut result = cut(square, cornersOf(square));
    EXPECT_EQ(result.unmatchedEdges, 0);
    EXPECT_GT(result.area, 0);
    EXPECT_LT(result.area, outlineArea(cornersOf(square)));
    for (const Vertex& vertex : result.pieces) {
        // Each corner keeps the texture place the content had there.
        EXPECT_NEAR(vertex.uv.x, vertex.position.x * 0.01F, kNear);
        EXPECT_NEAR(vertex.uv.y, vertex.position.y * 0.01F, kNear);
        EXPECT_EQ(vertex.color, kWhite);
    }
}

TEST(ShapeCutTest, ContentWhollyInsideStaysAsItIsAndContentOutsideGoes) {
    const auto inside = turnedSquare({-40, -60}, 10, 0.2F);
    const Cut kept = cut(inside, cornersOf(inside));
    EXPECT_NEAR(kept.area, outlineArea(cornersOf(inside)), 1e-2);
    EXPECT_EQ(kept.unmatchedEdges, 0);
    // This lies in the outline's notch, inside its bounding box, so comparing boxes would not be
    // enough to drop it.
    const auto outside = turnedSquare({60, 60}, 10, 0.2F);
    EXPECT_TRUE(cut(outside, cornersOf(outside)).pieces.empty());
}

TEST(ShapeCutTest, ContentInsideAConvexShapeIsNotSplitAlongTheSeamsOfItsTriangles) {
    DrawNode node;
    node.drawPolygon({{-100, -100}, {100, -100}, {120, 0}, {100, 100}, {-100, 100}});
    const auto across = turnedSquare({10, -5}, 40, 0.3F);
    std::vector<Vertex> pieces;
    cutToShape(across, verticesAt(node.shape()), pieces);
    // Exact equality: the same six vertices in the same order.
    EXPECT_EQ(pieces, across);
}

TEST(ShapeCutTest, AnUprightPictureCutToUprightAndLevelEdgesComesOutInUprightRectangles) {
    // An L, so that the picture over its inner corner is cut to two rectangles of the shape.
    DrawNode node;
    node.drawPolygon({{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}});
    const std::vector<Vertex> picture = verticesAt({{20, 20}, {60, 20}, {60, 60}, {20, 20}, {60, 60}, {20, 60}});
    ASSERT_TRUE(isUprightQuad(picture));
    std::vector<Vertex> pieces;
    cutToShape(picture, verticesAt(node.shape()), pieces);

    ASSERT_EQ(pieces.size() % 6, 0U);
    float area = 0;
    for (std::size_t quad = 0; quad < pieces.size(); quad += 6) {
        const auto piece = std::span(pieces).subspan(quad, 6);
        EXPECT_TRUE(isUprightQuad(piece));
        // Both halves of a rectangle are equal, so the first triangle doubled is its area; without
        // fabs a reversed winding would count against the sum.
        area += areaOf(piece[0].position, piece[1].position, piece[2].position) * 2;
    }
    // 1600 less the 20 by 20 corner beyond (40, 40), which is outside the L: 1200.
    EXPECT_FLOAT_EQ(area, 40 * 40 - 20 * 20);
    for (const Vertex& vertex : pieces) EXPECT_EQ(vertex.uv, vertex.position * 0.01F);
}

} // namespace
} // namespace lumidor
