// What the host may answer at any moment, as the monkey plays it: videos, sign-in, snapshots, network and more.
#pragma once

#include "drive/MonkeyDice.h"
#include "harness/HeadlessGame.h"

#include <string>

namespace lumidor {

/// Calls one native as the host would, or changes what the host will answer next; says what it did.
std::string playHostAnswer(HeadlessGame& game, Dice& dice);

} // namespace lumidor
