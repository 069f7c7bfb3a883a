#include "PlanarLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <numbers>

namespace lumidor::stagegen {
namespace {

/// Faces tried as the outer one, largest first, before the layout gives up.
constexpr std::size_t kOuterTries = 3;
/// Rounds of pushing apart; the step shrinks from a tenth of the area's short side to a point.
constexpr int kSpreadRounds = 160;
constexpr double kFirstStep = 0.1;
constexpr double kLastStep = 1;
/// Random steps tried for each point in each round, beside the step along its pull.
constexpr int kRandomSteps = 2;
/// The pushing aims for this much more room than it must leave, so that rounding never takes it below.
constexpr double kRoomAimed = 1.35;
/// The room aimed for grows with the natural length of a line when there is space for it.
constexpr double kPointRoomShare = 0.9;
constexpr double kLineRoomShare = 0.45;
/// How hard crowding weighs against the pull of lines and the push of points.
constexpr double kCrowdWeight = 40;
/// The natural length of a line, as a share of the side of the square each point would have to itself.
constexpr double kNaturalShare = 0.8;

/// A position in double precision, so that the layout's own tests do not round.
struct Spot {
    double x = 0;
    double y = 0;
};

double distance(Spot a, Spot b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

double distanceToSegment(Spot p, Spot a, Spot b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    double t = 0;
    if (length2 > 0) t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

double side(Spot a, Spot b, Spot c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether two segments meet, touching included; two on one straight line meet where they overlap.
bool meet(Spot a1, Spot a2, Spot b1, Spot b2) {
    const double d1 = side(b1, b2, a1), d2 = side(b1, b2, a2), d3 = side(a1, a2, b1), d4 = side(a1, a2, b2);
    if (d1 == 0 && d2 == 0 && d3 == 0 && d4 == 0) {
        const bool alongX =
            std::abs(a2.x - a1.x) + std::abs(b2.x - b1.x) >= std::abs(a2.y - a1.y) + std::abs(b2.y - b1.y);
        const auto span = [alongX](Spot p, Spot q) {
            const double from = alongX ? p.x : p.y, to = alongX ? q.x : q.y;
            return std::pair{std::min(from, to), std::max(from, to)};
        };
        const auto [aLow, aHigh] = span(a1, a2);
        const auto [bLow, bHigh] = span(b1, b2);
        return aLow <= bHigh && bLow <= aHigh;
    }
    return ((d1 <= 0 && d2 >= 0) || (d1 >= 0 && d2 <= 0)) && ((d3 <= 0 && d4 >= 0) || (d3 >= 0 && d4 <= 0));
}

/// Points joined by lines, no line twice and none from a point to itself.
class Graph {
public:
    explicit Graph(std::size_t points) : m_around(points) {}

    int size() const { return static_cast<int>(m_around.size()); }
    int lines() const { return m_lines; }
    const std::vector<int>& around(int point) const { return m_around[static_cast<std::size_t>(point)]; }
    bool joined(int a, int b) const { return std::ranges::find(around(a), b) != around(a).end(); }
    void join(int a, int b) {
        if (a == b || joined(a, b)) return;
        m_around[static_cast<std::size_t>(a)].push_back(b);
        m_around[static_cast<std::size_t>(b)].push_back(a);
        ++m_lines;
    }

private:
    std::vector<std::vector<int>> m_around;
    int m_lines = 0;
};

using Face = std::vector<int>;

bool holds(const std::vector<int>& items, int item) {
    return std::ranges::find(items, item) != items.end();
}

/// The points reached from one point without passing another (-1 for none).
std::vector<char> reachedFrom(const Graph& graph, int from, int without) {
    std::vector<char> seen(static_cast<std::size_t>(graph.size()), 0);
    std::vector<int> todo{from};
    seen[static_cast<std::size_t>(from)] = 1;
    while (!todo.empty()) {
        const int point = todo.back();
        todo.pop_back();
        for (const int next : graph.around(point))
            if (next != without && seen[static_cast<std::size_t>(next)] == 0) {
                seen[static_cast<std::size_t>(next)] = 1;
                todo.push_back(next);
            }
    }
    return seen;
}

/// Joins the figure's parts, then, wherever one point holds two blocks together, two of its neighbours on either side
/// of it: such a pair can always be joined without a crossing, so the figure stays drawable while every two points
/// get two separate ways between them, which the face finder needs.
void joinUp(Graph& graph) {
    for (int point = 1; point < graph.size(); ++point)
        if (reachedFrom(graph, 0, -1)[static_cast<std::size_t>(point)] == 0) graph.join(0, point);
    for (bool joined = true; joined;) {
        joined = false;
        for (int point = 0; point < graph.size() && !joined; ++point) {
            const std::vector<int> near = graph.around(point);
            if (near.size() < 2) continue;
            const std::vector<char> seen = reachedFrom(graph, near[0], point);
            for (const int other : near)
                if (seen[static_cast<std::size_t>(other)] == 0) {
                    graph.join(near[0], other);
                    joined = true;
                    break;
                }
        }
    }
}

/// The shortest way from a to b that avoids a point; empty when there is none.
std::vector<int> wayBetween(const Graph& graph, int a, int b, int without) {
    std::vector<int> before(static_cast<std::size_t>(graph.size()), -1);
    std::deque<int> todo{a};
    before[static_cast<std::size_t>(a)] = a;
    while (!todo.empty()) {
        const int point = todo.front();
        todo.pop_front();
        if (point == b) break;
        for (const int next : graph.around(point))
            if (next != without && before[static_cast<std::size_t>(next)] < 0) {
                before[static_cast<std::size_t>(next)] = point;
                todo.push_back(next);
            }
    }
    if (before[static_cast<std::size_t>(b)] < 0) return {};
    std::vector<int> way{b};
    while (way.back() != a) way.push_back(before[static_cast<std::size_t>(way.back())]);
    std::ranges::reverse(way);
    return way;
}

/// A part of the figure not drawn yet: a line between drawn points, or undrawn points that reach each other, with the
/// drawn points it hangs from.
struct Piece {
    std::vector<int> ends;
    std::vector<int> inner;
};

std::vector<Piece> piecesLeft(const Graph& graph, const Graph& drawn, const std::vector<char>& placed) {
    std::vector<Piece> pieces;
    for (int a = 0; a < graph.size(); ++a)
        for (const int b : graph.around(a))
            if (a < b && placed[static_cast<std::size_t>(a)] != 0 && placed[static_cast<std::size_t>(b)] != 0 &&
                !drawn.joined(a, b))
                pieces.push_back({{a, b}, {}});
    std::vector<char> taken = placed;
    for (int start = 0; start < graph.size(); ++start) {
        if (taken[static_cast<std::size_t>(start)] != 0) continue;
        Piece piece;
        std::vector<int> todo{start};
        taken[static_cast<std::size_t>(start)] = 1;
        while (!todo.empty()) {
            const int point = todo.back();
            todo.pop_back();
            piece.inner.push_back(point);
            for (const int next : graph.around(point)) {
                if (placed[static_cast<std::size_t>(next)] != 0) {
                    if (!holds(piece.ends, next)) piece.ends.push_back(next);
                } else if (taken[static_cast<std::size_t>(next)] == 0) {
                    taken[static_cast<std::size_t>(next)] = 1;
                    todo.push_back(next);
                }
            }
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

/// A way through the piece from one of its ends to another.
std::vector<int> wayThrough(const Graph& graph, const Piece& piece, const std::vector<char>& placed) {
    if (piece.inner.empty()) return piece.ends;
    const int from = piece.ends.front();
    std::vector<int> before(static_cast<std::size_t>(graph.size()), -1);
    std::deque<int> todo;
    for (const int next : graph.around(from))
        if (holds(piece.inner, next)) {
            before[static_cast<std::size_t>(next)] = from;
            todo.push_back(next);
        }
    while (!todo.empty()) {
        const int point = todo.front();
        todo.pop_front();
        for (const int next : graph.around(point)) {
            if (placed[static_cast<std::size_t>(next)] != 0 && next != from) {
                std::vector<int> way{next};
                for (int at = point; at != from; at = before[static_cast<std::size_t>(at)]) way.push_back(at);
                way.push_back(from);
                std::ranges::reverse(way);
                return way;
            }
            if (placed[static_cast<std::size_t>(next)] == 0 && before[static_cast<std::size_t>(next)] < 0) {
                before[static_cast<std::size_t>(next)] = point;
                todo.push_back(next);
            }
        }
    }
    return {};
}

/// The face cut in two by a way between two of its points.
void splitFace(std::vector<Face>& faces, std::size_t at, const std::vector<int>& way) {
    const Face face = faces[at];
    const auto place = [&face](int point) {
        return static_cast<std::size_t>(std::ranges::find(face, point) - face.begin());
    };
    const std::size_t from = place(way.front()), to = place(way.back());
    Face one, two;
    for (std::size_t k = from;; k = (k + 1) % face.size()) {
        one.push_back(face[k]);
        if (k == to) break;
    }
    for (std::size_t k = to;; k = (k + 1) % face.size()) {
        two.push_back(face[k]);
        if (k == from) break;
    }
    one.insert(one.end(), way.rbegin() + 1, way.rend() - 1);
    two.insert(two.end(), way.begin() + 1, way.end() - 1);
    faces[at] = std::move(one);
    faces.push_back(std::move(two));
}

/// The faces of a drawing without crossings, each as the ring of points around it, found by drawing a ring and then
/// one way at a time into a face that can take it, the pieces with fewest such faces first; nothing when some piece
/// fits no face, for then every drawing has a crossing. The graph has no point that alone holds it together.
std::optional<std::vector<Face>> facesOf(const Graph& graph) {
    if (graph.size() < 3 || graph.around(0).size() < 2) return std::nullopt;
    Face ring = wayBetween(graph, graph.around(0)[0], graph.around(0)[1], 0);
    if (ring.empty()) return std::nullopt;
    ring.insert(ring.begin(), 0);
    Graph drawn(static_cast<std::size_t>(graph.size()));
    std::vector<char> placed(static_cast<std::size_t>(graph.size()), 0);
    for (std::size_t i = 0; i < ring.size(); ++i) {
        placed[static_cast<std::size_t>(ring[i])] = 1;
        drawn.join(ring[i], ring[(i + 1) % ring.size()]);
    }
    std::vector<Face> faces{ring, ring};
    while (drawn.lines() < graph.lines()) {
        const std::vector<Piece> pieces = piecesLeft(graph, drawn, placed);
        std::size_t chosen = 0, face = 0;
        int fewest = INT_MAX;
        for (std::size_t p = 0; p < pieces.size() && fewest > 1; ++p) {
            int fits = 0;
            std::size_t first = 0;
            for (std::size_t f = 0; f < faces.size(); ++f)
                if (std::ranges::all_of(pieces[p].ends, [&](int end) { return holds(faces[f], end); }) && fits++ == 0)
                    first = f;
            if (fits < fewest) fewest = fits, chosen = p, face = first;
        }
        if (fewest == 0) return std::nullopt;
        const std::vector<int> way = wayThrough(graph, pieces[chosen], placed);
        if (way.size() < 2) return std::nullopt;
        splitFace(faces, face, way);
        for (std::size_t i = 0; i + 1 < way.size(); ++i) {
            placed[static_cast<std::size_t>(way[i + 1])] = 1;
            drawn.join(way[i], way[i + 1]);
        }
    }
    return faces;
}

/// Cuts every face but the outer one into triangles by lines between points two apart along it. Such a pair not yet
/// joined is always there: two lines outside the face between alternate points of it would cross.
bool cutIntoTriangles(Graph& graph, const std::vector<Face>& faces, std::size_t outer) {
    for (std::size_t f = 0; f < faces.size(); ++f) {
        if (f == outer) continue;
        Face face = faces[f];
        while (face.size() > 3) {
            bool cut = false;
            for (std::size_t i = 0; i < face.size() && !cut; ++i) {
                const int a = face[i], c = face[(i + 2) % face.size()];
                if (graph.joined(a, c)) continue;
                graph.join(a, c);
                face.erase(face.begin() + static_cast<std::ptrdiff_t>((i + 1) % face.size()));
                cut = true;
            }
            if (!cut) return false;
        }
    }
    return true;
}

/// The outer face's points spaced around the ellipse that fills the area, every other point at the average of its
/// neighbours: with every inner face a triangle this draws no crossing.
std::vector<Spot> averaged(const Graph& graph, const Face& outer, const LayoutRoom& room) {
    const auto count = static_cast<std::size_t>(graph.size());
    const Spot centre{(room.left + room.right) / 2.0, (room.bottom + room.top) / 2.0};
    const double rx = (room.right - room.left) / 2.0, ry = (room.top - room.bottom) / 2.0;
    std::vector<Spot> at(count);
    std::vector<int> slot(count, -1);
    for (std::size_t k = 0; k < outer.size(); ++k) {
        const double turn = 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(outer.size());
        at[static_cast<std::size_t>(outer[k])] = {centre.x + rx * std::cos(turn), centre.y + ry * std::sin(turn)};
    }
    std::vector<int> inner;
    for (int point = 0; point < graph.size(); ++point)
        if (!holds(outer, point)) {
            slot[static_cast<std::size_t>(point)] = static_cast<int>(inner.size());
            inner.push_back(point);
        }
    // One row per inner point: its count of neighbours times itself, less its inner neighbours, equals the sum of
    // its outer ones; solved by elimination, the rows being few.
    const std::size_t n = inner.size();
    std::vector<std::vector<double>> rows(n, std::vector<double>(n + 2, 0));
    for (std::size_t r = 0; r < n; ++r) {
        const int point = inner[r];
        rows[r][r] = static_cast<double>(graph.around(point).size());
        for (const int next : graph.around(point)) {
            if (const int s = slot[static_cast<std::size_t>(next)]; s >= 0) {
                rows[r][static_cast<std::size_t>(s)] -= 1;
            } else {
                rows[r][n] += at[static_cast<std::size_t>(next)].x;
                rows[r][n + 1] += at[static_cast<std::size_t>(next)].y;
            }
        }
    }
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::abs(rows[r][c]) > std::abs(rows[pivot][c])) pivot = r;
        std::swap(rows[c], rows[pivot]);
        for (std::size_t r = 0; r < n; ++r) {
            if (r == c || rows[r][c] == 0) continue;
            const double factor = rows[r][c] / rows[c][c];
            for (std::size_t k = c; k < n + 2; ++k) rows[r][k] -= factor * rows[c][k];
        }
    }
    for (std::size_t r = 0; r < n; ++r)
        at[static_cast<std::size_t>(inner[r])] = {rows[r][n] / rows[r][r], rows[r][n + 1] / rows[r][r]};
    return at;
}

/// Pushes the points apart and pulls joined ones together, one point at a time and only to where none of its lines
/// crosses another, with a strong push away from crowding another point or line.
class Spreader {
public:
    Spreader(const Graph& figure, std::vector<Spot> at, const LayoutRoom& room)
        : m_figure(figure), m_at(std::move(at)), m_room(room),
          m_natural(kNaturalShare * std::sqrt((room.right - room.left) * (room.top - room.bottom) /
                                              static_cast<double>(std::max(1, figure.size())))) {
        for (int a = 0; a < figure.size(); ++a)
            for (const int b : figure.around(a))
                if (a < b) m_lines.emplace_back(a, b);
    }

    std::vector<Spot> spread(Random& random) {
        const double shortSide = std::min(m_room.right - m_room.left, m_room.top - m_room.bottom);
        for (int round = 0; round < kSpreadRounds; ++round) {
            const double share = static_cast<double>(round) / kSpreadRounds;
            const double step = kFirstStep * shortSide * (1 - share) + kLastStep * share;
            for (int point = 0; point < m_figure.size(); ++point) stepPoint(point, step, random);
        }
        return m_at;
    }

private:
    void stepPoint(int point, double step, Random& random) {
        const Spot now = m_at[static_cast<std::size_t>(point)];
        std::vector<std::pair<double, Spot>> tries;
        const Spot pull = pullOn(point);
        if (const double length = std::hypot(pull.x, pull.y); length > 0)
            tries.emplace_back(0, Spot{now.x + step * pull.x / length, now.y + step * pull.y / length});
        for (int k = 0; k < kRandomSteps; ++k) {
            const double turn = 2 * std::numbers::pi * random.between(0, 359) / 360;
            const double length = step * random.between(1, 100) / 100;
            tries.emplace_back(0, Spot{now.x + length * std::cos(turn), now.y + length * std::sin(turn)});
        }
        for (auto& [energy, at] : tries) {
            at = {std::clamp(at.x, 1.0 * m_room.left, 1.0 * m_room.right),
                  std::clamp(at.y, 1.0 * m_room.bottom, 1.0 * m_room.top)};
            energy = energyAt(point, at);
        }
        std::ranges::stable_sort(tries, {}, &std::pair<double, Spot>::first);
        const double energyNow = energyAt(point, now);
        for (const auto& [energy, at] : tries) {
            if (energy >= energyNow) return;
            if (!crossesAt(point, at)) {
                m_at[static_cast<std::size_t>(point)] = at;
                return;
            }
        }
    }

    /// The push of every other point and the pull of the point's lines.
    Spot pullOn(int point) const {
        const Spot at = m_at[static_cast<std::size_t>(point)];
        Spot pull;
        for (int other = 0; other < m_figure.size(); ++other) {
            if (other == point) continue;
            const Spot there = m_at[static_cast<std::size_t>(other)];
            const double d = std::max(distance(at, there), 1.0);
            double force = m_natural * m_natural / d;
            if (m_figure.joined(point, other)) force -= d * d / m_natural;
            pull.x += force * (at.x - there.x) / d;
            pull.y += force * (at.y - there.y) / d;
        }
        return pull;
    }

    double crowding(double d, double wanted) const {
        if (d >= wanted) return 0;
        const double short_ = (wanted - d) / wanted;
        return kCrowdWeight * m_natural * m_natural * short_ * short_;
    }

    double energyAt(int point, Spot at) const {
        const double pointRoom = std::max(kRoomAimed * m_room.pointApart, kPointRoomShare * m_natural);
        const double lineRoom = std::max(kRoomAimed * m_room.lineApart, kLineRoomShare * m_natural);
        double energy = 0;
        for (int other = 0; other < m_figure.size(); ++other) {
            if (other == point) continue;
            const double d = std::max(distance(at, m_at[static_cast<std::size_t>(other)]), 1.0);
            energy += crowding(d, pointRoom) - m_natural * m_natural * std::log(d);
            if (m_figure.joined(point, other)) energy += d * d * d / (3 * m_natural);
        }
        for (const auto& [a, b] : m_lines) {
            if (a == point || b == point) {
                const int far = a == point ? b : a;
                for (int other = 0; other < m_figure.size(); ++other)
                    if (other != point && other != far)
                        energy += crowding(distanceToSegment(m_at[static_cast<std::size_t>(other)], at,
                                                             m_at[static_cast<std::size_t>(far)]),
                                           lineRoom);
            } else {
                energy += crowding(
                    distanceToSegment(at, m_at[static_cast<std::size_t>(a)], m_at[static_cast<std::size_t>(b)]),
                    lineRoom);
            }
        }
        return energy;
    }

    bool crossesAt(int point, Spot at) const {
        for (const int far : m_figure.around(point))
            for (const auto& [a, b] : m_lines)
                if (a != point && b != point && a != far && b != far &&
                    meet(at, m_at[static_cast<std::size_t>(far)], m_at[static_cast<std::size_t>(a)],
                         m_at[static_cast<std::size_t>(b)]))
                    return true;
        return false;
    }

    const Graph& m_figure;
    std::vector<Spot> m_at;
    LayoutRoom m_room;
    double m_natural;
    std::vector<std::pair<int, int>> m_lines;
};

/// The positions rounded, when they keep every line apart and leave the room asked for.
std::optional<std::vector<Vec2>> roundedWithRoom(const Graph& figure, const std::vector<Spot>& spots,
                                                 const LayoutRoom& room) {
    std::vector<Spot> at;
    at.reserve(spots.size());
    for (const Spot spot : spots) at.push_back({std::round(spot.x), std::round(spot.y)});
    std::vector<std::pair<int, int>> lines;
    for (int a = 0; a < figure.size(); ++a)
        for (const int b : figure.around(a))
            if (a < b) lines.emplace_back(a, b);
    for (std::size_t p = 0; p < at.size(); ++p) {
        if (at[p].x < room.left || at[p].x > room.right || at[p].y < room.bottom || at[p].y > room.top)
            return std::nullopt;
        for (std::size_t q = p + 1; q < at.size(); ++q)
            if (distance(at[p], at[q]) < room.pointApart) return std::nullopt;
        for (const auto& [a, b] : lines)
            if (static_cast<int>(p) != a && static_cast<int>(p) != b &&
                distanceToSegment(at[p], at[static_cast<std::size_t>(a)], at[static_cast<std::size_t>(b)]) <
                    room.lineApart)
                return std::nullopt;
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            const auto [a, b] = lines[i];
            const auto [c, d] = lines[j];
            if (a != c && a != d && b != c && b != d &&
                meet(at[static_cast<std::size_t>(a)], at[static_cast<std::size_t>(b)], at[static_cast<std::size_t>(c)],
                     at[static_cast<std::size_t>(d)]))
                return std::nullopt;
        }
    std::vector<Vec2> positions;
    positions.reserve(at.size());
    for (const Spot spot : at) positions.push_back({static_cast<float>(spot.x), static_cast<float>(spot.y)});
    return positions;
}

} // namespace

std::optional<std::vector<Vec2>> planarLayout(const UncrossBoard& board, const LayoutRoom& room, Random& random) {
    Graph figure(board.points.size());
    for (const auto& [a, b] : board.lines) figure.join(a, b);
    if (figure.size() < 3) {
        const Face all = [&figure] {
            Face ring;
            for (int point = 0; point < figure.size(); ++point) ring.push_back(point);
            return ring;
        }();
        return roundedWithRoom(figure, Spreader(figure, averaged(figure, all, room), room).spread(random), room);
    }
    Graph whole = figure;
    joinUp(whole);
    const std::optional<std::vector<Face>> faces = facesOf(whole);
    if (!faces) return std::nullopt;
    std::vector<std::size_t> largest(faces->size());
    for (std::size_t f = 0; f < largest.size(); ++f) largest[f] = f;
    std::ranges::stable_sort(largest, std::greater{}, [&](std::size_t f) { return (*faces)[f].size(); });
    for (std::size_t k = 0; k < largest.size() && k < kOuterTries; ++k) {
        Graph cut = whole;
        if (!cutIntoTriangles(cut, *faces, largest[k])) continue;
        Spreader spreader(figure, averaged(cut, (*faces)[largest[k]], room), room);
        if (auto positions = roundedWithRoom(figure, spreader.spread(random), room)) return positions;
    }
    return std::nullopt;
}

} // namespace lumidor::stagegen
