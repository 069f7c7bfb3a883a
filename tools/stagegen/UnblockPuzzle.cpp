/*
 * Searches sliding-block boards breadth-first over packed placements, and turns boards into text
 * rows and symmetry keys and rows back into boards. fitsTogether has to pass first, because the
 * cell masks and the packing rely on its limits. Layout then works out cell masks and yields
 * clearing placements and single moves, while PlaceIndex drops placements already met. wholeSpace
 * searches outward from all the clearing placements at once; solveBoard searches forward from one
 * board and traces its slides back through parent indices. Both treat block 0 as the goal block,
 * so parseSlideBoard puts it there.
 */
#include "UnblockPuzzle.h"

#include "Symmetry.h"

#include "data/TextParse.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumidor::stagegen {
namespace {

constexpr int kLargestSide = 8; // the cells of a board fit one 64-bit mask
// The role and axis numbers are written into stage rows by slideRow and read back by
// parseSlideBoard, so changing one makes existing rows unreadable or alters their meaning.
constexpr int kOrdinaryRole = 1;
constexpr int kGoalRole = 2;
constexpr int kHorizontal = 1;
constexpr int kVertical = 2;
// Differs from both roles, so the exit cell cannot be mistaken for a block's cell in slideKey.
constexpr int kExitMark = 3;

using Mask = std::uint64_t;

Mask bit(int side, int x, int y) {
    // The one must be 64 bits wide: on side 8 the last cell is bit 7 * 8 + 7 = 63, beyond the
    // reach of an int shift.
    return Mask{1} << (y * side + x);
}

// The place replaces the block's own coordinate along its axis; the other coordinate comes from
// the block. The run must end inside the board, as a horizontal one that passed the edge would
// continue in the next row's bits.
Mask cellsOf(int side, const SlideBlock& block, int at) {
    Mask mask = 0;
    for (int i = 0; i < block.length; ++i)
        mask |= block.horizontal ? bit(side, at + i, block.y) : bit(side, block.x, at + i);
    return mask;
}

int placeOf(const SlideBlock& block) {
    return block.horizontal ? block.x : block.y;
}

constexpr int kPlaceBits = 3; // a place along an axis of at most 8 cells

/// Every block's place along its axis, packed three bits each.
using Places = std::uint64_t;

int placeIn(Places places, std::size_t block) {
    return static_cast<int>((places >> (kPlaceBits * block)) & ((1U << kPlaceBits) - 1));
}

// Clears the block's old three bits before setting the new ones, leaving the other blocks as they
// were. Setting block 2 to place 5 in an empty value gives 5 << 6 = 320.
Places withPlace(Places places, std::size_t block, int at) {
    const Places mask = ((Places{1} << kPlaceBits) - 1) << (kPlaceBits * block);
    return (places & ~mask) | (static_cast<Places>(at) << (kPlaceBits * block));
}

/// The placements of a fixed set of blocks: only the coordinate along each block's axis changes. Each block's cells
/// at each of its places are worked out once.
class Layout {
public:
    // Needs a board that passed fitsTogether. A block of length n gets side - n + 1 places, so on
    // side 6 a block of length 2 has places 0 to 4, and the index into its list is the place
    // itself.
    explicit Layout(const SlideBoard& board) : m_board(board), m_cells(board.blocks.size()) {
        for (std::size_t i = 0; i < board.blocks.size(); ++i)
            for (int at = 0; at + board.blocks[i].length <= board.side; ++at)
                m_cells[i].push_back(cellsOf(board.side, board.blocks[i], at));
        const SlideBlock& goal = board.blocks.front();
        // The exit lies on an edge, so a nonzero coordinate along the goal block's axis means the
        // high end and zero means the low end.
        m_farExit = goal.horizontal ? board.exitX != 0 : board.exitY != 0;
    }

    Mask cellsAt(Places places, std::size_t block) const { return m_cells[block][placeIn(places, block)]; }

    Mask occupied(Places places) const {
        Mask mask = 0;
        for (std::size_t i = 0; i < m_cells.size(); ++i) mask |= cellsAt(places, i);
        return mask;
    }

    // First the cells between goal block and exit must be free, then there must be room to move.
    // With a far exit on side 6, a goal block of length 2 at place 3 still has cell 5 ahead and
    // clears; at place 4 it touches the edge, so cell 3 behind it must be free.
    bool clearableAt(Places places) const {
        const SlideBlock& goal = m_board.blocks.front();
        const Mask others = occupied(places) & ~cellsAt(places, 0);
        const int low = placeIn(places, 0), high = low + goal.length - 1, last = m_board.side - 1;
        if ((others & wayOut(low)) != 0) return false;
        // Being off the board counts as not free, so a goal block as long as its line can never
        // back off.
        auto lineFree = [&](int at) {
            return at >= 0 && at <= last &&
                   (others & (goal.horizontal ? bit(m_board.side, at, goal.y) : bit(m_board.side, goal.x, at))) == 0;
        };
        // Half a cell of travel either way clears; a block pressed against the exit must back off.
        return m_farExit ? (high < last || lineFree(low - 1)) : (low > 0 || lineFree(high + 1));
    }

    /// Every placement from which one drag clears, found block by block: the others never enter the goal block's way.
    /// visit() returns false to stop.
    template <class Visit>
    void eachClearable(Visit visit) const {
        // The way out is marked as taken along with the goal block's cells, which keeps the other
        // blocks off it. The clearableAt test is still needed for a goal block pressed against the
        // exit with another block right behind it; such placements are skipped without stopping
        // the search.
        for (std::size_t at = 0; at < m_cells.front().size(); ++at) {
            const bool going =
                placeFrom(1, withPlace(0, 0, static_cast<int>(at)), m_cells.front()[at] | wayOut(static_cast<int>(at)),
                          [&](Places places) { return !clearableAt(places) || visit(places); });
            if (!going) return;
        }
    }

    template <class Visit>
    void eachMove(Places places, Visit visit) const {
        const Mask all = occupied(places);
        for (std::size_t i = 0; i < m_cells.size(); ++i) {
            const std::vector<Mask>& cells = m_cells[i];
            const int from = placeIn(places, i), last = static_cast<int>(cells.size()) - 1;
            // The block's own cells are left out, since a slide by one cell overlaps where it
            // stood.
            const Mask others = all & ~cells[from];
            // Walks outward one cell at a time and stops at the first collision, so a block cannot
            // jump over another. Each place on the way is visited as a move of its own, because a
            // slide of any length costs one.
            for (int at = from - 1; at >= 0 && (cells[at] & others) == 0; --at) visit(withPlace(places, i, at));
            for (int at = from + 1; at <= last && (cells[at] & others) == 0; ++at) visit(withPlace(places, i, at));
        }
    }

private:
    /// The cells between the goal block at this place and the exit.
    Mask wayOut(int low) const {
        const SlideBlock& goal = m_board.blocks.front();
        Mask way = 0;
        // With a goal block of length 2 at place 1 on side 6, a far exit gives cells 3 to 5 and a
        // near exit gives cell 0. Pressed against the exit, the range is empty and the mask is 0.
        for (int i = m_farExit ? low + goal.length : 0; i < (m_farExit ? m_board.side : low); ++i)
            way |= goal.horizontal ? bit(m_board.side, i, goal.y) : bit(m_board.side, goal.x, i);
        return way;
    }

    /// Places the blocks from the given one on in every way that leaves the taken cells alone; false once visit() is.
    /// A branch ends as soon as a block still to come has no room left.
    template <class Visit>
    bool placeFrom(std::size_t block, Places places, Mask taken, const Visit& visit) const {
        if (block == m_cells.size()) return visit(places);
        // Only the blocks after this one are tested here; if this one has no room, the loop below
        // simply finds no place. Returning true means a dead branch, not a stop, so the callers go
        // on with their next place.
        for (std::size_t later = block + 1; later < m_cells.size(); ++later)
            if (std::ranges::none_of(m_cells[later], [taken](Mask cells) { return (cells & taken) == 0; })) return true;
        for (std::size_t at = 0; at < m_cells[block].size(); ++at) {
            const Mask cells = m_cells[block][at];
            if ((cells & taken) == 0 &&
                !placeFrom(block + 1, withPlace(places, block, static_cast<int>(at)), taken | cells, visit))
                return false;
        }
        return true;
    }

    // Held by reference, so the board must outlive the layout and keep its blocks unchanged.
    const SlideBoard& m_board;
    std::vector<std::vector<Mask>> m_cells; ///< per block, its cells at each place
    bool m_farExit = true;
};

/// The placements met by a search, each once: open addressing on a table of at most half load.
class PlaceIndex {
public:
    /// True when the placement is new.
    bool insert(Places places) {
        // Growing before the probe keeps at least half the slots empty, which is what ends the
        // loop below. An empty table grows on the first insert, and one of 1024 slots when 512
        // placements are held.
        if (2 * (m_count + 1) > m_keys.size()) grow();
        for (std::size_t at = slotOf(places);; at = (at + 1) & (m_keys.size() - 1)) {
            if (m_keys[at] == places) return false;
            if (m_keys[at] == kEmpty) {
                m_keys[at] = places;
                ++m_count;
                return true;
            }
        }
    }

private:
    // At most 21 blocks of three bits fill 63 bits, so a value of all ones cannot be a placement.
    static constexpr Places kEmpty = ~Places{0}; // the top bit of a placement is never set
    // Must be a power of two, and doubling keeps it so: slots are wrapped with size - 1 as a bit
    // mask.
    static constexpr std::size_t kFirstSize = 1024;

    // Mixes the high bits down into the low ones, since only the low bits choose the slot and the
    // raw ones would reflect just the first few blocks.
    std::size_t slotOf(Places places) const {
        Places z = (places ^ (places >> 31)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<std::size_t>(z) & (m_keys.size() - 1);
    }

    void grow() {
        std::vector<Places> old = std::move(m_keys);
        m_keys.assign(old.empty() ? kFirstSize : 2 * old.size(), kEmpty);
        // The count restarts because insert counts each key again. The doubled table has room for
        // all of them, so these inserts do not grow it further.
        m_count = 0;
        for (const Places places : old)
            if (places != kEmpty) insert(places);
    }

    std::vector<Places> m_keys;
    std::size_t m_count = 0;
};

Places placesOf(const SlideBoard& board) {
    Places places = 0;
    for (std::size_t i = 0; i < board.blocks.size(); ++i) places = withPlace(places, i, placeOf(board.blocks[i]));
    return places;
}

// Only the coordinate along each block's axis is overwritten; lines, lengths, roles and exit come
// from the given board, which must list its blocks in the order used for packing.
SlideBoard boardAt(const SlideBoard& board, Places places) {
    SlideBoard placed = board;
    for (std::size_t i = 0; i < placed.blocks.size(); ++i)
        (placed.blocks[i].horizontal ? placed.blocks[i].x : placed.blocks[i].y) = placeIn(places, i);
    return placed;
}

} // namespace

bool fitsTogether(const SlideBoard& board) {
    // The packing allows 21 blocks, as 21 * 3 = 63 bits fit in 64 and 22 * 3 = 66 do not. Neither
    // the exit nor the goal flag is looked at here.
    if (board.side < 2 || board.side > kLargestSide || board.blocks.empty() ||
        board.blocks.size() * kPlaceBits > sizeof(Places) * 8)
        return false;
    Mask seen = 0;
    for (const SlideBlock& block : board.blocks) {
        const int endX = block.x + (block.horizontal ? block.length - 1 : 0);
        const int endY = block.y + (block.horizontal ? 0 : block.length - 1);
        // Must come before cellsOf, whose shifts are only defined for cells on the board.
        if (block.length < 2 || block.x < 0 || block.y < 0 || endX >= board.side || endY >= board.side) return false;
        const Mask cells = cellsOf(board.side, block, placeOf(block));
        if ((cells & seen) != 0) return false;
        seen |= cells;
    }
    return true;
}

bool clearable(const SlideBoard& board) {
    // The order matters: Layout reads the first block, which an empty board does not have.
    return fitsTogether(board) && Layout{board}.clearableAt(placesOf(board));
}

std::optional<SlideSpace> wholeSpace(const SlideBoard& board, std::size_t cap) {
    if (!fitsTogether(board)) return std::nullopt;
    const Layout layout{board};
    SlideSpace space;
    PlaceIndex index;
    bool overflow = false;
    // Moves are reversible, so one search out of every clearable placement gives the fewest moves of all the others.
    layout.eachClearable([&](Places places) {
        // The result can be ignored, as eachClearable yields each placement once; the insert keeps
        // the search below from adding these again.
        index.insert(places);
        space.places.push_back(places);
        // The final drag of the goal block counts, so a board that clears at once needs 1 move and
        // its new neighbours 2.
        space.moves.push_back(1);
        // Tested on each placement, so that a sparse board with a vast number of clearing
        // placements stops early.
        overflow = space.places.size() > cap;
        return !overflow;
    });
    for (std::size_t head = 0; head < space.places.size() && !overflow; ++head) {
        const int depth = space.moves[head] + 1;
        // The placement is passed by value, so the list may reallocate while the visitor appends
        // to it.
        layout.eachMove(space.places[head], [&](Places next) {
            if (!index.insert(next)) return;
            space.places.push_back(next);
            space.moves.push_back(depth);
        });
        // Tested once per expanded placement, so the list may briefly pass the cap by one
        // placement's moves before the result is dropped. A space of exactly the cap's size is
        // kept.
        overflow = space.places.size() > cap;
    }
    if (overflow) return std::nullopt;
    space.board = board;
    // When no placement clears, this is a space with empty lists rather than nothing, so callers
    // must tell the two apart.
    return space;
}

SlideBoard SlideSpace::at(std::size_t index) const {
    return boardAt(board, places[index]);
}

int SlideSpace::farthest() const {
    // The search appends in order of depth, so the last entry is the largest; an empty space gives
    // 0.
    return moves.empty() ? 0 : moves.back();
}

int fewestMoves(const SlideBoard& board, std::size_t cap) {
    const std::optional<std::vector<SlideStep>> steps = solveBoard(board, cap);
    // Adds the final drag, so a board that clears at once gives 1. That leaves 0 free to mean no
    // answer, whether the blocks do not fit, the cap was passed or no solution exists.
    return steps ? static_cast<int>(steps->size()) + 1 : 0;
}

std::optional<std::vector<SlideStep>> solveBoard(const SlideBoard& board, std::size_t cap) {
    if (!fitsTogether(board)) return std::nullopt;
    const Layout layout{board};
    const Places start = placesOf(board);
    PlaceIndex index;
    index.insert(start);
    std::vector<Places> order{start};
    // Runs parallel to order: the index of the placement each one was reached from. The start
    // points to itself, and index 0 ends the walk back.
    std::vector<std::uint32_t> cameFrom{0};
    for (std::size_t head = 0; head < order.size() && order.size() <= cap; ++head) {
        // Placements are taken in order of depth, so the first that clears has the fewest slides.
        // One that is queued but not yet taken when the list passes the cap is not found.
        if (layout.clearableAt(order[head])) {
            std::vector<SlideStep> steps;
            for (std::size_t at = head; at != 0; at = cameFrom[at]) {
                // Neighbours in the chain differ in exactly one block, so each link adds one step,
                // holding the place slid to. The walk runs from the end, hence the reversal below.
                const Places here = order[at], before = order[cameFrom[at]];
                for (std::size_t i = 0; i < board.blocks.size(); ++i)
                    if (placeIn(here, i) != placeIn(before, i)) steps.push_back({i, placeIn(here, i)});
            }
            std::ranges::reverse(steps);
            return steps;
        }
        layout.eachMove(order[head], [&](Places next) {
            if (!index.insert(next)) return;
            order.push_back(next);
            cameFrom.push_back(static_cast<std::uint32_t>(head));
        });
    }
    return std::nullopt;
}

// Compares along the goal block's axis only, so it relies on the exit being in that block's line,
// and on the board having a block.
bool goalOnExit(const SlideBoard& board) {
    const SlideBlock& goal = board.blocks.front();
    const int low = goal.horizontal ? goal.x : goal.y, high = low + goal.length - 1;
    const int exit = goal.horizontal ? board.exitX : board.exitY;
    return low <= exit && exit <= high;
}

// Blocks are joined by '!', each as role@axis@cells with '#' between the cells, numbered y * side
// + x. A goal block on cells 12 and 13 and a vertical one on 14 and 20, side 6, exit (5, 2), give
// for stage 1 "17,1,6,6,2@1@12#13!1@2@14#20".
std::string slideRow(int stage, const SlideBoard& board) {
    std::string data;
    for (const SlideBlock& block : board.blocks) {
        std::string cells;
        for (int i = 0; i < block.length; ++i) {
            const int x = block.x + (block.horizontal ? i : 0), y = block.y + (block.horizontal ? 0 : i);
            cells += fmt::format("{}{}", i ? "#" : "", y * board.side + x);
        }
        data += fmt::format("{}{}@{}@{}", data.empty() ? "" : "!", block.goal ? kGoalRole : kOrdinaryRole,
                            block.horizontal ? kHorizontal : kVertical, cells);
    }
    return fmt::format("{},{},{},{},{}\n", board.exitY * board.side + board.exitX, stage, board.side, board.side, data);
}

SlideParse parseSlideBoard(int goal, int width, int height, std::string_view data) {
    // Comes first because the width divides the goal and the cell numbers below.
    if (width != height || width < 2 || width > kLargestSide) return {{}, "the board is not square or not 2 to 8 wide"};
    SlideBoard board{.side = width, .exitX = goal % width, .exitY = goal / width, .blocks = {}};
    for (const std::string_view text : splitList(data, '!')) {
        const std::vector<std::string_view> parts = splitList(text, '@');
        if (parts.size() != 3) return {{}, fmt::format("block \"{}\" has not three parts", text)};
        const std::vector<int> role = parseIntList(parts[0], '#'), way = parseIntList(parts[1], '#');
        std::vector<int> cells = parseIntList(parts[2], '#');
        if (role.size() != 1 || way.size() != 1 || (role[0] != kOrdinaryRole && role[0] != kGoalRole) ||
            (way[0] != kHorizontal && way[0] != kVertical) || cells.size() < 2)
            return {{}, fmt::format("block \"{}\" is malformed", text)};
        // Cells may be listed in any order; once sorted, a repeated cell shows as a difference of
        // 0 and is refused.
        std::ranges::sort(cells);
        const bool horizontal = way[0] == kHorizontal;
        const int step = horizontal ? 1 : width;
        // The row test catches a run that wraps: on width 6, cells 5 and 6 differ by 1 but lie in
        // rows 0 and 1. Vertical cells a full width apart share their column already.
        for (std::size_t i = 1; i < cells.size(); ++i)
            if (cells[i] - cells[i - 1] != step || (horizontal && cells[i] / width != cells[0] / width))
                return {{}, fmt::format("block \"{}\" is not a straight run along its axis", text)};
        const SlideBlock block{.horizontal = horizontal,
                               .length = static_cast<int>(cells.size()),
                               .x = cells[0] % width,
                               .y = cells[0] / width,
                               .goal = role[0] == kGoalRole};
        // The goal block goes to the front wherever the row lists it, as the search and the exit
        // test expect; the others keep their order.
        if (block.goal)
            board.blocks.insert(board.blocks.begin(), block);
        else
            board.blocks.push_back(block);
    }
    if (std::ranges::count_if(board.blocks, &SlideBlock::goal) != 1) return {{}, "there is not exactly one goal block"};
    // Also refuses runs whose cell numbers were negative or past the last row, which the
    // straightness test lets through.
    if (!fitsTogether(board)) return {{}, "blocks overlap or leave the board"};
    const SlideBlock& key = board.blocks.front();
    const int last = width - 1;
    // A corner is refused even when it is in line with the goal block, as it belongs to two edges.
    const bool corner = (board.exitX == 0 || board.exitX == last) && (board.exitY == 0 || board.exitY == last);
    const bool inLine = key.horizontal ? (board.exitY == key.y && (board.exitX == 0 || board.exitX == last))
                                       : (board.exitX == key.x && (board.exitY == 0 || board.exitY == last));
    if (goal < 0 || goal >= width * height || corner || !inLine)
        return {{}, "the exit is not an edge cell in line with the goal block"};
    return {board, {}};
}

// Each block is a group of its own, so two short blocks end to end are not passed on as one long
// block.
std::string slideKey(const SlideBoard& board) {
    std::vector<MarkGroup> groups;
    for (const SlideBlock& block : board.blocks) {
        MarkGroup group;
        for (int i = 0; i < block.length; ++i)
            group.push_back({block.x + (block.horizontal ? i : 0), block.y + (block.horizontal ? 0 : i),
                             block.goal ? kGoalRole : kOrdinaryRole});
        groups.push_back(std::move(group));
    }
    groups.push_back({{board.exitX, board.exitY, kExitMark}});
    return symmetryKey(groups, board.side);
}

std::string blockSetKey(const SlideBoard& board) {
    // A block is known by the whole line it slides on, its length and its role.
    std::vector<MarkGroup> groups;
    for (const SlideBlock& block : board.blocks) {
        MarkGroup line;
        // Role and length share one number without clashing: ordinary blocks of length 2 to 8 give
        // 10 to 16, goal blocks 18 to 24, and the exit mark 3 stays below both.
        const int label = (block.goal ? kGoalRole : kOrdinaryRole) * kLargestSide + block.length;
        // Marks the full line instead of the block's cells, so the block's place leaves no trace
        // in the key.
        for (int i = 0; i < board.side; ++i)
            line.push_back({block.horizontal ? i : block.x, block.horizontal ? block.y : i, label});
        groups.push_back(std::move(line));
    }
    groups.push_back({{board.exitX, board.exitY, kExitMark}});
    return symmetryKey(groups, board.side);
}

} // namespace lumidor::stagegen
