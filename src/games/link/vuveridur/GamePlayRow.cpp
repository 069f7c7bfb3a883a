// The game host's row of this game: its creator, background, hint rules and the motion of its cleared board.
#include "games/link/vuveridur/GamePlay.h"

namespace lumidor {

// The board grows a little past its factor of 0.7 (by 1.05) as it settles.
const GameRow kVuveridurRow{
    .game = VUVERIDUR,
    .create = makeVuveridurGame,
    .hint = {.checksCoins = true},
    .result = {.factor = 0.735F,
               .factorAtEqualRatios = 0.735F,
               .rouletteDelay = 1.3F,
               .resultAt = 0,
               .unlocksWithoutRoulette = true},
};

} // namespace lumidor
