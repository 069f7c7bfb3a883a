// Small mazes drawn as text for the maze game's tests: rows from the top, '#' a cell, 'S' the start, 'B' a block,
// 'W' a warp, 'K' the key, 'L' a lock, '^' 'v' '<' '>' arrows, '.' no cell; optional solution sequences per cell.
#pragma once

#include "data/StageRecords.h"

#include <string>
#include <vector>

namespace lumidor::mazedash::test {

inline int objectOfChar(char c) {
    switch (c) {
    case 'B': return eOBSTACLE_BLOCK;
    case 'W': return eOBSTACLE_WARP;
    case 'K': return eOBSTACLE_KEY;
    case 'L': return eOBSTACLE_LOCK;
    case '^': return eOBSTACLE_ARROW_0;
    case 'v': return eOBSTACLE_ARROW_1;
    case '<': return eOBSTACLE_ARROW_2;
    case '>': return eOBSTACLE_ARROW_3;
    default: return eOBSTACLE_NONE;
    }
}

/// The record of a drawn maze. Sequences, when given, are digits in the same layout with orders beside them;
/// otherwise the start is sequence 1 and every other cell sequence 2.
inline tagMAZEDASHDATA drawnMaze(const std::vector<std::string>& rows, int index = 7, int rotate = 0,
                                 const std::vector<std::string>& sequences = {},
                                 const std::vector<std::string>& orders = {}) {
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.front().size());
    tagMAZEDASHDATA maze{
        .MapIndex = index, .Rotate = rotate, .size = {static_cast<float>(width), static_cast<float>(height)}};
    std::vector<std::vector<tagMAPORDER>> cellsOf(10);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto row = static_cast<std::size_t>(height - 1 - y);
            const char c = rows[row][static_cast<std::size_t>(x)];
            if (c == '.') continue;
            const int sequence =
                sequences.empty() ? (c == 'S' ? 1 : 2) : sequences[row][static_cast<std::size_t>(x)] - '0';
            const int order = orders.empty() ? 0 : orders[row][static_cast<std::size_t>(x)] - '0';
            const Vec2 pos{static_cast<float>(x), static_cast<float>(y)};
            cellsOf[static_cast<std::size_t>(sequence)].push_back({pos, order});
            if (objectOfChar(c) != eOBSTACLE_NONE) maze.m_vecObstacle.push_back({pos, objectOfChar(c)});
        }
    // The game data list a sequence's cells in cell-number order: row by row from the bottom.
    for (int k = 1; k < 10 && !cellsOf[static_cast<std::size_t>(k)].empty(); ++k)
        maze.m_vecSequence.push_back({k, cellsOf[static_cast<std::size_t>(k)]});
    return maze;
}

} // namespace lumidor::mazedash::test
