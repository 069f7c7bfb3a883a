// The block-sliding puzzle as plain values: a square board of straight blocks, a search for the fewest moves that
// free the goal block's way out, and the text form of a stage row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumidor::stagegen {

/// A straight block: it slides along its own axis only. Its cells start at (x, y) and run right or up.
struct SlideBlock {
    bool horizontal = true;
    int length = 2;
    int x = 0; ///< column of its lowest cell, from the left
    int y = 0; ///< row of its lowest cell, from the bottom
    bool goal = false;
    auto
    operator<=>(const SlideBlock&) const = default; // NOLINT(modernize-use-nullptr): a false alarm on defaulted <=>
};

/// A board of side × side cells; the first block is the goal block, the exit is an edge cell in its line.
struct SlideBoard {
    int side = 6;
    int exitX = 5;
    int exitY = 2;
    std::vector<SlideBlock> blocks;
    auto operator<=>(const SlideBoard&) const = default;
};

/// True when the blocks lie inside the board without overlapping.
bool fitsTogether(const SlideBoard& board);

/// True when the goal block's line to the exit is free and it can travel half a cell, so one drag clears.
bool clearable(const SlideBoard& board);

/// Every placement of the board's blocks that can be cleared, each block anywhere along its own line, with the fewest
/// moves to clear from each (the final drag of the goal block counted); a move slides one block any number of cells.
/// The placements come in search order, so the moves never fall along the list. Nothing when they pass the cap.
struct SlideSpace {
    SlideBoard board;
    std::vector<std::uint64_t> places; ///< per placement, each block's place along its axis, packed
    std::vector<int> moves;
    SlideBoard at(std::size_t index) const;
    /// The most moves that any placement needs: the hardest board these blocks make.
    int farthest() const;
};
std::optional<SlideSpace> wholeSpace(const SlideBoard& board, std::size_t cap);

/// The fewest moves that clear the board (0: it cannot be cleared within the cap).
int fewestMoves(const SlideBoard& board, std::size_t cap);

/// One slide of a solution: the block (its index in the board's list) and its new place along its axis.
struct SlideStep {
    std::size_t block = 0;
    int place = 0;
};
/// The fewest slides after which one drag of the goal block clears the board; nothing when there are none within the
/// cap. An empty list: the board clears with that drag alone.
std::optional<std::vector<SlideStep>> solveBoard(const SlideBoard& board, std::size_t cap);

/// The row of the stage table: Goal, stage, size_w, size_h, data.
std::string slideRow(int stage, const SlideBoard& board);
/// Reads a row's Goal, size and data back; nothing with the reason when the blocks are not straight runs of cells.
struct SlideParse {
    std::optional<SlideBoard> board;
    std::string fault;
};
SlideParse parseSlideBoard(int goal, int width, int height, std::string_view data);

/// True when the goal block covers the exit cell: it cannot be dragged out that way, only backed off it, so such a
/// board looks broken at the start.
bool goalOnExit(const SlideBoard& board);

/// The same key for a board and its turned or mirrored copies.
std::string slideKey(const SlideBoard& board);
/// The same key for every board of the same blocks and exit, wherever each block lies along its line, turned or
/// mirrored: boards with one key are moments of one puzzle.
std::string blockSetKey(const SlideBoard& board);

} // namespace lumidor::stagegen
