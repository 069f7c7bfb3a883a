// The monkey: random touches, keys, backgroundings, clock changes and host answers, to find what breaks.
#pragma once

#include "harness/HeadlessGame.h"

#include <iosfwd>

namespace lumidor {

/// Plays so many events, the same for the same seed, and prints at the end what it did. When the game quits, it
/// starts again as a player would. It checks as it goes that no error is logged, the coins never go below zero, no
/// cleared stage is lost, across restarts too, and that back keys and taps bring the game home again every so
/// often. Returns the exit status: 1 when a check failed or the game could not start, with the event on err.
int runMonkey(const HeadlessOptions& options, int events, std::uint32_t seed, std::ostream& out, std::ostream& err);

} // namespace lumidor
