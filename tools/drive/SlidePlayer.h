// The solving player of SLIDE: it opens a stage as the stage list does, finds the fewest moves from the stage table
// alone, and drags the pieces one cell at a time.
#pragma once

#include "drive/Players.h"

namespace lumidor {

GamePlayer slidePlayer();

} // namespace lumidor
