// The solving players of HONEYCELL and REZIVIVEDUZ: each opens a stage as the stage list does, reads the pieces'
// targets from the stage table, and carries every real piece from the tray onto its own targets, in file order.
#pragma once

#include "drive/Players.h"

namespace lumidor {

GamePlayer honeycellPlayer();
GamePlayer squarePlayer();

} // namespace lumidor
