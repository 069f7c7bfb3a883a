// Finds what a player would see as broken in a drawn frame: text outside its box or the screen, text that runs into a
// picture, is hard to read on what lies behind it or crosses another popup's text, a popup board cut by the screen,
// and glyphs no font has.
#pragma once

#include "engine/render/Image.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace lumidor {

/// The frame on the screen, and the same frame drawn without its texts: where the two differ a text shows, and the
/// second holds what lies behind it. Rows run from the top.
struct DrawnFrame {
    Image withText;
    Image withoutText;
    Viewport viewport;
};

/// One sentence for each problem of the shown labels under the root. The screen is the visible area in scene
/// coordinates. A label's box is the box it was made with, else the nearest button or picture around it whose
/// bounds hold its centre; labels in a scrolling or clipped area are not held to the screen's edges, which cut
/// them on purpose. A label wholly off the screen is not shown and is passed over. A picture that text is written on
/// must not run off the screen, by the part of it that is drawn solidly, unless it reaches past every edge. A text
/// keeps clear of the solid part of the pictures beside it, and of the texts of the other popups unless a picture of
/// its own popup covers them. With the frame, each text that shows is held to a contrast of 4.5 to 1 with what lies
/// behind it (or with its outline, which it is read against).
std::vector<std::string> lookProblems(Node& root, const Rect& screen, const DrawnFrame* frame = nullptr);

} // namespace lumidor
