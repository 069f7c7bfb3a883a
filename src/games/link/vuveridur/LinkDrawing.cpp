// The drag steps of VUVERIDUR's rules: extending, shortening, cutting, giving back and completing by search.
#include "games/link/vuveridur/LinkRules.h"

#include <algorithm>
#include <array>

namespace lumidor {

// Tells whether b can be reached from a without a search: it is a neighbour, or it already lies on
// a's line in the same colour, however far back. With strict, a complete line may not step on to a
// neighbour that is no bulb, which sends the caller to the search instead.
bool LinkRules::fnTileAlmostCheck(int a, int b, bool strict) const {
    if (a == kNoCell || b == kNoCell || a == b) return false;
    if (areNeighbours(cell(a).pos, cell(b).pos))
        return !(strict && !cell(b).bulb && fnCompleteLineCheck(cell(a).color));
    return cell(a).color == cell(b).color && onLine(cell(a).color, b);
}

// Appends to the end of the line that has from's colour; from itself is not checked to be that
// end, so callers must pass it. A complete line takes no more cells.
bool LinkRules::fnLineConnect(int from, int to) {
    if (from == kNoCell || to == kNoCell) return false;
    if (directionOf(cell(from).pos, cell(to).pos) == StepDirection::None) return false;
    LinkLine* line = ownLine(cell(from).color);
    if (!line) return true;
    if (isComplete(*line)) return false;
    line->cells.push_back(to);
    // A bulb keeps its own colour for good; only a plain cell is painted with the line's colour.
    if (!cell(to).bulb) at(to).color = cell(from).color;
    return true;
}

// Restarts a line from one of its bulbs, whichever of the two was touched: all its cells are freed
// and the line holds just that bulb. Plain cells and hinted bulbs are left alone. Clearing
// connected also keeps brokenLines from reporting a line that was restarted on purpose.
void LinkRules::fnTileColostionTouchBegin(int index) {
    if (index == kNoCell || cell(index).hintLock || !cell(index).bulb) return;
    LinkLine* line = ownLine(cell(index).color);
    if (!line) return;
    for (const int c : line->cells) freeCell(c);
    line->cells = {index};
    line->connected = false;
}

// Takes cells off every line that holds the target. The target stays when the drawing line is
// shortened but goes when another line is cut: with cells 1, 2, 3, 4 and target 3, shortening
// keeps 1, 2, 3 and cutting keeps 1, 2. A hinted target changes nothing.
void LinkRules::fnTileCollosionLineUpEarse(int from, int target) {
    if (target == kNoCell || cell(target).hintLock) return;
    const int drawing = from == kNoCell ? 0 : cell(from).color;
    // Once erasing began it goes on in any later line that also holds the target.
    bool erasing = false;
    for (LinkLine& line : m_vecLines) {
        if (std::ranges::find(line.cells, target) == line.cells.end()) continue;
        const std::vector<int> walked = line.cells;
        std::vector<int> kept;
        if (line.color == drawing) {
            // Shortening: the line keeps its cells up to the target and gives the rest up.
            for (const int c : walked) {
                // A cell that already carries another colour is dropped without being freed, since
                // freeing it would blank a cell of that other colour.
                if (cell(c).color != line.color) continue;
                if (!erasing) {
                    kept.push_back(c);
                    if (c == target) erasing = true;
                    continue;
                }
                // A cell given back to the line it was cut from has been repainted by then;
                // freeing it as well would leave a hole in that line.
                if (!fnCancelDeleteTileInfo(c)) freeCell(c);
            }
        } else {
            // Cutting another colour: its cells from the target on are kept aside for a give-back in this touch.
            for (const int c : walked) {
                if (!erasing && c != target) {
                    kept.push_back(c);
                    continue;
                }
                erasing = true;
                // Must come before freeCell, because the save reads the cell's colour to find its
                // store and a freed cell has colour 0.
                fnDeleteTempTileInfoSave(from, c);
                freeCell(c);
            }
        }
        line.cells = std::move(kept);
    }
}

// Sets one cut cell aside under its old colour. Cells may arrive out of order when a line is cut
// twice in one touch, so the store is sorted by lineOrder, the numbers given when the last touch
// settled. A cell already stored is not added twice.
void LinkRules::fnDeleteTempTileInfoSave(int cutter, int index) {
    if (cutter == kNoCell || index == kNoCell) return;
    const int cut = cell(index).color;
    if (cell(cutter).color < 1 || cut < 1 || cell(cutter).color == cut) return;
    LinkLine* erased = erasedOf(cut);
    if (!erased || std::ranges::find(erased->cells, index) != erased->cells.end()) return;
    erased->cells.push_back(index);
    std::ranges::stable_sort(erased->cells, {}, [this](int c) { return cell(c).lineOrder; });
}

bool LinkRules::fnCancelDeleteTileInfo(int index) {
    const int drawing = cell(index).color;
    bool gave = false;
    for (LinkLine& erased : m_vecErased) {
        if (erased.color == cell(index).color) continue;
        if (std::ranges::find(erased.cells, index) == erased.cells.end()) continue;
        const LinkLine* line = lineOf(erased.color);
        if (!line || line->cells.empty() || erased.cells.empty()) continue;
        int last = line->cells.back();
        // The line can only regrow from its current end. While the drawing line still covers an
        // earlier cut cell, the front of the store does not give way to later ones, and nothing is
        // joined out of turn.
        if (!fnTileAlmostCheck(last, erased.cells.front(), false)) continue;
        // The cut line grows back in its old order from the cell the drawing line leaves, as long as each next cell
        // follows on and is no longer under the drawing colour.
        auto entry = std::ranges::find(erased.cells, index);
        while (entry != erased.cells.end()) {
            const int e = *entry;
            // The cell being left still has the drawing colour at this point, so it is exempt; any
            // other cell in that colour is still covered and stops the regrowth.
            if (cell(e).color == drawing && e != index) break;
            // Being neighbours is not enough, as a winding line touches itself: the old numbers
            // must also be consecutive, such as 3 and then 4.
            if (!fnTileAlmostCheck(last, e, false) || cell(last).lineOrder + 1 != cell(e).lineOrder) return gave;
            gave = fnLineConnect(last, e);
            entry = erased.cells.erase(entry);
            last = e;
        }
    }
    return gave;
}

// Builds the search map, indexed by row and then column, with 0 for an open cell. With bulbsOnly
// just the bulbs stand in the way; otherwise every coloured cell does, except those of the given
// colour, which are entered as 0.
void LinkRules::fnAStarResetMapInfo(bool bulbsOnly, int color) {
    AStar::Grid grid(static_cast<std::size_t>(m_nRows), std::vector<int>(static_cast<std::size_t>(m_nColumns), 0));
    for (const LinkCell& c : m_vecCells) {
        int& slot = grid[static_cast<std::size_t>(c.pos.y)][static_cast<std::size_t>(c.pos.x)];
        slot = bulbsOnly ? (c.bulb ? c.color : 0) : (c.color == color ? 0 : c.color);
    }
    m_AStar.fnResetMap(grid);
}

// Returns true if a jump may be searched. Only a line of two or more cells that ends in a bulb is
// restricted. If its last step went up to (3, 3), a target at (5, 4) is 2 along and 1 across,
// inside the wedge and refused; (4, 5) is 1 along and 2 across, and allowed.
bool LinkRules::fnAutoLineConnectCheck(int color, int to) const {
    const LinkLine* line = lineOf(color);
    if (!line || line->cells.size() < 2 || !cell(line->cells.back()).bulb) return true;
    const GridPos end = cell(line->cells.back()).pos;
    const GridPos p = cell(to).pos;
    // The wedge that opens beyond the end bulb, away from the line: a jump there would have to turn back.
    const auto within = [](int along, int across) { return along >= 1 && std::abs(across) <= along; };
    switch (directionOf(cell(line->cells[line->cells.size() - 2]).pos, end)) {
    case StepDirection::Up: return !within(p.x - end.x, p.y - end.y);
    case StepDirection::Down: return !within(end.x - p.x, p.y - end.y);
    case StepDirection::Right: return !within(p.y - end.y, p.x - end.x);
    case StepDirection::Left: return !within(end.y - p.y, p.x - end.x);
    case StepDirection::None: break;
    }
    return true;
}

// The one entry for drawing, used by the drag, the hint, the undo and the walk. A direct step
// shortens, cuts or extends; anything else is searched unless automatic is set. The walk sets
// automatic, which keeps a search from starting another one. The result says how the fingertip
// should look after the change.
Fingertip LinkRules::fnIntegratedLineConnect(int from, int to, bool automatic, bool strict, float order) {
    if (from == kNoCell || to == kNoCell || cell(to).hintLock) return Fingertip::Unchanged;
    if (fnTileAlmostCheck(from, to, strict)) {
        const int own = cell(from).color;
        const int found = cell(to).color;
        bool extend = true;
        // Going back onto the own line shortens it to that cell. The line's missing bulb has the
        // same colour but is not on the line yet, so it falls through to the extension.
        if (found == own && own != 0 && onLine(own, to)) {
            fnTileCollosionLineUpEarse(from, to);
            if (cell(to).color > 0) m_nDragCell = to;
            // Another colour's bulb blocks the step; its plain cell is cut free first, so that
            // fnLineConnect paints a cell no other line still holds.
            extend = false;
        } else if (found != own && found != 0) {
            if (cell(to).bulb)
                extend = false;
            else
                fnTileCollosionLineUpEarse(from, to);
        }
        if (extend && fnLineConnect(from, to)) {
            // Queued for playEntries with its place in the sequence; the flag records whether the
            // cell was empty before this step.
            m_vecEntries.push_back({to, order, found == 0});
            if (cell(to).color > 0) m_nDragCell = to;
        }
    } else if (!automatic) {
        // Targets for which a search found no way are listed in m_vecPathPos and are not searched
        // again while they stand there.
        const bool failedBefore = std::ranges::find(m_vecPathPos, cell(to).pos) != m_vecPathPos.end();
        if (!failedBefore && fnAutoLineConnectCheck(cell(from).color, to)) {
            // Leaving a complete line's end bulb for a jump first takes that bulb off the line.
            if (const LinkLine* line = lineOf(cell(from).color); line && isComplete(*line)) {
                const int secondLast = line->cells[line->cells.size() - 2];
                fnIntegratedLineConnect(from, secondLast, true, false,
                                        order + static_cast<float>(lineIndexOf(cell(from).color)));
                from = secondLast;
            }
            const bool otherBulb = cell(to).bulb && cell(to).color != cell(from).color;
            if (!otherBulb && cell(from).pos != cell(to).pos) searchAndWalk(from, to, order);
        }
    }
    if (cell(to).bulb && cell(to).color != cell(from).color) return Fingertip::Dim;
    if (cell(from).pos == cell(to).pos) return Fingertip::Bright;
    // Asked again after the change: a far cell reached by a search is now on the line in the same
    // colour, so it passes and the fingertip is bright. After a failed search it does not.
    return fnTileAlmostCheck(from, to, strict) ? Fingertip::Bright : Fingertip::Dim;
}

void LinkRules::searchAndWalk(int from, int to, float order) {
    // Towards a free cell or the own colour the path runs over free cells only; towards another line it runs
    // wherever no bulb stands, and the walk cuts what it crosses.
    const bool freeCellsOnly = cell(to).color == 0 || (m_nDragColor != 0 && m_nDragColor == cell(to).color);
    if (freeCellsOnly) fnAStarResetMapInfo(false, cell(to).color);
    const std::vector<GridPos> path = m_AStar.fnGetPath(cell(from).pos, cell(to).pos);
    // Puts back the bulbs-only map that the constructor loads. A search towards another line does
    // not build its own map and relies on finding this one.
    if (freeCellsOnly) fnAStarResetMapInfo(true, cell(to).color);
    if (path.empty() && std::ranges::find(m_vecPathPos, cell(to).pos) == m_vecPathPos.end())
        m_vecPathPos.push_back(cell(to).pos);
    int prev = from;
    for (std::size_t k = 0; k < path.size(); ++k) {
        const int next = cellAt(path[k]);
        // Each step gets the next order number, so a path of three from order 0 is queued as 0, 1,
        // 2. A path entry equal to prev makes no step, because fnTileAlmostCheck rejects equal
        // cells and automatic skips the search.
        fnIntegratedLineConnect(prev, next, true, false, static_cast<float>(k) + order);
        // Reaching the second bulb completes the line, and the rest of the path must not be
        // walked.
        if (fnCompleteLineCheck(cell(prev).color)) break;
        prev = next;
    }
}

// Joins the released end to a neighbouring bulb of its colour, so the player need not drag onto
// the bulb itself.
void LinkRules::fnEndTouchFindBulbAndConnect() {
    if (m_nDragCell == kNoCell) return;
    const GridPos p = cell(m_nDragCell).pos;
    constexpr std::array<GridPos, 4> kAround{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    for (const GridPos step : kAround) {
        const int bulb = cellAt({p.x + step.x, p.y + step.y});
        // The drag cell is looked up anew for each direction: after a join it is the bulb, and
        // this test then skips the remaining directions.
        if (bulb == kNoCell || !cell(bulb).bulb || cell(m_nDragCell).bulb) continue;
        if (cell(bulb).color != cell(m_nDragCell).color) continue;
        if (onLine(cell(bulb).color, bulb)) return;
        fnIntegratedLineConnect(m_nDragCell, bulb, false, false, 0);
    }
}

// Restarts a line whose cells no longer belong together. Each listed cell must be a neighbour of
// the first bulb or still carry the line's colour; one painted over by another line fails and
// sends the line back to its bulb.
void LinkRules::fnLineCheck() {
    for (const LinkLine& line : m_vecLines) {
        if (line.cells.empty()) continue;
        const int first = line.cells.front();
        if (!cell(first).bulb) continue;
        for (std::size_t i = 1; i < line.cells.size(); ++i)
            if (!fnTileAlmostCheck(first, line.cells[i], false)) {
                fnTileColostionTouchBegin(first);
                // Needed because the restart has just replaced the very list this loop walks.
                break;
            }
    }
}

} // namespace lumidor
