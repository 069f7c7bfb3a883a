// The game host's row of this game: its creator, background, hint rules and the motion of its cleared board.
#include "games/path/fillonline/FillOneLineGamePlay.h"

namespace lumidor {

const GameRow kFillOneLineRow{
    .game = FILL_ONE_LINE,
    .create = makeFillOneLineGame,
    .background = "ui/bg_color_blue.png",
    .hint = {.saysNoneLeft = true},
    .result = {.factor = 0.65F, .factorAtEqualRatios = 0.65F, .delay = 0.5F, .resultAt = 0.3F},
};

} // namespace lumidor
