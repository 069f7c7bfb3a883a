// The solving player of VUVERIDUR: it opens a stage as the stage list does and drags each solution path.
#pragma once

#include "drive/Players.h"

namespace lumidor {

GamePlayer vuveridurPlayer();

} // namespace lumidor
