// The solving player of ONELINE: it opens a stage as the stage list does and draws the figure in one stroke, bulb by
// bulb in the stage's order.
#pragma once

#include "drive/Players.h"

namespace lumidor {

GamePlayer oneLinePlayer();

} // namespace lumidor
