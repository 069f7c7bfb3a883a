// lumidor-stagegen: writes every game's stage tables under content/stages, or judges the ones that are there.
#include "StageGame.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <sstream>

namespace lumidor::stagegen {
namespace {

namespace fs = std::filesystem;

// Defaults double as the values shown in the help text. An empty games list means every game, and
// judgeAll reads these fields from several threads, so they must not change once parsing is done.
struct Options {
    fs::path folder = "content/stages";
    std::uint64_t seed = 1;
    std::vector<std::string> games;
    bool report = false;
    bool check = false;
};

// Captures the folder by value, so the reader stays valid after the caller's path is gone. A file
// that can't be opened gives nullopt, which keeps a missing file distinct from an empty one.
FileReader folderReader(const fs::path& folder) {
    return [folder](const std::string& path) -> std::optional<std::string> {
        std::ifstream file(folder / path, std::ios::binary);
        if (!file) return std::nullopt;
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    };
}

bool wanted(const Options& options, const StageGame& game) {
    return options.games.empty() || std::ranges::find(options.games, game.name()) != options.games.end();
}

// Package numbers are zero-based in the data and printed from one, so p = 0 appears as package 1
// on tab 1. A package without stages shows 0 for its lowest and highest.
void printReport(const GameJudgement& judgement) {
    const std::vector<double> means = packageMeans(judgement);
    std::vector<int> counts(judgement.packages, 0), repeats(judgement.packages, 0);
    std::vector<double> lows(judgement.packages, 0), highs(judgement.packages, 0);
    std::map<std::string, int> seen;
    for (const StageVerdict& stage : judgement.stages) {
        // The package number indexes the vectors below, so a stage outside the range is left out
        // of the table.
        if (stage.package < 0 || stage.package >= judgement.packages) continue;
        const int p = stage.package;
        // The first stage sets both bounds; otherwise the initial 0 would stay as the lowest.
        // Difficulties 40, 25, 60 end as 25 and 60.
        if (counts[p]++ == 0) lows[p] = highs[p] = stage.difficulty;
        lows[p] = std::min(lows[p], stage.difficulty);
        highs[p] = std::max(highs[p], stage.difficulty);
        // Keys are shared across the whole game, and a repeat counts against the package where it
        // turns up again: a key in package 0 and then in package 2 adds one to repeats[2] only.
        if (seen[stage.key]++ > 0) ++repeats[p];
    }
    fmt::print("{}\n  package  tab  stages  repeats  difficulty: mean   lowest  highest\n", judgement.game);
    for (int p = 0; p < judgement.packages; ++p)
        fmt::print("  {:7}  {:3}  {:6}  {:7}  {:16.1f}  {:7.0f}  {:7.0f}\n", p + 1, p / kPackagesPerTab + 1, counts[p],
                   repeats[p], means[p], lows[p], highs[p]);
}

int judgeAll(const Options& options) {
    // The games are judged side by side and reported in their order.
    const auto& games = stageGames();
    std::vector<std::future<GameJudgement>> judged;
    for (const auto& game : games) {
        if (!wanted(options, *game)) continue;
        // The tasks hold references to options and to the game entry, both of which outlive them
        // because the futures are finished before this function returns.
        judged.push_back(std::async(std::launch::async, [&options, &game] {
            GameJudgement judgement = game->judge(folderReader(options.folder));
            judgeSet(judgement);
            return judgement;
        }));
    }
    int faults = 0;
    for (std::future<GameJudgement>& each : judged) {
        // Waits for this game, and rethrows here whatever its task threw, so the error reaches the
        // handler in main.
        const GameJudgement judgement = each.get();
        if (options.report) printReport(judgement);
        for (const std::string& fault : judgement.faults) fmt::print(stderr, "{}: {}\n", judgement.game, fault);
        faults += static_cast<int>(judgement.faults.size());
        if (!options.report)
            fmt::print("{}: {} stages, {} faults\n", judgement.game, judgement.stages.size(), judgement.faults.size());
    }
    return faults == 0 ? 0 : 1;
}

// Each game is generated in memory, judged, and written only if it has no faults. The first faulty
// game ends the run, while games handled before it stay written.
int generateAll(const Options& options) {
    for (const auto& game : stageGames()) {
        if (!wanted(options, *game)) continue;
        const auto start = std::chrono::steady_clock::now();
        const StageFiles files = game->generate(options.seed);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Serves the generated texts through the same reader interface that judgeAll uses for the
        // disk, so both modes apply the same judgement.
        GameJudgement judgement = game->judge([&files](const std::string& path) -> std::optional<std::string> {
            const auto at = files.find(path);
            return at == files.end() ? std::nullopt : std::optional(at->second);
        });
        judgeSet(judgement);
        if (!judgement.faults.empty()) {
            for (const std::string& fault : judgement.faults) fmt::print(stderr, "{}: {}\n", game->name(), fault);
            fmt::print(stderr, "{}: nothing written\n", game->name());
            return 1;
        }
        for (const auto& [path, text] : files) {
            // Keys in files are paths relative to the stage folder and may include subfolders,
            // hence the directory creation before each write.
            const fs::path target = options.folder / path;
            fs::create_directories(target.parent_path());
            std::ofstream(target, std::ios::binary) << text;
        }
        fmt::print("{}: {} stages in {} files, made in {:.1f} s\n", game->name(), judgement.stages.size(), files.size(),
                   seconds);
    }
    return 0;
}

} // namespace
} // namespace lumidor::stagegen

int main(int argc, char** argv) {
    using namespace lumidor::stagegen;
    Options options;
    CLI::App app("Writes the stage tables of every game with a generator, or judges the ones there");
    app.add_option("--folder", options.folder, "The stage folder")->capture_default_str();
    app.add_option("--seed", options.seed, "The seed; the same seed gives the same files")->capture_default_str();
    app.add_option("--game", options.games, "Only this game (repeatable)");
    app.add_flag("--report", options.report, "Print each package's count, repeats and difficulty");
    app.add_flag("--check", options.check, "Judge the files there without writing: parse, solve, rules");
    CLI11_PARSE(app, argc, argv);
    try {
        // Either flag selects judging, so --report alone writes no stage files either, and the
        // seed matters only when generating.
        return options.report || options.check ? judgeAll(options) : generateAll(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumidor-stagegen: {}\n", error.what());
        return 1;
    }
}
