#include "drive/Players.h"

#include "drive/CellPiecePlayer.h"
#include "drive/DezAdiriPlayer.h"
#include "drive/FillOneLinePlayer.h"
#include "drive/HuePlayer.h"
#include "drive/MazeDashPlayer.h"
#include "drive/OneLinePlayer.h"
#include "drive/PipePlayer.h"
#include "drive/RollerSplatPlayer.h"
#include "drive/SlidePlayer.h"
#include "drive/TangramPlayer.h"
#include "drive/UnCrossPlayer.h"
#include "drive/UnblockPlayer.h"
#include "drive/VuveridurPlayer.h"

#include "core/GameBase.h"
#include "core/GameManager.h"
#include "core/StageClear.h"
#include "core/UIManager.h"
#include "data/CGameDataMgr.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"
#include "games/link/dezadiri/DezAdiriGameManager.h"

#include <fmt/ostream.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <vector>

namespace lumidor {
namespace {

/// The start-up switches input on 2 s after launch; a stage played earlier would have it switched on under it.
constexpr float kStartUpSettled = 3;
/// The back key is refused while the result screen's gauge holds it; the cut it starts lasts under a second.
constexpr int kLeavingTries = 10;
constexpr float kLeavingWait = 1;

// A game joins this list together with the screens that open its stages.
const std::vector<GamePlayer> kPlayers{vuveridurPlayer(), dezAdiriPlayer(), rollerSplatPlayer(), fillOneLinePlayer(),
                                       mazeDashPlayer(),  oneLinePlayer(),  huePlayer(),         pipePlayer(),
                                       slidePlayer(),     unCrossPlayer(),  honeycellPlayer(),   squarePlayer(),
                                       unblockPlayer(),   tangramPlayer()};

} // namespace

std::string startAsTheStageListDoes(HeadlessGame& game, const StageId& id) {
    std::string error = selectAsTheStageListDoes(game, id);
    if (error.empty()) GameManager::_sm_SharedGameManager->startSelectedStage();
    return error;
}

std::string selectAsTheStageListDoes(HeadlessGame& game, const StageId& id) {
    GameManager* hub = GameManager::_sm_SharedGameManager;
    UIManager* popups = UIManager::_sm_SharedUIManager;
    if (!hub || !popups) return "the game has not started";
    if (const float ran = static_cast<float>(game.framesRun()) * HeadlessGame::kFrameSeconds; ran < kStartUpSettled)
        game.wait(kStartUpSettled - ran);
    // The last stage's clear is on its way to the result screen: a player waits for that screen.
    const auto clearing = [] {
        const GameBase* host = GameBase::getShareGameBase();
        const GameLayer* running = host ? host->getRunningGame() : nullptr;
        const DezAdiriGameManager* dezadiri = DezAdiriGameManager::_sm_SharedDezadiriGameManager;
        return (running && running->fnIsSolved()) || (dezadiri && dezadiri->solved());
    };
    for (int tries = 0; tries < kLeavingTries && clearing() && !popups->isShown(Popup::GameResult); ++tries)
        game.wait(kLeavingWait);
    // A player leaves the last stage's result screen by the back key, which ends that stage and shows the stage list.
    for (int tries = 0; tries < kLeavingTries && popups->isShown(Popup::GameResult); ++tries) {
        game.back();
        game.wait(kLeavingWait);
    }
    if (popups->isShown(Popup::GameResult)) return "the result screen does not leave";
    // A level-up reward closed by the back key goes on to the next stage by itself; its cut ends before a stage is
    // chosen, as a player waits for it.
    for (int tries = 0; tries < kLeavingTries && !popups->isTouchEnabled(); ++tries) game.wait(kLeavingWait);
    if (std::string error = closeHoldingPopups(game); !error.empty()) return error;
    GameData::getShareGameData()->fnLoadStageTable(id.game);
    hub->setEN_Select_Game(id.game);
    hub->setGameType(eGAME_TYPE::Normal);
    hub->setEN_Select_Package(id.package);
    hub->setEN_Select_Stage(id.stage);
    popups->setShow_DailyMissionUI(false);
    return "";
}

std::optional<StageId> openStage() {
    const GameManager* hub = GameManager::_sm_SharedGameManager;
    if (!hub || !isGame(hub->getEN_Select_Game())) return std::nullopt;
    const StageId id{hub->getEN_Select_Game(), hub->getEN_Select_Package(), hub->getEN_Select_Stage()};
    const GameBase* host = GameBase::getShareGameBase();
    const DezAdiriGameManager* dezadiri = DezAdiriGameManager::_sm_SharedDezadiriGameManager;
    const bool running = id.game == DEZADIRI ? dezadiri && dezadiri->getLightMap()
                                             : host && host->getRunningGame() && host->getRunningGameName() == id.game;
    return running ? std::optional(id) : std::nullopt;
}

std::string clearRecorded(const StageId& id) {
    const GameManager* hub = GameManager::_sm_SharedGameManager;
    const StageHost* host = hub ? hub->stageHost() : nullptr;
    if (!host || !host->solved()) return "the board did not clear";
    const ClearRecord& record = hub->lastClear();
    if (record.game != id.game || record.mode == eGAME_TYPE::None) return "the clear was not recorded";
    // A try-out and a daily stage write no progress digit.
    if (record.mode != eGAME_TYPE::Normal) return {};
    const int digit = UserSaveData::getInstance()->stageState(id.game, id.package % kPackagesPerTab, id.stage);
    const bool saved = id.game == DEZADIRI ? digit != 0 : (digit & ownDigitOf(id.package)) != 0;
    return saved ? "" : "the clear was not saved";
}

int packagesOf(EN_GAME_NAME game) {
    const GameInfoData* info = CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(game);
    return info ? std::clamp(info->PackageCount, 0, kMaxPackages) : 0;
}

const GamePlayer* playerOf(EN_GAME_NAME game) {
    const auto found = std::ranges::find(kPlayers, game, &GamePlayer::game);
    return found == kPlayers.end() ? nullptr : &*found;
}

std::string closeHoldingPopups(HeadlessGame& game) {
    // The start opens at most the weekly gift and then the offer to continue; a level-up a notice or two.
    constexpr int kMostPopups = 3;
    constexpr float kBackSettle = 0.5F;
    // Back does nothing until the start has switched input on.
    constexpr float kLongestStart = 5;
    constexpr float kStartStep = 0.1F;
    for (float waited = 0;
         UIManager::_sm_SharedUIManager && !UIManager::_sm_SharedUIManager->isTouchEnabled() && waited < kLongestStart;
         waited += kStartStep)
        game.wait(kStartStep);
    int closed = 0;
    for (; UIManager::_sm_SharedUIManager && UIManager::_sm_SharedUIManager->IsPopupTouched(); ++closed) {
        if (closed == kMostPopups) return "the popups that hold the game's touches do not close";
        game.back();
        game.wait(kBackSettle);
    }
    // A closed gift pays at once, and its coins fly to the counter for up to two seconds; a player waits for them.
    constexpr float kCoinsLanded = 2.5F;
    if (closed > 0) game.wait(kCoinsLanded);
    return {};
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
        for (EN_PACKAGE_NAME package = 0; package < packagesOf(each); ++package)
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
