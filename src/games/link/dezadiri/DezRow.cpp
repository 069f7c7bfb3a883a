// The game's row: it runs under a host of its own, made as the hub's child at start-up.
#include "games/link/dezadiri/DezAdiriGameManager.h"

namespace lumidor {
namespace {

/// Beside the game host, under the popups.
constexpr int kOwnHostZOrder = 0;

StageHost* makeDezAdiriHost(Layer& hub) {
    DezAdiriGameManager* host = hub.addChild(std::make_unique<DezAdiriGameManager>(), kOwnHostZOrder);
    host->initGameManager();
    return host;
}

} // namespace

const GameRow kDezAdiriRow{
    .game = DEZADIRI,
    .ownHost = makeDezAdiriHost,
    .hint = {.checksCoins = true},
    .result = {.factor = 1, .factorAtEqualRatios = 1, .duration = 0.3F, .rouletteDelay = 1},
};

} // namespace lumidor
