// What the HUD and the how-to-play pages ask of the game that runs under its own host rather than the game host.
#pragma once

namespace lumidor {

/// DEZADIRI's host implements it and publishes itself while it lives; the screens test it for null.
class OwnHost {
public:
    virtual ~OwnHost() = default;

    /// Restarts the running stage.
    virtual void ResetGame() = 0;
    /// Removes the running board; nothing when there is none.
    virtual void DeleteGame() = 0;
    /// With redraw false buys one hint for the cost in coins.
    virtual void setting_HintMode(bool redraw, int cost) = 0;
    virtual void Undo_play() = 0;
    /// True while the board plays its clear.
    virtual bool getEndActionPlay() const = 0;
    /// True while the board's tutorial holds input; false without a board.
    virtual bool getNoTouch_For_Tuto() const = 0;
    /// Puts the board's tutorial guide back in place, as the how-to-play pages open over it.
    virtual void fnTutorialGuideAgain() = 0;
    /// Shows the board again after a reward screen hid it.
    virtual void fnGameVisible() {}
    /// Starts the running board's clear sequence, as a reward that celebrates the clear ends.
    virtual void fnStartBoardClear() {}

    static OwnHost* dezadiri() { return sm_pDezadiri; }
    static void setDezadiri(OwnHost* host) { sm_pDezadiri = host; }

private:
    static inline OwnHost* sm_pDezadiri = nullptr;
};

} // namespace lumidor
