// UNCROSS stages for the generator: a stage line read and written and its judgement.
#pragma once

#include "Untangle.h"

#include "games/rearrange/uncross/UncrossRules.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumidor::stagegen {

/// The board at design scale of a stage's written lines.
UncrossBoard uncrossDesignBoard(const std::vector<UncrossEnds>& lines);

/// The crossing pairs the game would count.
int uncrossCrossingPairs(const UncrossBoard& board);

/// The faults of one stage's lines: outside the design space, unplayable, or starting with no crossing.
std::vector<std::string> uncrossRuleFaults(const std::vector<UncrossEnds>& lines);

/// The lines of a board as a stage line writes them, x1#y1#x2#y2^...
std::string uncrossLinesText(const UncrossBoard& board);

} // namespace lumidor::stagegen
