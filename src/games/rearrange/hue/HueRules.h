// The rules of HUE as plain values: the gradient of a stage, the board of colours with its locked and hinted tiles,
// swapping, the shuffle, the solved test, the hint's row and the tutorial's move, and the cells of the clear wave.
#pragma once

#include "data/StageRecords.h"

#include <functional>
#include <optional>
#include <vector>

namespace lumidor::hue {

/// The longest side of a board that the rules take in.
constexpr int kHueMostSide = 1024;

/// A board cell: column from the left, row from the bottom.
struct HueCell {
    int x = 0;
    int y = 0;
    bool operator==(const HueCell&) const = default;
};

/// The solved colours of a stage's w by h board, row by row from the bottom row, columns left to right: the corners
/// from the record, rows 0 and h - 1 between their corners, then every column between its two ends. Each pass steps by
/// the difference divided by the tile count (not the gaps), so its last step is the larger one.
std::vector<Rgb> hueGradient(const tagHUESTAGEINFO& stage);

/// A whole number from lo to hi, both included.
using HueRandom = std::function<int(int lo, int hi)>;

/// One swap the hint makes: the tile at `to` receives its solved colour from `from`.
struct HueHintMove {
    int to = 0;
    int from = 0;
};

class HueBoard {
public:
    HueBoard() = default;
    /// The solved board of the stage; the lock cells outside the board are ignored.
    HueBoard(const tagHUESTAGEINFO& stage, const tagHUELOCKINFO* lock);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int size() const { return static_cast<int>(m_colour.size()); }
    bool empty() const { return m_colour.empty(); }
    /// The tile index of a cell; nothing outside the board.
    std::optional<int> indexOf(HueCell cell) const;
    HueCell cellOf(int index) const { return {index % m_width, index / m_width}; }

    Rgb colour(int index) const { return m_colour[index]; }
    Rgb answer(int index) const { return m_answer[index]; }
    const std::vector<Rgb>& colours() const { return m_colour; }
    bool locked(int index) const { return m_locked[index]; }
    bool hinted(int index) const { return m_hinted[index]; }
    bool movable(int index) const { return !m_locked[index] && !m_hinted[index]; }
    bool wrong(int index) const { return !(m_colour[index] == m_answer[index]); }
    /// The movable tiles in tile order.
    std::vector<int> movableTiles() const;
    /// The movable tiles that hold a colour other than their cell's.
    std::vector<int> wrongTiles() const;

    /// Every tile holds its cell's solved colour; an empty board counts as solved.
    bool solved() const;
    /// A drop of tile a on tile b: both movable and different. Exchanges their colours when taken.
    bool swap(int a, int b);
    /// Exchanges two colours whatever the tiles are (the hint's own move).
    void exchange(int a, int b);
    /// Pins a tile: it stays where it is and takes no part in moves, shuffles or later hints.
    void pin(int index) { m_hinted[index] = true; }
    /// Mixes the movable tiles: 3 m times a random order of the m tiles, whose first two exchange colours.
    void shuffle(const HueRandom& random);

    /// The row a hint would fix: that of a random wrong movable tile; nothing when none is wrong.
    std::optional<int> hintRow(const HueRandom& random) const;
    /// The leftmost movable tile of the row, if any.
    std::optional<int> firstMovableInRow(int row) const;
    /// The first wrong movable tile that holds the solved colour of tile `to`.
    std::optional<int> holderOf(int to) const;

    /// The tutorial's move: for the first cell in tile order whose colour is wrong, the first unlocked tile that holds
    /// its colour, and the cell; nothing when none is found.
    std::optional<HueHintMove> tutorialMove() const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Rgb> m_colour;
    std::vector<Rgb> m_answer;
    std::vector<bool> m_locked;
    std::vector<bool> m_hinted;
};

/// The diagonals of the clear wave, top-left first, each walked by (+1, +1) from its start; at most the given count.
std::vector<std::vector<HueCell>> hueWaveDiagonals(int width, int height, int most);

} // namespace lumidor::hue
