// The maze game's stages: mazes carved by a walk of dashes, with blocks, one warp pair, a key with its locks, arrows
// and a turned board coming in package by package. The game's own dash rules replay the walk to number the
// solution's dashes, and a search over every dash from every reachable state rates the maze.
#include "Pool.h"
#include "Random.h"
#include "StageGame.h"
#include "Symmetry.h"

#include "data/GameData.h"
#include "data/TableFile.h"
#include "games/path/mazedash/DashRules.h"

#include <fmt/format.h>

#include <cmath>
#include <set>
#include <unordered_set>

namespace lumidor::stagegen {
namespace {

using namespace lumidor::mazedash;

constexpr int kPackages = 18;
constexpr const char* kStageFile = "data/MazeRun.csv";
// When this many walks in a row fail a test, makeStage throws, and generate ends without a table.
constexpr int kTriesPerStage = 4000;
// Bounds the distinct states that searchAll remembers. A maze that runs into it counts as
// unsettled: makeStage drops it and judge reports it.
constexpr std::size_t kSearchCap = 20000;
// Must match the number of mazes in tutorials(), since judge indexes that list with every position
// up to this one.
constexpr int kTutorialStages = 2;

// The numbers of the file's MapObjectData.
constexpr int kFileBlock = 1;
constexpr int kFileWarp = 50;
constexpr int kFileWarpPartner = 51;
constexpr int kFileKey = 60;
constexpr int kFileLock = 61;
// The first of four consecutive numbers, 100 to 103, that follow the game's arrows counted from
// kObjectArrowUp.
constexpr int kFileArrowUp = 100;

/// A package's mazes: the walk's grid, its dashes, how long a straight run may be, and the objects at most.
struct MazeShape {
    // One side is drawn between these two for a square grid. The finished stage can be smaller and
    // need not be square, because flatOf cuts it to the carved cells.
    int fewestSide;
    int mostSide;
    int fewestDashes;
    int mostDashes;
    int longestRun;
    int blocks;
    int arrows;
    bool warp;
    int locks;       ///< 0: no key either
    int turnPercent; ///< how often the board stands turned
};
// clang-format off
constexpr MazeShape kShapes[kPackages] = {
    {4, 4, 3, 5, 3, 0, 0, false, 0, 0},
    {4, 5, 4, 7, 4, 1, 0, false, 0, 0},
    {5, 5, 5, 8, 4, 1, 1, false, 0, 0},
    {5, 6, 6, 9, 4, 2, 1, true, 0, 0},
    {6, 6, 7, 10, 5, 2, 2, true, 1, 0},
    {6, 6, 8, 11, 5, 2, 2, true, 1, 35},
    {6, 7, 9, 12, 5, 3, 2, true, 2, 50},
    {7, 7, 10, 14, 6, 3, 3, true, 2, 60},
    {7, 8, 11, 16, 6, 3, 3, true, 3, 60},
    {5, 6, 6, 10, 4, 1, 1, true, 1, 30},
    {6, 6, 8, 12, 5, 2, 2, true, 1, 50},
    {6, 7, 9, 13, 5, 2, 2, true, 2, 60},
    {7, 7, 10, 14, 6, 3, 2, true, 2, 60},
    {7, 8, 11, 16, 6, 3, 3, true, 2, 60},
    {8, 8, 12, 18, 7, 3, 3, true, 3, 60},
    {8, 9, 13, 20, 7, 4, 3, true, 3, 60},
    {9, 9, 14, 22, 8, 4, 4, true, 3, 60},
    {9, 10, 15, 24, 8, 4, 4, true, 3, 60},
};
// clang-format on

/// A maze in file form: per cell of the Width by Height grid its sequence (0: no cell), order and object number.
struct MazeStage {
    int width = 0;
    int height = 0;
    int rotate = 0;
    // Cell i lies at x = i % width and y = i / width, with y = 0 as the bottom row. The start is
    // 1, and the cells of dash k carry k + 1.
    std::vector<int> sequence;
    // Counts from 1 again on each dash, in the order the face crosses the cells.
    std::vector<int> order;
    std::vector<int> object;
};

// {1, 2, 0} becomes "1#2#0", and stageOfRow splits the text at the same sign.
std::string joined(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) text += fmt::format("{}{}", i ? "#" : "", numbers[i]);
    return text;
}

// The names must stand in the order of rowOf's format arguments. recordOf and judge both parse
// tables under these column names.
constexpr const char* kHeader = "Width,Height,MapIndex,Rotate,BlinkCount,LineCount,BoxCount,ArrowCount,GatewayCount,"
                                "KeyboxCount,MapData,MapNumber,MapObjectData\n";

// The counts are derived from the cells on each call, so they cannot drift from the lists. A warp
// pair adds 2 to GatewayCount, and a key with two locks makes a KeyboxCount of 3. BlinkCount is
// written as 0.
std::string rowOf(const MazeStage& stage, int index) {
    int cells = 0, blocks = 0, arrows = 0, warps = 0, keys = 0;
    for (std::size_t i = 0; i < stage.sequence.size(); ++i) {
        cells += stage.sequence[i] > 0 ? 1 : 0;
        const int object = stage.object[i];
        blocks += object == kFileBlock ? 1 : 0;
        arrows += object >= kFileArrowUp ? 1 : 0;
        warps += object == kFileWarp || object == kFileWarpPartner ? 1 : 0;
        keys += object == kFileKey || object == kFileLock ? 1 : 0;
    }
    return fmt::format("{},{},{},{},0,{},{},{},{},{},{},{},{}\n", stage.width, stage.height, index, stage.rotate, cells,
                       blocks, arrows, warps, keys, joined(stage.sequence), joined(stage.order), joined(stage.object));
}

/// The record the game builds from the stage, read through the game's own reader.
tagMAZEDASHDATA recordOf(const MazeStage& stage) {
    // Going through the text of a one-row table means that a generated stage and a stage read from
    // the file reach DashRules in the same way. The index 1 is only there to fill the column.
    const Table table(std::string(kHeader) + rowOf(stage, 1));
    return readMazeDash(*table.begin());
}

// Both ends of a warp become the same object, and 102 becomes kObjectArrowUp + 2. Numbers without
// a meaning here become 0, no object.
int objectOf(int number) {
    switch (number) {
    case kFileBlock: return kObjectBlock;
    case kFileWarp:
    case kFileWarpPartner: return kObjectWarp;
    case kFileKey: return kObjectKey;
    case kFileLock: return kObjectLock;
    default: return number >= kFileArrowUp && number < kFileArrowUp + 4 ? kObjectArrowUp + (number - kFileArrowUp) : 0;
    }
}

// Two stages with the same key count as the same maze. Neither Rotate nor the numbering of the
// dashes goes into it, so a maze that differs only in these is a repeat.
std::string keyOf(const MazeStage& stage) {
    MarkGroup marks;
    for (int i = 0; i < std::ssize(stage.sequence); ++i) {
        if (stage.sequence[i] == 0) continue;
        const int object = objectOf(stage.object[i]);
        // Arrows turn with the maze, so every arrow is one mark and a turned copy is still found.
        const int label = stage.sequence[i] == 1 ? 9 : isArrow(object) ? kObjectArrowUp : object;
        marks.push_back({i % stage.width, i / stage.width, label});
    }
    return symmetryKey({marks}, 0);
}

/// The state of a maze during the search: the face and what is visited and still standing.
std::string stateKey(const DashRules& rules) {
    // One byte for each cell and a last one for the face. A visited cell is shifted by 16, so
    // object 3 gives 3 before the visit and 19 after it; this keeps the two apart as long as
    // object numbers stay below 16.
    std::string key(rules.cells().size() + 1, '\0');
    for (std::size_t i = 0; i < rules.cells().size(); ++i)
        key[i] = static_cast<char>(rules.cells()[i].visit != kVisitNone ? 16 + rules.cells()[i].object
                                                                        : rules.cells()[i].object);
    // The same visited cells with the face elsewhere allow other dashes, so the face has to be
    // part of the key.
    key.back() = static_cast<char>(rules.face());
    return key;
}

// When settled is false, the counts cover only the part of the maze that was searched, and
// solvable being false proves nothing.
struct Search {
    std::size_t states = 0;
    std::size_t deadEnds = 0;
    bool solvable = false;
    bool settled = true;
};

/// Every state that moving dashes reach from the start, up to the cap: how many there are, how many are stuck.
Search searchAll(const DashRules& start) {
    Search search;
    std::unordered_set<std::string> seen{stateKey(start)};
    // Used as a stack, so the search goes deep first. Each entry is a full copy of the rules,
    // which is why no dash ever has to be undone.
    std::vector<DashRules> open{start};
    while (!open.empty()) {
        const DashRules rules = std::move(open.back());
        open.pop_back();
        ++search.states;
        // A solved state is not searched further, and leaving here keeps it from being counted as
        // a dead end.
        if (rules.solved()) {
            search.solvable = true;
            continue;
        }
        bool moved = false;
        for (int d = kDirectUp; d <= kDirectLeft; ++d) {
            DashRules next = rules;
            if (!next.dash(static_cast<eMAZEDASH_DIRECT>(d), false)) continue;
            // Set before the cap and the lookup in seen, because a state that leads only to known
            // states is still not stuck.
            moved = true;
            // No state is added from here on, so the loop ends once the open ones are used up. The
            // test comes before the lookup, so at the cap even a dash to a known state leaves the
            // search unsettled.
            if (seen.size() >= kSearchCap) {
                search.settled = false;
                continue;
            }
            // The key is built before the move empties next. A state enters open only on its first
            // sighting, so it is counted once.
            if (seen.insert(stateKey(next)).second) open.push_back(std::move(next));
        }
        if (!moved) ++search.deadEnds;
    }
    return search;
}

/// The faults of a stage record against the rules of the content, and the replay of its sequences by the hint's
/// choice of direction. Empty when it is sound.
std::vector<std::string> mazeFaults(const MazeStage& stage, int index) {
    std::vector<std::string> faults;
    const auto fault = [&](std::string what) { faults.push_back(std::move(what)); };
    const int cells = stage.width * stage.height;
    // Everything below indexes the three lists by cell, so a wrong length has to end the check
    // here.
    if (stage.width <= 0 || stage.height <= 0 || std::ssize(stage.sequence) != cells ||
        std::ssize(stage.order) != cells || std::ssize(stage.object) != cells) {
        fault("MapData, MapNumber and MapObjectData must hold Width x Height numbers each");
        return faults;
    }
    if (stage.rotate % 90 != 0 || stage.rotate < 0 || stage.rotate > 270) fault("Rotate must be 0, 90, 180 or 270");
    // Filled in rising cell order, so each list is already sorted; the comparison with the covered
    // cells relies on it.
    std::map<int, std::vector<int>> cellsOf;
    int warps = 0, keys = 0;
    for (int i = 0; i < cells; ++i) {
        if (stage.sequence[i] > 0) cellsOf[stage.sequence[i]].push_back(i);
        if (stage.sequence[i] == 0 && stage.object[i] != 0)
            fault(fmt::format("cell {} holds an object but no cell", i));
        warps += objectOf(stage.object[i]) == kObjectWarp ? 1 : 0;
        keys += stage.object[i] == kFileKey ? 1 : 0;
    }
    // The ids are distinct, so a smallest of 1 and a largest equal to their number leave no room
    // for a gap: 1, 2, 4 has the largest 4 but only three ids.
    if (cellsOf.empty() || cellsOf.begin()->first != 1 || cellsOf.rbegin()->first != std::ssize(cellsOf))
        fault("sequence ids must run from 1 without gaps");
    // The lookup adds an empty group 1 when there is none, so the test for gaps has to come first.
    if (cellsOf[1].size() != 1) fault("sequence 1 must be exactly one cell");
    if (cellsOf.size() < 2) fault("it starts solved");
    if (warps != 0 && warps != 2) fault(fmt::format("{} warps, where a pair or none is needed", warps));
    if (keys > 1) fault("more than one key");
    // The replay needs a single start cell and ids without gaps, and front() below needs group 1
    // to hold a cell.
    if (!faults.empty()) return faults;
    if (stage.object[cellsOf[1].front()] != 0) fault("an object stands on the start cell");
    // makeStage passes index 0, so this applies only to rows whose place in the file is known.
    if ((index == 1 || index == 2) && stage.rotate != 0) fault("a tutorial stage must not be turned");

    DashRules rules(recordOf(stage));
    bool keyTaken = keys == 0;
    // Sequence 1 is the start, so dash k - 1 has to cover sequence k. The loop stops at the first
    // fault, as later dashes would start from a wrong position.
    for (int k = 2; k <= std::ssize(cellsOf) && faults.empty(); ++k) {
        const eMAZEDASH_DIRECT direct = rules.directToward(k);
        const std::size_t before = rules.path().size();
        if (direct == kDirectNone || !rules.dash(direct, true)) {
            fault(fmt::format("dash {} cannot start next to the face", k - 1));
            break;
        }
        std::vector<int> covered, orders;
        // The cells that this dash appended to the path, in the order of travel.
        for (std::size_t i = before; i < rules.path().size(); ++i) {
            const MazePoint pos = rules.cells()[rules.path()[i]].pos;
            const int number = pos.x + stage.width * pos.y;
            covered.push_back(number);
            orders.push_back(stage.order[number]);
            if (stage.object[number] == kFileKey) keyTaken = true;
            if (stage.object[number] == kFileLock && !keyTaken) fault("a lock comes before the key");
        }
        std::vector<int> expected = cellsOf[k];
        // The path has the order of travel and cellsOf the order of the grid, so covered is sorted
        // before comparing. The orders stay as travelled for the next test.
        std::ranges::sort(covered);
        if (covered != expected) fault(fmt::format("dash {} does not cover sequence {}", k - 1, k));
        // is_sorted lets equal neighbours pass, and the set catches them: 1, 2, 2 is sorted but
        // has only two distinct numbers.
        if (!std::ranges::is_sorted(orders) || std::set<int>(orders.begin(), orders.end()).size() != orders.size())
            fault(fmt::format("MapNumber does not ascend along dash {}", k - 1));
    }
    if (faults.empty() && !rules.solved()) fault("the solution's dashes leave cells unvisited");
    return faults;
}

// The search sizes enter as logarithms, so doubling the states adds about 2 rather than swamping
// the rest. Five dashes, two objects, 15 states and 3 dead ends give 5 + 2 + 2 * 4 + 2 = 17. The
// added 1 makes zero dead ends count as 0.
double difficultyOf(const MazeStage& stage, const Search& search) {
    int dashes = 0, objects = 0;
    for (int i = 0; i < std::ssize(stage.sequence); ++i) {
        dashes = std::max(dashes, stage.sequence[i] - 1);
        objects += stage.object[i] != 0 ? 1 : 0;
    }
    return dashes + objects + 2 * std::log2(1.0 + static_cast<double>(search.states)) +
           std::log2(1.0 + static_cast<double>(search.deadEnds));
}

/// The walk that carves a maze: the cells carved so far, the objects on them, and the cells that must stay walls
/// because a dash of the walk stopped in front of them.
struct Walk {
    int side = 0;
    std::vector<bool> carved;
    std::vector<bool> wall;
    std::vector<int> object;
    std::vector<int> dashOf; ///< the dash that carved each cell, from 0 for the start
    MazePoint face;
    // The direction in which the last dash ended, after any arrow turned it; swipes holds the
    // direction in which each dash began.
    eMAZEDASH_DIRECT last = kDirectNone;
    // The solution as a player would enter it. numbered replays it through the game's rules.
    std::vector<eMAZEDASH_DIRECT> swipes;
    int dashes = 0;
    int blocks = 0;
    int arrows = 0;
    bool warped = false;

    bool inside(MazePoint p) const { return p.x >= 0 && p.y >= 0 && p.x < side && p.y < side; }
    // Valid only for a point inside the grid; free tests that first.
    int at(MazePoint p) const { return p.x + side * p.y; }
    bool free(MazePoint p) const { return inside(p) && !carved[at(p)] && !wall[at(p)]; }
    // Stamps the cell with the current dash, so walkDash has to raise dashes before it carves.
    void carve(MazePoint p) {
        carved[at(p)] = true;
        dashOf[at(p)] = dashes;
    }
};

MazePoint plus(MazePoint a, eMAZEDASH_DIRECT d) {
    const MazePoint s = stepOf(d);
    return {a.x + s.x, a.y + s.y};
}

/// The file's number of an arrow that points that way.
int arrowNumber(eMAZEDASH_DIRECT direct) {
    // Asks the game's arrowDirect instead of assuming an order, so the file's numbers follow the
    // game's. 0 means that no arrow points that way.
    for (int n = 0; n < 4; ++n)
        if (arrowDirect(kObjectArrowUp + n) == direct) return kFileArrowUp + n;
    return 0;
}

eMAZEDASH_DIRECT anyDirect(Random& random) {
    return static_cast<eMAZEDASH_DIRECT>(random.between(kDirectUp, kDirectLeft));
}

/// Carves one straight run from the face; how many cells it carved.
int carveRun(Walk& walk, eMAZEDASH_DIRECT d, int longest, Random& random) {
    // The length is only a wish: the run ends early at the edge, at a carved cell or at a wall.
    // The face is left on the last carved cell, or stays put when the result is 0.
    const int length = random.between(1, longest);
    int carved = 0;
    while (carved < length && walk.free(plus(walk.face, d))) {
        walk.face = plus(walk.face, d);
        walk.carve(walk.face);
        ++carved;
    }
    return carved;
}

/// One dash of the walk, tried on a copy; false when it could not move.
bool walkDash(Walk& walk, const MazeShape& shape, Random& random) {
    // The walk may be left half changed on failure, which is why the caller passes a copy. The
    // random draws are not taken back, so the next try goes differently.
    eMAZEDASH_DIRECT d = anyDirect(random);
    if (d == opposite(walk.last)) return false;
    walk.swipes.push_back(d);
    ++walk.dashes;
    if (d == walk.last) {
        // Straight on only through a block that stopped the dash before.
        const MazePoint block = plus(walk.face, d);
        // Fails when the package's blocks are used up, or when the cell ahead is off the grid or
        // already carved.
        if (walk.blocks >= shape.blocks || !walk.inside(block) || walk.carved[walk.at(block)]) return false;
        // The dash before marked this cell as a wall when it stopped. Clearing the mark keeps a
        // cell from being both wall and carved.
        walk.wall[walk.at(block)] = false;
        walk.face = block;
        walk.carve(block);
        walk.object[walk.at(block)] = kFileBlock;
        ++walk.blocks;
        // The block took one cell of the run, hence one less. The result is not tested, because
        // the block alone already makes the dash move.
        carveRun(walk, d, shape.longestRun - 1, random);
    } else if (carveRun(walk, d, shape.longestRun, random) == 0) {
        return false;
    }
    // At most two arrows or warps are chained within one dash. Each is set where the run ended and
    // carries the face onward.
    for (int turn = 0; turn < 2; ++turn) {
        const int here = walk.at(walk.face);
        // A cell holds one object, so a run that ended on a block or a warp's exit cannot take
        // another.
        if (walk.object[here] != 0) break;
        if (walk.arrows < shape.arrows && random.chance(30)) {
            // d % 4 + 1 is the next direction round, with 4 wrapping to 1, and its opposite is the
            // other side. The arrow therefore always turns the dash by a right angle.
            const eMAZEDASH_DIRECT side = random.chance(50) ? static_cast<eMAZEDASH_DIRECT>(d % 4 + 1)
                                                            : opposite(static_cast<eMAZEDASH_DIRECT>(d % 4 + 1));
            // With no room on that side the arrow is dropped, but the dash carved so far still
            // counts.
            if (!walk.free(plus(walk.face, side))) break;
            walk.object[here] = arrowNumber(side);
            ++walk.arrows;
            d = side;
            carveRun(walk, d, shape.longestRun, random);
        } else if (shape.warp && !walk.warped && random.chance(20)) {
            const MazePoint exit{random.between(0, walk.side - 1), random.between(0, walk.side - 1)};
            // Tested before anything is written, so a warp is set with both its ends or not at
            // all.
            if (!walk.free(exit)) break;
            walk.object[here] = kFileWarp;
            walk.face = exit;
            walk.carve(exit);
            walk.object[walk.at(exit)] = kFileWarpPartner;
            walk.warped = true;
            // The dash keeps its direction after the warp. It may carve nothing more here and end
            // on the exit.
            carveRun(walk, d, shape.longestRun, random);
        } else {
            break;
        }
    }
    const MazePoint beyond = plus(walk.face, d);
    // Without this wall a later dash could carve the cell ahead, and in the replay this dash would
    // run on into it. A cell already carved needs none, since the face has been there by then.
    if (walk.inside(beyond) && !walk.carved[walk.at(beyond)]) walk.wall[walk.at(beyond)] = true;
    walk.last = d;
    return true;
}

/// Places the key on a cell of the first half of the walk and the locks on cells carved after it.
void placeLocks(Walk& walk, const MazeShape& shape, Random& random) {
    if (shape.locks == 0 || walk.dashes < 3) return;
    std::vector<int> early, late;
    // With 9 dashes the key falls on one of dashes 1 to 4, which leaves later dashes for the
    // locks.
    const int keyDash = random.between(1, walk.dashes / 2);
    for (int i = 0; i < std::ssize(walk.carved); ++i) {
        // Passes over uncarved cells, cells with an object and the start, which has to stay empty.
        if (!walk.carved[i] || walk.object[i] != 0 || walk.dashOf[i] == 0) continue;
        if (walk.dashOf[i] == keyDash) early.push_back(i);
        // Strictly later than the key's dash, so the solution picks up the key before it meets any
        // lock.
        if (walk.dashOf[i] > keyDash) late.push_back(i);
    }
    // Key and locks are placed together or not at all.
    if (early.empty() || late.empty()) return;
    walk.object[early[random.between(0, static_cast<int>(early.size()) - 1)]] = kFileKey;
    // Taking the first cells of a shuffled list gives distinct cells for the locks.
    random.shuffle(late);
    const int locks = std::min<int>(random.between(1, shape.locks), static_cast<int>(late.size()));
    for (int i = 0; i < locks; ++i) walk.object[late[i]] = kFileLock;
}

/// The walk's cells cut to their bounding box: the start as sequence 1, every other cell as sequence 2.
MazeStage flatOf(const Walk& walk, int rotate) {
    // The limits start inverted, so the first carved cell sets all four. Cells in columns 2 to 5
    // give a width of 4, and column 3 becomes column 1.
    int minX = walk.side, minY = walk.side, maxX = -1, maxY = -1;
    for (int i = 0; i < std::ssize(walk.carved); ++i)
        if (walk.carved[i]) {
            minX = std::min(minX, i % walk.side);
            maxX = std::max(maxX, i % walk.side);
            minY = std::min(minY, i / walk.side);
            maxY = std::max(maxY, i / walk.side);
        }
    MazeStage stage{.width = maxX - minX + 1, .height = maxY - minY + 1, .rotate = rotate};
    const int cells = stage.width * stage.height;
    stage.sequence.assign(cells, 0);
    stage.order.assign(cells, 0);
    stage.object.assign(cells, 0);
    for (int i = 0; i < std::ssize(walk.carved); ++i)
        if (walk.carved[i]) {
            const int n = (i % walk.side - minX) + stage.width * (i / walk.side - minY);
            // The 2 only marks a cell to be visited; numbered puts the real sequence in its place.
            stage.sequence[n] = walk.dashOf[i] == 0 ? 1 : 2;
            stage.object[n] = walk.object[i];
        }
    return stage;
}

/// The stage numbered by the dashes that the game's rules make of the swipes; nothing when a swipe does not move
/// the face or the swipes leave cells unvisited.
std::optional<MazeStage> numbered(MazeStage stage, const std::vector<eMAZEDASH_DIRECT>& swipes) {
    // The replay decides the numbers, not dashOf, because a dash under the game's rules may run
    // further or stop sooner than the walk meant. The rules are built before the stage is
    // renumbered below.
    DashRules rules(recordOf(stage));
    int sequence = 1;
    for (const eMAZEDASH_DIRECT swipe : swipes) {
        const std::size_t before = rules.path().size();
        if (!rules.dash(swipe, true)) return std::nullopt;
        // The first swipe numbers its cells 2, as 1 belongs to the start.
        ++sequence;
        for (std::size_t i = before; i < rules.path().size(); ++i) {
            const MazePoint pos = rules.cells()[rules.path()[i]].pos;
            stage.sequence[pos.x + stage.width * pos.y] = sequence;
            stage.order[pos.x + stage.width * pos.y] = static_cast<int>(i - before) + 1;
        }
    }
    // Also ensures that none of the 2s from flatOf or drawnStage is left over on a cell that no
    // dash reached.
    if (!rules.solved()) return std::nullopt;
    return stage;
}

/// A stage drawn by hand, rows from the top: '#' a cell, 'S' the start, '.' none.
MazeStage drawnStage(const std::vector<std::string>& rows, const std::vector<eMAZEDASH_DIRECT>& swipes) {
    // The rows must not be empty and must all be as long as the first.
    MazeStage stage{.width = static_cast<int>(rows.front().size()), .height = static_cast<int>(rows.size())};
    for (int y = 0; y < stage.height; ++y)
        for (int x = 0; x < stage.width; ++x) {
            // The drawing starts at the top but y = 0 is the bottom row, so the rows are read in
            // reverse.
            const char c = rows[static_cast<std::size_t>(stage.height - 1 - y)][static_cast<std::size_t>(x)];
            stage.sequence.push_back(c == 'S' ? 1 : c == '#' ? 2 : 0);
        }
    stage.order.assign(stage.sequence.size(), 0);
    stage.object.assign(stage.sequence.size(), 0);
    const std::optional<MazeStage> solved = numbered(stage, swipes);
    if (!solved) throw std::logic_error("a tutorial maze that its swipes do not solve");
    return *solved;
}

/// The two stages that teach: a swipe a dash, then five dashes round a spiral.
const std::vector<MazeStage>& tutorials() {
    // Built once, on the first call, so the returned reference stays valid. In the first maze the
    // dashes up, right and down cover three cells each, which with the start makes all ten.
    static const std::vector<MazeStage> stages = {
        drawnStage({"####", "#..#", "#..#", "S..#"}, {kDirectUp, kDirectRight, kDirectDown}),
        drawnStage({"####", "#..#", "####", "S###"}, {kDirectRight, kDirectUp, kDirectLeft, kDirectDown, kDirectRight}),
    };
    return stages;
}

using Judged = Rated<MazeStage>;

Judged makeStage(const MazeShape& shape, Random& random, std::set<std::string>& seen) {
    for (int attempt = 0; attempt < kTriesPerStage; ++attempt) {
        Walk walk;
        walk.side = random.between(shape.fewestSide, shape.mostSide);
        const int cells = walk.side * walk.side;
        walk.carved.assign(cells, false);
        walk.wall.assign(cells, false);
        walk.object.assign(cells, 0);
        walk.dashOf.assign(cells, 0);
        walk.face = {random.between(0, walk.side - 1), random.between(0, walk.side - 1)};
        walk.carve(walk.face);
        const int target = random.between(shape.fewestDashes, shape.mostDashes);
        // Six tries for each dash wanted, so a walk that has shut itself in gives up: a target of
        // 5 allows 30 tries.
        for (int tries = 0; tries < target * 6 && walk.dashes < target; ++tries) {
            // A failed dash may already have changed the walk, so only a copy that succeeded
            // replaces it.
            Walk next = walk;
            if (walkDash(next, shape, random)) walk = std::move(next);
        }
        if (walk.dashes < shape.fewestDashes) continue;
        placeLocks(walk, shape, random);
        const int rotate = random.chance(shape.turnPercent) ? 90 * random.between(1, 3) : 0;
        std::optional<MazeStage> stage = numbered(flatOf(walk, rotate), walk.swipes);
        if (!stage) continue;
        const std::string key = keyOf(*stage);
        // The cheap tests come first; the search over all states runs only for a new maze without
        // faults.
        if (seen.contains(key)) continue;
        if (!mazeFaults(*stage, 0).empty()) continue;
        const Search search = searchAll(DashRules(recordOf(*stage)));
        // A solution needs no test here, because numbered has already replayed one.
        if (!search.settled) continue;
        // Recorded only after the last test, so a rejected maze does not use up its key.
        seen.insert(key);
        const double difficulty = difficultyOf(*stage, search);
        return {std::move(*stage), difficulty};
    }
    throw std::runtime_error(
        fmt::format("no maze of side {} to {} in {} tries", shape.fewestSide, shape.mostSide, kTriesPerStage));
}

// Takes the lists at whatever length the row has; mazeFaults has to pass the stage before anything
// indexes it.
MazeStage stageOfRow(const TableRow& row) {
    MazeStage stage{.width = row.number("Width"), .height = row.number("Height"), .rotate = row.number("Rotate")};
    stage.sequence = parseIntList(row.text("MapData"), '#');
    stage.order = parseIntList(row.text("MapNumber"), '#');
    stage.object = parseIntList(row.text("MapObjectData"), '#');
    return stage;
}

class MazeStages final : public StageGame {
public:
    std::string name() const override { return "MAZEDASH"; }
    int packages() const override { return kPackages; }

    StageFiles generate(std::uint64_t seed) const override {
        // The one source of chance for the whole table, handed on by reference. One more or one
        // fewer draw anywhere changes the mazes that follow.
        Random random(seed);
        std::set<std::string> seen;
        std::string table = kHeader;
        int index = 0;
        double before = 0;
        for (int package = 0; package < kPackages; ++package) {
            // Each tab starts its climb in difficulty afresh; within a tab, every package is given
            // the mean of the one before.
            if (package % kPackagesPerTab == 0) before = 0;
            std::vector<Judged> chosen;
            if (package == 0)
                for (const MazeStage& tutorial : tutorials()) {
                    // Keeps the generator from making a tutorial maze again later on.
                    seen.insert(keyOf(tutorial));
                    chosen.push_back({tutorial, difficultyOf(tutorial, searchAll(DashRules(recordOf(tutorial))))});
                }
            std::vector<Judged> more = harderRun<MazeStage>(before, kStagesPerPackage - chosen.size(),
                                                            [&] { return makeStage(kShapes[package], random, seen); });
            std::ranges::move(more, std::back_inserter(chosen));
            before = meanOf(chosen);
            // The index runs on across the packages from 1, so the tutorials take rows 1 and 2,
            // where judge looks for them.
            for (const Judged& judged : chosen) table += rowOf(judged.stage, ++index);
        }
        return {{kStageFile, std::move(table)}};
    }

    GameJudgement judge(const FileReader& read) const override {
        GameJudgement judgement{.game = name(), .packages = kPackages, .stages = {}, .faults = {}};
        const auto text = read(kStageFile);
        if (!text) {
            judgement.faults.push_back(fmt::format("{} is missing", kStageFile));
            return judgement;
        }
        const Table rows(*text);
        // A wrong count is reported, but the rows that are there are still judged.
        if (std::ssize(rows) != kPackages * kStagesPerPackage)
            judgement.faults.push_back(fmt::format("{}: {} stages, where {} packages of {} are needed", kStageFile,
                                                   rows.size(), kPackages, kStagesPerPackage));
        int position = 0;
        for (const TableRow& row : rows) {
            // Computed while position still counts from 0. After the increment it is the row's
            // number from 1, which MapIndex and mazeFaults expect.
            const int package = position / kStagesPerPackage, stageNumber = position % kStagesPerPackage + 1;
            ++position;
            const auto fault = [&](const std::string& what) {
                judgement.faults.push_back(fmt::format("{}: package {} stage {} (row {}): {}", kStageFile, package + 1,
                                                       stageNumber, position, what));
            };
            if (row.number("MapIndex") != position) fault(fmt::format("its MapIndex is {}", row.number("MapIndex")));
            const MazeStage stage = stageOfRow(row);
            const std::vector<std::string> broken = mazeFaults(stage, position);
            for (const std::string& what : broken) fault(what);
            // The search needs a sound maze, so a row with faults is left out of the judged
            // stages.
            if (!broken.empty()) continue;
            // Compares shape, start and objects only, as the key does not hold the numbering.
            if (position <= kTutorialStages && keyOf(stage) != keyOf(tutorials()[position - 1]))
                fault("the tutorial maze has changed");
            const Search search = searchAll(DashRules(recordOf(stage)));
            if (!search.settled) fault("the search could not settle it");
            if (!search.solvable) fault("it has no solution");
            // Reached even when one of the three tests above reported a fault, so such a stage
            // still counts in the judgement.
            judgement.stages.push_back({.package = package,
                                        .stage = stageNumber,
                                        .difficulty = difficultyOf(stage, search),
                                        .key = keyOf(stage)});
        }
        return judgement;
    }
};

} // namespace

// The class sits in the unnamed namespace, so this function is the way to it from elsewhere.
std::unique_ptr<StageGame> makeMazeStages() {
    return std::make_unique<MazeStages>();
}

} // namespace lumidor::stagegen
