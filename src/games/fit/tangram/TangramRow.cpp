// The game host's row of this game: its creator, background, hint rules and the motion of its cleared board.
#include "games/fit/tangram/TangramGamePlay.h"

namespace lumidor {

const GameRow kTangramRow{
    .game = TANGRAM,
    .create = makeTangramGame,
    .background = "ui/bg_color_blue.png",
    .hint = {.saysNoneLeft = true},
    .result = {.factor = 0.8F, .factorAtEqualRatios = 0.8F, .delay = 0.5F},
};

} // namespace lumidor
