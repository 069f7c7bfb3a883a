// The solving player of MAZEDASH: it opens a stage as the stage list does and swipes the solution's dashes.
#pragma once

#include "drive/Players.h"

namespace lumidor {

GamePlayer mazeDashPlayer();

} // namespace lumidor
