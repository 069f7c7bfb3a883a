// What the hub, the HUD, the back key and the reward screens ask of the host that runs the selected game's stages.
#pragma once

#include "engine/input/Touch.h"

namespace lumidor {

/// What a board can do with a hint at this moment.
enum class HintOffer {
    /// A hint is there to give; the host charges for it.
    Give,
    /// Nothing is left to reveal; the games that say so tell the player.
    NoneLeft,
    /// The board is busy (starting, dragging, showing the last hint): nothing happens and nothing is charged.
    NotNow
};

/// The end of a stage is the host's: it asks the board after every step whether it is solved, records the clear the
/// moment it is, and never rebuilds a solved board.
class StageHost {
public:
    virtual ~StageHost() = default;

    /// A fresh board for the selected stage.
    virtual void startStage() = 0;
    /// The running stage again on the same board, with the hints already bought; nothing once it is solved.
    virtual void restartStage() = 0;
    /// The stage that follows the one just played, after the screen's cut.
    virtual void nextStage() = 0;
    /// Takes the board down; nothing when there is none.
    virtual void leaveStage() = 0;
    /// Lets go of what was kept for a next stage of this host, as a stage of another host starts.
    virtual void dropKeptForNextStage() {}

    virtual void touchBegan(const Touch& touch) = 0;
    virtual void touchMoved(const Touch& touch) = 0;
    virtual void touchEnded(const Touch& touch) = 0;
    virtual void touchCancelled(const Touch& touch) = 0;

    /// The whole hint purchase for the cost in coins: nothing on a solved board, the shop when the purse is short,
    /// then the board's hint, the charge and its counts; nothing is charged or counted when no hint was given. True
    /// when a hint was given.
    virtual bool hint(int cost) = 0;
    /// Whether the undo button applies to the running game, and the undo itself.
    virtual bool hasUndo() const = 0;
    virtual void undo() = 0;

    /// True from the step that solves the running board on; its clear is recorded by then.
    virtual bool solved() const = 0;
    /// Whether a stage of the first package is one that teaches the game.
    virtual bool teachesStage(int stage) const { return stage <= 1; }
    /// True while the running stage is one of the game's tutorials.
    virtual bool inTutorial() const = 0;
    /// True while the board's tutorial holds the HUD's buttons.
    virtual bool holdsInput() const { return false; }
    /// Shows the board again after a reward screen hid it.
    virtual void showBoard() = 0;
    /// Puts the board's tutorial guide back in place, as the how-to-play pages open over it.
    virtual void tutorialGuideAgain() {}
    /// A reward that celebrates the clear has ended: the board's own clear may go on.
    virtual void rewardClosed() {}
};

} // namespace lumidor
