// Finds a mesh that covers a picture's opaque part, so that the clear rest of it costs no drawing.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

#include <vector>

namespace lumidor {

/// Triangles in the image's pixels, y down, that cover every pixel of more than the alpha threshold (0 to 1), and
/// the neighbours that filtering spreads it into, and stray at most twice the tolerance, in pixels, beyond those.
/// Each band of rows with something in it is filled across from its leftmost to its rightmost pixel; an image with
/// nothing over the threshold gives no triangles.
std::vector<Vec2> outlineMesh(const Image& image, float tolerance, float alphaThreshold);

} // namespace lumidor
