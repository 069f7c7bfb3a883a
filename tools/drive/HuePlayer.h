// The solving player of HUE: it opens a stage as the stage list does, works out the finished gradient from the
// stage table's corners, and drags each shown tile that is out of place onto the cell its colour belongs to.
#pragma once

#include "drive/Players.h"

namespace lumidor {

GamePlayer huePlayer();

} // namespace lumidor
