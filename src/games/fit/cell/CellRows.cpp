// The game host's rows of this game: its creator, background, hint rules and the motion of its cleared board.
#include "games/fit/cell/CellPieceGame.h"

namespace lumidor {

const GameRow kHoneycellRow{
    .game = HONEYCELL,
    .create = makeHoneycellGame,
    .background = "ui/bg_color_blue.png",
    .hint = {.saysNoneLeft = true},
    .result = {.factor = 0.85F,
               .factorAtEqualRatios = 0.85F,
               .duration = 1.4F,
               .lift = 50,
               .rouletteDelay = 0,
               .resultAt = 0},
};

const GameRow kSquareRow{
    .game = REZIVIVEDUZ,
    .create = makeSquareGame,
    .background = "ui/bg_color_blue.png",
    .hint = {.saysNoneLeft = true},
    .result = {.factor = 0.85F,
               .factorAtEqualRatios = 0.85F,
               .duration = 1.4F,
               .lift = 70,
               .rouletteDelay = 0,
               .resultAt = 0},
};

} // namespace lumidor
