/*
 * Holds the state of the board, made of the cells with their colours and one ordered list of cell
 * indexes per colour, and answers what is joined, filled or broken. A cell's colour and its place
 * in a line are stored separately, so a change to one has to be matched in the other. Colour 0
 * means an empty cell, and kNoCell no cell at all. A touch goes through beginDrag, the drag steps,
 * settleTouch and endDrag, in that order, because settling still reads the drag cell. The numbers
 * and flags set on settling are what the next touch is compared with.
 */
#include "games/link/vuveridur/LinkRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace lumidor {
namespace {

GridPos gridPosOf(Vec2 p) {
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}

bool inside(Vec2 p, int columns, int rows) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(columns) && p.y < static_cast<float>(rows);
}

} // namespace

// Returns the first problem found as text, or an empty string for a stage that passes.
std::string LinkRules::stageProblem(const tagBAGICDATA& stage) {
    if (stage.size_w < 2 || stage.size_w > kMaxLinkBoardSide || stage.size_h != stage.size_w)
        return fmt::format("the board is {} by {}; it must be square, 2 to {} cells a side", stage.size_w, stage.size_h,
                           kMaxLinkBoardSide);
    if (stage.dot.empty() || stage.dot.size() > static_cast<std::size_t>(kMaxLinkColours))
        return fmt::format("it has {} paths; 1 to {} are drawn", stage.dot.size(), kMaxLinkColours);
    // Positions are rounded to cells before they are compared, and both ends of all paths share
    // this set, so a path that starts and ends on one cell is reported too.
    std::set<std::pair<int, int>> ends;
    for (const tagDOTINFO& path : stage.dot) {
        if (path.m_vecMapPos.size() < 2) return fmt::format("path {} has fewer than two cells", path.m_nColor);
        for (const Vec2 p : path.m_vecMapPos)
            if (!inside(p, stage.size_w, stage.size_h))
                return fmt::format("path {} leaves the board at ({}, {})", path.m_nColor, p.x, p.y);
        for (const Vec2 p : {path.m_vStartPos, path.m_vEndPos}) {
            const GridPos cell = gridPosOf(p);
            if (!ends.insert({cell.x, cell.y}).second)
                return fmt::format("two bulbs stand on ({}, {})", cell.x, cell.y);
        }
    }
    return {};
}

LinkRules::LinkRules(const tagBAGICDATA& stage, bool tutorial)
    : m_stage(stage), m_nColumns(stage.size_w), m_nRows(stage.size_h), m_bTutorial(tutorial) {
    AStar::Grid bulbs(static_cast<std::size_t>(m_nRows), std::vector<int>(static_cast<std::size_t>(m_nColumns), 0));
    // Rows outside and columns inside is required: cellAt computes the index as row times width
    // plus column, so on a board 5 wide the cell in column 2, row 1 is number 7.
    for (int row = 0; row < m_nRows; ++row)
        for (int column = 0; column < m_nColumns; ++column) {
            LinkCell made{{column, row}};
            // A start cell makes its path's first bulb and, in this scan's order, its line.
            for (const tagDOTINFO& path : m_stage.dot) {
                if (gridPosOf(path.m_vStartPos) == made.pos) {
                    made.bulb = true;
                    made.color = path.m_nColor;
                    m_vecLines.push_back({path.m_nColor, path.m_Color});
                    // Each colour gets its store for cut cells along with its line; both begin
                    // empty, without even the bulb.
                    m_vecErased.push_back({path.m_nColor, path.m_Color});
                    break;
                }
                if (gridPosOf(path.m_vEndPos) == made.pos) {
                    made.bulb = true;
                    made.color = path.m_nColor;
                    break;
                }
            }
            bulbs[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = made.color;
            m_vecCells.push_back(made);
        }
    m_AStar.fnGetMap(bulbs, m_nColumns, m_nRows);
    // Only now, because it chooses among the lines made above.
    updateTutorialColor();
}

// Positions beyond the board give kNoCell, so callers can probe neighbours at the edge without a
// check of their own.
int LinkRules::cellAt(GridPos p) const {
    if (p.x < 0 || p.y < 0 || p.x >= m_nColumns || p.y >= m_nRows) return kNoCell;
    return p.y * m_nColumns + p.x;
}

const LinkLine* LinkRules::lineOf(int color) const {
    const auto found = std::ranges::find(m_vecLines, color, &LinkLine::color);
    return found == m_vecLines.end() ? nullptr : &*found;
}

// Repeats the search of lineOf for a caller that may change the line. The cast only removes the
// const that as_const added.
LinkLine* LinkRules::ownLine(int color) {
    return const_cast<LinkLine*>(std::as_const(*this).lineOf(color));
}

LinkLine* LinkRules::erasedOf(int color) {
    const auto found = std::ranges::find(m_vecErased, color, &LinkLine::color);
    return found == m_vecErased.end() ? nullptr : &*found;
}

// An unknown colour gives 0, the same as the first line, so the result does not tell whether the
// colour exists.
int LinkRules::lineIndexOf(int color) const {
    const auto found = std::ranges::find(m_vecLines, color, &LinkLine::color);
    return found == m_vecLines.end() ? 0 : static_cast<int>(found - m_vecLines.begin());
}

const tagDOTINFO* LinkRules::pathOf(int color) const {
    const auto found = std::ranges::find(m_stage.dot, color, &tagDOTINFO::m_nColor);
    return found == m_stage.dot.end() ? nullptr : &*found;
}

bool LinkRules::onLine(int color, int cell) const {
    const LinkLine* line = lineOf(color);
    return line && std::ranges::find(line->cells, cell) != line->cells.end();
}

// A line grows from one bulb and takes only a bulb of its own colour, so bulbs at both ends mean
// the pair is joined. A lone bulb is not complete.
bool LinkRules::isComplete(const LinkLine& line) const {
    return line.cells.size() >= 2 && cell(line.cells.front()).bulb && cell(line.cells.back()).bulb;
}

bool LinkRules::fnCompleteLineCheck(int color) const {
    const LinkLine* line = lineOf(color);
    return line && isComplete(*line);
}

bool LinkRules::fnAllLineCheck() const {
    return std::ranges::all_of(m_vecLines, [this](const LinkLine& line) { return isComplete(line); });
}

// The stage is solved only if no cell is empty and every pair is joined; either alone is not
// enough.
bool LinkRules::fnComplateCheck() const {
    return std::ranges::none_of(m_vecCells, [](const LinkCell& c) { return c.color == 0; }) && fnAllLineCheck();
}

int LinkRules::fnConnectLineCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_vecLines, [this](const LinkLine& line) { return isComplete(line); }));
}

float LinkRules::fnLineDrawPercent() const {
    const int lines = static_cast<int>(m_vecLines.size());
    // Each pair has two bulbs but counts as one, for its join. On a board of 25 cells with 5
    // lines, 15 plain cells and 5 joins make 20. With 8 cells drawn and 2 lines joined, the result
    // is 10 of 20, or 50 percent.
    const int open = m_nColumns * m_nRows - lines;
    if (open <= 0) return 0;
    const int drawn =
        static_cast<int>(std::ranges::count_if(m_vecCells, [](const LinkCell& c) { return !c.bulb && c.color != 0; }));
    return static_cast<float>(drawn + fnConnectLineCount()) / static_cast<float>(open) * 100;
}

// A line that holds only its start bulb ends in a bulb as well, so it has no open end, just like a
// complete one.
int LinkRules::openEnd(int color) const {
    const LinkLine* line = lineOf(color);
    if (!line || line->cells.empty() || cell(line->cells.back()).bulb) return kNoCell;
    return line->cells.back();
}

// Picks the lowest colour number that is not complete. The sort is needed because lines stand in
// the order in which the board scan met their start cells. With all lines complete the colour
// stays 0.
void LinkRules::updateTutorialColor() {
    if (!m_bTutorial) return;
    m_nTutorialColor = 0;
    std::vector<int> colors;
    for (const LinkLine& line : m_vecLines) colors.push_back(line.color);
    std::ranges::sort(colors);
    for (const int color : colors)
        if (!fnCompleteLineCheck(color)) {
            m_nTutorialColor = color;
            return;
        }
}

bool LinkRules::fnIsTutorialTileCheck(GridPos p) const {
    const tagDOTINFO* path = pathOf(m_nTutorialColor);
    return path && std::ranges::any_of(path->m_vecMapPos, [&](Vec2 q) { return gridPosOf(q) == p; });
}

void LinkRules::freeCell(int index) {
    LinkCell& c = at(index);
    if (!c.bulb) c.color = 0;
}

// The undo copy comes first, as the two calls after it already change the line. On a bulb the
// first restarts the line; on a plain cell it does nothing and the second shortens the line to
// that cell.
void LinkRules::beginDrag(int index) {
    m_nDragCell = index;
    m_nDragColor = cell(index).color;
    m_vTouchStartPos = cell(index).pos;
    fnSaveUndo();
    fnTileColostionTouchBegin(index);
    fnTileCollosionLineUpEarse(index, index);
}

// Renumbers the cells, drops the cut cells and refreshes the connected flags before asking about
// the undo. Call it before endDrag, or the last step has no drag cell to judge by.
bool LinkRules::settleTouch() {
    fnTouchEndLineOrderMark();
    fnDeleteTempTileInfoInit();
    fnAllLineConnectCheck();
    return fnUndoBtnTouchEnable();
}

void LinkRules::endDrag() {
    m_nDragCell = kNoCell;
    m_nDragColor = 0;
}

// Hands the queue over and leaves it empty, so an entry is delivered once.
std::vector<LinkEntry> LinkRules::takeEntries() {
    return std::exchange(m_vecEntries, {});
}

// Numbers the cells from 1 along each line, so cells 6, 7, 12 get 1, 2, 3. Lines shorter than two
// cells and empty cells keep 0. The give-back of cut cells relies on these numbers staying fixed
// during a touch.
void LinkRules::fnTouchEndLineOrderMark() {
    for (LinkCell& c : m_vecCells) c.lineOrder = 0;
    for (const LinkLine& line : m_vecLines) {
        if (line.cells.size() < 2) continue;
        for (std::size_t i = 0; i < line.cells.size(); ++i) at(line.cells[i]).lineOrder = static_cast<int>(i) + 1;
    }
}

void LinkRules::fnDeleteTempTileInfoInit() {
    for (LinkLine& erased : m_vecErased) erased.cells.clear();
}

void LinkRules::fnAllLineConnectCheck() {
    for (LinkLine& line : m_vecLines) {
        line.effectPos = {0, 0};
        line.connected = isComplete(line);
    }
}

// Compares the flag from the last settling with the present line, so it finds the lines broken
// since then. After fnAllLineConnectCheck has refreshed the flags the list is empty.
std::vector<int> LinkRules::brokenLines(int drawnColor) const {
    std::vector<int> broken;
    for (const LinkLine& line : m_vecLines)
        if (line.connected && line.color != drawnColor && !isComplete(line)) broken.push_back(line.color);
    return broken;
}

void LinkRules::setEffectPos(int color, GridPos p) {
    if (LinkLine* line = ownLine(color)) line->effectPos = p;
}

} // namespace lumidor
