#include "games/link/vuveridur/AStar.h"

#include <algorithm>
#include <array>

namespace lumidor {
namespace {

/// The order in which neighbours are listed; with the tie-break it decides which shortest path is found.
constexpr std::array<GridPos, 4> kSteps{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

int manhattan(GridPos a, GridPos b) {
    return std::abs(b.x - a.x) + std::abs(b.y - a.y);
}

} // namespace

void AStar::fnGetMap(const Grid& grid, int columns, int rows) {
    m_nColumns = std::max(columns, 0);
    m_nRows = std::max(rows, 0);
    m_grid.assign(static_cast<std::size_t>(m_nRows), std::vector<int>(static_cast<std::size_t>(m_nColumns), 0));
    fnResetMap(grid);
}

void AStar::fnResetMap(const Grid& grid) {
    if (grid.size() != m_grid.size()) return;
    for (std::size_t row = 0; row < grid.size(); ++row)
        if (grid[row].size() != m_grid[row].size()) return;
    m_grid = grid;
}

bool AStar::Exception(GridPos p) const {
    return p.x >= 0 && p.y >= 0 && p.x < m_nColumns && p.y < m_nRows &&
           m_grid[static_cast<std::size_t>(p.y)][static_cast<std::size_t>(p.x)] == 0;
}

void AStar::Release() {
    m_vecOpen.clear();
    m_vecClosed.clear();
    m_vecNodes.clear();
    m_vecClosedCell.assign(static_cast<std::size_t>(m_nColumns) * static_cast<std::size_t>(m_nRows), 0);
    m_nExpansions = 0;
}

bool AStar::closed(GridPos p) const {
    return m_vecClosedCell[static_cast<std::size_t>(p.y) * static_cast<std::size_t>(m_nColumns) +
                           static_cast<std::size_t>(p.x)] != 0;
}

void AStar::AppOpenList(GridPos p, const NodeInfo& parent, GridPos goal) {
    if (closed(p)) return;
    const int g = parent.g + 1;
    const int h = manhattan(p, goal);
    // A better way to a listed cell replaces the first worse entry; an equal or worse way is listed beside it.
    const auto worse =
        std::ranges::find_if(m_vecOpen, [&](const NodeInfo* node) { return node->position == p && node->f() > g + h; });
    if (worse != m_vecOpen.end()) m_vecOpen.erase(worse);
    m_vecNodes.push_back(std::make_unique<NodeInfo>(NodeInfo{p, g, h, &parent}));
    m_vecOpen.push_back(m_vecNodes.back().get());
}

std::vector<GridPos> AStar::fnGetPath(GridPos start, GridPos goal) {
    Release();
    if (start == goal || !Exception(goal)) return {};
    const bool startInside = start.x >= 0 && start.y >= 0 && start.x < m_nColumns && start.y < m_nRows;
    m_vecNodes.push_back(std::make_unique<NodeInfo>(NodeInfo{start, 0, manhattan(start, goal), nullptr}));
    const NodeInfo* current = m_vecNodes.back().get();
    m_vecClosed.push_back(current);
    if (startInside)
        m_vecClosedCell[static_cast<std::size_t>(start.y) * static_cast<std::size_t>(m_nColumns) +
                        static_cast<std::size_t>(start.x)] = 1;
    // A loop rather than a call per expansion, and a cell once closed leaves the open list with all its entries, so
    // the search expands each free cell at most once.
    while (current->position != goal) {
        for (const GridPos step : kSteps) {
            const GridPos next{current->position.x + step.x, current->position.y + step.y};
            if (Exception(next)) AppOpenList(next, *current, goal);
        }
        if (m_vecOpen.empty()) return {};
        NodeInfo* best = m_vecOpen.front();
        for (NodeInfo* node : m_vecOpen)
            if (best->f() >= node->f()) best = node;
        const GridPos cell = best->position;
        std::erase_if(m_vecOpen, [cell](const NodeInfo* node) { return node->position == cell; });
        m_vecClosed.push_back(best);
        m_vecClosedCell[static_cast<std::size_t>(cell.y) * static_cast<std::size_t>(m_nColumns) +
                        static_cast<std::size_t>(cell.x)] = 1;
        ++m_nExpansions;
        current = best;
    }
    std::vector<GridPos> path;
    for (const NodeInfo* node = current; node->parent; node = node->parent) path.push_back(node->position);
    std::ranges::reverse(path);
    return path;
}

} // namespace lumidor
