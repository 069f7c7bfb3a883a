// A roomy drawing without crossings of a figure of points and straight lines: the figure's faces are found by growing
// it one path at a time, the points are laid out as the average of their neighbours inside its largest face, and then
// pushed apart while no line is let cross another.
#pragma once

#include "Random.h"

#include "games/rearrange/uncross/UncrossRules.h"

#include <optional>
#include <vector>

namespace lumidor::stagegen {

/// Where a layout may put its points, and the least room it must leave, in whole design positions.
struct LayoutRoom {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    /// Between any two points.
    double pointApart = 0;
    /// Between a line and every point it does not end at.
    double lineApart = 0;
};

/// Whole positions, one for each of the board's points, where no two lines meet but at a shared point and every point
/// and line has the room asked for; nothing when the figure cannot be drawn without a crossing or that room was not
/// reached.
std::optional<std::vector<Vec2>> planarLayout(const UncrossBoard& board, const LayoutRoom& room, Random& random);

} // namespace lumidor::stagegen
