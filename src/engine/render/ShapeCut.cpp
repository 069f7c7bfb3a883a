#include "engine/render/ShapeCut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace lumidor {
namespace {

constexpr int kCorners = 3;

bool precedes(Vec2 p, Vec2 q) {
    return p.x < q.x || (p.x == q.x && p.y < q.y);
}

/// A line through two points, the same whichever way round they come, so that every cut along it, and every crossing
/// of it with another, is worked out from the same numbers wherever it is met.
struct Line {
    Vec2 from;
    Vec2 to;

    static Line through(Vec2 p, Vec2 q) { return lumidor::precedes(q, p) ? Line{q, p} : Line{p, q}; }
    bool precedes(const Line& other) const {
        return lumidor::precedes(from, other.from) || (from == other.from && lumidor::precedes(to, other.to));
    }
};

Vec2 crossing(Line one, Line other) {
    if (other.precedes(one)) std::swap(one, other);
    for (const Vec2 end : {one.from, one.to})
        if (end == other.from || end == other.to) return end;
    const Vec2 along = one.to - one.from;
    const Vec2 across = other.to - other.from;
    const float turn = along.cross(across);
    // Only a corner that lies on both could be asked for then.
    if (turn == 0) return one.from;
    return one.from + along * ((other.from - one.from).cross(across) / turn);
}

/// An edge of the shape: inside is where the side is not negative. The side of a point is the same number, negated,
/// for the two triangles that share the edge.
struct Boundary {
    Line line;
    float sign = 1;

    float sideOf(Vec2 point) const { return sign * (line.to - line.from).cross(point - line.from); }
};

Rect boundsOf(Vec2 a, Vec2 b, Vec2 c) {
    return Rect::between({std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})},
                         {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})});
}

/// A corner of the part being cut, with the line that its edge to the next corner lies on.
struct Corner {
    Vec2 position;
    Line next;
    /// The corner of the cut triangle that it is, or none for a corner made by the cut.
    int source = -1;
};

/// Keeps the part of the convex polygon on the inside of the boundary.
void cutBy(const Boundary& boundary, std::vector<Corner>& polygon, std::vector<Corner>& kept) {
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& here = polygon[i];
        const float side = boundary.sideOf(here.position);
        const float nextSide = boundary.sideOf(polygon[(i + 1) % polygon.size()].position);
        if (side >= 0)
            kept.push_back({here.position, side == 0 && nextSide < 0 ? boundary.line : here.next, here.source});
        if ((side > 0 && nextSide < 0) || (side < 0 && nextSide > 0))
            kept.push_back({crossing(here.next, boundary.line), side > 0 ? boundary.line : here.next});
    }
    std::swap(polygon, kept);
}

std::uint8_t mixChannel(const std::array<Vertex, kCorners>& triangle, const std::array<float, kCorners>& weights,
                        std::uint8_t Rgba::*channel) {
    float sum = 0;
    for (int i = 0; i < kCorners; ++i) sum += weights[i] * static_cast<float>(triangle[i].color.*channel);
    return static_cast<std::uint8_t>(std::clamp(std::lround(sum), 0L, 255L));
}

/// The vertex at a corner of a part of the triangle, its texture place and colour as the triangle has them there.
Vertex vertexAt(const std::array<Vertex, kCorners>& triangle, float area, const Corner& corner) {
    if (corner.source >= 0) return triangle[corner.source];
    const Vec2 at = corner.position;
    const Vec2 p = triangle[0].position, q = triangle[1].position, r = triangle[2].position;
    const std::array<float, kCorners> weights{(q - at).cross(r - at) / area, (r - at).cross(p - at) / area,
                                              (p - at).cross(q - at) / area};
    Vertex vertex{at, 1, {}, triangle[0].color};
    for (int i = 0; i < kCorners; ++i) vertex.uv += triangle[i].uv * weights[i];
    if (triangle[1].color != triangle[0].color || triangle[2].color != triangle[0].color)
        vertex.color = {mixChannel(triangle, weights, &Rgba::r), mixChannel(triangle, weights, &Rgba::g),
                        mixChannel(triangle, weights, &Rgba::b), mixChannel(triangle, weights, &Rgba::a)};
    return vertex;
}

/// Turning left or straight on at every corner.
bool isConvex(const std::vector<Vec2>& corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 here = corners[i], next = corners[(i + 1) % corners.size()];
        if ((next - here).cross(corners[(i + 2) % corners.size()] - next) < 0) return false;
    }
    return true;
}

/// The two counter-clockwise polygons joined along an edge that runs one way in the first and back in the other, if
/// they share one.
std::optional<std::vector<Vec2>> joined(const std::vector<Vec2>& one, const std::vector<Vec2>& other) {
    const std::size_t n = one.size(), m = other.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < m; ++j) {
            if (one[i] != other[(j + 1) % m] || one[(i + 1) % n] != other[j]) continue;
            // Round the first from the shared edge's end to its start, then the rest of the other.
            std::vector<Vec2> corners;
            for (std::size_t k = 0; k < n; ++k) corners.push_back(one[(i + 1 + k) % n]);
            for (std::size_t k = 2; k < m; ++k) corners.push_back(other[(j + k) % m]);
            return corners;
        }
    return std::nullopt;
}

/// The shape's triangles that cover anything, each counter-clockwise, joined wherever the union stays convex: what
/// lies inside one part whole is then kept whole, and no seam between two of its triangles splits what crosses it.
std::vector<std::vector<Vec2>> convexPiecesOf(std::span<const Vertex> shape) {
    std::vector<std::vector<Vec2>> pieces;
    for (std::size_t t = 0; t + kCorners <= shape.size(); t += kCorners) {
        const Vec2 a = shape[t].position, b = shape[t + 1].position, c = shape[t + 2].position;
        const float turn = (b - a).cross(c - a);
        if (turn == 0) continue;
        pieces.push_back(turn > 0 ? std::vector{a, b, c} : std::vector{a, c, b});
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < pieces.size() && !grew; ++i)
            for (std::size_t j = i + 1; j < pieces.size() && !grew; ++j)
                if (auto both = joined(pieces[i], pieces[j]); both && isConvex(*both)) {
                    pieces[i] = std::move(*both);
                    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                    grew = true;
                }
    }
    return pieces;
}

} // namespace

/// A convex piece of the shape, made of some of its triangles.
struct CutShape::Part {
    std::vector<Boundary> boundaries;
    Rect bounds;
};

CutShape::CutShape(std::span<const Vertex> shape) {
    for (const std::vector<Vec2>& corners : convexPiecesOf(shape)) {
        Part part{{}, Rect::between(corners.front(), corners.front())};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
            const Line line = Line::through(from, to);
            part.boundaries.push_back({line, line.from == from ? 1.0F : -1.0F});
            part.bounds = part.bounds.including(from);
        }
        m_parts.push_back(std::move(part));
    }
}

CutShape::~CutShape() = default;
CutShape::CutShape(CutShape&&) noexcept = default;
CutShape& CutShape::operator=(CutShape&&) noexcept = default;

void cutToShape(std::span<const Vertex> triangles, std::span<const Vertex> shape, std::vector<Vertex>& pieces) {
    CutShape(shape).cut(triangles, pieces);
}

void CutShape::cut(std::span<const Vertex> triangles, std::vector<Vertex>& pieces) const {
    const std::vector<Part>& parts = m_parts;
    std::vector<Corner> polygon;
    std::vector<Corner> kept;
    for (std::size_t t = 0; t + kCorners <= triangles.size(); t += kCorners) {
        const std::array<Vertex, kCorners> triangle{triangles[t], triangles[t + 1], triangles[t + 2]};
        const float area =
            (triangle[1].position - triangle[0].position).cross(triangle[2].position - triangle[0].position);
        if (area == 0) continue;
        const Rect bounds = boundsOf(triangle[0].position, triangle[1].position, triangle[2].position);
        for (const Part& part : parts) {
            if (!part.bounds.intersects(bounds)) continue;
            bool within = true;
            bool beyond = false;
            for (const Boundary& boundary : part.boundaries) {
                const auto outside = [&](const Vertex& vertex) { return boundary.sideOf(vertex.position) < 0; };
                within = within && std::ranges::none_of(triangle, outside);
                beyond = beyond || std::ranges::all_of(triangle, outside);
            }
            if (beyond) continue;
            if (within) {
                // The parts of the shape do not overlap, so no other one holds anything of it.
                pieces.insert(pieces.end(), triangle.begin(), triangle.end());
                break;
            }
            polygon.clear();
            for (int i = 0; i < kCorners; ++i)
                polygon.push_back({triangle[i].position,
                                   Line::through(triangle[i].position, triangle[(i + 1) % kCorners].position), i});
            for (const Boundary& boundary : part.boundaries) cutBy(boundary, polygon, kept);
            // What is left is convex: a fan of triangles covers it.
            for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
                for (const std::size_t corner : {std::size_t{0}, i, i + 1})
                    pieces.push_back(vertexAt(triangle, area, polygon[corner]));
        }
    }
}

bool isFlat(std::span<const Vertex> vertices) {
    return std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.depth == 1; });
}

} // namespace lumidor
