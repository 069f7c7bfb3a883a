// The paint-ball maze as the generator and the check see it: a stage line read strictly, a roll, and a bounded
// search for the fewest moves that paint every floor cell.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumidor::stagegen {

constexpr int kSplatLargestSide = 20;
constexpr int kSplatNarrowestStride = 8;

/// Where a cell stands in a list by rows from the bottom, and its character in the map text.
inline std::size_t splatIndex(int col, int row, int width) {
    const int index = row * width + col;
    return static_cast<std::size_t>(index);
}
inline std::size_t splatMapIndex(int col, int row, int stride) {
    return splatIndex(col, row, stride) + 1;
}

/// Directions as the stage line numbers them.
enum SplatDir { kSplatUp = 0, kSplatDown = 1, kSplatLeft = 2, kSplatRight = 3 };

struct SplatMove {
    int col = 0;
    int row = 0;
    int dir = 0;
};

struct SplatStage {
    int width = 0;
    int height = 0;
    /// By row from the bottom, then column: true for floor.
    std::vector<bool> floor;
    std::vector<SplatMove> moves;

    bool isFloor(int col, int row) const {
        return col >= 0 && row >= 0 && col < width && row < height && floor[splatIndex(col, row, width)];
    }
    int floorCount() const;
};

/// The cell where a ball rolling from (col, row) in the direction stops: the last floor cell before a wall or the
/// edge, the start itself when the first step is blocked. Every cell passed, the start included, goes to `passed`.
std::pair<int, int> rollFrom(const SplatStage& stage, int col, int row, int dir, std::vector<int>* passed = nullptr);

/// The map field: one pad character, then the rows from the bottom with a stride of the width, at least 8.
std::string splatMapText(const SplatStage& stage);
std::string splatMovesText(const std::vector<SplatMove>& moves);

/// Reads fields 2, 3, 7 and 8 of a stage line; what the game would refuse, guess at or stumble over is a fault.
std::optional<SplatStage> readSplatLine(std::string_view line, std::vector<std::string>& faults);

/// Faults of a read stage: a start on a wall, an unchained or empty move, floor left unpainted, a board already
/// painted at the start.
std::vector<std::string> splatRuleFaults(const SplatStage& stage);

/// A shortest list of moves that paints every floor cell from the start, when the search settles it within its bound.
std::optional<std::vector<SplatMove>> fewestSplatMoves(const SplatStage& stage, long stateBound);

} // namespace lumidor::stagegen
