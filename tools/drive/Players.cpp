#include "drive/Players.h"

#include "drive/VuveridurPlayer.h"

#include <fmt/ostream.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <vector>

namespace lumidor {
namespace {

// A game joins this list together with the screens that open its stages.
const std::vector<GamePlayer> kPlayers{vuveridurPlayer()};

} // namespace

const GamePlayer* playerOf(EN_GAME_NAME game) {
    const auto found = std::ranges::find(kPlayers, game, &GamePlayer::game);
    return found == kPlayers.end() ? nullptr : &*found;
}

int playAll(HeadlessGame& game, std::optional<EN_GAME_NAME> only, std::ostream& out, std::ostream& err) {
    int cleared = 0;
    int tried = 0;
    bool complete = true;
    for (const EN_GAME_NAME each : kAllGames) {
        if (only && each != *only) continue;
        const GamePlayer* player = playerOf(each);
        if (!player) {
            fmt::print(err, "lumidor-drive: no game {} yet\n", static_cast<int>(each));
            complete = false;
            continue;
        }
        for (EN_PACKAGE_NAME package = 0; package < player->packages; ++package)
            for (int stage = 1; stage <= kStagesPerPackage; ++stage) {
                const StageId id{each, package, stage};
                ++tried;
                std::string error = player->start(game, id);
                if (error.empty()) error = player->solve(game, id);
                if (error.empty()) error = fmt::to_string(fmt::join(game.takeErrors(), "; "));
                if (error.empty())
                    ++cleared;
                else
                    fmt::print(err, "lumidor-drive: game {}, package {}, stage {}: {}\n", static_cast<int>(each),
                               package, stage, error);
            }
    }
    fmt::print(out, "cleared {} of {}\n", cleared, tried);
    return complete && cleared == tried ? 0 : 1;
}

} // namespace lumidor
