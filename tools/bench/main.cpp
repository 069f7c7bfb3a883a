// lumidor-bench: the references that later measurements are read against, measured on the offscreen view.
#include "bench/SpriteField.h"
#include "engine/scene/Node.h"
#include "harness/HeadlessGame.h"
#include "present/GameMath.h"

#include <fmt/format.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace lumidor {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kStartRuns = 7;
constexpr int kWarmUpFrames = 30;
constexpr int kMeasuredFrames = 300;
constexpr const char* kChildOption = "--first-frame";

/// What one start in a fresh process gives.
struct Start {
    double milliseconds = 0;
    double peakMegabytes = 0;
};

/// The empty scene: the engine and nothing else, so that later starts of the game can be read against it.
class EmptyScene final : public Application {
public:
    bool applicationDidFinishLaunching() override {
        if (!director().openView("Empty scene")) return false;
        director().setDesignResolution(kDesignSize);
        director().runWithScene(std::make_unique<Scene>());
        return true;
    }
};

HeadlessOptions benchOptions() {
    HeadlessOptions options;
    options.assetFolders = {LUMIDOR_ASSETS_DIR};
    return options;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024; // Linux counts in kilobytes.
}

/// In the child: starts what it is told and reports, when the first frame is on screen, how long that took since
/// the parent spawned it.
int firstFrame(std::string_view what, const char* spawnedAt) {
    const Clock::time_point spawned{Clock::duration(std::strtoll(spawnedAt, nullptr, 10))};
    HeadlessGame game(benchOptions());
    EmptyScene empty;
    if (!(what == "game" ? game.launchTheGame() : game.launch(empty))) {
        fmt::print(stderr, "lumidor-bench: the start failed: {}\n", game.startError());
        return 1;
    }
    game.advance(1);
    if (!game.director().draw()) return 1;
    game.director().finishDrawing();
    fmt::print("{} {}\n", Milliseconds(Clock::now() - spawned).count(), peakMegabytes());
    return game.takeErrors().empty() ? 0 : 1;
}

/// Runs this program again for one start, so that each start is a fresh process, as a player's is.
std::optional<Start> startOnce(const char* self, const char* what) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);

    const std::string spawnedAt = std::to_string(Clock::now().time_since_epoch().count());
    std::array<char*, 5> arguments{const_cast<char*>(self), const_cast<char*>(kChildOption), const_cast<char*>(what),
                                   const_cast<char*>(spawnedAt.c_str()), nullptr};
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, self, &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);

    std::string output;
    std::array<char, 256> buffer{};
    for (ssize_t got = 0; spawned && (got = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;)
        output.append(buffer.data(), static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 1;
    if (spawned) waitpid(child, &status, 0);

    Start start;
    if (!spawned || status != 0 ||
        std::sscanf(output.c_str(), "%lf %lf", &start.milliseconds, &start.peakMegabytes) != 2)
        return std::nullopt;
    return start;
}

bool reportStarts(const char* self, const char* what, std::string_view title) {
    std::vector<double> times;
    std::vector<double> peaks;
    for (int run = 0; run < kStartRuns; ++run) {
        const auto start = startOnce(self, what);
        if (!start) return false;
        times.push_back(start->milliseconds);
        peaks.push_back(start->peakMegabytes);
    }
    fmt::print("{}: start to first frame {:.1f} ms (median of {} starts, {:.1f} to {:.1f}); peak memory {:.1f} MB\n",
               title, median(times), kStartRuns, *std::ranges::min_element(times), *std::ranges::max_element(times),
               median(peaks));
    return true;
}

bool reportSpriteFrame() {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("lumidor-bench-{}", getpid());
    auto options = benchOptions();
    options.assetFolders.insert(options.assetFolders.begin(), folder);
    const bool written = SpriteField::writeImages(folder);
    std::vector<double> frames;
    int drawCalls = 0;
    if (written) {
        HeadlessGame game(options);
        SpriteField field;
        if (game.launch(field)) {
            for (int frame = 0; frame < kWarmUpFrames + kMeasuredFrames; ++frame) {
                const auto begin = Clock::now();
                game.advance(1);
                game.director().draw();
                game.director().finishDrawing();
                if (frame >= kWarmUpFrames) frames.push_back(Milliseconds(Clock::now() - begin).count());
            }
            drawCalls = game.director().drawStats().drawCalls;
        }
    }
    std::filesystem::remove_all(folder);
    if (frames.empty()) return false;
    fmt::print("{} sprites of one atlas: {:.3f} ms a frame (median of {} frames); {} draw call{}\n",
               SpriteField::kSprites, median(frames), kMeasuredFrames, drawCalls, drawCalls == 1 ? "" : "s");
    return true;
}

int bench(const char* self) {
    fmt::print("Offscreen view of 720 by 1280 pixels; every frame is waited for until it is drawn.\n");
    std::fflush(stdout);
    if (!reportStarts(self, "empty", "empty scene") || !reportStarts(self, "game", "the game") ||
        !reportSpriteFrame()) {
        fmt::print(stderr, "lumidor-bench: a measurement failed\n");
        return 1;
    }
    return 0;
}

} // namespace
} // namespace lumidor

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], lumidor::kChildOption) == 0) return lumidor::firstFrame(argv[2], argv[3]);
    if (argc != 1) {
        std::fputs("Usage: lumidor-bench\nMeasures the start of the empty scene and of the game, and a frame of "
                   "500 sprites.\n",
                   stderr);
        return 2;
    }
    return lumidor::bench("/proc/self/exe");
}
