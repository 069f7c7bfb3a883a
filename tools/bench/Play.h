// The measures taken while the game runs headless: whole frames of boards and lists, what a touch and an unchanged
// screen cost, and entering a game and starting a stage.
#pragma once

#include "drive/Players.h"
#include "harness/HeadlessGame.h"

#include <optional>
#include <string>
#include <vector>

namespace lumidor {

struct FrameSet {
    /// The update, the drawing submitted and the drawing done.
    std::vector<double> whole;
    /// The update and the drawing submitted, without waiting for it.
    std::vector<double> work;
    int mostDrawCalls = 0;
    int mostStencilClips = 0;
};

/// A screen left alone: how many frames were drawn, and how many of those showed the same picture as the frame before.
struct IdleFigures {
    int frames = 0;
    int drawn = 0;
    int unchanged = 0;
};

/// What one screen gave: a game's largest board, or a list being scrolled.
struct ScreenFigures {
    std::string name;
    FrameSet frames;
    IdleFigures idle;
    /// Frames from a finger on a button to the frame that shows it, for each button tried that shows a press.
    std::vector<int> touches;
    /// Milliseconds from the tap on the game in the game list to the package list drawn, and from the stage list to
    /// the board drawn; games only.
    std::vector<double> entering;
    std::vector<double> starting;
    std::string error;
};

HeadlessOptions benchOptions();

/// The stage of the game whose entry in its table is the longest: the most cells, pieces, lines or points.
StageId largestBoard(EN_GAME_NAME game);

/// Each game's largest board, entered and started as a player does, then measured.
ScreenFigures measureGame(EN_GAME_NAME game, int frames, int repeats);
/// The game list, a game's package list and a package's stage list, each scrolled by a finger.
std::vector<ScreenFigures> measureLists(int frames);

} // namespace lumidor
