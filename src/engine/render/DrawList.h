// One frame as plain data. Two equal lists give the same picture, which is how an unchanged frame is recognised.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <vector>

namespace lumidor {

class Texture;

enum class BlendMode : std::uint8_t {
    Normal,
    Add, ///< Adds the source to what lies behind.
    Glow ///< Adds the source multiplied by itself, so only its bright parts show.
};

struct Vertex {
    Vec2 position;
    float depth = 1;
    /// From 0 to 1 across the texture, y down.
    Vec2 uv;
    /// Premultiplied.
    Rgba color;

    bool operator==(const Vertex&) const = default;
};

/// A run of triangles in a vertex list.
struct VertexRange {
    int first = 0;
    int count = 0;

    bool operator==(const VertexRange&) const = default;
};

struct DrawItem {
    /// Valid only during the frame that made the list.
    Texture* texture = nullptr;
    std::uint64_t textureSerial = 0;
    BlendMode blend = BlendMode::Normal;
    int clip = 0;
    float globalZ = 0;
    VertexRange vertices;
    Rect bounds;

    bool operator==(const DrawItem&) const = default;
};

struct DrawClip {
    int parent = 0;
    /// Nothing shows outside it. It lies within the parent's.
    Rect bounds;
    /// The shape within the bounds; none for an upright rectangle.
    VertexRange stencil;

    bool operator==(const DrawClip&) const = default;
};

struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<DrawItem> items;
    /// The first is the whole screen.
    std::vector<DrawClip> clips;

    bool operator==(const DrawList&) const = default;
};

} // namespace lumidor
