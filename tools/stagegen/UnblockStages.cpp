// The block-sliding game's stages: a board improved block by block until its placements reach far from the exit,
// then a placement at the wanted number of moves; the next climb goes on from the board before. Small boards with
// one exit come first, then longer blocks, other exits and larger boards; the fewest moves found by a full search rate
// each stage.
#include "Random.h"
#include "StageGame.h"
#include "UnblockPuzzle.h"

#include "data/TableFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace lumidor::stagegen {
namespace {

constexpr int kPackages = 18;
constexpr const char* kStageFile = "data/unblock.csv";
constexpr std::size_t kSearchCap = 200000;
/// A climb passes over boards with more placements than this: they are slow to search and seldom hard.
constexpr std::size_t kClimbCap = 20000;
constexpr int kClimbSteps = 200000;
constexpr int kTriesPerStage = 400;
constexpr int kStagesPerClimb = 10;
/// Blocks changed between two climbs, how far the farthest placement may fall while they change, and the steps
/// without a gain after which a climb starts again from a new board.
constexpr int kChangesBetweenClimbs = 4;
constexpr int kChangeSlack = 3;
constexpr int kStallSteps = 600;
constexpr std::size_t kSideBySide = 3; // packages made at once

/// A package's boards: side, the exits in use, how often a block is three long, the ordinary blocks and the moves.
struct SlideShape {
    int side;
    bool otherExits; ///< false: the exit is on the right
    int longPercent;
    int fewestBlocks;
    int mostBlocks;
    int fewestMoves;
    int mostMoves;
};
// clang-format off
constexpr SlideShape kShapes[kPackages] = {
    {5, false, 0, 2, 5, 2, 4},
    {5, false, 20, 3, 6, 3, 6},
    {5, false, 25, 3, 7, 5, 8},
    {6, false, 25, 4, 9, 6, 10},
    {6, true, 25, 5, 10, 8, 12},
    {6, true, 30, 5, 11, 10, 14},
    {6, true, 30, 6, 11, 12, 16},
    {6, true, 30, 6, 12, 14, 19},
    {6, true, 30, 7, 12, 16, 22},
    {6, true, 30, 5, 11, 8, 12},
    {6, true, 30, 6, 11, 10, 14},
    {6, true, 30, 6, 12, 12, 17},
    {7, true, 30, 7, 14, 14, 19},
    {7, true, 30, 8, 15, 17, 21},
    {7, true, 30, 8, 15, 19, 24},
    {7, true, 30, 9, 16, 22, 27},
    {7, true, 30, 9, 16, 25, 28},
    {7, true, 30, 9, 17, 26, 30},
};
// clang-format on

/// Stage 1, the one the tutorial hand shows: block 2 slides down out of the goal block's row.
const SlideBoard& tutorial() {
    static const SlideBoard board{.side = 6,
                                  .exitX = 5,
                                  .exitY = 2,
                                  .blocks = {{.horizontal = true, .length = 2, .x = 0, .y = 2, .goal = true},
                                             {.horizontal = false, .length = 2, .x = 2, .y = 2, .goal = false}}};
    return board;
}

/// A goal block in the line of a random exit, not yet at the exit.
SlideBoard emptyBoard(const SlideShape& shape, Random& random) {
    SlideBoard board{.side = shape.side, .exitX = shape.side - 1, .exitY = 0, .blocks = {}};
    const int last = shape.side - 1, line = random.between(1, last - 1);
    const int side = shape.otherExits ? random.between(0, 3) : 0; // 0 right, 1 left, 2 top, 3 bottom
    const bool horizontal = side < 2;
    board.exitX = horizontal ? (side == 0 ? last : 0) : line;
    board.exitY = horizontal ? line : (side == 2 ? last : 0);
    const int place = random.between(0, shape.side - 2);
    board.blocks.push_back({.horizontal = horizontal,
                            .length = 2,
                            .x = horizontal ? place : line,
                            .y = horizontal ? line : place,
                            .goal = true});
    return board;
}

bool addBlock(SlideBoard& board, const SlideShape& shape, Random& random) {
    for (int attempt = 0; attempt < 30; ++attempt) {
        SlideBlock block{.horizontal = random.chance(50),
                         .length = random.chance(shape.longPercent) ? 3 : 2,
                         .x = 0,
                         .y = 0,
                         .goal = false};
        block.x = random.between(0, shape.side - (block.horizontal ? block.length : 1));
        block.y = random.between(0, shape.side - (block.horizontal ? 1 : block.length));
        board.blocks.push_back(block);
        if (fitsTogether(board)) return true;
        board.blocks.pop_back();
    }
    return false;
}

/// A changed board: one ordinary block removed, moved or added, within the package's counts.
SlideBoard mutated(const SlideBoard& board, const SlideShape& shape, Random& random) {
    SlideBoard next = board;
    const int ordinary = static_cast<int>(next.blocks.size()) - 1;
    const int choice = random.between(0, 2);
    if ((choice == 0 && ordinary > shape.fewestBlocks) || (choice == 1 && ordinary > 0)) {
        next.blocks.erase(next.blocks.begin() + random.between(1, ordinary));
        if (choice == 1) addBlock(next, shape, random);
    } else if (ordinary < shape.mostBlocks) {
        addBlock(next, shape, random);
    }
    return next;
}

int farthest(const SlideSpace& space) {
    return space.moves.empty() ? 0 : *std::ranges::max_element(space.moves);
}

/// Makes one package's boards. A climbed board's placements serve a few stages, each at another number of moves;
/// then the same board is changed block by block, and climbed again, so that each climb starts high and the package
/// grows harder as it goes without a search from scratch for every stage.
struct StageMaker {
    Random random;
    std::set<std::string> seen;
    std::optional<SlideSpace> climbed;
    int served = 0;

    std::optional<SlideBoard> pick(const SlideSpace& space, int wanted) {
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < space.moves.size(); ++i)
            if (space.moves[i] == wanted) at.push_back(i);
        if (at.empty()) return std::nullopt;
        SlideBoard chosen = space.at(at[random.between(0, static_cast<int>(at.size()) - 1)]);
        if (!seen.insert(slideKey(chosen)).second) return std::nullopt;
        return chosen;
    }

    std::optional<SlideSpace> freshBoard(const SlideShape& shape) {
        for (int attempt = 0; attempt < kTriesPerStage; ++attempt) {
            SlideBoard board = emptyBoard(shape, random);
            while (static_cast<int>(board.blocks.size()) - 1 < shape.fewestBlocks && addBlock(board, shape, random)) {
            }
            if (std::optional<SlideSpace> space = exploreSpace(board, kSearchCap)) return space;
        }
        return std::nullopt;
    }

    /// A new board whose fewest moves are exactly the wanted number.
    SlideBoard make(const SlideShape& shape, int wanted) {
        if (climbed && served < kStagesPerClimb)
            if (std::optional<SlideBoard> chosen = pick(*climbed, wanted)) {
                ++served;
                return *chosen;
            }
        std::optional<SlideSpace> space = climbed ? std::move(climbed) : freshBoard(shape);
        // A board that served already must change a few blocks before it serves again.
        int changes = served > 0 ? 0 : kChangesBetweenClimbs;
        int stalled = 0;
        for (int step = 0; space && step < kClimbSteps; ++step) {
            if (changes >= kChangesBetweenClimbs && farthest(*space) >= wanted)
                if (std::optional<SlideBoard> chosen = pick(*space, wanted)) {
                    climbed = std::move(space);
                    served = 1;
                    return *chosen;
                }
            if (stalled > kStallSteps) {
                space = freshBoard(shape);
                changes = kChangesBetweenClimbs;
                stalled = 0;
                continue;
            }
            const SlideBoard next = mutated(space->board, shape, random);
            std::optional<SlideSpace> tried = exploreSpace(next, kClimbCap);
            const int slack = changes < kChangesBetweenClimbs ? kChangeSlack : 0;
            if (!tried || farthest(*tried) < farthest(*space) - slack || next == space->board) {
                ++stalled;
                continue;
            }
            stalled = farthest(*tried) > farthest(*space) ? 0 : stalled + 1;
            space = std::move(tried);
            ++changes;
        }
        throw std::runtime_error(fmt::format("no new board of {} moves on side {}", wanted, shape.side));
    }
};

std::string packageRows(std::uint64_t seed, int package) {
    StageMaker maker{.random = Random(seed * kPackages + static_cast<std::uint64_t>(package)),
                     .seen = {slideKey(tutorial())},
                     .climbed = {},
                     .served = 0};
    const SlideShape& shape = kShapes[package];
    std::vector<int> wanted;
    for (int i = package == 0 ? 1 : 0; i < kStagesPerPackage; ++i)
        wanted.push_back(maker.random.between(shape.fewestMoves, shape.mostMoves));
    std::ranges::sort(wanted); // harder as the package goes on
    std::string rows;
    int stage = package * kStagesPerPackage + kStagesPerPackage - static_cast<int>(wanted.size());
    for (const int moves : wanted) rows += slideRow(++stage, maker.make(shape, moves));
    return rows;
}

class UnblockStages final : public StageGame {
public:
    std::string name() const override { return "UNBLOCK"; }
    int packages() const override { return kPackages; }

    StageFiles generate(std::uint64_t seed) const override {
        // Each package has its own random source, so that the packages are made side by side and still alike on
        // every run; a repeat between packages is found by the judgement. The hardest are taken first.
        std::vector<std::string> rows(kPackages);
        std::atomic<int> next = kPackages;
        std::mutex failing;
        std::exception_ptr failure;
        std::vector<std::thread> workers;
        for (std::size_t i = 0; i < kSideBySide; ++i)
            workers.emplace_back([&] {
                try {
                    for (int package = --next; package >= 0; package = --next)
                        rows[package] = packageRows(seed, package);
                } catch (...) {
                    const std::lock_guard lock(failing);
                    failure = std::current_exception();
                }
            });
        for (std::thread& worker : workers) worker.join();
        if (failure) std::rethrow_exception(failure);
        std::string text = "Goal,stage,size_w,size_h,data\n" + slideRow(1, tutorial());
        for (const std::string& package : rows) text += package;
        return {{kStageFile, text}};
    }

    GameJudgement judge(const FileReader& read) const override {
        GameJudgement judgement{.game = name(), .packages = kPackages, .stages = {}, .faults = {}};
        const auto text = read(kStageFile);
        if (!text) {
            judgement.faults.push_back(fmt::format("{} is missing", kStageFile));
            return judgement;
        }
        std::set<int> numbers;
        for (const TableRow& row : Table(*text)) {
            const int number = row.number("stage");
            const std::string where = fmt::format("{} stage {}", kStageFile, number);
            auto fault = [&](const std::string& what) {
                judgement.faults.push_back(fmt::format("{}: {}", where, what));
            };
            if (number < 1 || number > kPackages * kStagesPerPackage || !numbers.insert(number).second) {
                fault(fmt::format("the number is outside 1 to {} or repeated", kPackages * kStagesPerPackage));
                continue;
            }
            const SlideParse parse =
                parseSlideBoard(row.number("Goal"), row.number("size_w"), row.number("size_h"), row.text("data"));
            if (!parse.board) {
                fault(parse.fault);
                continue;
            }
            const SlideBoard& board = *parse.board;
            const int moves = fewestMoves(board, kSearchCap);
            if (clearable(board))
                fault("it starts solved");
            else if (moves == 0)
                fault("it has no solution");
            if (number == 1 && board != tutorial()) fault("the tutorial expects another board");
            judgement.stages.push_back({.package = (number - 1) / kStagesPerPackage,
                                        .stage = (number - 1) % kStagesPerPackage + 1,
                                        .difficulty = static_cast<double>(moves),
                                        .key = slideKey(board)});
        }
        const int lastTab = kPackages - 2; // the last two packages
        for (const StageVerdict& stage : judgement.stages)
            if (stage.package >= lastTab && stage.difficulty < kShapes[lastTab].fewestMoves)
                judgement.faults.push_back(fmt::format("{} package {} stage {}: only {} moves", kStageFile,
                                                       stage.package + 1, stage.stage, stage.difficulty));
        return judgement;
    }
};

} // namespace

std::unique_ptr<StageGame> makeUnblockStages() {
    return std::make_unique<UnblockStages>();
}

} // namespace lumidor::stagegen
