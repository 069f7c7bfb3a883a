// The solving player of PIPE: it opens a stage as the stage list does and taps every pipe tile round from the stage
// table's start to its answer, the first stage's tiles in the order its hand shows them.
#pragma once

#include "drive/Players.h"

namespace lumidor {

GamePlayer pipePlayer();

} // namespace lumidor
