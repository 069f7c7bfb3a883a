/*
 * Holds the state of a SLIDE board without any pictures. The constructor turns a stage record into
 * a grid of tiles, each with fixed facts about its cell and a piece that can change places. Moves
 * swap pieces between tiles and are noted as pairs of cells, which undo plays backwards. walk
 * follows the line from the start bulb through the pieces' open sides and reports how far it gets
 * and whether it joins the end bulb. Tiles are numbered column by column, and the constructor and
 * tileAt must agree on that.
 */
#include "games/rearrange/slide/SlideRules.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumidor {
namespace {

constexpr int kFirstRotate = 1, kLastRotate = 4;

// Stage data keeps the row in x and the column in y; fractions are cut off.
SlideCell cellOf(Vec2 v) {
    return {static_cast<int>(v.x), static_cast<int>(v.y)};
}

// None stays None, so at the start of a walk, where nothing has been travelled yet, the entry is
// None too.
SlideTravel opposite(SlideTravel way) {
    switch (way) {
    case SlideTravel::Right: return SlideTravel::Left;
    case SlideTravel::Down: return SlideTravel::Up;
    case SlideTravel::Left: return SlideTravel::Right;
    case SlideTravel::Up: return SlideTravel::Down;
    default: return SlideTravel::None;
    }
}

} // namespace

// An empty string means the size is within bounds. The constructor asks again and adds no tiles to
// a refused stage.
std::string slideStageProblem(const tagSLIDESTAGEDATA& stage) {
    if (stage.SizeW < 1 || stage.SizeH < 1 || stage.SizeW > kSlideMostSide || stage.SizeH > kSlideMostSide)
        return fmt::format("a board of {} by {} is outside 1 to {}", stage.SizeW, stage.SizeH, kSlideMostSide);
    return {};
}

// Looks at the piece, so the answer for a tile changes as pieces slide.
bool SlideTile::occupied() const {
    return piece.lineType == kSlideStartBulb || piece.lineType == kSlideEndBulb ||
           piece.blockType == kSlideMovableBlock || piece.blockType == kSlideLockedBlock;
}

// Each step of rotation is a quarter turn clockwise: a bulb opens Right at 1, Down at 2, Left at 3
// and Up at 4. A rotation outside 1 to 4 gives no open side, so the line ends at such a piece.
std::vector<SlideTravel> SlideRules::openSides(int lineType, int rotate) {
    using enum SlideTravel;
    if (rotate < kFirstRotate || rotate > kLastRotate) return {};
    const auto r = static_cast<std::size_t>(rotate - 1);
    switch (lineType) {
    case kSlideStartBulb:
    case kSlideEndBulb: return {std::array{Right, Down, Left, Up}[r]};
    case kSlideStraight: return rotate % 2 ? std::vector{Left, Right} : std::vector{Up, Down};
    case kSlideCurve: {
        constexpr std::array<std::array<SlideTravel, 2>, 4> kCurves{
            {{Up, Right}, {Right, Down}, {Down, Left}, {Left, Up}}};
        return {kCurves[r][0], kCurves[r][1]};
    }
    default: return {};
    }
}

SlideRules::SlideRules(const tagSLIDESTAGEDATA& stage, const std::vector<SlideCell>& removed) {
    if (!slideStageProblem(stage).empty()) return;
    // SizeW counts the rows and SizeH the columns, in keeping with cellOf.
    m_rows = stage.SizeW;
    m_columns = stage.SizeH;
    for (int column = 0; column < m_columns; ++column)
        for (int row = 0; row < m_rows; ++row) {
            SlideTile tile{.cell = {row, column}, .answer = {row, column}};
            const SlideCell here{row, column};
            // Matched by starting position, and the first match wins. A cell without a record
            // keeps the defaults, with itself as its answer.
            const auto record = std::ranges::find_if(
                stage.Data, [&](const tagSLIDEBASEDATA& r) { return cellOf(r.m_vStartPos) == here; });
            if (record != stage.Data.end()) {
                tile.answerType = record->m_nType;
                tile.answerRotate = record->m_nKind;
                tile.cellType = record->m_nValue5;
                tile.answer = cellOf(record->m_vAnswerPos);
                tile.answerCell = record->m_bShowLine;
                tile.piece = {record->m_nShape, record->m_nDirect, record->m_nValue6, record->m_bAnswerMark};
                // Leaves the line and block out but keeps the answer mark, just as removePiece
                // does during play.
                if (std::ranges::find(removed, here) != removed.end())
                    tile.piece = {.answerBlock = record->m_bAnswerMark};
            }
            m_tiles.push_back(tile);
        }
}

std::optional<int> SlideRules::tileAt(SlideCell cell) const {
    // Without this test a row one past the end would turn into the first row of the next column.
    if (cell.row < 0 || cell.row >= m_rows || cell.column < 0 || cell.column >= m_columns) return std::nullopt;
    // With 4 rows, row 2 of column 1 is tile 1 * 4 + 2 = 6.
    return cell.column * m_rows + cell.row;
}

std::optional<int> SlideRules::neighbour(int tile, SlideTravel way) const {
    SlideCell cell = m_tiles[static_cast<std::size_t>(tile)].cell;
    switch (way) {
    case SlideTravel::Right: ++cell.column; break;
    case SlideTravel::Down: --cell.row; break;
    case SlideTravel::Left: --cell.column; break;
    case SlideTravel::Up: ++cell.row; break;
    default: return std::nullopt;
    }
    return tileAt(cell);
}

// Reads facts of the cell and none of the piece, so the answer for a tile stays the same
// throughout a stage.
bool SlideRules::canDrag(int tile) const {
    const SlideTile& t = m_tiles[static_cast<std::size_t>(tile)];
    return t.cellType != kSlideFixedCell && t.answerType != kSlideStartBulb && t.answerType != kSlideEndBulb;
}

// Swaps nothing but the pieces; the cell's own type and answer stay put. A rewinding move is not
// noted, or undoing would add to the list it empties.
void SlideRules::move(int from, int to, bool rewind) {
    SlideTile &a = m_tiles[static_cast<std::size_t>(from)], &b = m_tiles[static_cast<std::size_t>(to)];
    if (!rewind) m_undo.push_back({a.cell, b.cell});
    std::swap(a.piece, b.piece);
}

bool SlideRules::undo() {
    if (m_undo.empty()) return false;
    const SlideMove last = m_undo.back();
    // The entry goes even when its cells turn out to be off the board, which is what lets
    // rewindAll come to an end.
    m_undo.pop_back();
    const auto to = tileAt(last.to), from = tileAt(last.from);
    if (to && from) move(*to, *from, true);
    return true;
}

void SlideRules::rewindAll() {
    while (undo()) {
    }
}

// A spare is a movable piece that is no bulb and carries no answer mark, so taking it off cannot
// break the solution.
std::vector<int> SlideRules::hintCandidates() const {
    std::vector<int> candidates;
    for (int i = 0; i < std::ssize(m_tiles); ++i) {
        const SlidePiece& p = m_tiles[static_cast<std::size_t>(i)].piece;
        if (p.lineType != kSlideStartBulb && p.lineType != kSlideEndBulb && !p.answerBlock &&
            p.blockType == kSlideMovableBlock)
            candidates.push_back(i);
    }
    return candidates;
}

void SlideRules::removePiece(int tile) {
    SlidePiece& p = m_tiles[static_cast<std::size_t>(tile)].piece;
    p.lineType = kSlideNoLine;
    p.rotate = 0;
    p.blockType = kSlideNoBlock;
}

// Stops at the first cell the line cannot enter or leave and returns the steps up to there. If
// skippedAnswer is given, a tile with that answer ends the walk before it is added.
SlideWalk SlideRules::walk(std::optional<SlideCell> skippedAnswer) const {
    SlideWalk walk;
    const auto start =
        std::ranges::find_if(m_tiles, [](const SlideTile& t) { return t.answerType == kSlideStartBulb; });
    if (start == m_tiles.end()) return walk;
    std::optional<int> at = static_cast<int>(start - m_tiles.begin());
    SlideTravel travel = SlideTravel::None;
    // Pieces have at most two open sides, so the line cannot pass a cell twice; the bound guards broken data.
    for (std::size_t guard = 0; at && guard <= m_tiles.size(); ++guard) {
        const SlideTile& tile = m_tiles[static_cast<std::size_t>(*at)];
        if (travel != SlideTravel::None && tile.answerType == kSlideStartBulb) return walk;
        if (skippedAnswer && tile.answer == *skippedAnswer) return walk;
        const std::vector<SlideTravel> sides = openSides(tile.piece.lineType, tile.piece.rotate);
        // Travelling Right means coming in through the Left side. A straight of rotation 1 opens
        // Left and Right, so the light goes on to the Right.
        const SlideTravel entry = opposite(travel);
        SlideTravel exit = SlideTravel::None;
        if (tile.piece.lineType == kSlideStartBulb && !sides.empty())
            exit = sides.front();
        else if (tile.piece.lineType == kSlideEndBulb) {
            // The end bulb has one open side and it must face the incoming line: arriving by
            // Right, it has to open Left, which is rotation 3.
            walk.joined = travel != SlideTravel::None && sides.size() == 1 && sides.front() == entry;
            if (walk.joined) walk.steps.push_back({*at, travel, SlideTravel::None});
            return walk;
        } else if (tile.piece.lineType == kSlideStraight || tile.piece.lineType == kSlideCurve) {
            if (std::ranges::find(sides, entry) == sides.end()) return walk;
            exit = sides[0] == entry ? sides[1] : sides[0];
        }
        if (exit == SlideTravel::None) return walk;
        walk.steps.push_back({*at, travel, exit});
        at = neighbour(*at, exit);
        if (!at) return walk;
        // Counted after the neighbour is found, so a piece that leads off the board is among the
        // steps but not in the count. The start bulb is left out, and the end bulb returns
        // earlier.
        if (tile.piece.lineType != kSlideStartBulb) ++walk.connectCount;
        travel = exit;
    }
    return walk;
}

} // namespace lumidor
