#include "entry/FuzzEntries.h"

#include "core/GameBase.h"
#include "core/GameManager.h"
#include "core/StageHost.h"
#include "data/CCSVReader.h"
#include "data/GameData.h"
#include "data/TableFile.h"
#include "data/UserSaveData.h"
#include "data/cipher/CHMXMLEncryptHelper.h"
#include "drive/Players.h"
#include "engine/storage/Files.h"
#include "entry/FuzzGame.h"
#include "platform/Natives.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace lumidor::fuzz {
namespace {

constexpr std::string_view kFileBreak = "\n%%\n";
/// Each stage input is tried as the first stages of the first package, as far as it has rows for them.
constexpr int kStagesTried = 3;
/// A board is built in its first frame; a few more let its opening motions start.
constexpr int kFramesPerStep = 3;
/// Columns looked up by name in a table; a loader asks for no more than this.
constexpr std::size_t kColumnsLookedUp = 16;

// The table reader, as the loaders reach it: by column name and by place, plain and deciphered.

void readEveryCell(const Table& table, const std::vector<std::string>& names) {
    for (const TableRow& row : table)
        for (const std::string& name : names) {
            static_cast<void>(row.number(name));
            static_cast<void>(row.text(name));
        }
}

std::string readTable(std::string_view input) {
    CCSVReader reader;
    reader.CSVRead(input);
    std::vector<std::string> names;
    if (!reader.rows().empty()) names = reader.rows().front();
    names.resize(std::min(names.size(), kColumnsLookedUp));
    for (int row = 0; row < std::ssize(reader.rows()); ++row) {
        for (const std::string& name : names) {
            static_cast<void>(reader.getDataVal(row, name));
            static_cast<void>(reader.getDataChar(row, name));
        }
        for (int column = 0; column <= reader.maxColumns(); ++column)
            static_cast<void>(reader.getData(static_cast<unsigned>(row), static_cast<unsigned>(column)));
    }
    if (!names.empty()) static_cast<void>(reader.findColsData(0, names.front()));
    readEveryCell(Table(input), names);

    std::string deciphered(input);
    CHMXMLEncryptHelper::_instance.decodeBuffer(deciphered);
    readEveryCell(Table(deciphered), names);
    return {};
}

// Each game's stage files, read by the game and built into its board.

struct StageFile {
    std::string_view name;
    bool enciphered = true;
};

std::vector<StageFile> stageFilesOf(EN_GAME_NAME game) {
    switch (game) {
    case VUVERIDUR: return {{"data/linkdata.csv"}};
    case HONEYCELL: return {{"data/Honeycell.csv"}};
    case ONELINE: return {{"data/OneLine.csv"}};
    // Package 0 is the maps' folder 1.
    case DEZADIRI: return {{"map/1/1.map"}, {"map/1/2.map"}, {"map/1/3.map"}};
    case SLIDE: return {{"data/Slide.csv"}};
    case REZIVIVEDUZ: return {{"data/Square.csv"}};
    case FILL_ONE_LINE: return {{"data/fillonline.csv"}};
    case PIPE: return {{"data/pipedata.csv"}};
    case UNBLOCK: return {{"data/unblock.csv"}};
    case MAZEDASH: return {{"data/MazeRun.csv"}};
    case HUE: return {{"data/HueData.csv"}, {"data/HueLockData.csv"}};
    case UNCROSS: return {{"data/uncross.csv"}};
    case ROLLER_SPLAT: return {{"data/rollersplat.csv"}};
    case TANGRAM: return {{"data/TangramData.csv"}, {"data/TangramColor.csv", false}};
    default: return {};
    }
}

/// Design points over the middle of the screen, where every game lays its board.
constexpr std::array<Vec2, 5> kBoardTaps{{{360, 640}, {250, 520}, {470, 520}, {250, 760}, {470, 760}}};
constexpr std::array<Vec2, 4> kBoardDrag{{{220, 500}, {360, 640}, {500, 640}, {500, 800}}};

/// A player's first touches: taps over the board, then one drag across it.
void touchBoard(HeadlessGame& game) {
    for (const Vec2 point : kBoardTaps) {
        game.tap(point);
        game.advance(kFramesPerStep);
    }
    game.drag(kBoardDrag);
    game.advance(kFramesPerStep);
}

/// Builds the running stage's board the ways a player reaches: its start, touches, a hint and a restart.
std::string playStage(HeadlessGame& game, const StageId& id) {
    if (std::string error = startAsTheStageListDoes(game, id); !error.empty()) return error;
    game.advance(kFramesPerStep);
    touchBoard(game);
    StageHost& host = *GameManager::_sm_SharedGameManager->stageHost();
    host.hint(0);
    game.advance(kFramesPerStep);
    host.restartStage();
    game.advance(kFramesPerStep);
    host.leaveStage();
    return {};
}

std::string buildStage(EN_GAME_NAME game, std::string_view input) {
    HeadlessGame& run = runningGame();
    const std::vector<std::string_view> parts = splitFiles(input);
    const std::vector<StageFile> files = stageFilesOf(game);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i < parts.size())
            overlay(files[i].name, parts[i], files[i].enciphered);
        else
            removeOverlay(files[i].name);
    }
    const auto playAll = [game](HeadlessGame& on) -> std::string {
        GameData::getShareGameData()->fnFreeStageTable(game);
        GameData::getShareGameData()->fnDropKeptStageTable(game);
        for (int stage = 1; stage <= kStagesTried; ++stage)
            if (std::string error = playStage(on, {game, 0, stage}); !error.empty())
                return fmt::format("stage {}: {}", stage, error);
        return {};
    };
    // A session that earlier inputs left stuck is no fault of this one: it counts only on a new start as well.
    if (playAll(run).empty()) return {};
    return playAll(restartedGame());
}

template <EN_GAME_NAME Game>
std::string feedStage(std::string_view input) {
    return buildStage(Game, input);
}

// What the host hands in: cloud snapshots and the remote configuration.

/// The first line and the rest; no line break gives no rest, as a host's null.
std::pair<std::string, HostValue> firstLineAndRest(std::string_view input) {
    const auto end = input.find('\n');
    if (end == std::string_view::npos) return {std::string(input), HostValue()};
    return {std::string(input.substr(0, end)), HostValue(std::string(input.substr(end + 1)))};
}

std::string progressProblem() {
    const UserSaveData& saved = *UserSaveData::getInstance();
    if (saved.m_nCoin < 0) return fmt::format("the purse holds {} coins", saved.m_nCoin);
    if (saved.m_nExp < 0) return fmt::format("the experience is {}", saved.m_nExp);
    return {};
}

std::string mergeSnapshot(std::string_view input) {
    HeadlessGame& run = runningGame();
    auto [name, data] = firstLineAndRest(input);
    if (!callNative("ReciveSaveGameVer2", {HostValue(std::move(name)), std::move(data)}))
        return "the snapshot native refuses its arguments";
    run.advance(kFramesPerStep);
    UserSaveData& saved = *UserSaveData::getInstance();
    for (int game = 0; game < kGameCount; ++game) static_cast<void>(saved.progressString(game));
    saved.Save_All_Data();
    run.advance(1);
    return progressProblem();
}

std::string applyRemoteConfig(std::string_view input) {
    HeadlessGame& run = runningGame();
    auto [config, coolTime] = firstLineAndRest(input);
    if (!callNative("fnPuzzleGameData", {HostValue(std::move(config)), std::move(coolTime)}))
        return "the configuration native refuses its arguments";
    run.advance(1);
    GameData& data = *GameData::getShareGameData();
    // Each game whose stage files moved is played from where they point now.
    for (const EN_GAME_NAME game : kAllGames) {
        if (data.fnGetPuzzleGameDataRemoteConfigAtGameIndex(game).empty()) continue;
        data.fnFreeStageTable(game);
        data.fnDropKeptStageTable(game);
        if (std::string error = playStage(run, {game, 0, 1}); !error.empty())
            return fmt::format("game {}: {}", static_cast<int>(game), error);
        data.fnFreeStageTable(game);
        data.fnDropKeptStageTable(game);
    }
    // The next input starts from the packed files again.
    callNative("fnPuzzleGameData", {HostValue(std::string(2 * kGameCount, '0')), HostValue()});
    return {};
}

// What the game finds in its store at start-up.

std::string startWithStoredValues(std::string_view input) {
    std::vector<std::pair<std::string, std::string>> stored;
    for (const std::string_view line : splitList(input, '\n')) {
        const auto equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0) continue;
        stored.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
    HeadlessGame& run = freshGame(stored);
    if (std::string error = settle(run); !error.empty()) return error;
    run.advance(kFramesPerStep);
    return progressProblem();
}

std::string openStoreFile(std::string_view input) {
    const std::filesystem::path profile = fuzzFolder() / "profile";
    std::error_code error;
    std::filesystem::remove_all(profile, error);
    if (!writeFile(profile / "store.db", input)) return "the store file cannot be written";
    HeadlessGame& run = freshGame({}, profile);
    if (std::string problem = settle(run); !problem.empty()) return problem;
    run.advance(kFramesPerStep);
    return progressProblem();
}

} // namespace

std::vector<std::string_view> splitFiles(std::string_view input) {
    std::vector<std::string_view> parts;
    for (auto at = input.find(kFileBreak); at != std::string_view::npos; at = input.find(kFileBreak)) {
        parts.push_back(input.substr(0, at + 1));
        input.remove_prefix(at + kFileBreak.size());
    }
    parts.push_back(input);
    return parts;
}

const std::vector<FuzzKind>& fuzzKinds() {
    static const std::vector<FuzzKind> kinds{
        {"table", readTable},
        {"stage-vuveridur", feedStage<VUVERIDUR>},
        {"stage-honeycell", feedStage<HONEYCELL>},
        {"stage-oneline", feedStage<ONELINE>},
        {"map", feedStage<DEZADIRI>},
        {"stage-slide", feedStage<SLIDE>},
        {"stage-reziviveduz", feedStage<REZIVIVEDUZ>},
        {"stage-fillonline", feedStage<FILL_ONE_LINE>},
        {"stage-pipe", feedStage<PIPE>},
        {"stage-unblock", feedStage<UNBLOCK>},
        {"stage-mazedash", feedStage<MAZEDASH>},
        {"stage-hue", feedStage<HUE>},
        {"stage-uncross", feedStage<UNCROSS>},
        {"stage-rollersplat", feedStage<ROLLER_SPLAT>},
        {"stage-tangram", feedStage<TANGRAM>},
        {"snapshot", mergeSnapshot},
        {"remote", applyRemoteConfig},
        {"stored-values", startWithStoredValues},
        {"store-file", openStoreFile},
    };
    return kinds;
}

const FuzzKind* fuzzKind(std::string_view name) {
    const auto& kinds = fuzzKinds();
    const auto found = std::ranges::find(kinds, name, &FuzzKind::name);
    return found == kinds.end() ? nullptr : &*found;
}

} // namespace lumidor::fuzz
