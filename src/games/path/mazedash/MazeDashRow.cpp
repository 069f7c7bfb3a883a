// The game host's row of this game: its creator, background, hint rules and the motion of its cleared board.
#include "games/path/mazedash/MazeDashGamePlay.h"

namespace lumidor {

const GameRow kMazeDashRow{
    .game = MAZEDASH,
    .create = makeMazeDashGame,
    .hint = {.checksCoins = true},
    .result = {.factor = 0.85F, .factorAtEqualRatios = 0.85F, .delay = 0.5F, .resultAt = 0.3F},
};

} // namespace lumidor
