// The solving players: for each game, how the driver opens one of its stages and clears it by touches alone.
#pragma once

#include "data/GameTypes.h"
#include "harness/HeadlessGame.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace lumidor {

struct StageId {
    EN_GAME_NAME game = NO_GAME;
    EN_PACKAGE_NAME package = 0;
    int stage = 1;
};

/// Each step answers with an error sentence, empty when it worked.
struct GamePlayer {
    EN_GAME_NAME game = NO_GAME;
    std::function<std::string(HeadlessGame&, const StageId&)> start;
    std::function<std::string(HeadlessGame&, const StageId&)> solve;
};

/// The packages that the game's row of the game table gives it, as the package list shows them (at most
/// kMaxPackages); none before the tables are read.
int packagesOf(EN_GAME_NAME game);

/// Selects the stage for normal play and starts it as the home list's tap on its game and a tap on its slot in the
/// stage list do: the game's stage table loaded, the selection screens hidden, once start-up has settled. An error
/// sentence when the game has not started.
std::string startAsTheStageListDoes(HeadlessGame& game, const StageId& id);
/// All of that but the start itself, which the caller makes through the game manager.
std::string selectAsTheStageListDoes(HeadlessGame& game, const StageId& id);

/// The stage that the game has open, in whichever mode it plays (a try-out and a daily stage too); none while no
/// board of the selected game runs.
std::optional<StageId> openStage();

/// Whether the open stage's clear is recorded, as a player's last step after the touches that solve it: its host
/// says the board is solved and the hub's record is of this game; in normal play the tab's digit is written too. An
/// error sentence when it is not.
std::string clearRecorded(const StageId& id);

/// Null while the game cannot be driven yet.
const GamePlayer* playerOf(EN_GAME_NAME game);

/// Opens and clears every stage of the game, or of all games, and ends with the line "cleared N of M". A game that
/// cannot be driven yet is named on err. Returns the exit status: 0 only when every stage of every game was cleared.
/// Closes with the back key the popups that hold the game's touches, as the weekly gift and the notices of a
/// level-up do, as a player would to go on playing; an error when they do not close.
std::string closeHoldingPopups(HeadlessGame& game);

int playAll(HeadlessGame& game, std::optional<EN_GAME_NAME> only, std::ostream& out, std::ostream& err);

} // namespace lumidor
