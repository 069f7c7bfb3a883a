// The tables of games and popups, filled from each game's own row and each popup's class before the scene is made.
#pragma once

namespace lumidor {

/// Registers every game's row with the game host's table.
void registerGames();
/// Registers the class of every popup that the popup manager makes.
void registerPopups();

} // namespace lumidor
