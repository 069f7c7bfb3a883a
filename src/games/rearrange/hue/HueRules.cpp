/*
 * Works out a stage's solved colours and keeps the board on which they are mixed and restored. A
 * board starts solved, with the current colours beside a copy of the answer; every move only
 * exchanges current colours, and a tile is wrong when the two differ. Locked and hinted flags
 * together decide which tiles the shuffle and the hints may use. Random numbers come from the
 * caller, so the same draws give the same result. The clear wave's diagonals depend on the board's
 * size alone.
 */
#include "HueRules.h"
#include "engine/base/Saturating.h"

#include "engine/base/Geometry.h"

#include <algorithm>
#include <utility>

namespace lumidor::hue {
namespace {

// The division drops the fraction toward zero. From 0 to 255 over 6 tiles the step is 42, giving
// 42, 84, 126 and 168 between the ends and a last jump of 87. Falling values work too, as the
// difference is signed, and no result leaves the range between the ends.
std::uint8_t stepped(std::uint8_t first, std::uint8_t last, int count, int k) {
    const int step = (static_cast<int>(last) - static_cast<int>(first)) / count;
    return static_cast<std::uint8_t>(first + k * step);
}

/// Colours the tiles between first and last of a line of count tiles; at(k) is the k-th tile of the line.
template <class At>
void stepLine(int count, At at) {
    if (count <= 0) return;
    // The ends are copied and never rewritten, so a line of one or two tiles stays as it is.
    const Rgb first = at(0), last = at(count - 1);
    for (int k = 1; k <= count - 2; ++k)
        at(k) = {stepped(first.r, last.r, count, k), stepped(first.g, last.g, count, k),
                 stepped(first.b, last.b, count, k)};
}

} // namespace

std::vector<Rgb> hueGradient(const tagHUESTAGEINFO& stage) {
    const int w = saturatingInt(stage.size.width), h = saturatingInt(stage.size.height);
    // A board no screen could show has no colours rather than more tiles than memory holds.
    if (w <= 0 || h <= 0 || w > kHueMostSide || h > kHueMostSide) return {};
    // Both sides are at most 1024 here, so the product fits an int.
    std::vector<Rgb> tiles(static_cast<std::size_t>(w * h), Rgb{});
    auto at = [&tiles, w](int x, int y) -> Rgb& { return tiles[gridIndex(x, y, w)]; };
    // Tested in this order, so a board of one column or row keeps the first corner that names a shared cell.
    const HueCell corners[kHueCorners] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int corner = 0; corner < kHueCorners; ++corner)
                if (corners[corner] == HueCell{x, y}) {
                    at(x, y) = stage.Color[corner];
                    break;
                }
    // The bottom and top rows must be finished before the columns, which take their end colours
    // from them. On a board of one row the second pass repeats the first with the same result.
    for (const int y : {0, h - 1}) stepLine(w, [&](int k) -> Rgb& { return at(k, y); });
    for (int x = 0; x < w; ++x) stepLine(h, [&](int k) -> Rgb& { return at(x, k); });
    return tiles;
}

// The later members are initialised from m_colour, so it has to stay declared ahead of them.
HueBoard::HueBoard(const tagHUESTAGEINFO& stage, const tagHUELOCKINFO* lock)
    : m_width(std::max(0, saturatingInt(stage.size.width))), m_height(std::max(0, saturatingInt(stage.size.height))),
      m_colour(hueGradient(stage)), m_answer(m_colour), m_locked(m_colour.size(), false),
      m_hinted(m_colour.size(), false) {
    // A refused size leaves no colours; zero sides then make indexOf reject every cell.
    if (m_colour.empty()) m_width = m_height = 0;
    if (lock == nullptr) return;
    for (const Vec2 cell : lock->lock_pos)
        if (const auto index = indexOf({saturatingInt(cell.x), saturatingInt(cell.y)})) m_locked[*index] = true;
}

std::optional<int> HueBoard::indexOf(HueCell cell) const {
    if (cell.x < 0 || cell.y < 0 || cell.x >= m_width || cell.y >= m_height) return std::nullopt;
    // On a board 6 wide, cell (2, 3) is tile 2 + 3 * 6 = 20, and cellOf turns 20 back into (2, 3).
    return cell.x + cell.y * m_width;
}

std::vector<int> HueBoard::movableTiles() const {
    std::vector<int> tiles;
    for (int i = 0; i < size(); ++i)
        if (movable(i)) tiles.push_back(i);
    return tiles;
}

std::vector<int> HueBoard::wrongTiles() const {
    std::vector<int> tiles;
    for (int i = 0; i < size(); ++i)
        if (movable(i) && wrong(i)) tiles.push_back(i);
    return tiles;
}

// Colours are compared, not tiles, so two tiles of the same colour may stand in each other's
// place.
bool HueBoard::solved() const {
    for (int i = 0; i < size(); ++i)
        if (wrong(i)) return false;
    return true;
}

bool HueBoard::swap(int a, int b) {
    // The range tests come first because movable() reads the flags without checking the index.
    if (a == b || a < 0 || b < 0 || a >= size() || b >= size() || !movable(a) || !movable(b)) return false;
    exchange(a, b);
    return true;
}

// Checks nothing, so both indices must lie on the board.
void HueBoard::exchange(int a, int b) {
    std::swap(m_colour[a], m_colour[b]);
}

void HueBoard::shuffle(const HueRandom& random) {
    const std::vector<int> tiles = movableTiles();
    const int m = static_cast<int>(tiles.size());
    // With fewer than two movable tiles there is no pair to exchange, and the second draw would
    // have an empty range.
    if (m < 2) return;
    for (int round = 0; round < 3 * m; ++round) {
        // A random order of 0 .. m - 1 drawn one pick at a time; only its first two entries are used.
        std::vector<int> left(static_cast<std::size_t>(m));
        for (int i = 0; i < m; ++i) left[static_cast<std::size_t>(i)] = i;
        const int first = random(0, m - 1);
        const int p0 = left[static_cast<std::size_t>(first)];
        left.erase(left.begin() + first);
        // The first pick has been erased, so m - 1 entries remain and the second always differs
        // from it. Both are positions in tiles, which maps them to board indices.
        const int p1 = left[static_cast<std::size_t>(random(0, m - 2))];
        exchange(tiles[static_cast<std::size_t>(p0)], tiles[static_cast<std::size_t>(p1)]);
    }
}

std::optional<int> HueBoard::hintRow(const HueRandom& random) const {
    const std::vector<int> wrongs = wrongTiles();
    if (wrongs.empty()) return std::nullopt;
    // A tile is drawn rather than a row, so with even draws a row with three wrong tiles is three
    // times as likely as a row with one.
    return cellOf(wrongs[static_cast<std::size_t>(random(0, static_cast<int>(wrongs.size()) - 1))]).y;
}

// The tile found may already hold its right colour; the hint checks that and then pins it without
// a swap.
std::optional<int> HueBoard::firstMovableInRow(int row) const {
    for (int x = 0; x < m_width; ++x)
        if (const auto index = indexOf({x, row}); index && movable(*index)) return index;
    return std::nullopt;
}

std::optional<int> HueBoard::holderOf(int to) const {
    for (const int tile : wrongTiles())
        if (m_colour[tile] == m_answer[to]) return tile;
    return std::nullopt;
}

std::optional<HueHintMove> HueBoard::tutorialMove() const {
    for (int to = 0; to < size(); ++to) {
        if (!wrong(to)) continue;
        // The source can never be the target itself, since the target holds a different colour
        // from its answer.
        for (int from = 0; from < size(); ++from)
            if (!m_locked[from] && m_colour[from] == m_answer[to]) return HueHintMove{to, from};
    }
    return std::nullopt;
}

std::vector<std::vector<HueCell>> hueWaveDiagonals(int width, int height, int most) {
    std::vector<std::vector<HueCell>> diagonals;
    const int cells = width * height;
    int taken = 0;
    for (int i = 0; i < most && taken < cells; ++i) {
        // Starts run down the left column and then along the bottom row. A board 3 wide and 2 high
        // gives (0,1); then (0,0), (1,1); then (1,0), (2,1); then (2,0).
        HueCell cell = i <= height - 1 ? HueCell{0, height - 1 - i} : HueCell{i - (height - 1), 0};
        std::vector<HueCell> diagonal;
        for (int n = 0; n < std::min(width, height); ++n, ++cell.x, ++cell.y) {
            if (cell.x >= width || cell.y >= height) break;
            diagonal.push_back(cell);
        }
        // Counting cells ends the loop once the whole board is covered, after width + height - 1
        // diagonals unless the limit comes first. An empty board gives none.
        taken += static_cast<int>(diagonal.size());
        diagonals.push_back(std::move(diagonal));
    }
    return diagonals;
}

} // namespace lumidor::hue
