// The monkey: random taps, drags and back keys all over the screen, to find what breaks.
#pragma once

#include "harness/HeadlessGame.h"

#include <iosfwd>

namespace lumidor {

/// Plays so many events, the same for the same seed, and prints at the end what it did. When the game quits, it
/// starts again as a player would. Returns the exit status: 1 when the game logged an error or could not start.
int runMonkey(const HeadlessOptions& options, int events, std::uint32_t seed, std::ostream& out, std::ostream& err);

} // namespace lumidor
