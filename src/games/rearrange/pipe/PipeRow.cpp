// The game host's row of this game: its creator, background, hint rules and the motion of its cleared board.
#include "games/rearrange/pipe/PipeGamePlay.h"

namespace lumidor {

const GameRow kPipeRow{
    .game = PIPE,
    .create = makePipeGame,
    .hint = {.checksCoins = true},
    .result = {.factor = 0.85F, .factorAtEqualRatios = 0.85F, .delay = 0.7F, .rouletteDelay = 1},
};

} // namespace lumidor
