// UNCROSS stages for the generator: a stage line read and written and its judgement.
#pragma once

#include "Untangle.h"

#include "games/rearrange/uncross/UncrossRules.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumidor::stagegen {

/// At the start every point stands this far from the others, so that a finger takes it alone, and this far from every
/// line it does not end at, so that no line runs over its disc.
constexpr double kUncrossStartApart = 48;
constexpr double kUncrossStartClearance = 24;

/// The distance from a point to a segment.
double uncrossDistanceToSegment(Vec2 p, Vec2 a, Vec2 b);

/// A point that stands nearer than the start's clearance to a line it does not end at, with that line's ends; nothing
/// when none does.
std::optional<std::array<int, 3>> uncrossPointOnALine(const UncrossBoard& board);

/// The board at design scale of a stage's written lines.
UncrossBoard uncrossDesignBoard(const std::vector<UncrossEnds>& lines);

/// The crossing pairs the game would count.
int uncrossCrossingPairs(const UncrossBoard& board);

/// The faults of one stage's lines: outside the design space, unplayable, starting with no crossing, or with points
/// too near each other or a line.
std::vector<std::string> uncrossRuleFaults(const std::vector<UncrossEnds>& lines);

/// The lines of a board as a stage line writes them, x1#y1#x2#y2^...
std::string uncrossLinesText(const UncrossBoard& board);

} // namespace lumidor::stagegen
