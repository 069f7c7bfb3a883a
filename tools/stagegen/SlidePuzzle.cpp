/*
 * Reads, writes, checks, solves and compares sliding-tile stages in which a line must run from a
 * start bulb to an end bulb. The helpers turn a stage's loose records into one record a cell, and
 * then into one byte a cell, which is the form the solver works on. The solver is a breadth-first
 * search: it takes board states from a pool in the order they were met, follows the line over
 * each, and adds the states one slide away that a hash table has not seen. Walking a single stage
 * uses the same byte form, so both judge a line alike. Cells are numbered along the rows first, as
 * column * rows + row, and the rest relies on that numbering.
 */
#include "SlidePuzzle.h"

#include "data/TextParse.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <set>

namespace lumidor::stagegen {
namespace {

// Sides of a cell as bits, and the step in (row, column) that each leads to.
constexpr int kRight = 1, kDown = 2, kLeft = 4, kUp = 8;
constexpr std::array<int, 4> kSides{kRight, kDown, kLeft, kUp};
// Entry k belongs to side k of kSides, and the two must keep one order. Rows count upward from the
// bottom, so down is row minus one.
constexpr std::array<std::array<int, 2>, 4> kSteps{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};
constexpr int kTileNumbers = 10;
constexpr int kLargestSide = 8;
constexpr int kFirstRotate = 1, kLastRotate = 4;

// Zero means the piece has no open side: an unknown line, no line, or a turn outside 1 to 4.
// Callers test for zero instead of checking the turn themselves. A straight repeats after two
// turns, so 1 and 3 give the same sides, as do 2 and 4.
int sidesOf(int line, int rotate) {
    if (rotate < kFirstRotate || rotate > kLastRotate) return 0;
    const auto r = static_cast<std::size_t>(rotate - 1);
    switch (line) {
    case kSlideStart:
    case kSlideEnd: return kSides[r];
    case kSlideStraight: return rotate % 2 ? kLeft | kRight : kUp | kDown;
    case kSlideCurve: return std::array{kUp | kRight, kRight | kDown, kDown | kLeft, kLeft | kUp}[r];
    default: return 0;
    }
}

// Opposite sides lie two bits apart, so both shifts are made and the mask drops whichever leaves
// the four bits: up is 8, 8 >> 2 is 2, down, while 8 << 2 is masked away. Zero stays zero, which
// walk() uses for a line that has not yet entered a cell.
int opposite(int side) {
    return ((side << 2) | (side >> 2)) & (kRight | kDown | kLeft | kUp);
}

// Needs exactly one side bit; zero or a mix of sides would give 4, one past the end of kSteps.
std::size_t sideIndex(int side) {
    return static_cast<std::size_t>(std::ranges::find(kSides, side) - kSides.begin());
}

// Bulbs fill their cell whatever their block type. CodeBoard::occupiedBy() is the same test on a
// piece code, so change both together.
bool occupied(const SlideTile& tile) {
    return tile.blockType != kSlideFree || tile.lineType == kSlideStart || tile.lineType == kSlideEnd;
}

// Goes by what belongs to the cell, not by the piece on it, so the result holds for a whole search
// while pieces move.
bool fixedCell(const SlideTile& tile) {
    return tile.cellType == kSlideFixedCell || tile.answerType == kSlideStart || tile.answerType == kSlideEnd;
}

/// One record per cell, in cell order; the first record of a cell wins and cells without one are empty.
std::vector<SlideTile> fullTiles(const SlideStage& stage) {
    const int count = stage.rows * stage.columns;
    std::vector<SlideTile> cells(static_cast<std::size_t>(std::max(count, 0)));
    std::vector<bool> named(cells.size(), false);
    // Cells without a record are their own answer cell, so the answer cells can still form a full
    // set when slideRuleFaults() checks them.
    for (int n = 0; n < count; ++n) cells[static_cast<std::size_t>(n)] = {.cell = n, .answerCell = n};
    for (const SlideTile& tile : stage.tiles)
        if (tile.cell >= 0 && tile.cell < count && !named[static_cast<std::size_t>(tile.cell)]) {
            cells[static_cast<std::size_t>(tile.cell)] = tile;
            named[static_cast<std::size_t>(tile.cell)] = true;
        }
    return cells;
}

// Gives -1 past an edge. Row and column are checked apart because the cell number alone would
// wrap: with 3 rows, cell 3 is the bottom of the second column, and one less is cell 2, the top of
// the first. To the right of cell 4 (row 1, column 1) lies 2 * 3 + 1 = 7.
int neighbour(const SlideStage& stage, int cell, int side) {
    const auto [da, db] = kSteps[sideIndex(side)];
    const int a = cell % stage.rows + da, b = cell / stage.rows + db;
    if (a < 0 || a >= stage.rows || b < 0 || b >= stage.columns) return -1;
    return b * stage.rows + a;
}

// Only what travels with a piece changes places; the cell number, cell type, answer type and
// answer cell stay where they are.
void swapPieces(SlideTile& from, SlideTile& to) {
    std::swap(from.lineType, to.lineType);
    std::swap(from.rotate, to.rotate);
    std::swap(from.blockType, to.blockType);
    std::swap(from.answerBlock, to.answerBlock);
}

constexpr int kBlockCode = 40, kLineCode = 5;

/// A piece as one number: its block, its line and its turn.
std::uint8_t pieceCode(const SlideTile& tile) {
    // Turns out of range become 0, for which sidesOf() gives no sides, just as it does for the
    // turn itself.
    const int rotate = tile.rotate >= kFirstRotate && tile.rotate <= kLastRotate ? tile.rotate : 0;
    return static_cast<std::uint8_t>(std::clamp(tile.blockType, 0, 3) * kBlockCode +
                                     std::clamp(tile.lineType, 0, 7) * kLineCode + rotate);
}

/// The board states met so far, each the index of its codes in the search's pool beside part of its hash; open
/// addressing, so a state costs a few bytes beyond its codes.
class StateTable {
public:
    /// The pool holds the states' codes end to end, width codes a state.
    StateTable(const std::vector<std::uint8_t>& pool, std::size_t width)
        : m_pool(pool), m_width(width), m_slots(kFirstSlots, kEmpty) {}

    /// Adds the state that is, or is about to be, the given index of the pool, unless one with the same codes is
    /// there already.
    bool insert(const std::uint8_t* codes, std::size_t index) {
        // Growing before the search for a slot keeps the table at most half full, so the probe
        // below always meets an empty slot and ends. With 1024 slots the 513th state makes it
        // grow.
        if (2 * (m_count + 1) > m_slots.size()) grow();
        // The upper 32 bits of a slot hold part of the hash and the lower 32 the state's index.
        // Equal marks do not prove equal states, so the codes in the pool are compared as well.
        const std::uint64_t mark = hashOf(codes) >> kIndexBits << kIndexBits;
        std::size_t at = slotOf(mark);
        for (; m_slots[at] != kEmpty; at = (at + 1) & (m_slots.size() - 1))
            if ((m_slots[at] & ~kIndexMask) == mark &&
                std::equal(codes, codes + m_width, m_pool.data() + (m_slots[at] & kIndexMask) * m_width))
                return false;
        // After a true result the caller must put the codes into the pool at this index before the
        // next insert, since later comparisons read them there.
        m_slots[at] = mark | index;
        ++m_count;
        return true;
    }

private:
    static constexpr int kIndexBits = 32;
    static constexpr std::uint64_t kIndexMask = (std::uint64_t{1} << kIndexBits) - 1;
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
    static constexpr std::size_t kFirstSlots = 1024;
    // The first size and the growth are both powers of two, so size - 1 works as a mask wherever a
    // slot number wraps.
    static constexpr std::size_t kGrowth = 4;

    /// Eight codes at a time, each word stirred in by a multiply, and the whole mixed once more at the end.
    std::uint64_t hashOf(const std::uint8_t* codes) const {
        std::uint64_t hash = m_width;
        std::size_t n = 0;
        for (; n + sizeof(std::uint64_t) <= m_width; n += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, codes + n, sizeof word);
            hash = (hash ^ word) * 0x9e3779b97f4a7c15ULL;
            hash ^= hash >> 32;
        }
        for (; n < m_width; ++n) hash = (hash ^ codes[n]) * 0x100000001b3ULL;
        hash ^= hash >> 30;
        hash *= 0xbf58476d1ce4e5b9ULL;
        hash ^= hash >> 27;
        hash *= 0x94d049bb133111ebULL;
        return hash ^ (hash >> 31);
    }

    /// The first slot to try for a state: from the part of its hash that the slot keeps, so growing needs no hash.
    std::size_t slotOf(std::uint64_t slot) const { return (slot >> kIndexBits) & (m_slots.size() - 1); }

    // Stored states are known to differ, so each needs only the first empty slot from its new
    // start, with no comparison of codes.
    void grow() {
        std::vector<std::uint64_t> old(m_slots.size() * kGrowth, kEmpty);
        std::swap(old, m_slots);
        for (const std::uint64_t slot : old) {
            if (slot == kEmpty) continue;
            std::size_t at = slotOf(slot);
            while (m_slots[at] != kEmpty) at = (at + 1) & (m_slots.size() - 1);
            m_slots[at] = slot;
        }
    }

    // A reference to the caller's vector, not to its data: the pool moves in memory as it grows,
    // so data() is asked for anew at each comparison. The pool must outlive the table.
    const std::vector<std::uint8_t>& m_pool;
    std::size_t m_width;
    std::vector<std::uint64_t> m_slots;
    std::size_t m_count = 0;
};

/// What the search reads of a stage that never changes: each cell's neighbours, whether its piece stays put, and
/// the start bulb; the pieces themselves are a code a cell.
class CodeBoard {
public:
    explicit CodeBoard(const SlideStage& stage) {
        const std::vector<SlideTile> cells = fullTiles(stage);
        for (const SlideTile& t : cells) {
            m_codes.push_back(pieceCode(t));
            m_still.push_back(fixedCell(t));
            std::array<int, kSides.size()> near{};
            for (std::size_t k = 0; k < kSides.size(); ++k) near[k] = neighbour(stage, t.cell, kSides[k]);
            m_near.push_back(near);
            // Found by the answer type, which stays with the cell. Without such a cell it remains
            // -1 and walk() returns an empty, unjoined line.
            if (t.answerType == kSlideStart && m_startBulb < 0) m_startBulb = t.cell;
        }
    }

    std::size_t width() const { return m_codes.size(); }
    const std::vector<std::uint8_t>& codes() const { return m_codes; }
    bool still(int cell) const { return m_still[static_cast<std::size_t>(cell)]; }
    int near(int cell, std::size_t side) const { return m_near[static_cast<std::size_t>(cell)][side]; }

    /// The line from the start bulb over the given pieces.
    SlideWalk walk(const std::uint8_t* codes) const {
        SlideWalk walk;
        if (m_startBulb < 0) return walk;
        int at = m_startBulb, travel = 0;
        // The bound keeps the walk finite whatever pieces it is given. Each cell reached is
        // recorded before its piece is tested, so the result also holds the cell where the line
        // breaks off.
        for (std::size_t step = 0; step <= width(); ++step) {
            if (travel != 0 && at == m_startBulb) return walk;
            walk.cells.push_back(at);
            const std::uint8_t code = codes[static_cast<std::size_t>(at)];
            const int line = lineOf(code), sides = sidesOf(line, code % kLineCode), entry = opposite(travel);
            int exit = 0;
            if (line == kSlideStart)
                exit = sides;
            else if (line == kSlideEnd) {
                // The end bulb joins only when its one open side is the side the line comes in by.
                // The travel test keeps a walk that has not moved from joining, as zero sides
                // would equal a zero entry.
                walk.joined = travel != 0 && sides == entry;
                return walk;
            } else if (line == kSlideStraight || line == kSlideCurve) {
                if ((sides & entry) == 0) return walk;
                // The line leaves by the side it did not enter. Moving down into a curve open up
                // and right, the entry is up, 8, and 9 without 8 leaves 1, right.
                exit = sides & ~entry;
            }
            if (exit == 0) return walk;
            at = near(at, sideIndex(exit));
            if (at < 0) return walk;
            travel = exit;
        }
        return walk;
    }

    static int lineOf(std::uint8_t code) { return code % kBlockCode / kLineCode; }
    static bool occupiedBy(std::uint8_t code) {
        return code / kBlockCode != kSlideFree || lineOf(code) == kSlideStart || lineOf(code) == kSlideEnd;
    }

private:
    std::vector<std::uint8_t> m_codes;
    std::vector<bool> m_still;
    std::vector<std::array<int, kSides.size()>> m_near;
    int m_startBulb = -1;
};

} // namespace

// The order of the ten numbers is the format itself: parseSlide() reads them by position, so the
// two must change together.
std::string slideTileText(const SlideStage& stage) {
    std::string text;
    for (const SlideTile& t : stage.tiles) {
        if (!text.empty()) text += '^';
        text += fmt::format("{}#{}#{}#{}#{}#{}#{}#{}#{}#{}", t.answerType, t.answerRotate, t.lineType, t.rotate,
                            t.cellType, t.blockType, t.cell, t.answerCell, t.onAnswer ? 1 : 0, t.answerBlock ? 1 : 0);
    }
    return text;
}

SlideStage parseSlide(int rows, int columns, std::string_view tiles) {
    SlideStage stage{.rows = rows, .columns = columns, .tiles = {}};
    for (const std::string_view text : splitList(tiles, '^')) {
        std::vector<int> n = parseIntList(text, '#');
        // Short records are filled up with zeros and numbers beyond the tenth dropped, so the
        // indexing below stays in range.
        n.resize(kTileNumbers, 0);
        stage.tiles.push_back({.answerType = n[0],
                               .answerRotate = n[1],
                               .lineType = n[2],
                               .rotate = n[3],
                               .cellType = n[4],
                               .blockType = n[5],
                               .cell = n[6],
                               .answerCell = n[7],
                               .onAnswer = n[8] != 0,
                               .answerBlock = n[9] != 0});
    }
    return stage;
}

std::vector<std::string> slideRuleFaults(const SlideStage& stage) {
    std::vector<std::string> faults;
    if (stage.rows < 2 || stage.columns < 2 || stage.rows > kLargestSide || stage.columns > kLargestSide) {
        faults.push_back(fmt::format("a {} by {} board", stage.rows, stage.columns));
        return faults;
    }
    const int count = stage.rows * stage.columns;
    std::set<int> cells;
    for (const SlideTile& t : stage.tiles) {
        if (t.cell < 0 || t.cell >= count) faults.push_back(fmt::format("cell {} lies off the board", t.cell));
        if (!cells.insert(t.cell).second) faults.push_back(fmt::format("cell {} has two records", t.cell));
    }
    // Stops here because fullTiles() skips records off the board and second records of a cell, so
    // the checks below would judge a board that hides them.
    if (!faults.empty()) return faults;
    const std::vector<SlideTile> all = fullTiles(stage);
    for (const int bulb : {kSlideStart, kSlideEnd}) {
        const auto n = std::ranges::count_if(all, [bulb](const SlideTile& t) {
            return t.answerType == bulb && t.lineType == bulb && sidesOf(t.lineType, t.rotate) != 0;
        });
        if (n != 1) faults.push_back(fmt::format("{} {} bulbs", n, bulb == kSlideStart ? "start" : "end"));
    }
    std::set<int> answers;
    for (const SlideTile& t : all) {
        const bool bulb = t.answerType == kSlideStart || t.answerType == kSlideEnd;
        if ((t.lineType == kSlideStart || t.lineType == kSlideEnd) != bulb)
            faults.push_back(fmt::format("cell {} holds a bulb piece outside a bulb cell", t.cell));
        if (t.lineType < kSlideNoLine || t.lineType > kSlideEnd ||
            (t.lineType != kSlideNoLine && sidesOf(t.lineType, t.rotate) == 0))
            faults.push_back(fmt::format("cell {} has line {} turned {}", t.cell, t.lineType, t.rotate));
        if ((t.lineType == kSlideStraight || t.lineType == kSlideCurve) && t.blockType == kSlideFree)
            faults.push_back(fmt::format("cell {} has a line without a block", t.cell));
        // The search holds a piece still by its cell type, not by its block, so a locked block on
        // an ordinary cell would slide.
        if (!bulb && (t.blockType == kSlideLocked) != (t.cellType == kSlideFixedCell))
            faults.push_back(fmt::format("cell {} is locked by half", t.cell));
        if (t.blockType < kSlideFree || t.blockType > kSlideLocked)
            faults.push_back(fmt::format("cell {} has block kind {}", t.cell, t.blockType));
        // With one answer cell in range for each cell and none repeated, the answers are a
        // rearrangement of the whole board.
        if (t.answerCell < 0 || t.answerCell >= count || !answers.insert(t.answerCell).second)
            faults.push_back(fmt::format("cell {} shares or lacks its answer cell {}", t.cell, t.answerCell));
    }
    if (std::ranges::none_of(all, [](const SlideTile& t) { return !occupied(t); })) faults.push_back("no free cell");
    return faults;
}

SlideWalk walkSlide(const SlideStage& stage) {
    const CodeBoard board(stage);
    return board.walk(board.codes().data());
}

// Does not check the move: both cells must be on the board, and whether the slide is allowed is
// left to the caller.
void applySlideMove(SlideStage& stage, SlideMove move) {
    std::vector<SlideTile> all = fullTiles(stage);
    swapPieces(all[static_cast<std::size_t>(move.from)], all[static_cast<std::size_t>(move.to)]);
    // The records are rebuilt in cell order, without plain empty cells, which fullTiles() fills in
    // again when the stage is next read.
    stage.tiles.clear();
    for (const SlideTile& t : all)
        if (occupied(t) || t.lineType != 0 || t.cellType != 0 || t.answerType != 0 || t.onAnswer || t.answerBlock ||
            t.answerCell != t.cell)
            stage.tiles.push_back(t);
}

// States are taken in the order they were met, so the first joined one needs the fewest moves.
// Neither found nor budgetSpent means that every reachable state was tried and none joins the
// bulbs.
SlideSolve solveSlide(const SlideStage& stage, long budget) {
    SlideSolve solve;
    // Only pieces move, and a piece is its block, line and turn: a board state is one code a cell, kept end to end
    // in one pool, so that the search holds millions of states in little room.
    const CodeBoard board(stage);
    const std::size_t width = board.width();
    std::vector<std::uint8_t> pool = board.codes();
    // State n is entry n here and in moves, and codes n * width onward in the pool. The start has
    // parent -1 and an unused move that keeps the indexes level.
    std::vector<int> parents{-1};
    std::vector<SlideMove> moves{{}};
    StateTable seen(pool, width);
    seen.insert(pool.data(), 0);
    std::vector<std::uint8_t> here(width), after(width);
    for (std::size_t next = 0; next < parents.size(); ++next) {
        // Copied out because adding states below can move the pool in memory, which would leave a
        // pointer into it dangling.
        std::copy_n(pool.data() + next * width, width, here.begin());
        const SlideWalk walk = board.walk(here.data());
        if (walk.joined) {
            solve.found = true;
            solve.line = walk.cells;
            for (int at = static_cast<int>(next); parents[static_cast<std::size_t>(at)] >= 0;
                 at = parents[static_cast<std::size_t>(at)])
                solve.moves.push_back(moves[static_cast<std::size_t>(at)]);
            std::ranges::reverse(solve.moves);
            break;
        }
        // Once the budget is reached no state is expanded, but those already queued are still
        // walked, so found and budgetSpent can both be true. The test comes before a whole
        // expansion, so the count can end somewhat above the budget.
        if (std::ssize(parents) >= budget) {
            solve.budgetSpent = true;
            continue;
        }
        // Moves are sought from the free cells, each of which can take in a movable piece from up
        // to four neighbours.
        for (int to = 0; to < static_cast<int>(width); ++to) {
            if (CodeBoard::occupiedBy(here[static_cast<std::size_t>(to)])) continue;
            for (std::size_t side = 0; side < kSides.size(); ++side) {
                const int from = board.near(to, side);
                if (from < 0 || !CodeBoard::occupiedBy(here[static_cast<std::size_t>(from)]) || board.still(from))
                    continue;
                after = here;
                std::swap(after[static_cast<std::size_t>(from)], after[static_cast<std::size_t>(to)]);
                // parents.size() is the index the new state is about to take, so the three
                // additions below must all follow a successful insert.
                if (!seen.insert(after.data(), parents.size())) continue;
                pool.insert(pool.end(), after.begin(), after.end());
                parents.push_back(static_cast<int>(next));
                moves.push_back({from, to});
            }
        }
    }
    // Counts the distinct states met, the start included, even those never expanded.
    solve.states = std::ssize(parents);
    return solve;
}

// Gives one key to a stage and its turned or mirrored copies: the key is built for all eight mixes
// of two flips and a transpose, and the smallest is kept. Answer cells and answer turns are not
// part of it, so stages that differ only there share a key.
std::string slideKey(const SlideStage& stage) {
    const std::vector<SlideTile> all = fullTiles(stage);
    std::string best;
    for (int form = 0; form < 8; ++form) {
        const bool flipRows = form & 1, flipColumns = form & 2, transpose = form & 4;
        const int rows = transpose ? stage.columns : stage.rows, columns = transpose ? stage.rows : stage.columns;
        std::string key = fmt::format("{}x{}:", rows, columns);
        key.resize(key.size() + all.size() * 3);
        const std::size_t head = key.size() - all.size() * 3;
        for (const SlideTile& t : all) {
            int a = t.cell % stage.rows, b = t.cell / stage.rows;
            if (flipRows) a = stage.rows - 1 - a;
            if (flipColumns) b = stage.columns - 1 - b;
            if (transpose) std::swap(a, b);
            // Open sides are carried through the same flips and transpose, in the same order, as
            // the cell. Storing sides instead of the turn also makes a straight turned 1 equal to
            // one turned 3.
            int sides = 0;
            for (const int side : kSides)
                if (sidesOf(t.lineType, t.rotate) & side) {
                    auto [da, db] = kSteps[sideIndex(side)];
                    if (flipRows) da = -da;
                    if (flipColumns) db = -db;
                    if (transpose) std::swap(da, db);
                    for (std::size_t k = 0; k < kSteps.size(); ++k)
                        if (kSteps[k][0] == da && kSteps[k][1] == db) sides |= kSides[k];
                }
            // Uses the row count of the changed board. On 3 by 4, cell 7 is row 1, column 2;
            // transposed it is row 2, column 1 of a 4 by 3 board, so 1 * 4 + 2 = 6.
            const std::size_t at = head + static_cast<std::size_t>(b * rows + a) * 3;
            key[at] = static_cast<char>('a' + t.answerType * 3 + t.cellType);
            key[at + 1] = static_cast<char>('a' + t.blockType * 5 + t.lineType);
            key[at + 2] = static_cast<char>('a' + sides);
        }
        // The first form is taken unconditionally, because the empty string best starts as sorts
        // before every key and would never be replaced.
        if (form == 0 || key < best) best = std::move(key);
    }
    return best;
}

} // namespace lumidor::stagegen
