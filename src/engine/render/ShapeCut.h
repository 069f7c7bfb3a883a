// Cuts triangles to a shape made of triangles, so that a shaped clip can leave out what it hides from the geometry
// itself, with no stencil and no draw calls of its own.
#pragma once

#include "engine/render/DrawList.h"

#include <span>
#include <vector>

namespace lumidor {

/// Appends to `pieces` the parts of `triangles` that lie inside `shape`. Both are flat (every depth 1), and the shape's
/// triangles do not overlap. Every corner made on an edge that two triangles of the shape share, or two of the cut
/// triangles, comes out the same on both sides, so the parts meet without a gap or an overlap.
void cutToShape(std::span<const Vertex> triangles, std::span<const Vertex> shape, std::vector<Vertex>& pieces);

/// Whether every corner lies in the plane, as a cut needs.
bool isFlat(std::span<const Vertex> vertices);

} // namespace lumidor
