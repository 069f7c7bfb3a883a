/*
 * Keeps the board as a flat array of pieces, one per cell, and moves a block by swapping pieces
 * between cells. The constructor fills the array from the stage record, and no other method
 * changes its size. slide, leave and undo find a block through cellsOf, whose row order puts its
 * low end first and its high end last, and they log their exchanges in m_lastSwaps, which a later
 * slide or undo starts afresh. leave sets the solved flag and undo does not clear it, so fnUndo
 * refuses a solved board.
 */
#include "games/rearrange/unblock/UnblockRules.h"

#include <algorithm>
#include <cmath>

namespace lumidor::unblock {
namespace {

// Lets at() return a reference for a point off the board. Such a point reads as empty, so a caller
// who must tell the two apart asks contains() first.
const UnblockPiece kNoPiece{};

/// Far outside any board, and well inside an int, where a table's cell beyond an int's range is taken to lie.
constexpr float kFarOutside = 1e6F;

UnblockPoint pointOf(Vec2 v) {
    const auto coordinate = [](float c) {
        // Rounds down rather than towards zero: -0.5 becomes -1, which is off the board, where a
        // plain cast would put it in column 0.
        return static_cast<int>(std::clamp(std::floor(c), -kFarOutside, kFarOutside));
    };
    return {coordinate(v.x), coordinate(v.y)};
}

/// A board side read from a table, 0 for one that no board has (beyond the largest, below one, or not a number).
int sideOf(float side) {
    return side >= 1 && side <= static_cast<float>(kMostBoardSide) ? static_cast<int>(side) : 0;
}

UnblockPoint along(int axis, int sign) {
    return axis == kAxisHorizontal ? UnblockPoint{sign, 0} : UnblockPoint{0, sign};
}

UnblockPoint plus(UnblockPoint a, UnblockPoint b) {
    return {a.x + b.x, a.y + b.y};
}

} // namespace

UnblockBoard::UnblockBoard(const tagUNBLOCKSTAGEINFO& stage)
    : m_width(sideOf(stage.size.width)), m_height(sideOf(stage.size.height)), m_goal(pointOf(stage.Goal)) {
    // One unusable side voids the other too, so width() == 0 alone tells that there is no board.
    if (m_width == 0 || m_height == 0) m_width = m_height = 0;
    m_cells.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), {});
    int id = 0;
    for (const tagUNBLOCKONEBLOCKINFO& block : stage.data) {
        // Counted before the axis test, so a skipped record still uses up its number and every id
        // matches its record's position.
        ++id;
        if (block.m_nDirect != kAxisHorizontal && block.m_nDirect != kAxisVertical) continue;
        const bool horizontal = block.m_nDirect == kAxisHorizontal;
        // The extremes are taken over all the record's cells, before any is left out. Cells at x =
        // 1, 2 and 3 give low 1 and high 3, so 1 and 3 become ends and 2 a middle.
        int low = 1000, high = 0;
        for (const Vec2 cell : block.m_vecPos) {
            const int along = horizontal ? pointOf(cell).x : pointOf(cell).y;
            low = std::min(low, along);
            high = std::max(high, along);
        }
        for (const Vec2 cell : block.m_vecPos) {
            const UnblockPoint p = pointOf(cell);
            // contains() has to come first, as pieceAt() indexes without a check.
            if (!contains(p) || pieceAt(p).blockId != 0) continue; // an overlapped cell keeps its first block
            const int along = horizontal ? p.x : p.y;
            pieceAt(p) = {.blockId = id,
                          .role = block.m_nType == kRoleGoal ? kRoleGoal : kRoleOrdinary,
                          .axis = block.m_nDirect,
                          .part = along == low || along == high ? kPartEnd : kPartMiddle,
                          .color = horizontal ? 1 : 2};
        }
    }
}

std::size_t UnblockBoard::indexOf(UnblockPoint p) const {
    return static_cast<std::size_t>(p.y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(p.x);
}

const UnblockPiece& UnblockBoard::at(UnblockPoint p) const {
    return contains(p) ? m_cells[indexOf(p)] : kNoPiece;
}

UnblockPiece& UnblockBoard::pieceAt(UnblockPoint p) {
    return m_cells[indexOf(p)];
}

void UnblockBoard::swapPieces(UnblockPoint a, UnblockPoint b) {
    std::swap(pieceAt(a), pieceAt(b));
    m_lastSwaps.emplace_back(a, b);
}

std::vector<UnblockPoint> UnblockBoard::cellsOf(int blockId) const {
    std::vector<UnblockPoint> cells;
    // Empty cells carry id 0, so without this test they would be returned as if they were a block.
    if (blockId == 0) return cells;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (at({x, y}).blockId == blockId) cells.push_back({x, y});
    return cells;
}

std::optional<UnblockPoint> UnblockBoard::firstCellOf(int blockId) const {
    const std::vector<UnblockPoint> cells = cellsOf(blockId);
    return cells.empty() ? std::nullopt : std::optional(cells.front());
}

// All cells are tested before the first swap, so a refused slide leaves the pieces as they were;
// it still empties the swap log.
bool UnblockBoard::slide(int blockId, int sign) {
    m_lastSwaps.clear();
    std::vector<UnblockPoint> cells = cellsOf(blockId);
    if (cells.empty() || (sign != 1 && sign != -1)) return false;
    const UnblockPoint step = along(at(cells.front()).axis, sign);
    for (const UnblockPoint cell : cells) {
        const UnblockPoint next = plus(cell, step);
        if (!contains(next) || (at(next).blockId != 0 && at(next).blockId != blockId)) return false;
    }
    // The leading part enters a free cell first, so each part moves exactly once.
    if (sign > 0) std::ranges::reverse(cells);
    // With parts at x = 1 and 2 and sign 1, 2 swaps with 3 and then 1 with 2, which leaves 1
    // empty.
    for (const UnblockPoint cell : cells) swapPieces(cell, plus(cell, step));
    return true;
}

bool UnblockBoard::exitOpen(int blockId) const {
    const std::vector<UnblockPoint> cells = cellsOf(blockId);
    if (cells.empty() || at(cells.front()).role != kRoleGoal) return false;
    const bool horizontal = at(cells.front()).axis == kAxisHorizontal;
    const int exitAlong = horizontal ? m_goal.x : m_goal.y;
    const int low = horizontal ? cells.front().x : cells.front().y;
    const int high = horizontal ? cells.back().x : cells.back().y;
    // Every cell between the block and the exit, the one next to the block included, must be free.
    const bool far = exitAlong != 0;
    // With the exit at 5 and the block's high end at 2, cells 3, 4 and 5 are tested; with the exit
    // at 0 and the low end at 2, cells 0 and 1. A block already at the exit runs no round and
    // counts as open. An exit off the board fails contains().
    for (int i = far ? high + 1 : exitAlong; i <= (far ? exitAlong : low - 1); ++i) {
        const UnblockPoint p = horizontal ? UnblockPoint{i, m_goal.y} : UnblockPoint{m_goal.x, i};
        if (!contains(p) || (at(p).blockId != 0 && at(p).blockId != blockId)) return false;
    }
    return true;
}

bool UnblockBoard::leave(int blockId) {
    if (m_bLeft || !exitOpen(blockId)) return false;
    const std::vector<UnblockPoint> cells = cellsOf(blockId);
    const bool horizontal = at(cells.front()).axis == kAxisHorizontal;
    const int exitAlong = horizontal ? m_goal.x : m_goal.y;
    const int sign = exitAlong != 0 ? 1 : -1;
    int lead =
        sign > 0 ? (horizontal ? cells.back().x : cells.back().y) : (horizontal ? cells.front().x : cells.front().y);
    // The swaps of every step are kept together, so that the pictures can follow the whole run.
    std::vector<std::pair<UnblockPoint, UnblockPoint>> run;
    // Each slide clears the log, so its swaps are copied out at once. A block already at the exit
    // makes no step, yet the board is still solved with an empty run.
    while (lead != exitAlong && slide(blockId, sign)) {
        run.insert(run.end(), m_lastSwaps.begin(), m_lastSwaps.end());
        lead += sign;
    }
    m_lastSwaps = std::move(run);
    m_bLeft = true;
    return true;
}

// Shifts each part by from minus to: a move from (1,3) to (3,3) gives (-2,0). What lies on a
// target cell is swapped back unchecked, so moves must be taken back newest first, when those
// cells are free again.
void UnblockBoard::undo(const UnblockMove& move) {
    m_lastSwaps.clear();
    const UnblockPoint back{move.from.x - move.to.x, move.from.y - move.to.y};
    std::vector<UnblockPoint> cells = cellsOf(move.blockId);
    // A shift towards higher cells starts with the high end, for the same reason as in slide.
    if (back.x > 0 || back.y > 0) std::ranges::reverse(cells);
    for (const UnblockPoint cell : cells) {
        const UnblockPoint target = plus(cell, back);
        if (contains(target)) swapPieces(cell, target);
    }
}

std::vector<int> UnblockBoard::removableBlocks() const {
    std::vector<int> ids;
    for (const UnblockPiece& piece : m_cells)
        if (piece.blockId > 0 && piece.role == kRoleOrdinary && std::ranges::find(ids, piece.blockId) == ids.end())
            ids.push_back(piece.blockId);
    return ids;
}

// The cells go back to id 0, which slide and exitOpen read as free; the array keeps its size, so
// the layer's cell records still match it.
void UnblockBoard::removeBlock(int blockId) {
    if (blockId == 0) return;
    for (UnblockPiece& piece : m_cells)
        if (piece.blockId == blockId) piece = {.color = piece.color};
}

} // namespace lumidor::unblock
