// What differs between the games that the game host runs: one row a game, kept in the game's own folder and
// registered at start, so that the host knows no game by name.
#pragma once

#include "data/GameTypes.h"

#include <memory>

namespace lumidor {

class GameLayer;
class Layer;
class StageHost;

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

/// One game's row. A game with a host of its own has no creator and is never started by the game host.
struct GameRow {
    EN_GAME_NAME game = NO_GAME;
    std::unique_ptr<GameLayer> (*create)() = nullptr;
    /// Makes the game's own host as a child of the hub, once at start-up.
    StageHost* (*ownHost)(Layer& hub) = nullptr;
    /// The background behind the board; null picks one by the stage.
    const char* background = nullptr;
    HintRules hint;
    ResultMotion result;
};

/// Puts a game's row in the table; the start of the application registers every game before the scene is made.
void registerGameRow(const GameRow& row);
/// The row of a game; an empty one for a game that no row was registered for.
const GameRow& gameRow(EN_GAME_NAME game);

/// The scale a cleared board ends at.
float resultBoardScale(const ResultMotion& motion);

} // namespace lumidor
