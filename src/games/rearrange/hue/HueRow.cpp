// The game host's row of this game: its creator, background, hint rules and the motion of its cleared board.
#include "games/rearrange/hue/HueGamePlay.h"

namespace lumidor {

const GameRow kHueRow{
    .game = HUE,
    .create = makeHueGame,
    .result = {.factor = 0.65F, .factorAtEqualRatios = 0.65F, .delay = 1.5F, .resultAt = 0.3F},
};

} // namespace lumidor
