// The block-sliding game's stages: block sets improved block by block until some placement of them lies far from any
// that clears, each stage from a set of its own at a placement of the wanted number of moves. Small boards with one
// exit come first, then longer blocks, other exits and larger boards; the fewest moves found by a full search rate
// each stage.
#include "Random.h"
#include "StageGame.h"
#include "UnblockPuzzle.h"

#include "data/TableFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace lumidor::stagegen {
namespace {

constexpr int kPackages = 18;
constexpr const char* kStageFile = "data/unblock.csv";
/// The placements that the check may search from a stage's start.
constexpr std::size_t kSearchCap = 4000000;
/// A climb passes over block sets with more solvable placements than this (per board side from 5): they are slow to
/// search and seldom hard.
constexpr std::size_t kClimbCaps[] = {30000, 30000, 100000};
constexpr int kClimbSteps = 400000;
constexpr int kTriesPerBoard = 400;
constexpr int kTriesPerChange = 10;
/// Steps without a gain after which a climb starts again, from one of the hardest sets met or from a new one.
constexpr int kStallSteps = 600;
/// A stalled climb goes on from one of the hardest sets met, the kept number of them, that come within kDrift moves of
/// the stage it climbs for.
constexpr int kDrift = 2;
constexpr std::size_t kHardestKept = 40;
/// How often a stalled climb starts from a new set rather than one of the hardest met.
constexpr int kFreshPercent = 25;
/// How often a change starts from the set's hardest placement rather than from any that clears.
constexpr int kFromHardestPercent = 75;
constexpr unsigned kMostWorkers = 4; // makers at work at once

/// A package's boards: side, the exits in use, how often a block is three long, the ordinary blocks, the moves of
/// its stages and of its last stage.
struct SlideShape {
    int side;
    bool otherExits; ///< false: the exit is on the right
    int longPercent;
    int fewestBlocks;
    int mostBlocks;
    int fewestMoves;
    int mostMoves;
    int topMoves;
};
// clang-format off
constexpr SlideShape kShapes[kPackages] = {
    {5, false, 0, 2, 5, 2, 4, 4},
    {5, false, 20, 3, 6, 3, 6, 6},
    {5, false, 25, 3, 8, 5, 9, 9},
    {6, false, 25, 4, 10, 7, 12, 12},
    {6, true, 30, 6, 12, 9, 15, 15},
    {6, true, 30, 7, 12, 12, 18, 18},
    {6, true, 35, 8, 13, 15, 22, 22},
    {6, true, 40, 9, 13, 18, 27, 27},
    {6, true, 50, 10, 14, 21, 32, 35},
    {6, true, 30, 6, 12, 10, 16, 16},
    {6, true, 30, 8, 13, 14, 21, 21},
    {6, true, 40, 9, 14, 17, 26, 26},
    {7, true, 50, 10, 17, 19, 27, 27},
    {7, true, 50, 11, 18, 21, 29, 29},
    {7, true, 50, 12, 19, 23, 31, 31},
    {7, true, 50, 13, 20, 25, 32, 32},
    {7, true, 50, 13, 20, 26, 33, 33},
    {7, true, 50, 14, 20, 28, 34, 40},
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

/// A goal block in the line of a random exit.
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

/// Another block set: one ordinary block removed, moved to another line or added, within the package's counts. The
/// blocks are placed as in the set's hardest placement, most often, or in another that clears, so the new set has a
/// placement too, and a change made to the hardest one keeps most of what made it hard.
SlideBoard mutated(const SlideSpace& space, const SlideShape& shape, Random& random) {
    const int last = static_cast<int>(space.places.size()) - 1;
    const SlideBoard from =
        space.at(static_cast<std::size_t>(random.chance(kFromHardestPercent) ? last : random.between(0, last)));
    SlideBoard next = from;
    for (int attempt = 0; attempt < kTriesPerChange && next == from; ++attempt) {
        const int ordinary = static_cast<int>(next.blocks.size()) - 1;
        const int choice = random.between(0, 2);
        if ((choice == 0 && ordinary > shape.fewestBlocks) || (choice == 1 && ordinary > 0)) {
            next.blocks.erase(next.blocks.begin() + random.between(1, ordinary));
            if (choice == 1) addBlock(next, shape, random);
        } else if (ordinary < shape.mostBlocks) {
            addBlock(next, shape, random);
        }
    }
    return next;
}

/// Tells whether a block set serves a stage already.
using SetTaken = std::function<bool(const std::string& key)>;

/// A block set met on a climb, not yet serving a stage.
struct Candidate {
    int farthest = 0;
    SlideBoard board;
    std::string key;
};

/// Makes boards, each from a block set of its own. A block set's whole space of placements, searched backwards from
/// the ones that clear, gives its hardest board; a climb changes the set block by block and goes on from a change that
/// loses nothing, so the sets grow harder. Every set the climb meets is kept, and a stage takes the easiest kept set
/// that reaches its moves, so the hardest stages are asked for first.
struct StageMaker {
    const SlideShape& shape;
    Random random;
    std::map<std::string, int> met; ///< every set met, with its farthest moves (0: none, or too many placements)
    std::vector<Candidate> kept;
    std::optional<SlideSpace> climbed;
    std::vector<std::pair<int, SlideBoard>> hardest; ///< the farthest first

    /// A board of the space at the wanted number of moves whose goal block stands off its exit.
    std::optional<SlideBoard> pick(const SlideSpace& space, int wanted) {
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < space.moves.size(); ++i)
            if (space.moves[i] == wanted && !goalOnExit(space.at(i))) at.push_back(i);
        if (at.empty()) return std::nullopt;
        return space.at(at[random.between(0, static_cast<int>(at.size()) - 1)]);
    }

    std::optional<SlideSpace> freshSet() {
        for (int attempt = 0; attempt < kTriesPerBoard; ++attempt) {
            SlideBoard board = emptyBoard(shape, random);
            // Crowded sets have few placements, which are quick to search and more often hard.
            const int blocks = random.between((shape.fewestBlocks + shape.mostBlocks) / 2, shape.mostBlocks);
            while (static_cast<int>(board.blocks.size()) - 1 < blocks && addBlock(board, shape, random)) {
            }
            if (std::optional<SlideSpace> space = explore(board)) {
                meet(*space);
                return space;
            }
        }
        return std::nullopt;
    }

    std::optional<SlideSpace> explore(const SlideBoard& board) const {
        std::optional<SlideSpace> space = wholeSpace(board, kClimbCaps[shape.side - kShapes[0].side]);
        if (space && space->places.empty()) return std::nullopt;
        return space;
    }

    void meet(const SlideSpace& space) {
        std::string key = blockSetKey(space.board);
        if (met.emplace(key, space.farthest()).second) kept.push_back({space.farthest(), space.board, std::move(key)});
    }

    /// A new board of exactly the wanted moves from a block set that no stage uses yet.
    SlideBoard make(int wanted, const SetTaken& taken) {
        for (int step = 0; step < kClimbSteps; ++step) {
            if (std::optional<SlideBoard> board = fromKept(wanted, taken)) return *board;
            climb(wanted);
        }
        throw std::runtime_error(fmt::format("no new board of {} moves on side {}", wanted, shape.side));
    }

    std::optional<SlideBoard> fromKept(int wanted, const SetTaken& taken) {
        while (true) {
            auto best = kept.end();
            for (auto at = kept.begin(); at != kept.end(); ++at)
                if (at->farthest >= wanted && !taken(at->key) && (best == kept.end() || at->farthest < best->farthest))
                    best = at;
            if (best == kept.end()) return std::nullopt;
            const Candidate chosen = std::move(*best);
            kept.erase(best);
            if (std::optional<SlideSpace> space = explore(chosen.board))
                if (std::optional<SlideBoard> board = pick(*space, wanted)) return board;
        }
    }

    /// One step of the climb: a changed set is kept, and the climb goes on from it unless it lost. A climb that
    /// gains nothing for long goes on from one of the hardest sets met, or from a new one.
    void climb(int wanted) {
        if (!climbed || stalled > kStallSteps) {
            climbed = restart(wanted);
            stalled = 0;
            return;
        }
        const SlideBoard next = mutated(*climbed, shape, random);
        const int here = climbed->farthest();
        // A set met before is judged by what it gave then, without a search.
        std::string key = blockSetKey(next);
        if (const auto known = met.find(key); known != met.end() && known->second < here) {
            ++stalled;
            return;
        }
        std::optional<SlideSpace> tried = explore(next);
        if (!tried) {
            met.emplace(std::move(key), 0);
            ++stalled;
            return;
        }
        meet(*tried);
        const int there = tried->farthest();
        if (there < here) {
            ++stalled;
            return;
        }
        stalled = there > here ? 0 : stalled + 1;
        keepHard(tried->board, there);
        climbed = std::move(tried);
    }

    /// Remembers the hardest sets met, so that a stalled climb can go on from one of them.
    void keepHard(const SlideBoard& board, int farthest) {
        const auto at = std::ranges::find_if(hardest, [farthest](const auto& hard) { return hard.first < farthest; });
        hardest.insert(at, {farthest, board});
        if (hardest.size() > kHardestKept) hardest.pop_back();
    }

    std::optional<SlideSpace> restart(int wanted) {
        std::vector<const SlideBoard*> able;
        for (const auto& [farthest, board] : hardest)
            if (farthest >= wanted - kDrift) able.push_back(&board);
        if (able.empty() || random.chance(kFreshPercent)) return freshSet();
        return explore(*able[random.between(0, static_cast<int>(able.size()) - 1)]);
    }

    int stalled = 0;
};

/// A package's boards, with each stage's wanted moves, rising through the package, and the maker that made them.
struct PackageMade {
    std::unique_ptr<StageMaker> maker;
    std::vector<int> wanted;
    std::vector<SlideBoard> boards;
};

PackageMade makePackage(std::uint64_t seed, int package) {
    const SlideShape& shape = kShapes[package];
    PackageMade made;
    made.maker = std::make_unique<StageMaker>(StageMaker{.shape = shape,
                                                         .random = Random(seed * kPackages + package),
                                                         .met = {{blockSetKey(tutorial()), 0}},
                                                         .kept = {},
                                                         .climbed = {},
                                                         .hardest = {},
                                                         .stalled = 0});
    for (int i = package == 0 ? 1 : 0; i < kStagesPerPackage; ++i)
        made.wanted.push_back(made.maker->random.between(shape.fewestMoves, shape.mostMoves));
    std::ranges::sort(made.wanted);      // harder as the package goes on
    made.wanted.back() = shape.topMoves; // and up to its top
    // The hardest first, so that each stage takes the easiest set that reaches it.
    std::vector<std::size_t> order(made.wanted.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = order.size() - 1 - i;
    made.boards.resize(made.wanted.size());
    std::set<std::string> used;
    const SetTaken taken = [&used](const std::string& key) { return used.contains(key); };
    for (const std::size_t i : order) {
        made.boards[i] = made.maker->make(made.wanted[i], taken);
        used.insert(blockSetKey(made.boards[i]));
    }
    return made;
}

class UnblockStages final : public StageGame {
public:
    std::string name() const override { return "UNBLOCK"; }
    int packages() const override { return kPackages; }

    StageFiles generate(std::uint64_t seed) const override {
        // Each package has its own random source, so that the packages are made side by side and still alike on
        // every run. The hardest are taken first.
        std::vector<PackageMade> made(kPackages);
        std::atomic<int> next = kPackages;
        std::mutex failing;
        std::exception_ptr failure;
        std::vector<std::thread> workers;
        for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1U, kMostWorkers); ++i)
            workers.emplace_back([&] {
                try {
                    for (int package = --next; package >= 0; package = --next)
                        made[package] = makePackage(seed, package);
                } catch (...) {
                    const std::lock_guard lock(failing);
                    failure = std::current_exception();
                }
            });
        for (std::thread& worker : workers) worker.join();
        if (failure) std::rethrow_exception(failure);
        // Packages made apart may meet on a block set; in play order, a later stage gives way to a new board.
        std::set<std::string> taken{blockSetKey(tutorial())};
        const SetTaken isTaken = [&taken](const std::string& key) { return taken.contains(key); };
        std::string text = "Goal,stage,size_w,size_h,data\n" + slideRow(1, tutorial());
        int stage = 1;
        for (PackageMade& package : made)
            for (std::size_t i = 0; i < package.boards.size(); ++i) {
                SlideBoard& board = package.boards[i];
                if (taken.contains(blockSetKey(board))) board = package.maker->make(package.wanted[i], isTaken);
                taken.insert(blockSetKey(board));
                text += slideRow(++stage, board);
            }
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
        std::map<std::string, int> sets; // a block set and the first stage that uses it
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
            if (goalOnExit(board))
                fault("the goal block stands on its exit, which no drag towards the exit lets it leave");
            if (const auto [first, fresh] = sets.emplace(blockSetKey(board), number); !fresh)
                fault(fmt::format("its blocks are those of stage {}, on the same lines, turned or mirrored: a moment "
                                  "of one puzzle",
                                  first->second));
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
