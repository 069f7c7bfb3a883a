// The solving player of UNCROSS: it opens a stage as the stage list does, reads the stage's lines from the stage
// table and drags one point at a time as the untangler finds, until no line crosses.
#pragma once

#include "drive/Players.h"

namespace lumidor {

GamePlayer unCrossPlayer();

} // namespace lumidor
