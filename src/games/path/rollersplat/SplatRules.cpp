/*
 * Turns a stage line into a maze and answers what a roll does in it, with no sprites or timing
 * involved. readSplatLine splits the text, splatLineProblem decides whether the result can be
 * played, and SplatRules is built from it. The paint cells are gathered once at construction, and
 * their order there is the index shared by the painted and hinted flags and by callers. Rolls and
 * hints both paint through paintLine, which sets those flags. The free functions at the end choose
 * tutorial steps and wall images from the same grid.
 */
#include "games/path/rollersplat/SplatRules.h"

#include "data/TextParse.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace lumidor {
namespace {

// Boards narrower than this still take 8 map characters to a row.
constexpr int kNarrowestStride = 8;
constexpr std::size_t kFieldsBeforeMoves = 7;
constexpr float kSwipeThreshold = 50;
/// A cell belongs to the ball within half a cell; paint reaches a little over three quarters of one.
constexpr float kBallCellReach = 65;
// Less than the 130 between centres, so a ball on its line does not reach the cells of a parallel
// line.
constexpr float kPaintReach = 100;

// Entry 0 belongs to colour index 1, and the tints below pair up with these by position.
constexpr std::array<Rgb, kSplatColourCount> kPaint{
    {{243, 122, 34}, {226, 13, 255}, {0, 200, 66}, {11, 98, 248}, {236, 26, 134}}};
constexpr std::array<Rgb, kSplatColourCount> kTint{
    {{41, 59, 89}, {25, 71, 74}, {76, 51, 102}, {88, 38, 32}, {24, 69, 85}}};

/// Cuts the text before the first separator off the front; all of it when there is none.
std::string_view cut(std::string_view& text, char separator) {
    // With no separator the whole text is the front and the rest becomes empty, so further cuts
    // give empty pieces instead of failing.
    const auto at = text.find(separator);
    const std::string_view front = text.substr(0, at);
    text.remove_prefix(at == std::string_view::npos ? text.size() : at + 1);
    return front;
}

int strideOf(int width) {
    return width > kNarrowestStride ? width : kNarrowestStride;
}

/// The map character of a cell: one pad character, then the rows from the bottom.
std::size_t mapIndex(int col, int row, int stride) {
    // With a stride of 8, column 2 of row 1 is character 1 + 8 + 2 = 11. Nothing is range-checked
    // here; callers do that first.
    const int index = 1 + stride * row + col;
    return static_cast<std::size_t>(index);
}

/// The step of a move state on the board, in columns and rows.
SplatCell stepOf(eSPLAT_MOVE dir) {
    // A state that is no roll gives a zero step, which the walking functions must turn away
    // because they would otherwise stay on one cell for ever.
    switch (dir) {
    case kSplatUp: return {0, 1};
    case kSplatDown: return {0, -1};
    case kSplatLeft: return {-1, 0};
    case kSplatRight: return {1, 0};
    default: return {0, 0};
    }
}

} // namespace

SplatLine readSplatLine(std::string_view text) {
    SplatLine line;
    std::array<std::string_view, kFieldsBeforeMoves> fields{};
    // Seven cuts leave only the moves in the text. Fields 1, 2 and 6 are used; the others are cut
    // just to get past them.
    for (std::string_view& field : fields) field = cut(text, ',');
    line.width = parseInt(fields[1]);
    line.height = parseInt(fields[2]);
    line.map = std::string(fields[6]);
    // Each move is cut from the front, up to its '^'; the last is the one with none behind it.
    while (text.find('#') != std::string_view::npos) {
        tagSPLATMOVE move;
        move.m_nCol = parseInt(cut(text, '#'));
        move.m_nRow = parseInt(cut(text, '#'));
        // Looked up before the cut, which removes the '^'. From "3#4#1^0#4#3" come the moves (3,
        // 4) with direction 1 and (0, 4) with direction 3.
        const bool more = text.find('^') != std::string_view::npos;
        move.m_nDir = parseInt(cut(text, '^'));
        line.moves.push_back(move);
        if (!more) break;
    }
    return line;
}

// The order of the checks matters: the size bounds the length sum, the length and cell checks make
// the map lookup at the end valid, and the list must have a move before its front is read.
std::string splatLineProblem(const SplatLine& line) {
    if (line.width < 1 || line.height < 1 || line.width > kSplatMaxSide || line.height > kSplatMaxSide)
        return fmt::format("a board of {} by {} is outside 1 to {}", line.width, line.height, kSplatMaxSide);
    // The last row needs only its width, not a full stride: a 5 by 5 board takes 1 + 8 * 4 + 5 =
    // 38 characters.
    const int needed = 1 + strideOf(line.width) * (line.height - 1) + line.width;
    if (std::ssize(line.map) < needed)
        return fmt::format("the map has {} characters where {} are needed", line.map.size(), needed);
    if (line.moves.empty()) return "the solution has no move";
    for (std::size_t i = 0; i < line.moves.size(); ++i) {
        const tagSPLATMOVE& move = line.moves[i];
        if (move.m_nCol < 0 || move.m_nRow < 0 || move.m_nCol >= line.width || move.m_nRow >= line.height ||
            move.m_nDir < kLineUp || move.m_nDir > kLineRight)
            return fmt::format("move {} ({}#{}#{}) is off the board or has no direction", i + 1, move.m_nCol,
                               move.m_nRow, move.m_nDir);
    }
    const tagSPLATMOVE& first = line.moves.front();
    if (line.map[mapIndex(first.m_nCol, first.m_nRow, strideOf(line.width))] == '0') return "the ball starts on a wall";
    return {};
}

// An index outside the range takes the nearest colour: 0 gives the first and 9 the fifth.
Rgb splatPaintColour(int colourIndex) {
    return kPaint[static_cast<std::size_t>(std::clamp(colourIndex, 1, kSplatColourCount) - 1)];
}

Rgb splatBackgroundTint(int colourIndex) {
    return kTint[static_cast<std::size_t>(std::clamp(colourIndex, 1, kSplatColourCount) - 1)];
}

// Stage 1 gives 2, stage 4 gives 5 and stage 5 wraps to 1. The added count keeps a negative stage
// in range, as % keeps the sign: -1 gives 5.
int splatColourIndexOf(int stageNumber) {
    return ((stageNumber % kSplatColourCount) + kSplatColourCount) % kSplatColourCount + 1;
}

// Differences run from now back to the start, so a positive dx means a swipe to the left. The
// longer axis decides and a tie counts as vertical: from (100, 100) to (160, 90), dx is -60 and dy
// 10, which is right.
eSPLAT_MOVE swipeDirection(Vec2 start, Vec2 now) {
    const float dx = start.x - now.x;
    const float dy = start.y - now.y;
    if (std::abs(dx) > std::abs(dy)) {
        if (std::abs(dx) >= kSwipeThreshold) return dx > 0 ? kSplatLeft : kSplatRight;
    } else if (std::abs(dy) >= kSwipeThreshold) {
        return dy > 0 ? kSplatDown : kSplatUp;
    }
    return kSplatIdle;
}

SplatRules::SplatRules(const SplatLine& line, float cellSize)
    : m_nWidth(line.width), m_nHeight(line.height), m_nStride(strideOf(line.width)), m_fCell(cellSize),
      m_strMap(line.map), m_vecSolution(line.moves) {
    // Row by row from the bottom; this order fixes each cell's index for the life of the object.
    for (int row = 0; row < m_nHeight; ++row)
        for (int col = 0; col < m_nWidth; ++col)
            if (mustPaint(col, row)) m_vecPaintCell.push_back({col, row});
    m_vecPainted.assign(m_vecPaintCell.size(), false);
    m_vecHinted.assign(m_vecPaintCell.size(), false);
}

// Everything off the board reads as wall, which is what stops a roll at the edge and ends the
// loops in rollEnd and paintLine.
char SplatRules::at(int col, int row) const {
    if (col < 0 || row < 0 || col >= m_nWidth || row >= m_nHeight) return '0';
    const std::size_t index = mapIndex(col, row, m_nStride);
    return index < m_strMap.size() ? m_strMap[index] : '0';
}

bool SplatRules::isFloor(int col, int row) const {
    return at(col, row) != '0';
}

bool SplatRules::mustPaint(int col, int row) const {
    return at(col, row) == '1';
}

Vec2 SplatRules::centreOf(int col, int row) const {
    // The added 1 leaves room for the border ring: with a cell of 130, column 0 is centred at 195
    // and column -1 at 65.
    return {m_fCell / 2 + m_fCell * static_cast<float>(col + 1), m_fCell / 2 + m_fCell * static_cast<float>(row + 1)};
}

// The reach is half the pitch and the comparison strict, so the circles of neighbouring cells do
// not overlap. A point between circles gives (0, 0), which a caller cannot tell from a real hit
// there.
SplatCell SplatRules::cellNear(Vec2 point) const {
    for (int row = 0; row < m_nHeight; ++row)
        for (int col = 0; col < m_nWidth; ++col)
            if (centreOf(col, row).distance(point) < cellScale() * kBallCellReach) return {col, row};
    return {0, 0};
}

SplatCell SplatRules::rollEnd(SplatCell from, eSPLAT_MOVE dir) const {
    const SplatCell step = stepOf(dir);
    // A zero step would test the same floor cell without end.
    if (step == SplatCell{0, 0}) return from;
    while (isFloor(from.col + step.col, from.row + step.row)) from = {from.col + step.col, from.row + step.row};
    return from;
}

// Returns a cell once; it can come again only after hintRepaint has wiped it.
std::vector<std::size_t> SplatRules::paintNear(Vec2 point) {
    std::vector<std::size_t> painted;
    for (const std::size_t i : paintInReach(point)) {
        if (m_vecPainted[i]) continue;
        m_vecPainted[i] = true;
        painted.push_back(i);
    }
    return painted;
}

std::vector<std::size_t> SplatRules::paintInReach(Vec2 point) const {
    std::vector<std::size_t> reached;
    for (std::size_t i = 0; i < m_vecPaintCell.size(); ++i)
        if (centreOf(m_vecPaintCell[i].col, m_vecPaintCell[i].row).distance(point) < cellScale() * kPaintReach)
            reached.push_back(i);
    return reached;
}

SplatCell SplatRules::roll(SplatCell from, eSPLAT_MOVE dir) {
    const SplatCell step = stepOf(dir);
    if (step == SplatCell{0, 0}) return from;
    // Paints from the start cell to the last floor cell, the same stretch that rollEnd then walks.
    // The paint counts as the player's, so the next hint may wipe it.
    paintLine(from, step, false);
    return rollEnd(from, dir);
}

void SplatRules::paintLine(SplatCell from, SplatCell step, bool byHint) {
    for (SplatCell cell = from; isFloor(cell.col, cell.row); cell = {cell.col + step.col, cell.row + step.row}) {
        const auto found = std::ranges::find(m_vecPaintCell, cell);
        // Floor that needs no paint is passed over without ending the line.
        if (found == m_vecPaintCell.end()) continue;
        const auto index = static_cast<std::size_t>(found - m_vecPaintCell.begin());
        m_vecPainted[index] = true;
        if (byHint) m_vecHinted[index] = true;
    }
}

// Also true when the maze has no cell to paint.
bool SplatRules::solved() const {
    return std::ranges::all_of(m_vecPainted, [](bool painted) { return painted; });
}

void SplatRules::hintRepaint(int given) {
    // Drops the player's paint by going back to the hinted flags, before the replay below adds to
    // both.
    for (std::size_t i = 0; i < m_vecPainted.size(); ++i) m_vecPainted[i] = m_vecHinted[i];
    // With given at 2, moves 0 and 1 are replayed; with 0, only the wipe happens. The move about
    // to be hinted is not included, and its paint becomes hint paint when the next hint replays
    // it.
    const int moves = std::min(given, static_cast<int>(m_vecSolution.size()));
    for (int k = 0; k < moves; ++k) {
        const tagSPLATMOVE& move = m_vecSolution[static_cast<std::size_t>(k)];
        if (move.m_nDir < kLineUp || move.m_nDir > kLineRight) continue;
        // The stage line numbers directions from 0 and the ball's states from 1, with idle at 0,
        // so the line's left, 2, becomes 3.
        paintLine({move.m_nCol, move.m_nRow}, stepOf(static_cast<eSPLAT_MOVE>(move.m_nDir + 1)), true);
    }
}

int splatTutorialStep(SplatCell end, int step) {
    // The four corners of a 5 by 5 board, each with the step that follows. Step 3 lies past the
    // last swipe Make_tutorial shows, so the hands stay hidden until the ball ends on another of
    // these corners.
    constexpr std::array<std::pair<SplatCell, int>, 4> kTeaching{{{{0, 4}, 1}, {{4, 4}, 2}, {{4, 0}, 3}, {{0, 0}, 0}}};
    for (const auto& [cell, next] : kTeaching)
        if (cell == end) return next;
    return step;
}

std::string innerWallShade(const SplatRules& rules, int a, int b) {
    const int w = rules.width();
    const int h = rules.height();
    // Each flag is true when that side is closed, by another wall or by the board's edge. A wall
    // with floor on all four sides has none set and falls through to the last image.
    const bool s = b == 0 || !rules.isFloor(a, b - 1);
    const bool e = a == w - 1 || !rules.isFloor(a + 1, b);
    const bool n = b == h - 1 || !rules.isFloor(a, b + 1);
    const bool west = a == 0 || !rules.isFloor(a - 1, b);
    // The diagonal matters only where right and lower sides are both closed: it tells a solid
    // corner from one with floor in its notch.
    const bool se = b == 0 || a == w - 1 || !rules.isFloor(a + 1, b - 1);
    // The first row of the table that matches: closed sides, and the lower-right diagonal where it matters.
    if (n && e && s && west) return se ? "" : "splat_wall_connect_black.png";
    if (e && s && west && !n) return se ? "splat_wall_oneb0001.png" : "splat_wall_one0001.png";
    if (n && e && west && !s) return "splat_wall_oneb0002.png";
    if (n && e && s && !west) return se ? "splat_wall_oneb0003.png" : "splat_wall_one0003.png";
    if (n && s && west && !e) return "splat_wall_oneb0004.png";
    if (e && west && !n && !s) return "splat_wall_two0001.png";
    if (n && west && !e && !s) return "splat_wall_two0008.png";
    if (s && west && !n && !e) return "splat_wall_two0006.png";
    if (n && e && !s && !west) return "splat_wall_corner0003.png";
    if (e && s && !n && !west) return se ? "splat_wall_cornerb0001.png" : "splat_wall_corner0001.png";
    if (n && s && !e && !west) return "splat_wall_two0003.png";
    if (s && !n && !e && !west) return "splat_wall_three0001.png";
    if (e && !n && !s && !west) return "splat_wall_three0003.png";
    if (n && !e && !s && !west) return "splat_wall_three0002.png";
    if (west && !n && !e && !s) return "splat_wall_three0004.png";
    return "splat_wall_four0001.png";
}

// Starts with the four corners, then the bottom, top, left and right sides: 4 + 2w + 2h squares,
// 24 for a 5 by 5 board.
std::vector<SplatShade> borderShades(const SplatRules& rules) {
    const int w = rules.width();
    const int h = rules.height();
    std::vector<SplatShade> shades{
        {-1, -1, "splat_wall_oneb0003.png"},
        {w, -1, "splat_wall_oneb0003.png"},
        {-1, h, rules.mustPaint(0, h - 1) ? "splat_wall_corner0001.png" : "splat_wall_two0005.png"},
        {w, h, "splat_wall_oneb0003.png"},
    };
    for (int j = 0; j < w; ++j) shades.push_back({j, -1, "splat_wall_oneb0001.png"});
    // The top side depends on the maze: floor directly below decides first, then a cell to paint
    // below and to the right. The last column has no such neighbour, hence the bound on j.
    for (int j = 0; j < w; ++j)
        shades.push_back({j, h,
                          rules.isFloor(j, h - 1)                      ? "splat_wall_two0001.png"
                          : j < w - 1 && rules.mustPaint(j + 1, h - 1) ? "splat_wall_one0001.png"
                                                                       : "splat_wall_oneb0001.png"});
    // The left side works the same way, looking at the cell to its right and then at the one below
    // that, which row 0 lacks.
    for (int i = 0; i < h; ++i)
        shades.push_back({-1, i,
                          rules.isFloor(0, i)                   ? "splat_wall_two0003.png"
                          : i >= 1 && rules.mustPaint(0, i - 1) ? "splat_wall_one0003.png"
                                                                : "splat_wall_oneb0003.png"});
    for (int i = 0; i < h; ++i) shades.push_back({w, i, "splat_wall_oneb0003.png"});
    return shades;
}

} // namespace lumidor
