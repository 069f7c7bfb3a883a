// lumidor-bench: the game's speed and memory, each measure beside its reference measured in the same run.
#include "bench/Play.h"
#include "bench/Process.h"
#include "bench/SpriteField.h"
#include "bench/Table.h"
#include "bench/Visits.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace lumidor {
namespace {

// Linux resolves this to the running executable, so the children are the same build as the parent.
constexpr const char* kSelf = "/proc/self/exe";
constexpr const char* kFirstFrameOption = "--first-frame";
constexpr const char* kVisitOption = "--visit-games";
constexpr const char* kStagesOption = "--stages";
constexpr const char* kQuickOption = "--quick";
constexpr std::string_view kFirstFrameLine = "the first frame is drawn";
// This is a label alone; the number drawn comes from SpriteField::kSprites, and the two must be
// changed together.
constexpr std::string_view kSpriteReference = "500 sprites";

// The goals that the game is held to.
constexpr double kStartGoal = 1.5;
// In megabytes, added to the empty scene's median instead of multiplying it.
constexpr double kMemoryAllowance = 80;
// This and the work, entering and starting goals are multiples of the median sprite frame. With a
// reference of 8 ms, a whole frame may take 24 ms and the 99th percentile of the work 2 ms.
constexpr double kFrameGoal = 3;
constexpr double kWorkGoal = 0.25;
constexpr double kWorkShare = 0.99;
constexpr int kMostDrawCalls = 40;
constexpr double kEnteringGoal = 8;
constexpr double kStartingGoal = 4;
// Growth allowed between the early and the final reading: 200 MB after the early stages may become
// 210 MB at the end.
constexpr double kStagesGoal = 1.05;

/// How much of each is measured; a quick run only shows that every measure still runs.
struct Amounts {
    int starts = 7;
    int visits = 3;
    int spriteFrames = 300;
    int boardFrames = 200;
    int repeats = 5;
    // Must lie between 1 and stages: the child takes its early reading when exactly this many
    // stages are played, and otherwise prints 0 for it, which would then be the reference.
    int earlyStages = 100;
    int stages = 2000;
};

// The values follow the order of the fields in Amounts, so a field added or moved there must be
// matched here.
constexpr Amounts kQuick{1, 1, 30, 20, 1, 20, 40};

struct Spread {
    std::vector<double> values;
    double middle() const { return median(values); }
    std::string text(std::string_view unit) const {
        // The extremes below are read through iterators, which an empty list would not have.
        if (values.empty()) return "none";
        return fmt::format("median {:.1f} {} of {}, {:.1f} to {:.1f}", middle(), unit, values.size(),
                           *std::ranges::min_element(values), *std::ranges::max_element(values));
    }
};

struct SpriteFigures {
    std::vector<double> frames;
    std::string renderer;
};

// Appends to the figures instead of replacing them, so that two calls at different times build one
// sample. If the images or the launch fail, nothing is added and the caller sees it by the count
// of frames.
void spriteFrames(int frames, SpriteFigures& figures) {
    // The process id keeps two benches running at once out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("lumidor-bench-{}", getpid());
    auto options = benchOptions();
    options.assetFolders.insert(options.assetFolders.begin(), folder);
    if (SpriteField::writeImages(folder)) {
        HeadlessGame game(options);
        SpriteField field;
        if (game.launch(field)) {
            constexpr int kWarmUpFrames = 30;
            // The warm-up frames are drawn but not recorded: for 300 frames asked, 330 are drawn
            // and the last 300 kept.
            for (int frame = 0; frame < kWarmUpFrames + frames; ++frame) {
                const auto begin = BenchClock::now();
                game.advance(1);
                game.director().draw();
                // Waiting for the drawing inside the timed span makes the figure cover the
                // rendering as well as the submission of its commands.
                game.director().finishDrawing();
                if (frame >= kWarmUpFrames) figures.frames.push_back(Milliseconds(BenchClock::now() - begin).count());
            }
            // Asked while the game still lives, since the query needs a current GL context; it may
            // return null, which leaves the renderer's name empty.
            if (const auto* name = glGetString(GL_RENDERER)) figures.renderer = reinterpret_cast<const char*>(name);
        }
    }
    // The game has left its scope by now, so the images are removed after it is gone.
    std::filesystem::remove_all(folder);
}

/// One number a line from a child of this program.
std::vector<double> numbersFrom(const std::vector<std::string>& arguments) {
    // Stays empty when the child gives no result, and the callers turn that into a missing
    // measure.
    std::vector<double> numbers;
    if (const auto run = runChild(kSelf, arguments)) {
        std::istringstream words(run->output);
        // Reads until the first word that is not a number, so a child's standard output must begin
        // with its figures.
        for (double number = 0; words >> number;) numbers.push_back(number);
    }
    return numbers;
}

/// The empty scene and the game started in turn through the Java host, so that both meet the same load.
void hostStarts(int starts, BenchTable& table, std::vector<std::string>& notes) {
    const std::string measure = "start to the home screen's first frame, through the Java host";
    // The launchers are told below to use X11, which needs a display. The early returns still add
    // a row, so a skipped measure shows in the table and counts as unmet.
    if (!std::getenv("DISPLAY")) return table.addMissing(measure, "no display (make bench runs it under xvfb-run)");
    if (access(LUMIDOR_GAME_LAUNCHER, X_OK) != 0 || access(LUMIDOR_EMPTY_LAUNCHER, X_OK) != 0)
        return table.addMissing(measure, "this build has no Java host");
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("lumidor-bench-host-{}", getpid());
    const std::vector<std::string> environment{"LUMIDOR_LOG=info", "ALSOFT_DRIVERS=null", "SDL_VIDEODRIVER=x11"};
    Spread empty;
    Spread game;
    // The first start of each makes its profile, which a player's later starts find made.
    for (int start = -1; start < starts; ++start)
        for (auto [launcher, spread] :
             {std::pair{LUMIDOR_EMPTY_LAUNCHER, &empty}, std::pair{LUMIDOR_GAME_LAUNCHER, &game}}) {
            // Each launcher has a profile folder of its own, kept across the loop, so that the
            // later starts find what the first one made.
            const std::vector<std::string> arguments{
                "--profile", (folder / (spread == &game ? "game" : "empty")).string(), "--size", "720x1280", "--frames",
                "1"};
            const auto run = runChild(launcher, arguments, environment, kFirstFrameLine);
            // Start -1 is run but not counted: for 7 starts each launcher runs 8 times. A start
            // without a mark is dropped, and the note shows how many values the median rests on.
            if (run && run->markMilliseconds && start >= 0) spread->values.push_back(*run->markMilliseconds);
        }
    std::filesystem::remove_all(folder);
    // One good start of each is enough for a ratio; with none on either side there is nothing to
    // divide.
    if (empty.values.empty() || game.values.empty()) return table.addMissing(measure, "a start failed");
    table.addRatio(measure, game.middle(), empty.middle(), "ms", "the empty scene through the host", kStartGoal);
    notes.push_back(
        fmt::format("starts through the host: the game {}; the empty scene {}", game.text("ms"), empty.text("ms")));
}

void memory(const Amounts& amounts, BenchTable& table, std::vector<std::string>& notes) {
    Spread empty;
    Spread visits;
    // The two children alternate, so that a change in the machine's state during the runs falls on
    // both.
    for (int run = 0; run < amounts.visits; ++run) {
        for (const double peak : numbersFrom({kFirstFrameOption, "empty"})) empty.values.push_back(peak);
        for (const double peak : numbersFrom({kVisitOption})) visits.values.push_back(peak);
    }
    const std::string measure = "peak memory after visiting all fourteen games";
    if (empty.values.empty() || visits.values.empty())
        table.addMissing(measure, "a run failed");
    else
        table.addAllowance(measure, visits.middle(), empty.middle(), "MB", "the empty scene", kMemoryAllowance);
    notes.push_back(
        fmt::format("peak memory: after the visits {}; the empty scene {}", visits.text("MB"), empty.text("MB")));

    const std::string stages = fmt::format("memory after {} stages", amounts.stages);
    const auto played =
        numbersFrom({kStagesOption, std::to_string(amounts.earlyStages), std::to_string(amounts.stages)});
    // The child prints its early and final readings together at the very end, so a stage that
    // fails on the way leaves no numbers here.
    if (played.size() != 2) return table.addMissing(stages, "a stage failed");
    table.addRatio(stages, played[1], played[0], "MB", fmt::format("after {}", amounts.earlyStages), kStagesGoal);
}

void screenRows(const std::vector<ScreenFigures>& screens, double reference, BenchTable& table) {
    for (const ScreenFigures& screen : screens) {
        // A screen that failed gets one missing row in place of its two timing rows, and is passed
        // over in the draw call rows below.
        if (!screen.error.empty()) {
            table.addMissing(fmt::format("frames of {}", screen.name), screen.error);
            continue;
        }
        // The whole frame is judged by its median, the work by a high percentile, so that rare
        // slow updates show as well.
        table.addRatio(fmt::format("a whole frame, {}", screen.name), median(screen.frames.whole), reference, "ms",
                       kSpriteReference, kFrameGoal);
        table.addRatio(fmt::format("update and draw submission, 99th percentile, {}", screen.name),
                       percentile(screen.frames.work, kWorkShare), reference, "ms", kSpriteReference, kWorkGoal);
    }
    // Boards that clip by stencil come after the others, since each clip costs draw calls of its own.
    for (const bool stencil : {false, true})
        for (const ScreenFigures& screen : screens) {
            // The first pass takes the screens without stencil clips and the second those with
            // them: a screen with 3 clips is skipped while stencil is false and added when it is
            // true. Both kinds are held to the same limit.
            if (!screen.error.empty() || (screen.frames.mostStencilClips > 0) != stencil) continue;
            table.addCount(stencil ? fmt::format("draw calls a frame, {} ({} stencil clips)", screen.name,
                                                 screen.frames.mostStencilClips)
                                   : fmt::format("draw calls a frame, {}", screen.name),
                           screen.frames.mostDrawCalls, "", kMostDrawCalls, fmt::format("at most {}", kMostDrawCalls));
        }
}

void gameRows(const std::vector<ScreenFigures>& games, double reference, BenchTable& table) {
    // Two loops keep all the entering rows together, ahead of the starting rows. A game without
    // samples gets no row here; a failure is reported by screenRows.
    for (const ScreenFigures& game : games)
        if (!game.entering.empty())
            table.addRatio(fmt::format("entering {} (its 900 stages)", game.name.substr(0, game.name.find(" board"))),
                           median(game.entering), reference, "ms", kSpriteReference, kEnteringGoal);
    for (const ScreenFigures& game : games)
        if (!game.starting.empty())
            table.addRatio(fmt::format("starting {}", game.name), median(game.starting), reference, "ms",
                           kSpriteReference, kStartingGoal);
}

void stillnessRows(const std::vector<ScreenFigures>& screens, BenchTable& table, std::vector<std::string>& notes) {
    // The figures are summed over all screens, so one row speaks for them together, while the note
    // names the screens that drew.
    int unchanged = 0;
    int frames = 0;
    int mostFrames = 0;
    int touches = 0;
    std::vector<std::string> moving;
    for (const ScreenFigures& screen : screens) {
        if (!screen.error.empty()) continue;
        unchanged += screen.idle.unchanged;
        frames += screen.idle.frames;
        // Drawing a new picture while idle is noted but not judged; the goal below concerns the
        // frames that drew an unchanged one.
        if (screen.idle.drawn > 0)
            moving.push_back(fmt::format("{} ({} of {})", screen.name, screen.idle.drawn, screen.idle.frames));
        // The slowest button decides, since an average would hide a single late one.
        for (const int touch : screen.touches) mostFrames = std::max(mostFrames, touch);
        touches += static_cast<int>(screen.touches.size());
    }
    table.addCount(
        fmt::format("frames drawn while nothing visible changes, of {} on {} screens", frames, screens.size()),
        unchanged, "", 0, "none");
    notes.push_back(moving.empty() ? "no screen drew while left alone"
                                   : fmt::format("screens that drew while left alone, each frame a new picture: {}",
                                                 fmt::join(moving, ", ")));
    // Without this the worst case would stay 0 and pass the goal with nothing measured.
    if (touches == 0) return table.addMissing("a touch to the frame that shows it", "no still screen with a button");
    table.addCount(fmt::format("frames from a touch to the frame that shows it, {} buttons", touches), mostFrames, "",
                   1, "the next frame");
}

int bench(const Amounts& amounts) {
    std::vector<std::string> notes;
    BenchTable table;
    SpriteFigures sprites;
    // The sprites are measured here and again after the games, so that the reference covers both
    // ends of the run and a drift in speed between them can be seen.
    spriteFrames(amounts.spriteFrames, sprites);
    fmt::print("Offscreen view of 720 by 1280 pixels drawn by {}; every measured frame is waited for until it is "
               "drawn.\n",
               sprites.renderer.empty() ? "an unknown renderer" : sprites.renderer);
    // Output to a pipe or file is buffered, so without this the line would not appear until much
    // later in a long run.
    std::fflush(stdout);
    hostStarts(amounts.starts, table, notes);
    memory(amounts, table, notes);

    std::vector<ScreenFigures> screens = measureLists(amounts.boardFrames);
    std::vector<ScreenFigures> games;
    games.reserve(kAllGames.size());
    for (const EN_GAME_NAME game : kAllGames) games.push_back(measureGame(game, amounts.boardFrames, amounts.repeats));
    // The games are copied, not moved, because gameRows needs them on their own afterwards.
    screens.insert(screens.end(), games.begin(), games.end());

    // Marks where the first sample ends, so that the closing line can give the two halves apart.
    const std::size_t early = sprites.frames.size();
    spriteFrames(amounts.spriteFrames, sprites);
    // Checked before the median, which is 0 for an empty list and would then divide every timing
    // row.
    if (sprites.frames.empty()) {
        fmt::print(stderr, "lumidor-bench: the 500 sprites cannot be drawn\n");
        return 1;
    }
    const double reference = median(sprites.frames);
    screenRows(screens, reference, table);
    gameRows(games, reference, table);
    stillnessRows(screens, table, notes);

    table.print(stdout);
    fmt::print("\nThe reference: {} sprites of one atlas, {:.3f} ms a frame (median of {} frames, {:.3f} at the start "
               "and {:.3f} at the end).\n",
               SpriteField::kSprites, reference, sprites.frames.size(),
               median({sprites.frames.begin(), sprites.frames.begin() + static_cast<std::ptrdiff_t>(early)}),
               median({sprites.frames.begin() + static_cast<std::ptrdiff_t>(early), sprites.frames.end()}));
    for (const std::string& note : notes) fmt::print("{}\n", note);
    fmt::print("{} of the measures miss their goal.\n", table.unmet());
    // Missed goals are told in the text and do not change the exit status, which is 1 when the
    // sprites cannot be drawn.
    return 0;
}

} // namespace
} // namespace lumidor

int main(int argc, char** argv) {
    using namespace lumidor;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // The modes for child processes come first. Their options and argument counts must match what
    // memory passes to numbersFrom.
    if (arguments.size() == 2 && arguments[0] == kFirstFrameOption) return firstFrameChild(arguments[1]);
    if (arguments.size() == 1 && arguments[0] == kVisitOption) return visitAllGamesChild();
    if (arguments.size() == 3 && arguments[0] == kStagesOption)
        return playStagesChild(std::atoi(argv[2]), std::atoi(argv[3]));
    if (arguments.empty()) return bench(Amounts{});
    if (arguments.size() == 1 && arguments[0] == kQuickOption) return bench(kQuick);
    std::fputs("Usage: lumidor-bench [--quick]\nMeasures the game's starts, memory and frames against references "
               "measured in the same run; --quick measures each only briefly.\n",
               stderr);
    return 2;
}
