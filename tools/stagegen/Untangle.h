// An untangler for figures of points and straight lines: it finds a roomy layout without crossings and drags one
// point at a time there. It has its own geometry and needs nothing of the game, so the stage check and the driver's
// player share it.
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
/// Where points are scattered and laid out, clear of the board's edge.
constexpr int kUncrossInset = 40;
constexpr int kUncrossInnerX = 638;
constexpr int kUncrossInnerY = 776;

/// One drag: the point, by its index in order of first appearance, and where it is dropped.
struct UncrossDrag {
    int point = 0;
    int x = 0;
    int y = 0;
};

/// Drags that leave no crossing: each drops its point on a whole position well clear of every other point, and after
/// the last every line is also well clear of the points it does not end at. Nothing when the figure cannot be drawn
/// without a crossing. It tests crossings by its own geometry, so a player may use it without the game's rules.
std::optional<std::vector<UncrossDrag>> untangle(const UncrossBoard& board, Random& random);

/// The untangler's runs for a stage, each seeded by the stage alone, so that the stage check and the player agree:
/// the drags of the first run that frees it.
std::optional<std::vector<UncrossDrag>> untangleStage(const UncrossBoard& board);

} // namespace lumidor::stagegen
