#include "bench/Visits.h"

#include "bench/EmptyScene.h"
#include "bench/Play.h"
#include "bench/Process.h"
#include "drive/Script.h"

#include "core/UIManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <sstream>

namespace lumidor {
namespace {

constexpr float kVisitSeconds = 2;
constexpr int kFramesDrawnOnAVisit = 10;
constexpr int kLeavingBacks = 3;
constexpr float kBackSettle = 1;

int fail(std::string_view what, std::string_view error) {
    fmt::print(stderr, "lumidor-bench: {}: {}\n", what, error);
    return 1;
}

bool started(HeadlessGame& game, ScriptRunner& runner) {
    if (!game.launchTheGame()) return fail("the start failed", game.startError()) == 0;
    const std::string error = runner.run("home");
    return error.empty() || fail("home", error) == 0;
}

/// Lets the board be seen for a while, as a player would, so that all it shows is loaded.
void look(HeadlessGame& game) {
    for (int frame = 0; frame < kFramesDrawnOnAVisit; ++frame) {
        game.wait(kVisitSeconds / kFramesDrawnOnAVisit);
        game.director().draw();
    }
}

/// Back to the game list, which lets the games' pictures go, and how much memory is resident there.
double residentOnTheGameList(HeadlessGame& game) {
    for (int back = 0; back < kLeavingBacks; ++back) {
        game.back();
        game.wait(kBackSettle);
    }
    look(game);
    return residentMegabytes();
}

} // namespace

int firstFrameChild(std::string_view what) {
    HeadlessGame game(benchOptions());
    EmptyScene empty;
    if (!(what == "game" ? game.launchTheGame() : game.launch(empty)))
        return fail("the start failed", game.startError());
    game.advance(1);
    if (!game.director().draw()) return 1;
    game.director().finishDrawing();
    fmt::print("{}\n", peakMegabytes());
    return game.takeErrors().empty() ? 0 : 1;
}

int visitAllGamesChild() {
    HeadlessGame game(benchOptions());
    std::ostringstream said;
    ScriptRunner runner(game, said);
    if (!started(game, runner)) return 1;
    for (const EN_GAME_NAME each : kAllGames) {
        const StageId board = largestBoard(each);
        const std::string line = fmt::format("stage {} {} {}", static_cast<int>(each), board.package, board.stage);
        if (const std::string error = runner.run(line); !error.empty()) return fail(line, error);
        look(game);
        residentOnTheGameList(game);
    }
    if (auto errors = game.takeErrors(); !errors.empty())
        return fail("the visits", fmt::to_string(fmt::join(errors, "; ")));
    fmt::print("{}\n", peakMegabytes());
    return 0;
}

/// A cleared board's clear takes a few seconds to bring its result screen.
constexpr int kMostResultFrames = 300;

bool resultShown() {
    const UIManager* ui = UIManager::_sm_SharedUIManager;
    return ui && ui->isShown(Popup::GameResult);
}

int playStagesChild(int early, int stages) {
    HeadlessGame game(benchOptions());
    std::ostringstream said;
    ScriptRunner runner(game, said);
    if (!started(game, runner)) return 1;
    double earlyMegabytes = 0;
    for (int played = 0; played < stages; ++played) {
        const EN_GAME_NAME each = kAllGames[static_cast<std::size_t>(played) % kAllGames.size()];
        const GamePlayer* player = playerOf(each);
        const int round = played / static_cast<int>(kAllGames.size());
        const StageId id{each, (round / kStagesPerPackage) % packagesOf(each), round % kStagesPerPackage + 1};
        std::string error = player->start(game, id);
        if (error.empty()) {
            game.director().draw();
            error = player->solve(game, id);
        }
        if (error.empty()) error = fmt::to_string(fmt::join(game.takeErrors(), "; "));
        if (!error.empty())
            return fail(fmt::format("game {}, package {}, stage {}", static_cast<int>(each), id.package, id.stage),
                        error);
        // The clear is recorded as the board is solved; the stage's last frame is its result screen, as a player sees
        // it.
        for (int frames = 0; frames < kMostResultFrames && !resultShown(); ++frames) game.advance(1);
        game.director().draw();
        // The harness's host keeps every call the game makes to it, some seven a stage; a device's host keeps none.
        game.host().takeCalls();
        if (played + 1 == early) earlyMegabytes = residentOnTheGameList(game);
    }
    fmt::print("{} {}\n", earlyMegabytes, residentOnTheGameList(game));
    return 0;
}

} // namespace lumidor
