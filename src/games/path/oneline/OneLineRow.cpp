// The game host's row of this game: its creator, background, hint rules and the motion of its cleared board.
#include "games/path/oneline/GamePlayOneLine.h"

namespace lumidor {

// The board grows a little past its factor of 0.85 (by 1.05) as it settles; a figure drawn larger keeps its size.
const GameRow kOneLineRow{
    .game = ONELINE,
    .create = makeOneLineGame,
    .background = "ui/bg_color_blue.png",
    .hint = {.checksCoins = true, .saysNoneLeft = true},
    .result = {.factor = 0.8925F,
               .factorAtEqualRatios = 0.8925F,
               .rouletteDelay = 1.3F,
               .resultAt = 0,
               .scalesFromItsOwn = true},
};

} // namespace lumidor
