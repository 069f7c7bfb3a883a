// Finds what a player would see as broken in a drawn frame: text outside its box or the screen, a popup board cut by
// the screen, and glyphs no font has.
#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace lumidor {

/// One sentence for each problem of the shown labels under the root. The screen is the visible area in scene
/// coordinates. A label's box is the box it was made with, else the nearest button or picture around it whose
/// bounds hold its centre; labels in a scrolling or clipped area are not held to the screen's edges, which cut
/// them on purpose. A label wholly off the screen is not shown and is passed over. A picture that text is written on
/// must not run off the screen, by the part of it that is drawn solidly, unless it reaches past every edge.
std::vector<std::string> lookProblems(Node& root, const Rect& screen);

} // namespace lumidor
