// The solving player of TANGRAM: it opens a stage as the stage list does, reads each piece's place from the stage
// table, and drags every piece of the solution from where the tray shows it so that its corners land on that place.
#pragma once

#include "drive/Players.h"

namespace lumidor {

GamePlayer tangramPlayer();

} // namespace lumidor
