// The solving player of FILL_ONE_LINE: it opens a stage as the stage list does and drags one finger along the
// stage's path, from the start cell through every cell.
#pragma once

#include "drive/Players.h"

namespace lumidor {

GamePlayer fillOneLinePlayer();

} // namespace lumidor
