// The solving player of DEZADIRI: it opens a stage as the stage list does and lays the map's wires by dragging.
#pragma once

#include "drive/Players.h"

namespace lumidor {

GamePlayer dezAdiriPlayer();

} // namespace lumidor
