// The game host's row of this game: its creator, background, hint rules and the motion of its cleared board.
#include "games/rearrange/unblock/UnblockGamePlay.h"

namespace lumidor {

const GameRow kUnblockRow{
    .game = UNBLOCK,
    .create = makeUnblockGame,
    .hint = {.checksCoins = true, .saysNoneLeft = true},
    .result = {.factor = 0.7F,
               .factorAtEqualRatios = 0.7F,
               .delay = 0.5F,
               .rouletteDelay = 1,
               .resultAt = 0.25F,
               .scalesFromItsOwn = true},
};

} // namespace lumidor
