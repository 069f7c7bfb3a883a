/*
 * Searches a board for a one-stroke path, and separately checks a listed path against the rules.
 * solveFill turns away boards that the search could not index, then FillSearch marks the listed
 * cells free and walks from the first one, a side step at a time, undoing each step that leads
 * nowhere. Steps are counted even when undone, so the order of directions and the pruning both
 * shape the count that callers use as difficulty. fillRuleFaults runs no search and is the part
 * that reads the listed order.
 */
#include "FillPuzzle.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace lumidor::stagegen {
namespace {

// Left, right, row before, row after. step tries them in this order, so reordering them changes
// which path is found first and how many nodes it takes.
constexpr std::array<std::array<int, 2>, 4> kSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

/// A depth-first search that gives up on a branch as soon as the cells left are split apart or two of them could
/// only be the end of the path.
class FillSearch {
public:
    // A cell listed twice is freed once but counted twice in m_left, so such a stage never comes
    // out as Found.
    FillSearch(const FillStage& stage, long budget, bool foreseesDeadEnds)
        : m_stage(stage), m_budget(budget), m_foreseesDeadEnds(foreseesDeadEnds),
          m_free(static_cast<std::size_t>(stage.width * stage.height), false) {
        for (const int cell : stage.path) m_free[static_cast<std::size_t>(cell)] = true;
        m_left = static_cast<int>(stage.path.size());
    }

    // The start is taken before the first step and counts as a node. On failure every later step
    // has been undone, so the path returned holds the start alone.
    FillSolve run() {
        FillSolve solve;
        const int start = m_stage.path.front();
        take(start);
        solve.result = step(start)          ? FillSolveResult::Found
                       : m_nodes > m_budget ? FillSolveResult::Unsettled
                                            : FillSolveResult::None;
        solve.nodes = m_nodes;
        solve.path = m_path;
        return solve;
    }

private:
    void take(int cell) {
        m_free[static_cast<std::size_t>(cell)] = false;
        m_path.push_back(cell);
        --m_left;
        ++m_nodes;
    }
    // Undoes the latest take, so calls must pair in reverse order. m_nodes stays as it is, which
    // keeps wrong turns in the count.
    void give(int cell) {
        m_free[static_cast<std::size_t>(cell)] = true;
        m_path.pop_back();
        ++m_left;
    }
    // Column and row are tested apart so that a step cannot wrap: at width 3, right of cell 2 is
    // column 3, giving -1 and not cell 3.
    int neighbour(int cell, int dir) const {
        const int x = cell % m_stage.width + kSteps[static_cast<std::size_t>(dir)][0];
        const int y = cell / m_stage.width + kSteps[static_cast<std::size_t>(dir)][1];
        if (x < 0 || y < 0 || x >= m_stage.width || y >= m_stage.height) return -1;
        return x + y * m_stage.width;
    }
    bool isFree(int cell) const { return cell >= 0 && m_free[static_cast<std::size_t>(cell)]; }

    /// The free cells all hang together and at most one of them, beside the head, has a single way in.
    bool hopeful(int head) const {
        int first = -1, deadEnds = 0;
        for (int cell = 0; cell < static_cast<int>(m_free.size()); ++cell) {
            if (!isFree(cell)) continue;
            if (first < 0) first = cell;
            int ways = 0;
            bool besideHead = false;
            for (int dir = 0; dir < 4; ++dir) {
                const int next = neighbour(cell, dir);
                ways += isFree(next) ? 1 : 0;
                besideHead = besideHead || next == head;
            }
            // A cell with one free neighbour that the head does not touch can be entered but not
            // left, so it must end the path, and a path has one end.
            if (m_foreseesDeadEnds && ways == 1 && !besideHead && ++deadEnds > 1) return false;
            if (ways == 0 && !besideHead) return false;
        }
        if (first < 0) return true;
        std::vector<bool> seen(m_free.size(), false);
        std::vector<int> todo{first};
        seen[static_cast<std::size_t>(first)] = true;
        int reached = 0;
        while (!todo.empty()) {
            const int cell = todo.back();
            todo.pop_back();
            ++reached;
            for (int dir = 0; dir < 4; ++dir) {
                const int next = neighbour(cell, dir);
                if (isFree(next) && !seen[static_cast<std::size_t>(next)]) {
                    seen[static_cast<std::size_t>(next)] = true;
                    todo.push_back(next);
                }
            }
        }
        // The flood runs through free cells only, not through the head. If it misses some, they
        // lie in another piece that one path could not also cover.
        return reached == m_left;
    }

    bool step(int head) {
        if (m_left == 0) return true;
        // Tested after the finished case, so a path completed on the last step still counts.
        // Callers up the stack go on to their other directions, so nodes can end a little above
        // the budget.
        if (m_nodes > m_budget || !hopeful(head)) return false;
        for (int dir = 0; dir < 4; ++dir) {
            const int next = neighbour(head, dir);
            if (!isFree(next)) continue;
            take(next);
            if (step(next)) return true;
            give(next);
        }
        return false;
    }

    const FillStage& m_stage;
    long m_budget;
    bool m_foreseesDeadEnds;
    std::vector<bool> m_free;
    std::vector<int> m_path;
    int m_left = 0;
    long m_nodes = 0;
};

} // namespace

FillSolve solveFill(const FillStage& stage, long budget, FillSearchKind kind) {
    const int cells = stage.width * stage.height;
    const bool inside = std::ranges::all_of(stage.path, [cells](int cell) { return cell >= 0 && cell < cells; });
    // Protects the search, which takes the front of the path, divides by the width and uses cells
    // as indexes.
    if (stage.width < 1 || stage.height < 1 || stage.path.empty() || !inside) return {FillSolveResult::None, 0, {}};
    return FillSearch(stage, budget, kind == FillSearchKind::Foresighted).run();
}

std::vector<std::string> fillRuleFaults(const FillStage& stage) {
    std::vector<std::string> faults;
    if (stage.width < 1 || stage.height < 1)
        return {fmt::format("the board is {} by {} cells", stage.width, stage.height)};
    if (stage.path.size() < 2) faults.push_back(fmt::format("it has {} cells, fewer than two", stage.path.size()));
    std::vector<bool> seen(static_cast<std::size_t>(stage.width * stage.height), false);
    for (std::size_t i = 0; i < stage.path.size(); ++i) {
        const int cell = stage.path[i];
        if (cell < 0 || cell >= stage.width * stage.height) {
            faults.push_back(fmt::format("cell {} lies outside the {} by {} board", cell, stage.width, stage.height));
            return faults;
        }
        if (seen[static_cast<std::size_t>(cell)]) faults.push_back(fmt::format("cell {} is listed twice", cell));
        seen[static_cast<std::size_t>(cell)] = true;
        if (i == 0) continue;
        const int before = stage.path[i - 1];
        // Compares columns and rows, not cell numbers: at width 3, cells 2 and 3 are one apart in
        // number but give dx 2 and dy 1, so they are faulted.
        const int dx = std::abs(cell % stage.width - before % stage.width);
        const int dy = std::abs(cell / stage.width - before / stage.width);
        if (dx + dy != 1) faults.push_back(fmt::format("cells {} and {} are not side neighbours", before, cell));
    }
    return faults;
}

} // namespace lumidor::stagegen
