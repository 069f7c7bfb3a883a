// What the bench's child processes do, each in a fresh process so that its memory is its own.
#pragma once

#include <string_view>

namespace lumidor {

/// Starts the game or the empty scene headless and prints, once its first frame is drawn, its peak memory in MB.
int firstFrameChild(std::string_view what);
/// Starts the game, plays each game's largest board and prints the peak memory in MB.
int visitAllGamesChild();
/// Clears `stages` stages by touches, a game at a time in turn, and prints the memory in MB after `early` stages and
/// after all of them, each time back on the game list, so that both are read on the same screen.
int playStagesChild(int early, int stages);

} // namespace lumidor
