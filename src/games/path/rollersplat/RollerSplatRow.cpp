// The game host's row of this game: its creator, background, hint rules and the motion of its cleared board.
#include "games/path/rollersplat/RollerSplatGamePlay.h"

namespace lumidor {

const GameRow kRollerSplatRow{
    .game = ROLLER_SPLAT,
    .create = makeRollerSplatGame,
    .background = "ui/bg_color.png",
    .result = {.factor = 0.8F, .factorAtEqualRatios = 0.8F},
};

} // namespace lumidor
