#include "engine/render/Viewport.h"

#include <cmath>

namespace lumidor {

Rect Viewport::noBorderFit(PixelSize screen, Size design) {
    // In doubles, so that a screen of the design's shape gives exactly the design's size.
    const double width = screen.width;
    const double height = screen.height;
    const Size visible{std::min(design.width, static_cast<float>(design.height * width / height)),
                       std::min(design.height, static_cast<float>(design.width * height / width))};
    return {design.centre() - visible.centre(), visible};
}

float Viewport::pixelsPerPoint() const {
    return std::min(screenSize().width / visible.size.width, screenSize().height / visible.size.height);
}

bool Viewport::fillsTheScreen() const {
    // Within half a pixel, so that the last row or column of pixels has its centre inside.
    constexpr float kHalfPixel = 0.5F;
    const Size shown = visible.size * pixelsPerPoint();
    return std::abs(shown.width - screenSize().width) < kHalfPixel &&
           std::abs(shown.height - screenSize().height) < kHalfPixel;
}

} // namespace lumidor
