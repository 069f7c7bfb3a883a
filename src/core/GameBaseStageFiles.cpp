// The ONELINE and HONEYCELL stage files, which the game host reads and keeps itself.
#include "core/GameBase.h"
#include "data/GameData.h"
#include "data/StageRecords.h"
#include "data/TableFile.h"

#include <algorithm>

namespace lumidor {
namespace {

/// The cells of a list of cell numbers on a grid of the width; negative numbers are no cells.
std::vector<Vec2> cellsOf(std::string_view list, char separator, int width) {
    std::vector<Vec2> cells;
    // There is one more item than separators: "3#5#9" has two and reserves three. Skipped negative
    // numbers only leave some of that room unused.
    cells.reserve(std::ranges::count(list, separator) + 1);
    forEachItem(list, separator, [&](std::string_view item) {
        if (const int n = parseInt(item); n >= 0) cells.push_back(gridCell(n, width));
    });
    return cells;
}

// Bulbs and lines are lists split at '^', and a line has three fields split at '#'. "3#4#2" joins
// cells 3 and 4 with type 2, so its solution runs from 4 to 3. List order is kept, as it is the
// order of the solution.
tagMAPINFO readOneLineStage(const TableRow& row) {
    tagMAPINFO stage{.stage = row.number("stage"), .name = std::string(row.text("stageneme"))};
    forEachItem(row.text("bulb"), '^',
                [&](std::string_view bulb) { stage.bulbs.push_back(gridCell(parseInt(bulb), kOneLineGridWidth)); });
    forEachItem(row.text("line"), '^', [&](std::string_view item) {
        const Parts parts(item, '#');
        stage.lines.push_back({gridCell(parts.number(0), kOneLineGridWidth),
                               gridCell(parts.number(1), kOneLineGridWidth), parts.number(2)});
    });
    return stage;
}

// The fields are id, decoy mark, cells and tray cells. "7$0$1#2$30#31" is piece 7 with board cells
// 1 and 2 and tray cells 30 and 31. "8$1$40" is a decoy whose cell 40 is counted on the wider tray
// grid, so the mark must be read before the cells.
tagHCBASICOBJ readHoneycellPiece(std::string_view text) {
    const Parts parts(text, '$');
    tagHCBASICOBJ piece{.id = parts.number(0), .fixed = parts.number(1) == 1};
    if (piece.fixed) {
        // A decoy lies in the tray only, so its one list serves both.
        piece.cells = cellsOf(parts.text(2), '#', kHoneycellTrayWidth);
        piece.trayCells = piece.cells;
    } else {
        piece.cells = cellsOf(parts.text(2), '#', kHoneycellBoardWidth);
        piece.trayCells = cellsOf(parts.text(3), '#', kHoneycellTrayWidth);
    }
    return piece;
}

// Pieces are split at '!', outside the '$' and '#' levels that readHoneycellPiece takes apart. The
// column names are capitalised here, unlike those of ONELINE.
tagHCMAPDATA readHoneycellStage(const TableRow& row) {
    tagHCMAPDATA stage{.stage = row.number("Stage"), .name = std::string(row.text("StageName"))};
    stage.locks = cellsOf(row.text("Lock"), '#', kHoneycellBoardWidth);
    forEachItem(row.text("Data"), '!',
                [&](std::string_view piece) { stage.pieces.push_back(readHoneycellPiece(piece)); });
    return stage;
}

// Returns the first match when a stage number occurs twice, and null when it is absent. The
// pointer leads into the vector, so it is valid only until those records are reloaded or cleared.
template <class Record>
const Record* firstOfStage(const std::vector<Record>& records, int stage) {
    const auto found = std::ranges::find(records, stage, &Record::stage);
    return found == records.end() ? nullptr : &*found;
}

} // namespace

// Replaces the whole list, so pointers handed out by fnGetMapInfoAtStageNum must not be kept
// across a reload.
void GameBase::fnMapLoad() {
    m_vecMapInfo = loadRecords(GameData::getShareGameData()->stagePath(ONELINE, "OneLine.csv"), TableForm::Enciphered,
                               readOneLineStage);
}

const tagMAPINFO* GameBase::fnGetMapInfoAtStageNum(int stage) const {
    return firstOfStage(m_vecMapInfo, stage);
}

void GameBase::fnMapDataLoad_Honeycell() {
    m_vecHCMapData = loadRecords(GameData::getShareGameData()->stagePath(HONEYCELL, "Honeycell.csv"),
                                 TableForm::Enciphered, readHoneycellStage);
}

const tagHCMAPDATA* GameBase::fnGetMapInfoAtStageNum_Honeycell(int stage) const {
    return firstOfStage(m_vecHCMapData, stage);
}

} // namespace lumidor
