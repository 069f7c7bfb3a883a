#include "drive/Players.h"

#include "drive/DezAdiriPlayer.h"
#include "drive/VuveridurPlayer.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/GameData.h"

#include <fmt/ostream.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <vector>

namespace lumidor {
namespace {

/// The start-up switches input on 2 s after launch; a stage played earlier would have it switched on under it.
constexpr float kStartUpSettled = 3;

// A game joins this list together with the screens that open its stages.
const std::vector<GamePlayer> kPlayers{vuveridurPlayer(), dezAdiriPlayer()};

} // namespace

std::string startAsTheStageListDoes(HeadlessGame& game, const StageId& id) {
    GameManager* hub = GameManager::_sm_SharedGameManager;
    UIManager* popups = UIManager::_sm_SharedUIManager;
    if (!hub || !popups) return "the game has not started";
    if (const float ran = static_cast<float>(game.framesRun()) * HeadlessGame::kFrameSeconds; ran < kStartUpSettled)
        game.wait(kStartUpSettled - ran);
    GameData::getShareGameData()->fnLoadStageTable(id.game);
    hub->setEN_Select_Game(id.game);
    hub->setGameType(eGAME_TYPE::Normal);
    hub->setEN_Select_Package(id.package);
    hub->setEN_Select_Stage(id.stage);
    popups->setShow_DailyMissionUI(false);
    hub->startSelectedStage();
    return "";
}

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
