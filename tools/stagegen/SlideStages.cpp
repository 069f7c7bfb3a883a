// The sliding-piece stages: a line laid from the start bulb to the end bulb, some of it locked in place, the rest of
// the board filled with plain blocks, spare line pieces and locked blocks that wall the pieces into lanes, then
// shuffled by moves and graded by its fewest moves.
#include "Pool.h"
#include "Random.h"
#include "SlidePuzzle.h"
#include "StageGame.h"
#include "StageRows.h"

#include "data/TableFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <set>
#include <stdexcept>
#include <thread>

namespace lumidor::stagegen {
namespace {

// Sizes the table of shapes below. Raising it without adding a row would leave a row of zeros, a
// board with no cells.
constexpr int kPackages = 18;
constexpr const char* kStageFile = "data/Slide.csv";
// A try that finds no line, is too easy, cannot be settled or breaks the record rules counts the
// same as one that repeats a known stage.
constexpr int kTriesPerStage = 4000;
constexpr int kPathTries = 200;
// Changes the speed but not the stages, because results are collected by seed index and not by
// which worker finished first.
constexpr std::size_t kSideBySide = 4; // tries made at once
// Changing this changes the stages made from a given seed: each batch draws this many seeds, so
// the next package would start at another point of the random stream.
constexpr std::size_t kBatch = 64;     // tries drawn at once; what a package does not take is dropped

/// A package's board (rows by columns), its line length between the bulbs and what else stands on it.
struct PackageShape {
    int rows;
    int columns;
    // Counts the cells between the bulbs without the bulbs themselves. It has to be at least 1,
    // since the lock count below is capped at one less than this length.
    int shortestLine;
    int longestLine;
    int mostLocks;
    int mostSpares; ///< line pieces the line does not need
    // An exact number, unlike the locks, spares and walls, which are upper limits.
    int freeCells;
    // An upper limit on the answer too: sliding every piece back undoes the shuffle, so the solver
    // needs no more moves than this. Keep it above fewestMoves or no try can pass.
    int shuffleMoves;
    // The solver's count must reach this, whatever the shuffle spent. A board shuffled by 200
    // moves that can be joined in 21 fails a package that asks for 22.
    int fewestMoves;
    int walls; ///< locked plain blocks off the line
};
// Values follow the field order above. The fewest moves climb from 1 to 12 over the first nine
// rows, drop back to 4 in the tenth and climb to 22 in the last.
constexpr PackageShape kShapes[kPackages] = {
    {3, 3, 1, 2, 0, 0, 2, 4, 1, 0},     {3, 3, 1, 3, 0, 1, 2, 6, 2, 0},     {3, 4, 2, 4, 0, 1, 2, 8, 2, 0},
    {4, 4, 2, 5, 1, 1, 2, 10, 3, 0},    {4, 4, 3, 6, 1, 2, 2, 14, 4, 0},    {4, 5, 3, 7, 1, 2, 1, 24, 5, 1},
    {5, 5, 4, 8, 2, 2, 1, 40, 7, 2},    {5, 5, 5, 9, 2, 3, 1, 60, 9, 3},    {5, 6, 5, 10, 2, 3, 1, 80, 12, 4},
    {4, 4, 3, 6, 1, 2, 1, 12, 4, 0},    {4, 5, 3, 7, 1, 2, 1, 16, 5, 0},    {5, 5, 4, 8, 1, 2, 2, 20, 5, 0},
    {5, 5, 5, 9, 2, 3, 1, 40, 8, 2},    {5, 6, 5, 10, 2, 3, 1, 60, 10, 3},  {5, 6, 6, 11, 2, 3, 1, 80, 12, 4},
    {6, 6, 6, 12, 2, 4, 1, 120, 15, 6}, {6, 6, 7, 13, 3, 4, 1, 160, 20, 8}, {6, 6, 8, 14, 3, 4, 1, 200, 22, 10}};

// Gives the neighbour on one side, or -1 past the edge, both as the result and in next. With 3
// rows and 3 columns, cell 4 is row 1 of column 1, and its sides 0 to 3 lead to cells 7, 3, 1 and
// 5.
int sideStep(int rows, int columns, int cell, int side, int& next) {
    const int a = cell % rows, b = cell / rows;
    // The order fixes the side codes: right, down, left, up. sideTowards and rotateJoining count
    // the same way, and a bulb's rotation is its side plus one, so a change here has to reach all
    // of them.
    const int steps[4][2] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    const int na = a + steps[side][0], nb = b + steps[side][1];
    // The row is checked before the number is built, because cell numbers run on from column to
    // column. With 3 rows, going up from cell 2 would otherwise give cell 3, the bottom of the
    // next column.
    next = na < 0 || na >= rows || nb < 0 || nb >= columns ? -1 : nb * rows + na;
    return next;
}

/// The rotation code of a line piece that joins two sides (0 right, 1 down, 2 left, 3 up).
int rotateJoining(int one, int other) {
    // Opposite sides make a straight piece: code 1 for left and right, 2 for up and down. Curves
    // use 1 and 2 as well, so a rotation means nothing without its line type.
    if ((one + 2) % 4 == other) return one % 2 == 0 ? 1 : 2;
    // Sorting the two sides makes the order of the arguments irrelevant, so a line walked
    // backwards gets the same code.
    const int low = std::min(one, other), high = std::max(one, other);
    if (low == 0 && high == 3) return 1; // top and right
    if (low == 0 && high == 1) return 2; // right and bottom
    if (low == 1 && high == 2) return 3; // bottom and left
    return 4;                            // left and top
}

/// A line of cells with no cell twice, bulbs included, or nothing.
std::vector<int> randomLine(const PackageShape& shape, int inner, Random& random) {
    const int count = shape.rows * shape.columns;
    for (int attempt = 0; attempt < kPathTries; ++attempt) {
        // Each attempt starts from a fresh cell, so a poor start in a corner does not use up the
        // remaining attempts.
        std::vector<int> line{random.between(0, count - 1)};
        std::set<int> used{line.front()};
        while (std::ssize(line) < inner + 2) {
            std::vector<int> ways;
            for (int side = 0; side < 4; ++side) {
                int next = -1;
                if (sideStep(shape.rows, shape.columns, line.back(), side, next) >= 0 && !used.contains(next))
                    ways.push_back(next);
            }
            // The walk has boxed itself in. It is not backed up; the short line fails the length
            // test below and the next attempt starts over.
            if (ways.empty()) break;
            const int next = ways[static_cast<std::size_t>(random.between(0, std::ssize(ways) - 1))];
            line.push_back(next);
            used.insert(next);
        }
        if (std::ssize(line) == inner + 2) return line;
    }
    // An empty line makes solvedBoard give up, and the whole try then counts as failed.
    return {};
}

// Expects two neighbouring cells and does not check it: whatever is not right, down or left counts
// as up. It also needs more than one row, or the steps right and up would both add 1.
int sideTowards(int rows, int from, int to) {
    if (to == from + rows) return 0;
    if (to == from - 1) return 1;
    if (to == from - rows) return 2;
    return 3;
}

/// The solved board: the line, locks and spares, every other cell a plain block but the free ones.
std::optional<SlideStage> solvedBoard(const PackageShape& shape, Random& random) {
    const int inner = random.between(shape.shortestLine, shape.longestLine);
    const std::vector<int> line = randomLine(shape, inner, random);
    if (line.empty()) return std::nullopt;
    const int count = shape.rows * shape.columns;
    std::vector<SlideTile> all(static_cast<std::size_t>(count));
    // From here until written() drops the empty cells, a tile's index equals its cell number. The
    // shuffle and markAnswer look tiles up by that index.
    for (int n = 0; n < count; ++n) all[static_cast<std::size_t>(n)] = {.cell = n, .answerCell = n};
    const auto bulb = [&](int cell, int kind, int side) {
        all[static_cast<std::size_t>(cell)] = {.answerType = kind,
                                               .answerRotate = side + 1,
                                               .lineType = kind,
                                               .rotate = side + 1,
                                               .cellType = kSlideFixedCell,
                                               .blockType = kSlideLocked,
                                               .cell = cell,
                                               .answerCell = cell,
                                               .onAnswer = true,
                                               .answerBlock = true};
    };
    // Each bulb opens towards its neighbour on the line. With 3 rows, a start in cell 1 followed
    // by cell 4 faces side 0 and gets rotation 1.
    bulb(line.front(), kSlideStart, sideTowards(shape.rows, line[0], line[1]));
    bulb(line.back(), kSlideEnd, sideTowards(shape.rows, line.back(), line[line.size() - 2]));
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        const int in = sideTowards(shape.rows, line[i], line[i - 1]),
                  out = sideTowards(shape.rows, line[i], line[i + 1]);
        SlideTile& t = all[static_cast<std::size_t>(line[i])];
        // A cell entered and left through opposite sides holds a straight piece. The answer fields
        // stay unset here, as the solver may later join the bulbs along another line.
        t.lineType = (in + 2) % 4 == out ? kSlideStraight : kSlideCurve;
        t.rotate = rotateJoining(in, out);
        t.blockType = kSlideMovable;
    }
    std::vector<int> inners(line.begin() + 1, line.end() - 1);
    random.shuffle(inners);
    // At least one line piece stays movable, since a line locked throughout could not be broken by
    // the shuffle. A line with one inner cell therefore gets no lock.
    const int locks = std::min(random.between(0, shape.mostLocks), static_cast<int>(inners.size()) - 1);
    for (int k = 0; k < locks; ++k) {
        all[static_cast<std::size_t>(inners[static_cast<std::size_t>(k)])].blockType = kSlideLocked;
        all[static_cast<std::size_t>(inners[static_cast<std::size_t>(k)])].cellType = kSlideFixedCell;
    }
    std::vector<int> rest;
    for (int n = 0; n < count; ++n)
        if (std::ranges::find(line, n) == line.end()) rest.push_back(n);
    if (std::ssize(rest) < shape.freeCells) return std::nullopt;
    // After this shuffle the position in the list decides the role: the first freeCells entries
    // stay empty, spares come next, then plain blocks, and walls are taken from the back.
    random.shuffle(rest);
    // Stops while one cell beyond the free ones is left, so the board keeps at least one movable
    // block off the line. With 20 cells left, 1 free and 10 walls, 9 movable pieces remain.
    for (int k = 0; k < shape.walls && shape.freeCells + 1 < std::ssize(rest); ++k) {
        SlideTile& t = all[static_cast<std::size_t>(rest.back())];
        t.blockType = kSlideLocked;
        t.cellType = kSlideFixedCell;
        rest.pop_back();
    }
    // Capped by the cells still unassigned, so the spares never eat into the free cells.
    const int spares = std::min(random.between(0, shape.mostSpares), static_cast<int>(rest.size()) - shape.freeCells);
    for (std::size_t k = static_cast<std::size_t>(shape.freeCells); k < rest.size(); ++k) {
        SlideTile& t = all[static_cast<std::size_t>(rest[k])];
        t.blockType = kSlideMovable;
        if (static_cast<int>(k) < shape.freeCells + spares) {
            t.lineType = random.chance(50) ? kSlideStraight : kSlideCurve;
            t.rotate = random.between(1, 4);
        }
    }
    return SlideStage{.rows = shape.rows, .columns = shape.columns, .tiles = std::move(all)};
}

/// Marks the solution's cells and pieces: the cells its line runs through light, and the pieces it needs stay.
void markAnswer(SlideStage& stage, const SlideSolve& solve) {
    // The moves are followed on cell numbers alone, so the tiles keep their starting places. After
    // a move from 3 to 4, origin[4] is 3: the piece that ends in cell 4 starts in cell 3.
    std::vector<int> origin(stage.tiles.size()); // the start cell of the piece that each cell holds
    for (std::size_t i = 0; i < origin.size(); ++i) origin[i] = static_cast<int>(i);
    for (const SlideMove& move : solve.moves)
        std::swap(origin[static_cast<std::size_t>(move.from)], origin[static_cast<std::size_t>(move.to)]);
    for (SlideTile& t : stage.tiles) {
        t.onAnswer = false;
        // The bulbs keep their mark, since they belong to every solution.
        if (t.answerType != kSlideStart && t.answerType != kSlideEnd) t.answerBlock = false;
        if (t.cellType == kSlideLitCell) t.cellType = kSlidePlainCell;
    }
    for (const int cell : solve.line) {
        SlideTile& at = stage.tiles[static_cast<std::size_t>(cell)];
        at.onAnswer = true;
        // The cell and the piece are marked on different tiles: the light goes to where the line
        // ends up, the mark to where the needed piece stands at the start.
        stage.tiles[static_cast<std::size_t>(origin[static_cast<std::size_t>(cell)])].answerBlock = true;
        // A locked piece on the line keeps its fixed cell, because a cell has a single kind and
        // lighting it would lose the lock.
        if (at.cellType != kSlideFixedCell) at.cellType = kSlideLitCell;
    }
    for (const int cell : solve.line) {
        const SlideTile& piece = stage.tiles[static_cast<std::size_t>(origin[static_cast<std::size_t>(cell)])];
        SlideTile& at = stage.tiles[static_cast<std::size_t>(cell)];
        // The answer is what the cell holds once solved, so it is read from the piece that arrives
        // there and not from the one there now.
        at.answerType = piece.lineType;
        at.answerRotate = piece.rotate;
    }
}

/// Only the cells that hold something or say something are written.
SlideStage written(const SlideStage& board) {
    // The result is sparse, so an index no longer gives the cell. An empty cell on the solution's
    // line is still written, because it is lit and carries an answer.
    SlideStage stage{.rows = board.rows, .columns = board.columns, .tiles = {}};
    for (const SlideTile& t : board.tiles)
        if (t.blockType != kSlideFree || t.lineType != 0 || t.cellType != 0 || t.answerType != 0 || t.onAnswer ||
            t.answerBlock)
            stage.tiles.push_back(t);
    return stage;
}

// Starts from the joined board and slides pieces at random. Each slide can be undone, so a way
// back to a joined line is kept by construction.
std::optional<SlideStage> shuffled(const PackageShape& shape, Random& random) {
    auto board = solvedBoard(shape, random);
    if (!board) return std::nullopt;
    int last = -1;
    for (int k = 0; k < shape.shuffleMoves; ++k) {
        std::vector<SlideMove> moves;
        for (const SlideTile& to : board->tiles) {
            if (to.blockType != kSlideFree) continue;
            for (int side = 0; side < 4; ++side) {
                int from = -1;
                if (sideStep(shape.rows, shape.columns, to.cell, side, from) < 0) continue;
                const SlideTile& piece = board->tiles[static_cast<std::size_t>(from)];
                // The piece moved last may not move in the next step, which would often just undo
                // it. When no other piece can move, the shuffle ends early.
                if (piece.blockType == kSlideMovable && piece.cellType != kSlideFixedCell && from != last)
                    moves.push_back({from, to.cell});
            }
        }
        if (moves.empty()) break;
        const SlideMove move = moves[static_cast<std::size_t>(random.between(0, std::ssize(moves) - 1))];
        SlideTile &from = board->tiles[static_cast<std::size_t>(move.from)],
                  &to = board->tiles[static_cast<std::size_t>(move.to)];
        // What belongs to the piece travels: line, rotation and block kind. The cell kind and
        // number stay with the cell.
        std::swap(from.lineType, to.lineType);
        std::swap(from.rotate, to.rotate);
        std::swap(from.blockType, to.blockType);
        last = move.to;
    }
    return board;
}

/// The first stage teaches: one straight piece below the gap between the bulbs, pushed up into it.
SlideStage tutorialStage() {
    // With 3 rows the bulbs stand in cells 1 and 7, the gap is cell 4 and the straight piece waits
    // in cell 3. Cells 2, 5 and 6 are free and have no record.
    constexpr int kRows = 3;
    const auto cell = [](int row, int column) { return column * kRows + row; };
    std::vector<SlideTile> tiles;
    tiles.push_back({.answerType = kSlideStart,
                     .answerRotate = 1,
                     .lineType = kSlideStart,
                     .rotate = 1,
                     .cellType = kSlideFixedCell,
                     .blockType = kSlideLocked,
                     .cell = cell(1, 0),
                     .answerCell = cell(1, 0),
                     .onAnswer = true,
                     .answerBlock = true});
    // The gap holds no piece yet, so its block kind stays free; it carries the light and the
    // answer that the piece from below fulfils.
    tiles.push_back({.answerType = kSlideStraight,
                     .answerRotate = 1,
                     .cellType = kSlideLitCell,
                     .cell = cell(1, 1),
                     .answerCell = cell(1, 1),
                     .onAnswer = true});
    tiles.push_back({.answerType = kSlideEnd,
                     .answerRotate = 3,
                     .lineType = kSlideEnd,
                     .rotate = 3,
                     .cellType = kSlideFixedCell,
                     .blockType = kSlideLocked,
                     .cell = cell(1, 2),
                     .answerCell = cell(1, 2),
                     .onAnswer = true,
                     .answerBlock = true});
    tiles.push_back({.lineType = kSlideStraight,
                     .rotate = 1,
                     .blockType = kSlideMovable,
                     .cell = cell(0, 1),
                     .answerCell = cell(0, 1),
                     .answerBlock = true});
    for (const int c : {cell(0, 0), cell(2, 2)})
        tiles.push_back({.blockType = kSlideMovable, .cell = c, .answerCell = c});
    // Puts the records in cell order, the order in which written() lists a generated board.
    std::ranges::sort(tiles, {}, &SlideTile::cell);
    return {.rows = kRows, .columns = 3, .tiles = std::move(tiles)};
}

using Judged = Rated<SlideStage>;

/// A made stage with its key, which is the same for a turned or mirrored copy.
struct Made {
    Judged judged;
    std::string key;
};

/// A shuffled board that keeps the rules and needs the package's moves; nothing when the try failed.
std::optional<Made> tryStage(const PackageShape& shape, std::uint64_t seed) {
    Random random(seed);
    auto board = shuffled(shape, random);
    if (!board) return std::nullopt;
    const SlideSolve solve = solveSlide(*board, kSlideSolveBudget);
    // A search that ran out of budget is not found either, so a board too large to settle is
    // dropped like an easy one.
    if (!solve.found || std::ssize(solve.moves) < shape.fewestMoves) return std::nullopt;
    // Has to run before written(), as it needs one tile for each cell.
    markAnswer(*board, solve);
    SlideStage stage = written(*board);
    if (!slideRuleFaults(stage).empty()) return std::nullopt;
    // Taken before the stage is moved into the result on the next line, which would leave nothing
    // to build the key from.
    std::string key = slideKey(stage);
    return Made{{std::move(stage), static_cast<double>(solve.moves.size())}, std::move(key)};
}

/// Makes a package's stages a batch of tries at a time, side by side. Each try has its own random source drawn in
/// turn from the game's, and the tries are served in that order, so every run gives the same stages.
class StageMaker {
public:
    // The tutorial's key counts as seen from the start, so no generated stage repeats it, turned
    // or mirrored copies included.
    StageMaker(std::uint64_t seed, std::string tutorialKey) : m_random(seed), m_seen{std::move(tutorialKey)} {}

    // Serves the next finished try whose key is new and runs another batch when none is left.
    // Leftovers wait for the next call with the same package.
    Judged make(int package) {
        if (package != m_package) {
            m_package = package;
            // Leftovers were built for the previous package's shape and must not be served for
            // this one.
            m_ready.clear();
        }
        const PackageShape& shape = kShapes[package];
        // Counts rounds in steps of a whole batch, so 4000 tries means at most 63 rounds. A first
        // round that uses up leftovers counts as well.
        for (int tries = 0; tries < kTriesPerStage; tries += kBatch) {
            if (m_ready.empty()) runBatch(shape);
            while (!m_ready.empty()) {
                Made made = std::move(m_ready.front());
                m_ready.pop_front();
                if (m_seen.insert(made.key).second) return std::move(made.judged);
            }
        }
        throw std::runtime_error(
            fmt::format("no {}x{} sliding stage in {} tries", shape.rows, shape.columns, kTriesPerStage));
    }

private:
    void runBatch(const PackageShape& shape) {
        std::vector<std::uint64_t> seeds(kBatch);
        // All seeds are drawn here before a worker starts, so the shared random source is used by
        // one thread and its order does not depend on timing.
        for (std::uint64_t& seed : seeds) seed = m_random.next();
        std::vector<std::optional<Made>> made(kBatch);
        std::atomic<std::size_t> next = 0;
        std::vector<std::thread> workers;
        for (std::size_t worker = 0; worker < kSideBySide; ++worker)
            workers.emplace_back([&] {
                // The atomic counter hands each index to one worker, and each result goes to its
                // own slot, so no lock is needed.
                for (std::size_t i = next++; i < kBatch; i = next++) made[i] = tryStage(shape, seeds[i]);
            });
        // The workers use this function's locals by reference, so they must end before the results
        // are read or the function returns.
        for (std::thread& worker : workers) worker.join();
        for (std::optional<Made>& one : made)
            if (one) m_ready.push_back(std::move(*one));
    }

    Random m_random;
    // Kept across packages, so a stage is unique in the whole file and not just in its package.
    std::set<std::string> m_seen;
    std::deque<Made> m_ready;
    // Matches no package index, so the first call takes the change branch.
    int m_package = -1;
};

// Generating and judging share the solver but no state: generate writes the stages as table text,
// and judge parses that text and solves every well-formed stage anew, without relying on what the
// generator found.
class SlideStages final : public StageGame {
public:
    std::string name() const override { return "SLIDE"; }
    int packages() const override { return kPackages; }

    StageFiles generate(std::uint64_t seed) const override {
        const SlideStage tutorial = tutorialStage();
        StageMaker maker(seed, slideKey(tutorial));
        // The tutorial is handed over apart from the maker, rated by the solver like the others;
        // the maker supplies the stages asked for by package and keeps its seen keys between
        // calls.
        const std::vector<SlideStage> order = packagesInOrder<SlideStage>(
            kPackages, Judged{tutorial, static_cast<double>(solveSlide(tutorial, kSlideSolveBudget).moves.size())},
            [&](int package) { return maker.make(package); });
        // SizeW holds the rows and SizeH the columns. judge passes them to parseSlide in that same
        // order, so swapping them means changing both places.
        std::string stages = "stage,stageneme,SizeW,SizeH,Data\n";
        for (int i = 0; i < std::ssize(order); ++i)
            stages += fmt::format("{},Slide {},{},{},{}\n", i + 1, i + 1, order[i].rows, order[i].columns,
                                  slideTileText(order[i]));
        return {{kStageFile, std::move(stages)}};
    }

    GameJudgement judge(const FileReader& read) const override {
        GameJudgement judgement{.game = name(), .packages = kPackages, .stages = {}, .faults = {}};
        const auto text = read(kStageFile);
        if (!text) {
            judgement.faults.push_back(fmt::format("{} is missing", kStageFile));
            return judgement;
        }
        judgeRows(Table(*text), kStageFile, judgement,
                  [&](const TableRow& row, int package, int stageNumber, int position, const RowFault& fault) {
                      const SlideStage stage = parseSlide(static_cast<int>(row.number("SizeW")),
                                                          static_cast<int>(row.number("SizeH")), row.text("Data"));
                      // A wrong number is reported, but the stage is still checked further.
                      if (row.number("stage") != position)
                          fault(fmt::format("its stage number is {}", row.number("stage")));
                      const std::vector<std::string> broken = slideRuleFaults(stage);
                      for (const std::string& what : broken) fault(what);
                      // A stage that breaks the rules is neither solved nor listed among the
                      // judged stages, while one that fails later is still listed.
                      if (!broken.empty()) return;
                      const SlideSolve solve = solveSlide(stage, kSlideSolveBudget);
                      if (!solve.found)
                          fault(solve.budgetSpent ? "the solver could not settle it" : "no moves join the bulbs");
                      else if (solve.moves.empty())
                          fault("it starts solved");
                      else
                          judgeAnswer(stage, solve, position, fault);
                      judgement.stages.push_back({.package = package,
                                                  .stage = stageNumber,
                                                  .difficulty = static_cast<double>(solve.moves.size()),
                                                  .key = slideKey(stage)});
                  });
        return judgement;
    }

private:
    /// Hints take every movable piece not marked as needed, so the solution must need only marked ones.
    static void judgeAnswer(const SlideStage& stage, const SlideSolve& solve, int position, const RowFault& fault) {
        // Replays the solution on a copy, because the untouched stage is still needed for its key.
        SlideStage played = stage;
        for (const SlideMove& move : solve.moves) applySlideMove(played, move);
        for (const SlideTile& t : played.tiles)
            if (std::ranges::find(solve.line, t.cell) != solve.line.end() && t.blockType == kSlideMovable &&
                !t.answerBlock)
                fault(fmt::format("the solution needs the unmarked piece now in cell {}", t.cell));
        // Position 1 is the tutorial, which is meant to be joined by a single push.
        if (position == 1 && solve.moves.size() != 1) fault("the teaching stage takes more than one move");
    }
};

} // namespace

// The rest of this file sits in an unnamed namespace, so this function is how other code gets the
// game.
std::unique_ptr<StageGame> makeSlideStages() {
    return std::make_unique<SlideStages>();
}

} // namespace lumidor::stagegen
