/*
 * Turns each outline into triangles once, when it is added, by cutting off one corner after
 * another. Drawing passes those triangles on in the node's own space, while the stencil shape
 * carries them into the parent's space.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Canvas.h"

namespace lumidor {
namespace {

// The size is added before subtracting one because the index is unsigned: at corner 0 of 4 the
// previous one is (0 + 4 - 1) % 4 = 3.
std::array<Vec2, 3> cornerAt(const std::vector<Vec2>& outline, std::size_t i) {
    return {outline[(i + outline.size() - 1) % outline.size()], outline[i], outline[(i + 1) % outline.size()]};
}

/// Whether the corner of an anticlockwise outline can be cut off. A flat corner always can.
bool isEar(const std::vector<Vec2>& outline, const std::array<Vec2, 3>& corner) {
    const Vec2 a = corner[0], b = corner[1], c = corner[2];
    const float turn = (b - a).cross(c - b);
    // A negative turn is a reflex corner, whose triangle would lie outside the outline.
    if (turn <= 0) return turn == 0;
    return std::ranges::none_of(outline, [&](Vec2 p) {
        // A point on the triangle's edge blocks the cut as well. Points equal to a corner are
        // passed over, or the corners would block themselves.
        return p != a && p != b && p != c && (b - a).cross(p - a) >= 0 && (c - b).cross(p - b) >= 0 &&
               (a - c).cross(p - c) >= 0;
    });
}

std::vector<Vec2> triangulate(std::vector<Vec2> outline) {
    float area = 0;
    // The sum is twice the signed area, and only its sign matters: the ear test needs an
    // anticlockwise outline, so a negative sum reverses it.
    for (std::size_t i = 0; i < outline.size(); ++i) area += outline[i].cross(outline[(i + 1) % outline.size()]);
    if (area < 0) std::reverse(outline.begin(), outline.end());

    std::vector<Vec2> triangles;
    while (outline.size() >= 3) {
        // An outline that crosses itself may have no ear; its last corner then goes, so that the loop ends.
        std::size_t ear = 0;
        while (ear + 1 < outline.size() && !isEar(outline, cornerAt(outline, ear))) ++ear;
        // Each round emits one triangle and drops one corner, so 5 corners give 3 triangles. Fewer
        // than 3 corners give none.
        std::ranges::copy(cornerAt(outline, ear), std::back_inserter(triangles));
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

} // namespace

void DrawNode::drawPolygon(const std::vector<Vec2>& outline, Rgba color) {
    m_polygons.push_back({triangulate(outline), color});
}

std::vector<Vec2> DrawNode::shape() const {
    const Transform toParent = getNodeToParentTransform();
    std::vector<Vec2> triangles;
    std::size_t corners = 0;
    for (const Polygon& polygon : m_polygons) corners += polygon.triangles.size();
    triangles.reserve(corners);
    for (const Polygon& polygon : m_polygons)
        for (const Vec2 corner : polygon.triangles) triangles.push_back(toParent.apply(corner));
    return triangles;
}

void DrawNode::draw(Canvas& canvas) {
    for (const Polygon& polygon : m_polygons) canvas.fillTriangles(polygon.triangles, polygon.color * drawColor());
}

} // namespace lumidor
