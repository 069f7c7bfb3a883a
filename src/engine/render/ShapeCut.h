// Cuts triangles to a shape made of triangles, so that a shaped clip can leave out what it hides from the geometry
// itself, with no stencil and no draw calls of its own.
#pragma once

#include "engine/render/DrawList.h"

#include <span>
#include <vector>

namespace lumidor {

/// A shape made of triangles, made ready to cut to once for all that is cut to it. It is flat (every depth 1), and its
/// triangles do not overlap.
class CutShape {
public:
    explicit CutShape(std::span<const Vertex> shape);
    ~CutShape();
    CutShape(CutShape&&) noexcept;
    CutShape& operator=(CutShape&&) noexcept;

    /// Appends to `pieces` the parts of the flat `triangles` that lie inside the shape. Every corner made on an edge
    /// that two triangles of the shape share, or two of the cut triangles, comes out the same on both sides, so the
    /// parts meet without a gap or an overlap.
    void cut(std::span<const Vertex> triangles, std::vector<Vertex>& pieces) const;

private:
    struct Part;
    template <typename Corners, typename AddPiece>
    void cutConvex(const Corners& corners, std::span<const Vertex> whole, std::vector<Vertex>& pieces,
                   const AddPiece& addPiece) const;
    void cutQuad(std::span<const Vertex> quad, std::vector<Vertex>& pieces) const;
    void cutTriangle(std::span<const Vertex> triangle, std::vector<Vertex>& pieces) const;

    std::vector<Part> m_parts;
};

/// The same for a shape that is cut to once.
void cutToShape(std::span<const Vertex> triangles, std::span<const Vertex> shape, std::vector<Vertex>& pieces);

/// Two triangles in the order of the quad's corners that make a rectangle with upright sides, one colour and no
/// perspective.
bool isUprightQuad(std::span<const Vertex> quad);

/// Whether every corner lies in the plane, as a cut needs.
bool isFlat(std::span<const Vertex> vertices);

} // namespace lumidor
