// The game host's row of this game: its creator, background, hint rules and the motion of its cleared board.
#include "games/rearrange/slide/SlideGamePlay.h"

namespace lumidor {

const GameRow kSlideRow{
    .game = SLIDE,
    .create = makeSlideGame,
    .background = "ui/bg_color_blue.png",
    .hint = {.saysNoneLeft = true},
    .result = {.factor = 0.85F, .factorAtEqualRatios = 0.85F, .rouletteDelay = 1, .resultAt = 0},
};

} // namespace lumidor
