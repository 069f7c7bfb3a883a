#include "engine/render/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

namespace lumidor {
namespace {

constexpr std::array<Vec2, 4> kRectCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
/// The two triangles of a rectangle, by its corners above.
constexpr std::array<std::size_t, 6> kQuadTriangles{0, 1, 2, 0, 2, 3};
/// Where each corner comes first among those triangles.
constexpr std::array<std::size_t, 4> kCornerVertices{0, 1, 2, 5};

// Corners this close, in points, are the same corner, and a corner this close to a line lies on it.
constexpr float kJoinTolerance = 1.0F / 64;
// How many items back a picture looks for one it carries on: enough to pass a row that is drawn in turn with another,
// as a frame's top and bottom are.
constexpr std::size_t kItemsToJoinBack = 2;

Vec2 pointIn(const Rect& rect, Vec2 fraction) {
    return rect.origin + fraction.scaled(rect.size.asVec2());
}

/// From a point of the texture in its pixels to the same point from 0 to 1, where it stays.
Vec2 uvOf(Vec2 source, Size size) {
    return {std::clamp(source.x / size.width, 0.0F, 1.0F), std::clamp(source.y / size.height, 0.0F, 1.0F)};
}

std::size_t hashOf(std::span<const Vertex> vertices) {
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(vertices.data()), vertices.size_bytes()});
}

std::size_t combined(std::size_t hash, std::size_t more) {
    return hash ^ (more + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2));
}

bool sameVertices(std::span<const Vertex> one, std::span<const Vertex> other) {
    // Compared as bytes, as they are hashed: a cut is reused only for exactly the same numbers.
    return one.size() == other.size() && std::memcmp(one.data(), other.data(), one.size_bytes()) == 0;
}

/// Through pointers, so that the vertices are copied as one block.
void appendTo(std::vector<Vertex>& vertices, std::span<const Vertex> more) {
    vertices.insert(vertices.end(), more.data(), more.data() + more.size());
}

/// What stands before a shape among the shapes of a cut.
Vertex markOf(VertexRange shape) {
    return {{static_cast<float>(shape.count), -1}, 0, {}, {}};
}

std::span<Vertex> verticesOf(DrawList& list, VertexRange range) {
    return std::span(list.vertices).subspan(range.first, range.count);
}

std::span<Vertex> verticesOf(DrawList& list, const DrawItem& item) {
    return verticesOf(list, item.vertices);
}

Rect boundsOf(std::span<const Vertex> vertices) {
    Vec2 low = vertices.front().position;
    Vec2 high = low;
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return Rect::between(low, high);
}

/// Two triangles laid out as a picture's are, of one colour.
bool isPlainQuad(std::span<const Vertex> triangles) {
    return triangles.size() == kQuadTriangles.size() && triangles[3] == triangles[0] && triangles[4] == triangles[2] &&
           triangles[1].color == triangles[0].color && triangles[2].color == triangles[0].color &&
           triangles[5].color == triangles[0].color;
}

/// A corner of such a quad, counted around it from any one.
const Vertex& cornerOf(std::span<const Vertex> quad, std::size_t corner) {
    return quad[kCornerVertices[corner % kCornerVertices.size()]];
}

void moveCorner(std::span<Vertex> quad, std::size_t corner, const Vertex& to) {
    for (std::size_t vertex = 0; vertex < kQuadTriangles.size(); ++vertex)
        if (kQuadTriangles[vertex] == corner % kCornerVertices.size()) quad[vertex] = to;
}

bool sameCorner(const Vertex& one, const Vertex& other) {
    return std::abs(one.position.x - other.position.x) <= kJoinTolerance &&
           std::abs(one.position.y - other.position.y) <= kJoinTolerance;
}

/// Whether `joint` lies on the straight line from `from` to `to`, between the two.
bool liesBetween(const Vertex& from, const Vertex& joint, const Vertex& to) {
    const Vec2 line = to.position - from.position;
    const Vec2 part = joint.position - from.position;
    const float across = line.cross(part);
    return across * across <= kJoinTolerance * kJoinTolerance * line.dot(line) && part.dot(line) > 0 &&
           (to.position - joint.position).dot(line) > 0;
}

/// Widens `earlier` over `item` where the two draw as one quad would: the same picture of one colour throughout, which
/// shows the same wherever in it a pixel samples, in the same colour, blend, clip and order, both laid out the same
/// way round and sharing a whole edge, one's right edge and the other's left, say, with their other edges running
/// straight on across it. In perspective too, as straight lines stay straight.
bool joinInto(DrawList& list, DrawItem& earlier, const DrawItem& item) {
    if (earlier.texture != item.texture || earlier.blend != item.blend || earlier.clip != item.clip ||
        earlier.globalZ != item.globalZ || !earlier.bounds.intersects(item.bounds))
        return false;
    const std::span one = verticesOf(list, earlier);
    const std::span<const Vertex> other = verticesOf(list, item);
    if (!isPlainQuad(one) || !isPlainQuad(other) || one.front().color != other.front().color) return false;
    for (std::size_t i = 0; i < kCornerVertices.size(); ++i) {
        // The other runs along the edge it shares, its own opposite one, the other way.
        const std::size_t j = i + 2;
        if (!sameCorner(cornerOf(one, i), cornerOf(other, j + 1)) ||
            !sameCorner(cornerOf(one, i + 1), cornerOf(other, j)))
            continue;
        if (!liesBetween(cornerOf(one, i + 3), cornerOf(one, i), cornerOf(other, j + 2)) ||
            !liesBetween(cornerOf(one, i + 2), cornerOf(one, i + 1), cornerOf(other, j + 3)))
            return false;
        moveCorner(one, i, cornerOf(other, j + 2));
        moveCorner(one, i + 1, cornerOf(other, j + 3));
        earlier.bounds = boundsOf(one).intersection(list.clips[earlier.clip].bounds);
        return true;
    }
    return false;
}

} // namespace

Canvas::Canvas() : m_white({1, 1}, [](int) { return Image({1, 1}, kWhite); }) {}

void Canvas::begin(const Rect& visible) {
    m_list.vertices.clear();
    m_list.items.clear();
    m_list.clips.assign(1, {0, visible, {}});
    m_nearlyShown.clear();
    m_cutTo.assign(1, 0);
    m_shapeHashes.assign(1, 0);
    m_cutShapes.clear();
    m_cutShapes.resize(1);
    m_clipCuts.assign(1, nullptr);
    ++m_frame;
    // A walk over every cut kept would cost each frame about as much as finding them; those that frames stopped
    // asking for are let go once they are as many again as those in use.
    if (m_cuts.size() > 2 * m_cutsAskedFor)
        std::erase_if(m_cuts, [this](const auto& cuts) { return cuts.second.frame < m_frame - 1; });
    m_cutsAskedFor = 0;
    m_space = {};
}

DrawList& Canvas::finish() {
    if (!std::ranges::is_sorted(m_list.items, {}, &DrawItem::globalZ))
        std::ranges::stable_sort(m_list.items, {}, &DrawItem::globalZ);
    return m_list;
}

// A picture with a clear band across it is drawn as its parts on either side of the band.
void Canvas::drawImage(Texture& texture, const Rect& source, const Rect& target, Paint paint) {
    if (paint.color.a == 0) return;
    const Texture::Band clear = texture.clearBand();
    const auto [top, bottom] = std::minmax({source.minY(), source.maxY()});
    if (clear.empty() || clear.bottom <= top || clear.top >= bottom) return drawWhole(texture, source, target, paint);

    // Measured along the source from its origin, which a mirrored source has at its bottom; the target's top shows
    // the source's top.
    const auto drawRows = [&](float from, float to) {
        if (to <= from) return;
        const auto [near, far] =
            std::minmax({(from - source.origin.y) / source.size.height, (to - source.origin.y) / source.size.height});
        drawWhole(texture,
                  {{source.origin.x, source.origin.y + near * source.size.height},
                   {source.size.width, (far - near) * source.size.height}},
                  {{target.origin.x, target.origin.y + (1 - far) * target.size.height},
                   {target.size.width, (far - near) * target.size.height}},
                  paint);
    };
    drawRows(top, std::min(bottom, clear.top));
    drawRows(std::max(top, clear.bottom), bottom);
}

// Most of a frame is pictures: each corner is placed once, and then shared by the two triangles. An upright picture
// has two places along each axis of its texture, and the corners give the bounds of what is not cut.
void Canvas::drawWhole(Texture& texture, const Rect& source, const Rect& target, Paint paint) {
    const Rgba color = paint.color.premultiplied();
    // The texture is measured from its top left, the target from its lower left.
    const Vec2 low = pointIn(target, {0, 0});
    const Vec2 high = pointIn(target, {1, 1});
    const Vec2 lowUv = uvOf(pointIn(source, {0, 1}), texture.getSize());
    const Vec2 highUv = uvOf(pointIn(source, {1, 0}), texture.getSize());
    // In the order of kRectCorners.
    const std::array<Vertex, kRectCorners.size()> corners{
        vertexAt(low, lowUv, color), vertexAt({high.x, low.y}, {highUv.x, lowUv.y}, color),
        vertexAt(high, highUv, color), vertexAt({low.x, high.y}, {lowUv.x, highUv.y}, color)};
    std::array<Vertex, kQuadTriangles.size()> triangles;
    std::ranges::transform(kQuadTriangles, triangles.begin(), [&](std::size_t corner) { return corners[corner]; });

    const int first = vertexCount();
    m_list.vertices.insert(m_list.vertices.end(), triangles.begin(), triangles.end());
    addItem(texture, paint.blend, first, corners);
}

void Canvas::drawTriangles(Texture& texture, std::span<const TexturedPoint> corners, Paint paint) {
    if (paint.color.a == 0 || corners.empty()) return;

    const int first = vertexCount();
    const Rgba color = paint.color.premultiplied();
    for (const auto& [position, source] : corners)
        m_list.vertices.push_back(vertexAt(position, uvOf(source, texture.getSize()), color));
    addItem(texture, paint.blend, first);
}

void Canvas::fillRect(const Rect& rect, Rgba color) {
    drawImage(m_white, {{}, m_white.getSize()}, rect, {color});
}

void Canvas::fillTriangles(std::span<const Vec2> corners, Rgba color) {
    if (color.a == 0 || corners.empty()) return;

    const int first = vertexCount();
    const Vec2 uv = uvOf(m_white.getSize().centre(), m_white.getSize());
    for (const Vec2 corner : corners) m_list.vertices.push_back(vertexAt(corner, uv, color.premultiplied()));
    addItem(m_white, BlendMode::Normal, first);
}

bool Canvas::clipToRect(const Rect& rect) {
    if (m_space.transform.keepsAxes()) return addClip(m_space.transform.boundsOf(rect), {});

    std::array<Vec2, kQuadTriangles.size()> corners;
    std::ranges::transform(kQuadTriangles, corners.begin(),
                           [&](std::size_t corner) { return pointIn(rect, kRectCorners[corner]); });
    return clipToTriangles(corners);
}

bool Canvas::clipToTriangles(std::span<const Vec2> corners, bool overlapping) {
    if (corners.empty()) return false;

    const int first = vertexCount();
    for (const Vec2 corner : corners) m_list.vertices.push_back(vertexAt(corner, {}, kWhite));
    const bool cuttable = !overlapping && isFlat(std::span(m_list.vertices).subspan(first));
    if (addClip(boundsFrom(first), {first, vertexCount() - first}, cuttable)) return true;
    m_list.vertices.resize(first);
    return false;
}

Rect Canvas::boundsFrom(int firstVertex) const {
    return boundsOf(std::span(m_list.vertices).subspan(firstVertex));
}

void Canvas::addItem(Texture& texture, BlendMode blend, int firstVertex, std::span<const Vertex> outline) {
    const Rect& own = m_list.clips[m_space.clip].bounds;
    const int clip = cutToClips(firstVertex);
    if (vertexCount() == firstVertex) return;
    // What is cut to a shape lands in another clip.
    const Rect whole = !outline.empty() && clip == m_space.clip ? boundsOf(outline) : boundsFrom(firstVertex);
    const Rect bounds = whole.intersection(m_list.clips[clip].bounds);
    if (bounds.empty()) {
        // Within one clip's length of its clip; what lies off the screen itself may never come into view.
        const Rect near{own.origin - own.size.asVec2(), own.size * 3};
        if (m_space.clip != 0 && whole.intersects(near)) m_nearlyShown.push_back(&texture);
        return m_list.vertices.resize(firstVertex);
    }

    if (!m_list.clips.front().bounds.contains(whole.origin) || !m_list.clips.front().bounds.contains(whole.max()))
        trimToScreen(firstVertex);
    const VertexRange vertices{firstVertex, vertexCount() - firstVertex};
    m_list.items.push_back({&texture, texture.serial(), blend, clip, m_space.globalZ, vertices, bounds});
    if (texture.isFlat()) joinLastItem();
}

// A board of square tiles in perspective is drawn the slow way, by the triangle, so a row of tiles of one colour costs
// far less as one quad. The item may join one a few before it, past those it does not overlap, as what lies over what
// stays the same.
void Canvas::joinLastItem() {
    const DrawItem& last = m_list.items.back();
    const std::size_t index = m_list.items.size() - 1;
    for (std::size_t earlier = index; earlier-- > 0 && index - earlier <= kItemsToJoinBack;) {
        if (joinInto(m_list, m_list.items[earlier], last)) {
            m_list.vertices.resize(last.vertices.first);
            m_list.items.pop_back();
            return;
        }
        if (m_list.items[earlier].bounds.intersects(last.bounds)) return;
    }
}

// A software renderer draws every triangle of a call several times more slowly once one of them reaches past the
// screen, and backgrounds are often drawn larger than the screen. An upright picture of one colour is trimmed to the
// screen, its corners' texture places moved with them, which leaves what it shows the same.
void Canvas::trimToScreen(int firstVertex) {
    const std::span quad = std::span(m_list.vertices).subspan(firstVertex);
    if (!isUprightQuad(quad)) return;
    const Rect& screen = m_list.clips.front().bounds;
    // Read before any corner moves.
    const Vertex origin = quad[0];
    const Vertex acrossCorner = quad[1];
    const Vertex upCorner = quad[5];
    const Vec2 across = acrossCorner.position - origin.position;
    const Vec2 up = upCorner.position - origin.position;
    for (Vertex& corner : quad) {
        const Vec2 inside{std::clamp(corner.position.x, screen.minX(), screen.maxX()),
                          std::clamp(corner.position.y, screen.minY(), screen.maxY())};
        if (inside == corner.position) continue;
        const Vec2 moved = inside - origin.position;
        corner.position = inside;
        corner.uv = origin.uv + (acrossCorner.uv - origin.uv) * (moved.x / across.x) +
                    (upCorner.uv - origin.uv) * (moved.y / up.y);
    }
}

// Shaped clips that each hold a few pictures would otherwise cost a stencil pass before and after every one of them,
// and keep the pictures of one atlas page apart.
int Canvas::cutToClips(int firstVertex) {
    const int clip = m_space.clip;
    const int to = m_cutTo[clip];
    const std::span item = std::span(m_list.vertices).subspan(firstVertex);
    if (to == clip || !isFlat(item)) return clip;

    const std::span<const Vertex> pieces = cutToShapes(item, clip, to);
    m_list.vertices.resize(firstVertex);
    appendTo(m_list.vertices, pieces);
    return to;
}

std::span<const Vertex> Canvas::cutToShapes(std::span<const Vertex> item, int clip, int to) {
    ShapeCuts& cuts = cutsOf(clip, to);
    const std::size_t turn = cuts.turn++;
    const bool same = turn < cuts.kept.size() && sameVertices(cuts.kept.itemAt(turn), item);
    if (same && !cuts.differs) return cuts.kept.piecesAt(turn);
    if (!cuts.differs) {
        cuts.fresh.assignFirst(cuts.kept, turn);
        cuts.differs = true;
    }
    if (same) {
        cuts.fresh.add(item, cuts.kept.piecesAt(turn));
        return cuts.kept.piecesAt(turn);
    }

    m_uncut.assign(item.begin(), item.end());
    for (int shape = clip; shape != to && !m_uncut.empty(); shape = m_list.clips[shape].parent) {
        std::optional<CutShape>& ready = m_cutShapes[shape];
        if (!ready) ready.emplace(verticesOf(m_list, m_list.clips[shape].stencil));
        m_cut.clear();
        ready->cut(m_uncut, m_cut);
        std::swap(m_uncut, m_cut);
    }
    cuts.fresh.add(item, m_uncut);
    return m_uncut;
}

// Looked up once a frame for each clip that something is cut in, by the hash of its shapes, and told apart from
// others of the same hash by the shapes themselves.
Canvas::ShapeCuts& Canvas::cutsOf(int clip, int to) {
    if (ShapeCuts* known = m_clipCuts[clip]) return *known;

    std::size_t hash = 0;
    for (int shape = clip; shape != to; shape = m_list.clips[shape].parent) hash = combined(hash, m_shapeHashes[shape]);
    const auto [from, until] = m_cuts.equal_range(hash);
    auto found = std::find_if(from, until, [&](const auto& cuts) { return hasShapes(cuts.second, clip, to); });
    if (found == until) {
        found = m_cuts.emplace(hash, ShapeCuts{});
        for (int shape = clip; shape != to; shape = m_list.clips[shape].parent) {
            const VertexRange outline = m_list.clips[shape].stencil;
            found->second.shapes.push_back(markOf(outline));
            appendTo(found->second.shapes, verticesOf(m_list, outline));
        }
    }
    ShapeCuts& cuts = found->second;
    // The first clip of the frame with these shapes starts its turns anew; another with the same shapes goes on
    // from where the first left off, as it did in the last frame.
    if (cuts.frame != m_frame) {
        if (cuts.differs)
            std::swap(cuts.kept, cuts.fresh);
        else
            cuts.kept.assignFirst(cuts.kept, cuts.turn);
        cuts.fresh.clear();
        cuts.turn = 0;
        cuts.differs = false;
        cuts.frame = m_frame;
        ++m_cutsAskedFor;
    }
    m_clipCuts[clip] = &cuts;
    return cuts;
}

bool Canvas::hasShapes(const ShapeCuts& cuts, int clip, int to) {
    std::span<const Vertex> shapes = cuts.shapes;
    const auto takes = [&shapes](std::span<const Vertex> part) {
        if (shapes.size() < part.size() || !sameVertices(shapes.first(part.size()), part)) return false;
        shapes = shapes.subspan(part.size());
        return true;
    };
    for (int shape = clip; shape != to; shape = m_list.clips[shape].parent) {
        const VertexRange outline = m_list.clips[shape].stencil;
        const Vertex mark = markOf(outline);
        if (!takes({&mark, 1}) || !takes(verticesOf(m_list, outline))) return false;
    }
    return shapes.empty();
}

void Canvas::CutRun::clear() {
    items.clear();
    pieces.clear();
    ends.clear();
}

void Canvas::CutRun::add(std::span<const Vertex> item, std::span<const Vertex> itsPieces) {
    appendTo(items, item);
    appendTo(pieces, itsPieces);
    ends.emplace_back(items.size(), pieces.size());
}

void Canvas::CutRun::assignFirst(const CutRun& other, std::size_t count) {
    if (count == 0) return clear();
    const auto [itemsEnd, piecesEnd] = other.ends[count - 1];
    if (&other != this) {
        items.assign(other.items.begin(), other.items.begin() + static_cast<std::ptrdiff_t>(itemsEnd));
        pieces.assign(other.pieces.begin(), other.pieces.begin() + static_cast<std::ptrdiff_t>(piecesEnd));
        ends.assign(other.ends.begin(), other.ends.begin() + static_cast<std::ptrdiff_t>(count));
        return;
    }
    items.resize(itemsEnd);
    pieces.resize(piecesEnd);
    ends.resize(count);
}

std::span<const Vertex> Canvas::CutRun::itemAt(std::size_t turn) const {
    const std::size_t begin = turn == 0 ? 0 : ends[turn - 1].first;
    return std::span(items).subspan(begin, ends[turn].first - begin);
}

std::span<const Vertex> Canvas::CutRun::piecesAt(std::size_t turn) const {
    const std::size_t begin = turn == 0 ? 0 : ends[turn - 1].second;
    return std::span(pieces).subspan(begin, ends[turn].second - begin);
}

bool Canvas::addClip(const Rect& bounds, VertexRange stencil, bool cuttable) {
    const Rect shown = bounds.intersection(m_list.clips[m_space.clip].bounds);
    if (shown.empty()) return false;

    const int clip = static_cast<int>(m_list.clips.size());
    m_list.clips.push_back({m_space.clip, shown, stencil});
    m_shapeHashes.push_back(hashOf(std::span(m_list.vertices).subspan(stencil.first, stencil.count)));
    m_cutShapes.emplace_back();
    m_clipCuts.push_back(nullptr);
    m_cutTo.push_back(cuttable ? m_cutTo[m_space.clip] : clip);
    m_space.clip = clip;
    return true;
}

} // namespace lumidor
