// What nodes draw on. It records a draw list and leaves out whatever could not be seen.
#pragma once

#include "engine/base/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShapeCut.h"
#include "engine/render/Texture.h"

#include <optional>
#include <span>
#include <unordered_map>

namespace lumidor {

struct Paint {
    Rgba color;
    BlendMode blend = BlendMode::Normal;
};

/// A corner of a textured triangle: where it lies on the node, and where in the texture (from its top left).
struct TexturedPoint {
    Vec2 position;
    Vec2 source;
};

class Canvas {
public:
    /// Where the node being visited draws.
    struct Space {
        Transform transform;
        float globalZ = 0;
        int clip = 0;
    };

    Canvas();

    void begin(const Rect& visible);
    /// The items in drawing order.
    DrawList& finish();

    const Space& space() const { return m_space; }
    void setSpace(const Space& space) { m_space = space; }

    /// A source rectangle of negative width or height mirrors the picture.
    void drawImage(Texture& texture, const Rect& source, const Rect& target, Paint paint);
    void drawTriangles(Texture& texture, std::span<const TexturedPoint> corners, Paint paint);
    void fillRect(const Rect& rect, Rgba color);
    void fillTriangles(std::span<const Vec2> corners, Rgba color);

    /// These narrow the current space. They return false when nothing of it is left.
    bool clipToRect(const Rect& rect);
    /// What is drawn inside a shape whose triangles do not overlap is cut to it as it is drawn, where it can be, and
    /// then needs no stencil.
    bool clipToTriangles(std::span<const Vec2> corners, bool overlapping = false);

    /// The pictures of the last frame left out for lying just outside a clip, such as the rows of a list below its
    /// end: what a scroll would show first. Valid only during the frame that made the list.
    std::span<Texture* const> nearlyShown() const { return m_nearlyShown; }

private:
    /// What was cut in one run of shaped clips during one frame: each thing cut and its pieces, in the order they came.
    struct CutRun {
        std::vector<Vertex> items;
        std::vector<Vertex> pieces;
        /// Where each one's vertices end among the items and among the pieces.
        std::vector<std::pair<std::size_t, std::size_t>> ends;

        void clear();
        void add(std::span<const Vertex> item, std::span<const Vertex> itsPieces);
        /// The first so many of another's.
        void assignFirst(const CutRun& other, std::size_t count);
        std::size_t size() const { return ends.size(); }
        std::span<const Vertex> itemAt(std::size_t turn) const;
        std::span<const Vertex> piecesAt(std::size_t turn) const;
    };
    /// A run of shaped clips from the innermost out, each shape after a mark that holds its length, with what was cut
    /// to them. While each thing cut in a frame is the one kept for its turn, the frame takes the kept pieces; from
    /// the first that is not, it makes a fresh run, which the next frame keeps.
    struct ShapeCuts {
        std::vector<Vertex> shapes;
        CutRun kept;
        CutRun fresh;
        std::size_t turn = 0;
        bool differs = false;
        long frame = 0;
    };

    Vertex vertexAt(Vec2 local, Vec2 uv, Rgba color) const {
        return {m_space.transform.apply(local), m_space.transform.depth(local), uv, color};
    }
    Rect boundsFrom(int firstVertex) const;
    void drawWhole(Texture& texture, const Rect& source, const Rect& target, Paint paint);
    /// The outline, where there is one, holds fewer vertices of the same bounds as the item's before any cut.
    void addItem(Texture& texture, BlendMode blend, int firstVertex, std::span<const Vertex> outline = {});
    int cutToClips(int firstVertex);
    void trimToScreen(int firstVertex);
    /// Folds the item just added into an earlier one that it carries on, where there is one.
    void joinLastItem();
    /// The parts of the item inside every shape from its clip up to the clip it lands in.
    std::span<const Vertex> cutToShapes(std::span<const Vertex> item, int clip, int to);
    ShapeCuts& cutsOf(int clip, int to);
    bool hasShapes(const ShapeCuts& cuts, int clip, int to);
    bool addClip(const Rect& bounds, VertexRange stencil, bool cuttable = false);
    int vertexCount() const { return static_cast<int>(m_list.vertices.size()); }

    DrawList m_list;
    std::vector<Texture*> m_nearlyShown;
    /// For each clip, the clip that what is drawn in it lands in once cut to every shape on the way.
    std::vector<int> m_cutTo;
    std::vector<Vertex> m_uncut;
    std::vector<Vertex> m_cut;
    /// A picture at rest in a shaped clip is cut the same way every frame, and comes in the same turn among those cut
    /// to the same shapes. So the cuts of the last frame are kept by the hash of the shapes, and each picture is
    /// compared with the one that came in its turn before it is cut anew.
    std::unordered_multimap<std::size_t, ShapeCuts> m_cuts;
    std::size_t m_cutsAskedFor = 0;
    /// For each clip, the cuts of its run of shapes once something is cut in it.
    std::vector<ShapeCuts*> m_clipCuts;
    long m_frame = 0;
    /// For each clip, the hash of its shape, and the shape made ready to cut to once something is cut to it.
    std::vector<std::size_t> m_shapeHashes;
    std::vector<std::optional<CutShape>> m_cutShapes;
    Space m_space;
    Texture m_white;
};

} // namespace lumidor
