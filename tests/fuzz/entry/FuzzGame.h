// The game run headless for the fuzz entries, over a folder of their own laid over the packed content.
#pragma once

#include "harness/HeadlessGame.h"

#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

namespace lumidor::fuzz {

/// The running game, started and settled on first use; it stays between inputs, as a player's session does.
HeadlessGame& runningGame();
/// The running game ended and started again.
HeadlessGame& restartedGame();
/// A new game that starts on a store holding the values, in the profile folder or in memory, the running one ended
/// first.
HeadlessGame& freshGame(const std::vector<std::pair<std::string, std::string>>& stored,
                        const std::filesystem::path& profile = {});
/// Past the start's message boxes and popups, as a player goes on to play; an error sentence when they stay.
std::string settle(HeadlessGame& game);
/// Waits for the pictures that the running game makes on its worker threads. The leak check that follows each input
/// now and then took a picture that a worker was half way through loading for memory lost.
void letPicturesFinish();
/// A folder of the entries' own for the length of the process.
std::filesystem::path fuzzFolder();

/// Lays the text over the packed file of that name, enciphered as packed stage files are; without the text the packed
/// file shows again.
void overlay(std::string_view name, std::string_view text, bool enciphered);
void removeOverlay(std::string_view name);

} // namespace lumidor::fuzz
