// The grid path search that completes a drawn line: a shortest path of orthogonal steps over free cells.
#pragma once

#include "games/link/vuveridur/GridPos.h"

#include <memory>
#include <vector>

namespace lumidor {

/// A best-first search on steps from the start plus the Manhattan distance to the goal. Among nodes of equal promise
/// the one listed last is expanded first, which decides which of several shortest paths comes back.
class AStar {
public:
    /// Rows of columns; 0 is free, anything else blocked.
    using Grid = std::vector<std::vector<int>>;

    /// Takes the board's size and its first grid; called once.
    void fnGetMap(const Grid& grid, int columns, int rows);
    /// A grid of the same size; another size is refused.
    void fnResetMap(const Grid& grid);
    /// The path without the start, ending with the goal; empty when there is none. The start cell may be blocked.
    std::vector<GridPos> fnGetPath(GridPos start, GridPos goal);
    /// Whether the cell is inside the grid and free.
    bool Exception(GridPos p) const;

    int columns() const { return m_nColumns; }
    int rows() const { return m_nRows; }
    /// Nodes expanded by the last search, which stays within the number of free cells.
    int lastExpansions() const { return m_nExpansions; }

private:
    struct NodeInfo {
        GridPos position;
        int g = 0;
        int h = 0;
        const NodeInfo* parent = nullptr;
        int f() const { return g + h; }
    };

    void Release();
    bool closed(GridPos p) const;
    void AppOpenList(GridPos p, const NodeInfo& parent, GridPos goal);

    std::vector<std::unique_ptr<NodeInfo>> m_vecNodes;
    std::vector<NodeInfo*> m_vecOpen;
    std::vector<const NodeInfo*> m_vecClosed;
    std::vector<char> m_vecClosedCell;
    Grid m_grid;
    int m_nColumns = 0;
    int m_nRows = 0;
    int m_nExpansions = 0;
};

} // namespace lumidor
