// The solving player of UNBLOCK: it opens a stage as the stage list does, takes the blocks that the board shows,
// finds the fewest slides by a search over them, and drags each block along its axis until the goal block leaves.
#pragma once

#include "drive/Players.h"

namespace lumidor {

GamePlayer unblockPlayer();

} // namespace lumidor
