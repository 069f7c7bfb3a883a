// UNCROSS stages for the generator: a stage line read and written, its judgement, and an untangler that finds a
// layout without crossings by dragging one point at a time.
#pragma once

#include "Random.h"

#include "games/rearrange/uncross/UncrossRules.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumidor::stagegen {

/// One drag: the point, by its index in order of first appearance, and where it is dropped.
struct UncrossDrag {
    int point = 0;
    int x = 0;
    int y = 0;
};

/// The board at design scale of a stage's written lines.
UncrossBoard uncrossDesignBoard(const std::vector<UncrossEnds>& lines);

/// The crossing pairs the game would count.
int uncrossCrossingPairs(const UncrossBoard& board);

/// Drags that leave no crossing, each dropping its point on a whole position well clear of every other point and
/// line; nothing when none are found within the given number of drags.
std::optional<std::vector<UncrossDrag>> untangle(UncrossBoard board, Random& random, int mostDrags);

/// The faults of one stage's lines: outside the design space, unplayable, or starting with no crossing.
std::vector<std::string> uncrossRuleFaults(const std::vector<UncrossEnds>& lines);

/// The lines of a board as a stage line writes them, x1#y1#x2#y2^...
std::string uncrossLinesText(const UncrossBoard& board);

} // namespace lumidor::stagegen
