// Where the visible part of the design space lies on the screen.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace lumidor {

struct Viewport {
    PixelSize screen;
    Rect visible;

    bool operator==(const Viewport&) const = default;

    /// The part of the design space that fills the screen with no border.
    static Rect noBorderFit(PixelSize screen, Size design);

    /// A window of another shape than it started with gets bars, since the screens are laid out only once.
    float pixelsPerPoint() const;
    /// Whether the visible area reaches every edge of the screen, with no bar beside or above it.
    bool fillsTheScreen() const;
    /// Pixels count from the screen's lower left corner.
    Vec2 toPixels(Vec2 point) const { return (point - visible.centre()) * pixelsPerPoint() + screenSize().centre(); }
    Vec2 toPoints(Vec2 pixel) const { return (pixel - screenSize().centre()) / pixelsPerPoint() + visible.centre(); }
    Size screenSize() const { return {static_cast<float>(screen.width), static_cast<float>(screen.height)}; }
};

} // namespace lumidor
