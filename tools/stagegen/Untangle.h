// An untangler for figures of points and straight lines: it finds a layout without crossings by dragging one point
// at a time. It has its own geometry and needs nothing of the game, so the stage check and the driver's player share
// it.
#pragma once

#include "Random.h"

#include "games/rearrange/uncross/UncrossRules.h"

#include <optional>
#include <vector>

namespace lumidor::stagegen {

/// The whole positions a stage's points may take.
constexpr int kUncrossLowest = 20;
constexpr int kUncrossHighestX = 658;
constexpr int kUncrossHighestY = 796;

/// One drag: the point, by its index in order of first appearance, and where it is dropped.
struct UncrossDrag {
    int point = 0;
    int x = 0;
    int y = 0;
};

/// Drags that leave no crossing, each dropping its point on a whole position well clear of every other point and
/// line; nothing when none are found within the given number of drags. It tests crossings by its own geometry, so a
/// player may use it without the game's rules.
std::optional<std::vector<UncrossDrag>> untangle(UncrossBoard board, Random& random, int mostDrags);

/// The untangler's runs for a stage, each seeded by the stage alone, so that the stage check and the player agree:
/// the drags of the first run that frees it.
std::optional<std::vector<UncrossDrag>> untangleStage(const UncrossBoard& board);

} // namespace lumidor::stagegen
