#include "bench/Play.h"

#include "bench/Process.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "drive/Script.h"
#include "ui/select/UIGameSelect.h"
#include "ui/select/UISelectPackage.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>

namespace lumidor {
namespace {

// What every table holds per game, in the order of the games; DEZADIRI's stages are maps, a file each.
constexpr std::array<std::string_view, kGameCount> kStageTables{
    "linkdata.csv",    "Honeycell.csv",  "OneLine.csv",    "",
    "Slide.csv",       "Square.csv",     "fillonline.csv", "pipedata.csv",
    "unblock.csv",     "MazeRun.csv",    "HueData.csv",    "uncross.csv",
    "rollersplat.csv", "TangramData.csv"};
constexpr int kMapPackages = 9;

/// Long enough for the start-up's popups and slide-ins, and for a board's own entrance, to end.
constexpr float kSettleSeconds = 3;
constexpr float kScreenSettle = 2;
constexpr int kIdleFrames = 120;
/// A touch that nothing shows within this many frames shows nothing.
constexpr int kLongestTouch = 10;
constexpr std::size_t kButtonsTried = 3;
/// A drag across a list takes half a second, and the list coasts for as long after it.
constexpr int kDragFrames = 30;
constexpr Vec2 kListLow{360, 350};
constexpr Vec2 kListHigh{360, 950};
// The first game of the game list, whose first package is open from the start.
constexpr int kFirstGameRow = 0;
constexpr EN_PACKAGE_NAME kFirstPackage = 0;

double since(BenchClock::time_point begin) {
    return Milliseconds(BenchClock::now() - begin).count();
}

/// One frame drawn whole, even where it looks as the last, so that every frame costs what a changing one does.
void measureFrame(HeadlessGame& game, FrameSet& set) {
    Director& director = game.director();
    const auto begin = BenchClock::now();
    game.advance(1);
    director.invalidate();
    director.draw();
    set.work.push_back(since(begin));
    director.finishDrawing();
    set.whole.push_back(since(begin));
    set.mostDrawCalls = std::max(set.mostDrawCalls, director.drawStats().drawCalls);
    set.mostStencilClips = std::max(set.mostStencilClips, director.drawStats().stencilClips);
}

/// The screen as a player sees it before a tap: drawn and done, so that the time taken from the tap holds none of its
/// drawing.
void showCurrentFrame(HeadlessGame& game) {
    game.director().draw();
    game.director().finishDrawing();
}

/// The frame that shows what was just done, drawn and waited for.
double showNextFrame(HeadlessGame& game, BenchClock::time_point begin) {
    game.advance(1);
    game.director().draw();
    game.director().finishDrawing();
    return since(begin);
}

bool samePicture(const std::optional<Image>& one, const std::optional<Image>& other) {
    if (!one || !other || one->size() != other->size()) return false;
    const auto bytes = static_cast<std::size_t>(one->size().width) * one->size().height * sizeof(Rgba);
    return std::memcmp(one->data(), other->data(), bytes) == 0;
}

IdleFigures watchIdle(HeadlessGame& game) {
    Director& director = game.director();
    IdleFigures idle{kIdleFrames};
    director.draw();
    std::optional<Image> last = game.screenshot();
    for (int frame = 0; frame < kIdleFrames; ++frame) {
        game.advance(1);
        if (!director.draw()) continue;
        ++idle.drawn;
        std::optional<Image> now = game.screenshot();
        if (samePicture(now, last)) ++idle.unchanged;
        last = std::move(now);
    }
    return idle;
}

/// A finger held on the point until a frame is drawn, then taken away without pressing.
std::optional<int> framesToShowPress(HeadlessGame& game, Vec2 point) {
    Director& director = game.director();
    director.draw();
    director.touch(TouchEventType::Began, HeadlessGame::toScene(point));
    std::optional<int> shown;
    for (int frame = 1; frame <= kLongestTouch && !shown; ++frame) {
        game.advance(1);
        if (director.draw()) shown = frame;
    }
    director.touch(TouchEventType::Cancelled, HeadlessGame::toScene(point));
    game.wait(kScreenSettle);
    return shown;
}

/// On a screen that draws nothing while left alone, so that whatever is drawn next is the press.
void watchScreen(HeadlessGame& game, ScreenFigures& figures) {
    figures.idle = watchIdle(game);
    if (figures.idle.drawn > 0) return;
    std::vector<Vec2> buttons = game.pressables();
    buttons.resize(std::min(buttons.size(), kButtonsTried));
    for (const Vec2 button : buttons)
        if (const auto frames = framesToShowPress(game, button)) figures.touches.push_back(*frames);
}

/// Drags up and down across the list, the finger moving every frame, and lets it coast after each drag.
void scrollList(HeadlessGame& game, int frames, FrameSet& set) {
    Director& director = game.director();
    for (int frame = 0, drag = 0; frame < frames; ++drag) {
        const Vec2 from = drag % 2 ? kListHigh : kListLow;
        const Vec2 to = drag % 2 ? kListLow : kListHigh;
        director.touch(TouchEventType::Began, HeadlessGame::toScene(from));
        for (int step = 1; step <= 2 * kDragFrames && frame < frames; ++step, ++frame) {
            if (step <= kDragFrames)
                director.touch(TouchEventType::Moved,
                               HeadlessGame::toScene(mix(from, to, static_cast<float>(step) / kDragFrames)));
            if (step == kDragFrames) director.touch(TouchEventType::Ended, HeadlessGame::toScene(to));
            measureFrame(game, set);
        }
    }
    game.wait(kScreenSettle);
}

std::string run(ScriptRunner& runner, std::string_view line) {
    std::string error = runner.run(line);
    return error.empty() ? error : fmt::format("{}: {}", line, error);
}

void enterTheGame(HeadlessGame& game, EN_GAME_NAME which, ScreenFigures& figures, int repeats) {
    auto* list = static_cast<UIGameSelect*>(UIManager::_sm_SharedUIManager->popup(Popup::GameSelect));
    for (int repeat = 0; repeat < repeats; ++repeat) {
        showCurrentFrame(game);
        const auto begin = BenchClock::now();
        list->touchEvent_Button(which, TouchEventType::Ended);
        figures.entering.push_back(showNextFrame(game, begin));
        game.wait(kScreenSettle);
        // Back on the game list, the stage tables are let go again.
        game.back();
        game.wait(kScreenSettle);
    }
}

void startTheStage(HeadlessGame& game, const StageId& id, ScreenFigures& figures, int repeats) {
    for (int repeat = 0; repeat < repeats && figures.error.empty(); ++repeat) {
        if (repeat > 0) {
            game.back();
            game.wait(kScreenSettle);
        }
        figures.error = selectAsTheStageListDoes(game, id);
        if (!figures.error.empty()) return;
        showCurrentFrame(game);
        const auto begin = BenchClock::now();
        GameManager::_sm_SharedGameManager->startSelectedStage();
        figures.starting.push_back(showNextFrame(game, begin));
        game.wait(kSettleSeconds);
    }
}

} // namespace

HeadlessOptions benchOptions() {
    HeadlessOptions options;
    options.assetFolders = {LUMIDOR_ASSETS_DIR};
    std::tm date{};
    date.tm_year = 2026 - 1900;
    date.tm_mon = 0;
    date.tm_mday = 5;
    date.tm_hour = 10;
    date.tm_isdst = -1;
    options.startTime = std::mktime(&date);
    return options;
}

StageId largestBoard(EN_GAME_NAME game) {
    const std::filesystem::path stages = LUMIDOR_STAGES_DIR;
    std::size_t longest = 0;
    int number = 1;
    const auto consider = [&](std::size_t length, int stage) {
        if (length > longest) longest = length, number = stage;
    };
    if (game == DEZADIRI) {
        for (int package = 0; package < kMapPackages; ++package)
            for (int stage = 1; stage <= kStagesPerPackage; ++stage) {
                std::error_code error;
                const auto path = stages / "map" / std::to_string(package + 1) / fmt::format("{}.map", stage);
                consider(static_cast<std::size_t>(std::filesystem::file_size(path, error)),
                         package * kStagesPerPackage + stage);
            }
    } else {
        std::ifstream table(stages / "data" / kStageTables[static_cast<std::size_t>(game)]);
        std::string line;
        std::getline(table, line); // the names of the columns
        for (int stage = 1; std::getline(table, line); ++stage) consider(line.size(), stage);
    }
    return {game, (number - 1) / kStagesPerPackage, (number - 1) % kStagesPerPackage + 1};
}

ScreenFigures measureGame(EN_GAME_NAME which, int frames, int repeats) {
    const StageId board = largestBoard(which);
    ScreenFigures figures{fmt::format("game {} board {}-{}", static_cast<int>(which), board.package + 1, board.stage)};
    HeadlessGame game(benchOptions());
    std::ostringstream said;
    ScriptRunner runner(game, said);
    if (!game.launchTheGame() || !(figures.error = run(runner, "home")).empty()) {
        if (figures.error.empty()) figures.error = game.startError();
        return figures;
    }
    enterTheGame(game, which, figures, repeats);
    startTheStage(game, board, figures, repeats);
    if (!figures.error.empty()) return figures;
    for (int frame = 0; frame < frames; ++frame) measureFrame(game, figures.frames);
    watchScreen(game, figures);
    if (auto errors = game.takeErrors(); !errors.empty()) figures.error = errors.front();
    return figures;
}

std::vector<ScreenFigures> measureLists(int frames) {
    std::vector<ScreenFigures> lists{{"the game list"}, {"a package list"}, {"a stage list"}};
    HeadlessGame game(benchOptions());
    std::ostringstream said;
    ScriptRunner runner(game, said);
    std::string error = game.launchTheGame() ? run(runner, "home") : game.startError();
    // Each list is left scrolled, so the next is opened by its button's own handler, as a tap on the row that the
    // unscrolled list shows first would; a tap on a point would land on whatever row scrolled there.
    const std::array<std::function<void()>, 2> ways{
        [] {
            static_cast<UIGameSelect*>(UIManager::_sm_SharedUIManager->popup(Popup::GameSelect))
                ->touchEvent_Button(kFirstGameRow, TouchEventType::Ended);
        },
        [] {
            auto* packages = static_cast<UISelectPackage*>(UIManager::_sm_SharedUIManager->popup(Popup::SelectPackage));
            packages->touchEvent_Button(packages->slot(kFirstPackage), TouchEventType::Ended);
        }};
    const std::array<Popup, 3> shown{Popup::GameSelect, Popup::SelectPackage, Popup::SelectStage};
    for (std::size_t list = 0; list < lists.size(); ++list) {
        if (list > 0 && error.empty()) {
            ways[list - 1]();
            game.wait(kScreenSettle);
        }
        if (error.empty() && !UIManager::_sm_SharedUIManager->isShown(shown[list]))
            error = fmt::format("{} is not shown", lists[list].name);
        if (!error.empty()) {
            lists[list].error = error;
            continue;
        }
        watchScreen(game, lists[list]);
        scrollList(game, frames, lists[list].frames);
        if (auto errors = game.takeErrors(); !errors.empty()) error = errors.front();
    }
    return lists;
}

} // namespace lumidor
