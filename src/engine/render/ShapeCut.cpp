#include "engine/render/ShapeCut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace lumidor {
namespace {

constexpr int kCorners = 3;
constexpr std::size_t kQuadCorners = 6;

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

bool isUpright(const Line& line) {
    return line.from.x == line.to.x;
}

bool isLevel(const Line& line) {
    return line.from.y == line.to.y;
}

Vec2 crossing(Line one, Line other) {
    // An upright line meets a level one where their numbers say, whichever ends they were given: what is cut to a seam
    // between two parts from either side then meets there exactly.
    if (isUpright(one) && isLevel(other)) return {one.from.x, other.from.y};
    if (isLevel(one) && isUpright(other)) return {other.from.x, one.from.y};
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

/// Where a convex polygon lies against a convex part: wholly outside one of its edges, inside them all, or across.
enum class Reach { Beyond, Within, Across };

template <std::size_t N>
Reach reachOf(const std::vector<Boundary>& boundaries, const std::array<Vertex, N>& corners) {
    bool within = true;
    for (const Boundary& boundary : boundaries) {
        const auto outside = [&](const Vertex& vertex) { return boundary.sideOf(vertex.position) < 0; };
        if (std::ranges::all_of(corners, outside)) return Reach::Beyond;
        within = within && std::ranges::none_of(corners, outside);
    }
    return within ? Reach::Within : Reach::Across;
}

/// The polygon to cut, with the corners it starts from.
template <std::size_t N>
void startCut(const std::array<Vertex, N>& corners, std::vector<Corner>& polygon) {
    polygon.clear();
    for (std::size_t i = 0; i < N; ++i)
        polygon.push_back({corners[i].position, Line::through(corners[i].position, corners[(i + 1) % N].position),
                           static_cast<int>(i)});
}

/// The corners of an upright quad in the order of its first triangle and the last corner of its second.
std::array<Vertex, 4> cornersOf(std::span<const Vertex> quad) {
    return {quad[0], quad[1], quad[2], quad[5]};
}

/// An upright quad whose picture runs across with x and up with y alone, so that any point of it has its texture
/// place from its x and its y.
bool hasUprightPicture(std::span<const Vertex> quad) {
    const auto [a, b, c, d] = cornersOf(quad);
    return a.uv.y == b.uv.y && b.uv.x == c.uv.x && c.uv.y == d.uv.y && d.uv.x == a.uv.x;
}

float along(float at, float from, float to, float valueFrom, float valueTo) {
    if (at == from) return valueFrom;
    if (at == to) return valueTo;
    return valueFrom + (valueTo - valueFrom) * ((at - from) / (to - from));
}

/// The vertex at a point of an upright quad, its own where the point is one of its corners.
Vertex vertexAt(const std::array<Vertex, 4>& quad, Vec2 at) {
    for (const Vertex& corner : quad)
        if (corner.position == at) return corner;
    const auto& [a, b, c, d] = quad;
    return {at,
            1,
            {along(at.x, a.position.x, b.position.x, a.uv.x, b.uv.x),
             along(at.y, a.position.y, d.position.y, a.uv.y, d.uv.y)},
            a.color};
}

/// Appends the convex polygon cut from an upright quad: as two triangles in the quad's own order where it is an
/// upright rectangle, which a renderer may draw as one, and as a fan of triangles where it is not.
void addPiece(const std::array<Vertex, 4>& quad, const std::vector<Corner>& polygon, std::vector<Vertex>& pieces) {
    Rect box = Rect::between(polygon.front().position, polygon.front().position);
    for (const Corner& corner : polygon) box = box.including(corner.position);
    const bool upright = polygon.size() == 4 && std::ranges::all_of(polygon, [&](const Corner& corner) {
                             return (corner.position.x == box.minX() || corner.position.x == box.maxX()) &&
                                    (corner.position.y == box.minY() || corner.position.y == box.maxY());
                         });
    if (upright) {
        const auto& [a, b, c, d] = quad;
        const bool rightward = a.position.x < b.position.x, upward = a.position.y < d.position.y;
        const float left = rightward ? box.minX() : box.maxX(), right = rightward ? box.maxX() : box.minX();
        const float low = upward ? box.minY() : box.maxY(), high = upward ? box.maxY() : box.minY();
        const std::array corners{vertexAt(quad, {left, low}), vertexAt(quad, {right, low}),
                                 vertexAt(quad, {right, high}), vertexAt(quad, {left, high})};
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) pieces.push_back(corners[corner]);
        return;
    }
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
        for (const std::size_t corner : {std::size_t{0}, i, i + 1})
            pieces.push_back(vertexAt(quad, polygon[corner].position));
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

/// Joins counter-clockwise pieces wherever the union stays convex: what lies inside one part whole is then kept
/// whole, and no seam between two of them splits what crosses it.
void joinWhileConvex(std::vector<std::vector<Vec2>>& pieces) {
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
}

/// The shape's triangles that cover anything, each counter-clockwise.
std::vector<std::vector<Vec2>> trianglesOf(std::span<const Vertex> shape) {
    std::vector<std::vector<Vec2>> pieces;
    for (std::size_t t = 0; t + kCorners <= shape.size(); t += kCorners) {
        const Vec2 a = shape[t].position, b = shape[t + 1].position, c = shape[t + 2].position;
        const float turn = (b - a).cross(c - a);
        if (turn == 0) continue;
        pieces.push_back(turn > 0 ? std::vector{a, b, c} : std::vector{a, c, b});
    }
    return pieces;
}

float areaOf(const std::vector<Vec2>& corners) {
    float twice = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) twice += corners[i].cross(corners[(i + 1) % corners.size()]);
    return twice / 2;
}

/// An edge of the shape's outline that is not level, its lower end first.
struct Slope {
    Vec2 low;
    Vec2 high;

    float xAt(float y) const {
        if (y == low.y) return low.x;
        if (y == high.y || low.x == high.x) return high.x;
        return low.x + (high.x - low.x) * ((y - low.y) / (high.y - low.y));
    }
};

/// The edges that only one of the triangles has, or none when some edge has more than two: then the triangles are no
/// plain outline's.
std::optional<std::vector<Slope>> slopesOf(const std::vector<std::vector<Vec2>>& triangles) {
    std::vector<std::pair<Vec2, Vec2>> edges;
    for (const auto& triangle : triangles)
        for (int i = 0; i < kCorners; ++i) {
            const Vec2 p = triangle[static_cast<std::size_t>(i)],
                       q = triangle[static_cast<std::size_t>((i + 1) % kCorners)];
            edges.push_back(precedes(q, p) ? std::pair{q, p} : std::pair{p, q});
        }
    const auto before = [](const auto& one, const auto& other) {
        return precedes(one.first, other.first) || (one.first == other.first && precedes(one.second, other.second));
    };
    std::ranges::sort(edges, before);
    std::vector<Slope> slopes;
    for (std::size_t i = 0; i < edges.size();) {
        std::size_t same = i + 1;
        while (same < edges.size() && edges[same] == edges[i]) ++same;
        if (same - i > 2) return std::nullopt;
        const auto [p, q] = edges[i];
        if (same - i == 1 && p.y != q.y) slopes.push_back(p.y < q.y ? Slope{p, q} : Slope{q, p});
        i = same;
    }
    return slopes;
}

/// The shape in bands between the heights of its corners, each band's part between two edges of the outline kept
/// whole while the same two edges bound it. Upright and level edges make upright rectangles, which keep upright
/// pictures cut to them upright too. None when the bands do not cover the shape as its triangles do.
std::optional<std::vector<std::vector<Vec2>>> bandsOf(const std::vector<std::vector<Vec2>>& triangles) {
    const auto slopes = slopesOf(triangles);
    if (!slopes) return std::nullopt;
    std::vector<float> heights;
    for (const Slope& slope : *slopes) heights.insert(heights.end(), {slope.low.y, slope.high.y});
    std::ranges::sort(heights);
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());

    struct Open {
        std::size_t left;
        std::size_t right;
        float bottom;
    };
    std::vector<std::vector<Vec2>> pieces;
    const auto close = [&](const Open& open, float top) {
        const Slope &left = (*slopes)[open.left], &right = (*slopes)[open.right];
        std::vector<Vec2> corners;
        for (const Vec2 corner : {Vec2{left.xAt(open.bottom), open.bottom}, Vec2{right.xAt(open.bottom), open.bottom},
                                  Vec2{right.xAt(top), top}, Vec2{left.xAt(top), top}})
            if (corners.empty() || (corner != corners.back() && corner != corners.front())) corners.push_back(corner);
        if (corners.size() >= kCorners) pieces.push_back(std::move(corners));
    };
    std::vector<Open> open;
    for (std::size_t band = 0; band + 1 < heights.size(); ++band) {
        const float bottom = heights[band], top = heights[band + 1], middle = (bottom + top) / 2;
        std::vector<std::size_t> across;
        for (std::size_t i = 0; i < slopes->size(); ++i)
            if ((*slopes)[i].low.y <= bottom && (*slopes)[i].high.y >= top) across.push_back(i);
        if (across.size() % 2 != 0) return std::nullopt;
        std::ranges::sort(across, {}, [&](std::size_t i) { return (*slopes)[i].xAt(middle); });
        std::vector<Open> next;
        for (std::size_t i = 0; i < across.size(); i += 2) {
            const auto kept = std::ranges::find_if(
                open, [&](const Open& each) { return each.left == across[i] && each.right == across[i + 1]; });
            next.push_back(kept == open.end() ? Open{across[i], across[i + 1], bottom} : *kept);
        }
        for (const Open& each : open)
            if (std::ranges::none_of(
                    next, [&](const Open& kept) { return kept.left == each.left && kept.right == each.right; }))
                close(each, bottom);
        open = std::move(next);
    }
    for (const Open& each : open) close(each, heights.back());

    float covered = 0, shape = 0;
    for (const auto& piece : pieces) covered += areaOf(piece);
    for (const auto& triangle : triangles) shape += areaOf(triangle);
    constexpr float kAreaTolerance = 1e-4F;
    if (std::fabs(covered - shape) > kAreaTolerance * shape) return std::nullopt;
    return pieces;
}

/// Leaves out the corners that lie on the line between their neighbours, as where two bands along one sloping edge
/// were joined: the line through such a corner and either neighbour turns off the edge by a rounding, and what is cut
/// to both lines could come out folded.
void dropStraightCorners(std::vector<Vec2>& corners) {
    constexpr float kStraight = 1e-4F;
    for (std::size_t i = 0; corners.size() > kCorners && i < corners.size();) {
        const Vec2 before = corners[(i + corners.size() - 1) % corners.size()], here = corners[i];
        const Vec2 in = here - before, out = corners[(i + 1) % corners.size()] - here;
        if (std::fabs(in.cross(out)) <= kStraight * in.length() * out.length())
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

/// Convex parts that cover the shape without overlapping, as few as it takes.
std::vector<std::vector<Vec2>> convexPiecesOf(std::span<const Vertex> shape) {
    std::vector<std::vector<Vec2>> triangles = trianglesOf(shape);
    std::vector<std::vector<Vec2>> pieces = bandsOf(triangles).value_or(std::move(triangles));
    joinWhileConvex(pieces);
    for (std::vector<Vec2>& piece : pieces) dropStraightCorners(piece);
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
    for (std::size_t t = 0; t + kCorners <= triangles.size();) {
        if (const auto quad = triangles.subspan(t, std::min(kQuadCorners, triangles.size() - t));
            isUprightQuad(quad) && hasUprightPicture(quad)) {
            cutQuad(quad, pieces);
            t += kQuadCorners;
        } else {
            cutTriangle(triangles.subspan(t, kCorners), pieces);
            t += kCorners;
        }
    }
}

// Each part that the polygon reaches into holds all of it, or what the part's edges leave of it.
template <typename Corners, typename AddPiece>
void CutShape::cutConvex(const Corners& corners, std::span<const Vertex> whole, std::vector<Vertex>& pieces,
                         const AddPiece& addPiece) const {
    Rect bounds = Rect::between(corners[0].position, corners[0].position);
    for (const Vertex& corner : corners) bounds = bounds.including(corner.position);
    std::vector<Corner> polygon;
    std::vector<Corner> kept;
    for (const Part& part : m_parts) {
        if (!part.bounds.intersects(bounds)) continue;
        const Reach reach = reachOf(part.boundaries, corners);
        if (reach == Reach::Beyond) continue;
        if (reach == Reach::Within) {
            // The parts of the shape do not overlap, so no other one holds anything of it.
            pieces.insert(pieces.end(), whole.begin(), whole.end());
            return;
        }
        startCut(corners, polygon);
        for (const Boundary& boundary : part.boundaries) cutBy(boundary, polygon, kept);
        if (polygon.size() >= kCorners) addPiece(polygon);
    }
}

// Cut whole, an upright quad keeps upright rectangles wherever it meets only upright and level edges.
void CutShape::cutQuad(std::span<const Vertex> quad, std::vector<Vertex>& pieces) const {
    const std::array<Vertex, 4> corners = cornersOf(quad);
    cutConvex(corners, quad, pieces, [&](const std::vector<Corner>& polygon) { addPiece(corners, polygon, pieces); });
}

void CutShape::cutTriangle(std::span<const Vertex> corners, std::vector<Vertex>& pieces) const {
    const std::array<Vertex, kCorners> triangle{corners[0], corners[1], corners[2]};
    const float area = (triangle[1].position - triangle[0].position).cross(triangle[2].position - triangle[0].position);
    if (area == 0) return;
    cutConvex(triangle, corners, pieces, [&](const std::vector<Corner>& polygon) {
        // What is left is convex: a fan of triangles covers it.
        for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
            for (const std::size_t corner : {std::size_t{0}, i, i + 1})
                pieces.push_back(vertexAt(triangle, area, polygon[corner]));
    });
}

bool isUprightQuad(std::span<const Vertex> quad) {
    if (quad.size() != kQuadCorners || quad[3] != quad[0] || quad[4] != quad[2]) return false;
    const Vec2 a = quad[0].position, b = quad[1].position, c = quad[2].position, d = quad[5].position;
    return a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x && a.x != b.x && a.y != d.y &&
           std::ranges::all_of(quad, [&](const Vertex& v) { return v.depth == 1 && v.color == quad[0].color; });
}

bool isFlat(std::span<const Vertex> vertices) {
    return std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.depth == 1; });
}

} // namespace lumidor
