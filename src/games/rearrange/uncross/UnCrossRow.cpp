// The game host's row of this game: its creator, background, hint rules and the motion of its cleared board.
#include "games/rearrange/uncross/UnCrossGamePlay.h"

namespace lumidor {

const GameRow kUnCrossRow{
    .game = UNCROSS,
    .create = makeUnCrossGame,
    .result = {.factor = 0.85F, .factorAtEqualRatios = 0.85F, .delay = 2},
};

} // namespace lumidor
