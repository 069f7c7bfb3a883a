// A cell of the pair-linking board: its column and row, and the steps between neighbouring cells.
#pragma once

#include <cstdlib>

namespace lumidor {

struct GridPos {
    int x = 0; ///< Column.
    int y = 0; ///< Row.
    bool operator==(const GridPos&) const = default;
};

/// Marks "no cell", as a touch that began on none.
constexpr GridPos kNoGridPos{-1, -1};

constexpr bool areNeighbours(GridPos a, GridPos b) {
    const int dx = a.x > b.x ? a.x - b.x : b.x - a.x;
    const int dy = a.y > b.y ? a.y - b.y : b.y - a.y;
    return dx + dy == 1;
}

/// The screen direction of a step from one cell to another in clockwise degrees: the board runs rows along x and
/// columns up, so a step to the next row points right (0) and one to the next column points up (-90). Steps that
/// are not along a row or a column have no direction.
enum class StepDirection { Right = 0, Up = -90, Down = 90, Left = -180, None = 1 };

constexpr StepDirection directionOf(GridPos from, GridPos to) {
    if (from == to) return StepDirection::None;
    if (from.x == to.x) return to.y > from.y ? StepDirection::Right : StepDirection::Left;
    if (from.y == to.y) return to.x > from.x ? StepDirection::Up : StepDirection::Down;
    return StepDirection::None;
}

constexpr float degreesOf(StepDirection direction) {
    return static_cast<float>(static_cast<int>(direction));
}

} // namespace lumidor
