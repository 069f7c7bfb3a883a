// The hint's choice and drawing, and the one-step undo, of VUVERIDUR's rules.
#include "games/link/vuveridur/LinkRules.h"

#include <algorithm>
#include <cmath>

namespace lumidor {
namespace {

// Compares the cells without regard to order, so 3, 4, 5 equals 5, 4, 3: a line redrawn from its
// other bulb over the same cells does not count as a change.
bool samePositions(const std::vector<int>& now, const std::vector<int>& before) {
    return now.size() == before.size() &&
           std::ranges::all_of(before, [&](int c) { return std::ranges::find(now, c) != now.end(); });
}

} // namespace

// Returns the colours that fit one state, in the order of the lines. Untouched and Partial take
// incomplete lines only, while Wrong also finds a complete line that strays from the solution. A
// line that holds nothing but its start bulb is Partial, not Untouched.
std::vector<int> LinkRules::hintCandidates(eHINT_STATE state) const {
    std::vector<int> colors;
    for (const LinkLine& line : m_vecLines) {
        const tagDOTINFO* path = pathOf(line.color);
        bool wanted = false;
        switch (state) {
        case eHINT_STATE::Untouched:
            // A colour nobody has started, whose solution runs over free cells only.
            wanted = !isComplete(line) && line.cells.empty() && path &&
                     std::ranges::none_of(path->m_vecMapPos, [this](Vec2 p) {
                         const int c = cellAt({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
                         return c != kNoCell && cell(c).color != 0 && !cell(c).bulb;
                     });
            break;
        case eHINT_STATE::Partial: wanted = !isComplete(line) && !line.cells.empty(); break;
        case eHINT_STATE::Wrong:
            wanted = !line.cells.empty() && (!path || std::ranges::any_of(line.cells, [&](int c) {
                return std::ranges::none_of(path->m_vecMapPos, [&](Vec2 p) {
                    return static_cast<int>(std::lround(p.x)) == cell(c).pos.x &&
                           static_cast<int>(std::lround(p.y)) == cell(c).pos.y;
                });
            }));
            break;
        }
        if (wanted) colors.push_back(line.color);
    }
    return colors;
}

// Draws the stored solution step by step through the same entry a drag uses, so lines in its way
// are cut as usual. The restart from the path's first cell takes effect only if that cell is a
// bulb without a hint lock.
void LinkRules::drawSolution(int color) {
    const tagDOTINFO* path = pathOf(color);
    if (!path || path->m_vecMapPos.empty()) return;
    const auto cellOf = [this](Vec2 p) {
        return cellAt({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
    };
    fnTileColostionTouchBegin(cellOf(path->m_vecMapPos.front()));
    for (std::size_t m = 1; m < path->m_vecMapPos.size(); ++m) {
        const int a = cellOf(path->m_vecMapPos[m - 1]);
        const int b = cellOf(path->m_vecMapPos[m]);
        fnIntegratedLineConnect(a, b, false, true, static_cast<float>(m));
        // Locked only after the step, since fnIntegratedLineConnect refuses a locked target. From
        // here on, other lines can neither cut these cells nor restart the line.
        if (a != kNoCell) at(a).hintLock = true;
        if (b != kNoCell) at(b).hintLock = true;
    }
    // The hint ran outside a touch: what it cut is final, and no drag goes on from its end.
    fnDeleteTempTileInfoInit();
    fnTouchEndLineOrderMark();
    endDrag();
    updateTutorialColor();
}

// Adds to the caller's list and keeps what is already in it, entering each hinted colour once.
void LinkRules::fnHintMapPosSave(std::vector<int>& colors) const {
    for (const LinkCell& c : m_vecCells)
        if (c.hintLock && std::ranges::find(colors, c.color) == colors.end()) colors.push_back(c.color);
}

// Two copies serve the undo: undo is overwritten as each drag begins, while prev, which fnUndo
// restores, is replaced only when a touch proves to be a change. A touch without effect thus
// leaves the older snapshot usable.
void LinkRules::fnSaveUndo() {
    for (LinkLine& line : m_vecLines) line.undo = line.cells;
}

void LinkRules::takeSnapshot() {
    for (LinkLine& line : m_vecLines) line.prev = line.undo;
}

// Must run while the drag cell is still set; without one it only compares the lines with the
// existing snapshot.
bool LinkRules::fnUndoBtnTouchEnable() {
    if (m_nDragCell != kNoCell) {
        const LinkCell& drag = cell(m_nDragCell);
        if (drag.pos != m_vTouchStartPos) {
            if (std::ranges::any_of(m_vecLines, [](const LinkLine& l) { return !samePositions(l.cells, l.undo); }))
                takeSnapshot();
            m_bUndoSaved = false;
        } else if (drag.bulb) {
            // A tap on a bulb clears its line; it counts as a change once, and only for a line worth restoring.
            const LinkLine* line = lineOf(drag.color);
            // Example: the first tap on a bulb whose line had 4 cells takes the snapshot. A second
            // tap on it finds the same colour already saved and takes none; otherwise the cleared
            // line would replace the 4 cells worth restoring.
            if (drag.color == m_nUndoColor ? !m_bUndoSaved : (line && line->undo.size() >= 2)) takeSnapshot();
            m_bUndoSaved = true;
        }
        m_nUndoColor = drag.color;
    }
    return undoShowsChange();
}

bool LinkRules::undoShowsChange() const {
    for (const LinkLine& line : m_vecLines) {
        if (line.cells.size() < 2 && line.prev.size() < 2) continue;
        // At least one of the two lists has two cells or more here, so if the line is empty, prev
        // has a front.
        const int first = !line.cells.empty() ? line.cells.front() : line.prev.front();
        if (cell(first).hintLock) continue;
        const bool differs = line.cells.size() != line.prev.size() || std::ranges::any_of(line.cells, [&](int c) {
                                 return std::ranges::find(line.prev, c) == line.prev.end();
                             });
        if (differs) return true;
    }
    return false;
}

// Clears every line without a hint before rebuilding any, because a line rebuilt among current
// ones would cut them or be blocked by them. The answer is worked out first, as clearing changes
// the sizes it compares: it is true if a line joined in the snapshot is now shorter.
bool LinkRules::fnUndo() {
    const bool givesBackALine = std::ranges::any_of(m_vecLines, [this](const LinkLine& l) {
        return l.cells.size() < l.prev.size() && l.prev.size() > 1 && cell(l.prev.front()).bulb &&
               cell(l.prev.back()).bulb;
    });
    for (LinkLine& line : m_vecLines) {
        if (line.cells.empty() || cell(line.cells.front()).hintLock) continue;
        fnTileColostionTouchBegin(line.cells.front());
        // The restart leaves the bulb on the line; it is removed too, since the rebuild adds the
        // first cell itself.
        line.cells.clear();
    }
    for (std::size_t i = 0; i < m_vecLines.size(); ++i) {
        const std::vector<int> snapshot = m_vecLines[i].prev;
        // Works in pairs: for cells a, b, c it adds a, joins b to a, then c to b. Writing the
        // bound as l + 1 keeps an empty snapshot from wrapping below zero. A snapshot of one cell
        // leaves the line empty.
        for (std::size_t l = 0; l + 1 < snapshot.size(); ++l) {
            // A hint's line keeps its cells: the snapshot stops where it meets one, and a line whose next cell a
            // hint took keeps at least its bulb.
            if (cell(snapshot[l]).hintLock) break;
            if (l == 0) m_vecLines[i].cells.push_back(snapshot[0]);
            fnIntegratedLineConnect(snapshot[l], snapshot[l + 1], false, true, -1);
        }
    }
    // The result is dropped on purpose: the rebuild queued an entry for each cell, and these must
    // not be played as newly drawn.
    takeEntries();
    fnTouchEndLineOrderMark();
    // Each rebuilt step moved the drag cell, so it is reset here, or the next touch's rules would
    // start from the last restored cell.
    endDrag();
    updateTutorialColor();
    return givesBackALine;
}

} // namespace lumidor
