// The stage-clear record, the hint charge and the result production that every game runs, with per-game parameters.
#pragma once

#include "data/GameTypes.h"

namespace lumidor {

class Node;

/// How a game's hint treats a short purse and an exhausted stage.
struct HintRules {
    /// Opens the shop, and gives nothing, when the coins are fewer than the cost.
    bool checksCoins = false;
    /// Says "no hint left" (texts 82 and 85) rather than nothing.
    bool saysNoneLeft = false;
};

/// How a cleared board leaves the stage for the result screen; times in seconds.
struct ResultMotion {
    /// The board's scale against the screen scale, and the scale used when both screen ratios are equal.
    float factor = 0.85F;
    float factorAtEqualRatios = 0.85F;
    /// Before and during the board's move and scale.
    float delay = 0;
    float duration = 0.5F;
    /// Added to the result screen's centre height.
    float lift = 0;
    /// After the result screen opens, before the roulette replaces the board.
    float rouletteDelay = 0.3F;
    /// When the result screen opens, counted from the start of the move; negative: once the move has ended.
    float resultAt = -1;
    /// Frees the result screen's continue at once when no roulette follows.
    bool unlocksWithoutRoulette = false;
    /// Added to the board's own x, so that a figure off the board's middle comes to the screen's middle.
    float sideways = 0;
    /// The board ends at `factor` times the scale it has, on every screen shape: its own size already follows the
    /// screen's.
    bool scalesFromItsOwn = false;
};

/// The progress digit of a stage: which of the two tabs have cleared it.
constexpr int ownDigitOf(EN_PACKAGE_NAME package) {
    return package < kPackagesPerTab ? 1 : 2;
}

/// Writes the clear of the selected stage into the progress and sets the package-clear and first-clear flags (normal
/// play), reports a daily mission (daily play), or does nothing (try-out, whose result screen records it).
void recordStageClear(EN_GAME_NAME game);

/// The first step of a hint: false, with the shop opened, when the game checks the purse and it is short.
bool hintAffordable(const HintRules& rules, int cost);
/// Tells the player that the stage has no hint left, for games that say so. Nothing is charged.
void hintNoneLeft(const HintRules& rules);
/// Takes the cost and counts the hint, once per hint given; a cost of 0 is counted too.
void chargeHint(int cost);

/// The scale a cleared board ends at.
float resultBoardScale(const ResultMotion& motion);
/// The HUD's in-stage buttons leave and the win sound plays, at the moment each game gives.
void runClearAction();
/// Counts the clear for the roulette offers and asks whether the result screen offers the roulette.
bool countClearForRoulette();
/// Moves the board to the result height and opens the result screen, and the roulette after it when offered.
void runResultProduction(Node& board, const ResultMotion& motion, bool roulette);

} // namespace lumidor
