// What the monkey checks as it plays: the coins never below zero, no cleared stage lost, and the way home.
#pragma once

#include "data/GameTypes.h"
#include "harness/HeadlessGame.h"

#include <array>
#include <string>
#include <vector>

namespace lumidor {

/// Remembers every clear that the store has held, across restarts, since the store outlives them.
class ProgressWatch {
public:
    /// An error sentence when the coins are below zero or a clear seen before is gone; empty when all is well.
    std::string look();
    /// How many clears, counting each tab of a cell, the store has held.
    int clearsSeen() const;

private:
    /// The tabs cleared in each cell of each game's progress string, as bits.
    std::array<std::vector<signed char>, kGameCount> m_cleared;
};

/// The game-select screen with nothing over it that holds the touches, and input on.
bool atHome(HeadlessGame& game);
/// The screen and the popups shown, which a back key that did something changes.
std::string screenAndPopups();
/// Where the game stands, for a failure that has to be read later.
std::string whereItStands(HeadlessGame& game);

} // namespace lumidor
