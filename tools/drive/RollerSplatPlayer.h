// The solving player of ROLLER_SPLAT: it opens a stage as the stage list does and swipes each move of the
// stage table's solution, waiting for the ball to come to rest.
#pragma once

#include "drive/Players.h"

namespace lumidor {

GamePlayer rollerSplatPlayer();

} // namespace lumidor
