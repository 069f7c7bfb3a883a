#include "engine/render/OutlineMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumidor {
namespace {

/// One side of a band: at each row edge from its top to its bottom, the x that the outline must not cross inwards.
struct Side {
    std::vector<float> limit;
    /// Left sides lie at smaller x than what they bound.
    bool left;
};

struct Band {
    int top;
    Side left{{}, true};
    Side right{{}, false};
};

/// How far outside the limit the outline lies at a row edge; negative cuts into the picture.
float clearance(const Side& side, float x, std::size_t edge) {
    return side.left ? side.limit[edge] - x : x - side.limit[edge];
}

/// The fewest corners whose straight runs keep outside the limit and within twice the tolerance of it.
std::vector<Vec2> simplified(const Side& side, int top, float tolerance, float width) {
    const auto cornerAt = [&](std::size_t edge) {
        const float x = side.left ? side.limit[edge] - tolerance : side.limit[edge] + tolerance;
        return Vec2{std::clamp(x, 0.0F, width), static_cast<float>(top + static_cast<int>(edge))};
    };
    std::vector<Vec2> corners{cornerAt(0)};
    for (std::size_t from = 0; from + 1 < side.limit.size();) {
        std::size_t to = from + 1;
        for (std::size_t next = to + 1; next < side.limit.size(); ++next) {
            const Vec2 start = cornerAt(from);
            const Vec2 end = cornerAt(next);
            bool fits = true;
            for (std::size_t edge = from + 1; fits && edge < next; ++edge) {
                const float x = mix(start.x, end.x, static_cast<float>(edge - from) / static_cast<float>(next - from));
                const float gap = clearance(side, x, edge);
                fits = gap >= 0 && gap <= 2 * tolerance;
            }
            if (!fits) break;
            to = next;
        }
        corners.push_back(cornerAt(to));
        from = to;
    }
    return corners;
}

struct Span {
    int low = std::numeric_limits<int>::max();
    int high = std::numeric_limits<int>::min(); ///< Past the last pixel.

    bool empty() const { return high < low; }
    Span united(Span other) const { return {std::min(low, other.low), std::max(high, other.high)}; }
};

/// Per row, from the first to past the last pixel over the threshold, grown by one pixel every way, since
/// filtering spreads each pixel into its neighbours.
std::vector<Span> spansOf(const Image& image, float alphaThreshold) {
    const auto least = static_cast<std::uint8_t>(std::clamp(alphaThreshold * 255, 0.0F, 254.0F));
    const PixelSize size = image.size();
    std::vector<Span> rows(size.height);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            if (image.at(x, y).a <= least) continue;
            rows[y].low = std::min(rows[y].low, std::max(0, x - 1));
            rows[y].high = std::min(size.width, x + 2);
        }
    }
    std::vector<Span> grown(size.height);
    for (int y = 0; y < size.height; ++y)
        for (int near = std::max(0, y - 1); near <= std::min(size.height - 1, y + 1); ++near)
            if (!rows[near].empty()) grown[y] = grown[y].united(rows[near]);
    return grown;
}

std::vector<Band> bandsOf(const Image& image, float alphaThreshold) {
    std::vector<Band> bands;
    bool inBand = false;
    const std::vector<Span> spans = spansOf(image, alphaThreshold);
    for (int y = 0; y < static_cast<int>(spans.size()); ++y) {
        if (spans[y].empty()) {
            inBand = false;
            continue;
        }
        if (!inBand) bands.push_back({y});
        Band& band = bands.back();
        const auto low = static_cast<float>(spans[y].low);
        const auto high = static_cast<float>(spans[y].high);
        // The row's top edge bounds this row and the one above; its bottom edge starts with this row alone.
        if (inBand) {
            band.left.limit.back() = std::min(band.left.limit.back(), low);
            band.right.limit.back() = std::max(band.right.limit.back(), high);
        } else {
            band.left.limit.push_back(low);
            band.right.limit.push_back(high);
        }
        band.left.limit.push_back(low);
        band.right.limit.push_back(high);
        inBand = true;
    }
    return bands;
}

/// Where a side, whose corners run down, crosses the row edge at y.
float xAt(const std::vector<Vec2>& side, float y) {
    const auto after = std::ranges::upper_bound(side, y, {}, &Vec2::y);
    if (after == side.begin()) return side.front().x;
    if (after == side.end()) return side.back().x;
    const Vec2 above = *(after - 1);
    return mix(above.x, after->x, (y - above.y) / (after->y - above.y));
}

/// Cuts the band at the height of every corner of either side; each slice between two cuts is a convex trapezoid.
void fill(const std::vector<Vec2>& left, const std::vector<Vec2>& right, std::vector<Vec2>& triangles) {
    std::vector<float> cuts;
    for (const auto* side : {&left, &right})
        for (const Vec2 corner : *side) cuts.push_back(corner.y);
    std::ranges::sort(cuts);
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const Vec2 topLeft{xAt(left, cuts[i - 1]), cuts[i - 1]};
        const Vec2 topRight{xAt(right, cuts[i - 1]), cuts[i - 1]};
        const Vec2 bottomLeft{xAt(left, cuts[i]), cuts[i]};
        const Vec2 bottomRight{xAt(right, cuts[i]), cuts[i]};
        triangles.insert(triangles.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
    }
}

} // namespace

std::vector<Vec2> outlineMesh(const Image& image, float tolerance, float alphaThreshold) {
    const auto width = static_cast<float>(image.size().width);
    std::vector<Vec2> triangles;
    for (const Band& band : bandsOf(image, alphaThreshold))
        fill(simplified(band.left, band.top, tolerance, width), simplified(band.right, band.top, tolerance, width),
             triangles);
    return triangles;
}

} // namespace lumidor
