// A node of filled polygons, to be shown or to be the stencil of a clipping node.
#pragma once

#include "engine/scene/Node.h"

namespace lumidor {

class DrawNode final : public Node {
public:
    /// The outline may be concave and may run either way round, but must not cross itself.
    void drawPolygon(const std::vector<Vec2>& outline, Rgba color = kWhite);
    void clear() { m_polygons.clear(); }

    /// All polygons as triangles in the parent's space.
    std::vector<Vec2> shape() const;
    /// Triangles of one polygon never overlap; those of two may.
    bool mayOverlap() const { return m_polygons.size() > 1; }

protected:
    void draw(Canvas& canvas) override;

private:
    struct Polygon {
        std::vector<Vec2> triangles;
        Rgba color;
    };

    std::vector<Polygon> m_polygons;
};

} // namespace lumidor
