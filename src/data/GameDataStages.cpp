// The stage files of the sliding, block, line, pipe, unblock, maze, hue, uncross, roller and tangram games.
#include "data/DataHost.h"
#include "data/FirstMatch.h"
#include "data/GameData.h"
#include "data/TableFile.h"
#include "engine/Services.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace lumidor {
namespace {

// Parses the stage tables of ten puzzle games into the vectors that GameData keeps for them. Most
// loaders walk the rows of a table and hand nested text to a reader, which splits it by one
// separator per level and turns cell numbers into grid positions with the help of a row width.
// Uncross and roller stages are kept as raw text lines instead. Some loaders empty their vector
// first, while others append and count on the matching destroy or drop call before a second read.
// Lookups return pointers into these vectors, so clearing or refilling a vector makes them
// invalid.
constexpr int kSquareBoardWidth = 10;
constexpr int kSquareTrayWidth = 24;
constexpr int kSlideTileNumbers = 10;
constexpr int kPipePairs = 5;
constexpr int kUnblockParts = 3;
constexpr int kTangramParts = 4;
constexpr int kFineSteps = 8;
constexpr int kChannelMask = 0xFF;
/// Odd columns of the tray stand half a cell higher, as the tray is drawn.
constexpr Vec2 kTrayCellPitch{75, 86};
constexpr Vec2 kTrayCellOrigin{-7, 50};
constexpr float kTrayOddColumnLift = 43;

// Turns "#"-separated cell numbers into positions on a grid of the given width. With skipNegative,
// numbers below 0 are dropped, so the list can be shorter than the text and its indexes need not
// match the items.
std::vector<Vec2> cells(std::string_view text, long long width, bool skipNegative = false) {
    std::vector<Vec2> list;
    list.reserve(std::ranges::count(text, '#') + 1);
    forEachItem(text, '#', [&](std::string_view item) {
        if (const int n = parseInt(item); !skipNegative || n >= 0) list.push_back(gridCell(n, width));
    });
    return list;
}

// Cell (3, 2) gives x = 75 * 3 - 7 = 218 and y = 86 * 2 + 43 + 50 = 265, where the 43 comes from
// column 3 being odd.
Vec2 trayPoint(Vec2 cell) {
    const int column = static_cast<int>(cell.x);
    return {kTrayCellPitch.x * cell.x + kTrayCellOrigin.x,
            kTrayCellPitch.y * cell.y + kTrayOddColumnLift * static_cast<float>(column % 2) + kTrayCellOrigin.y};
}

// Keeps the low eight bits, so values wrap instead of being clamped: 300 becomes 44 and -1 becomes
// 255.
std::uint8_t channel(int value) {
    return static_cast<std::uint8_t>(value & kChannelMask);
}

// Numbers the text lacks stay 0 and those past the tenth are ignored. The text gives the type
// before the kind, hence n[1] ahead of n[0]: designated initializers have to follow the order of
// the fields in the struct.
tagSLIDEBASEDATA readSlideTile(std::string_view text, int width) {
    std::array<int, kSlideTileNumbers> n{};
    std::size_t count = 0;
    forEachItem(text, '#', [&](std::string_view item) {
        if (count < n.size()) n[count++] = parseInt(item);
    });
    return {.m_nKind = n[1],
            .m_nType = n[0],
            .m_nShape = n[2],
            .m_nDirect = n[3],
            .m_nValue5 = n[4],
            .m_nValue6 = n[5],
            .m_vStartPos = gridCell(n[6], width),
            .m_vAnswerPos = gridCell(n[7], width),
            .m_bShowLine = n[8] != 0,
            .m_bAnswerMark = n[9] != 0};
}

// The parts are id, fixed flag, board cells and tray cells, separated by "$". Only a flag of
// exactly 1 makes a piece fixed.
tagSQUAREBASICOBJ readSquarePiece(std::string_view text) {
    const Parts parts(text, '$');
    tagSQUAREBASICOBJ piece{.m_nID = parts.number(0), .m_bFixed = parts.number(1) == 1};
    // A fixed piece numbers its cells by the tray width, not the board width, and uses the same
    // cells for both lists. It gets no offsets.
    if (piece.m_bFixed) {
        piece.m_vecBoardPos = cells(parts.text(2), kSquareTrayWidth, true);
        piece.m_vecTrayPos = piece.m_vecBoardPos;
        return piece;
    }
    piece.m_vecBoardPos = cells(parts.text(2), kSquareBoardWidth, true);
    if (!parts.has(3)) return piece;
    piece.m_vecTrayPos = cells(parts.text(3), kSquareTrayWidth, true);
    // min_element on an empty list would return the end iterator, which must not be dereferenced.
    if (piece.m_vecTrayPos.empty()) return piece;
    // The anchor is the leftmost cell and, within that column, the one with the smallest y.
    const Vec2 anchor = *std::ranges::min_element(piece.m_vecTrayPos,
                                                  [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    // Offsets run parallel to m_vecTrayPos, with zero for the anchor. The origin cancels out in
    // the subtraction: from anchor (2, 1) to cell (3, 1) the offset is (75, 43).
    for (const Vec2 cell : piece.m_vecTrayPos) piece.m_vecOffset.push_back(trayPoint(cell) - trayPoint(anchor));
    return piece;
}

tagPIPETILEINFO readPipeTile(std::string_view text) {
    tagPIPETILEINFO tile;
    // Row i - 1 holds the targets of pair i, because pair 0 is the position and is handled apart.
    // The pointers lead into the local tile and are used before it is returned.
    int* const layers[kPipePairs - 1][2] = {{&tile.m_nType0, &tile.m_nType1},
                                            {&tile.m_nAnswer0, &tile.m_nAnswer1},
                                            {&tile.m_nStart0, &tile.m_nStart1},
                                            {&tile.m_nColor0, &tile.m_nColor1}};
    const Parts pairs(text, '^');
    // "2#3^1#0" sets X to 2, Y to 3 and the types to 1 and 0; answer, start and color keep their
    // defaults. Pairs past the fifth are ignored.
    for (std::size_t i = 0; i < pairs.size() && i < kPipePairs; ++i) {
        const Parts pair(pairs.text(i), '#');
        if (i == 0) {
            // The position is taken only as a whole: if one coordinate is missing, both keep their
            // defaults.
            if (pair.has(0) && pair.has(1)) {
                tile.m_nX = pair.number(0);
                tile.m_nY = pair.number(1);
            }
            continue;
        }
        for (std::size_t layer = 0; layer < 2; ++layer)
            if (pair.has(layer)) *layers[i - 1][layer] = pair.number(layer);
    }
    return tile;
}

tagHUESTAGEINFO readHueStage(const TableRow& row) {
    tagHUESTAGEINFO hue{.size = {static_cast<float>(row.number("w")), static_cast<float>(row.number("h"))},
                        .stage = row.number("stage"),
                        .lock_index = row.number("lock_index")};
    // Each corner has its own column, Color_0 and up, holding red, green and blue joined by "#". A
    // missing channel keeps the default of the struct.
    for (int corner = 0; corner < kHueCorners; ++corner) {
        const Parts rgb(row.text(fmt::format("Color_{}", corner)), '#');
        std::uint8_t* channels[] = {&hue.Color[corner].r, &hue.Color[corner].g, &hue.Color[corner].b};
        for (std::size_t i = 0; i < std::size(channels); ++i)
            if (rgb.has(i)) *channels[i] = channel(rgb.number(i));
    }
    return hue;
}

} // namespace

namespace {

// 50 and 51 give the same type, so the result no longer tells them apart. Unlisted numbers give
// eOBSTACLE_NONE, which readMazeDash does not store.
eOBSTACLE_TYPE obstacleType(int number) {
    switch (number) {
    case 1: return eOBSTACLE_BLOCK;
    case 50:
    case 51: return eOBSTACLE_WARP;
    case 60: return eOBSTACLE_KEY;
    case 61: return eOBSTACLE_LOCK;
    case 100: return eOBSTACLE_ARROW_0;
    case 101: return eOBSTACLE_ARROW_1;
    case 102: return eOBSTACLE_ARROW_2;
    case 103: return eOBSTACLE_ARROW_3;
    default: return eOBSTACLE_NONE;
    }
}

} // namespace

tagTANGRAMSTAGEDATA readTangramStage(const TableRow& row) {
    tagTANGRAMSTAGEDATA stage{
        .stage = row.number("stage"),
        .size = {static_cast<float>(row.number("MapSizeW")), static_cast<float>(row.number("MapSizeH"))}};
    const int width = row.number("MapSizeW");
    // Vertices lie on the corners of cells, so a row has one point more than the map has cells.
    // For a width of 5 that is 6 points, and 8 * 5 + 1 = 41 on the fine grid. The long long
    // arithmetic keeps a large width from overflowing int.
    forEachItem(row.text("Data"), '!', [&](std::string_view text) {
        const Parts parts(text, '@');
        if (parts.size() < kTangramParts || !parts.has(2) || !parts.has(3)) return; // Without outlines: no piece.
        stage.Data.push_back({.m_vecVertex = cells(parts.text(2), static_cast<long long>(width) + 1),
                              .m_vecFineVertex = cells(parts.text(3), kFineSteps * static_cast<long long>(width) + 1),
                              .m_nID = parts.number(1),
                              .m_bFixed = parts.number(0) != 0});
    });
    return stage;
}

tagMAZEDASHDATA readMazeDash(const TableRow& row) {
    tagMAZEDASHDATA maze{.MapIndex = row.number("MapIndex"),
                         .Rotate = row.number("Rotate"),
                         .size = {static_cast<float>(row.number("Width")), static_cast<float>(row.number("Height"))}};
    tagMAZEDASHCSVDATA& raw = maze.m_CsvData;
    // This replaces the whole record, so the raw texts have to be stored after it or they would be
    // lost.
    raw = {.MapIndex = maze.MapIndex,
           .BlinkCount = row.number("BlinkCount"),
           .LineCount = row.number("LineCount"),
           .BoxCount = row.number("BoxCount"),
           .ArrowCount = row.number("ArrowCount"),
           .GatewayCount = row.number("GatewayCount"),
           .KeyboxCount = row.number("KeyboxCount"),
           .Rotate = maze.Rotate,
           .size = maze.size};
    const int width = row.number("Width");
    const auto mapData = row.optionalText("MapData");
    const auto mapNumber = row.optionalText("MapNumber");
    if (mapData && mapNumber) {
        raw.MapData = *mapData;
        raw.MapNumber = *mapNumber;
        const std::vector<int> ids = parseIntList(*mapData, '#');
        const std::vector<int> orders = parseIntList(*mapNumber, '#');
        // Sequences count from 1; the first id that no cell has ends them, so no id past the number of cells is
        // ever reached.
        std::vector<std::vector<tagMAPORDER>> cellsOf(ids.size() + 1);
        // Ids index cellsOf directly, which is why those below 1 or above the number of cells are
        // left out. Cells join their sequence in map order, not sorted by their order number, and
        // a cell without an order number gets 0.
        for (int n = 0; n < std::ssize(ids); ++n)
            if (ids[n] >= 1 && ids[n] <= std::ssize(ids))
                cellsOf[ids[n]].push_back({gridCell(n, width), n < std::ssize(orders) ? orders[n] : 0});
        // With ids "1#1#2#4", sequence 1 gets cells 0 and 1 and sequence 2 gets cell 2. Nothing
        // has id 3, so the loop ends there and id 4 is dropped.
        for (int id = 1; id < std::ssize(cellsOf) && !cellsOf[id].empty(); ++id)
            maze.m_vecSequence.push_back({id, std::move(cellsOf[id])});
    }
    if (const auto objects = row.optionalText("MapObjectData")) {
        raw.MapObjectData = *objects;
        const std::vector<int> numbers = parseIntList(*objects, '#');
        // The index n is the cell number, so it has to count the entries that hold no obstacle
        // too.
        for (int n = 0; n < std::ssize(numbers); ++n)
            if (const eOBSTACLE_TYPE type = obstacleType(numbers[n]); type != eOBSTACLE_NONE)
                maze.m_vecObstacle.push_back({gridCell(n, width), type});
    }
    return maze;
}

void GameData::fnLoadSlideMap() {
    logDebug("### fnLoadSlideMap ###");
    // Emptying the list first lets a second load replace the stages instead of doubling them.
    fnSlideDestroy();
    for (const TableRow& row : loadTable(stagePath(SLIDE, "Slide.csv"), TableForm::Enciphered)) {
        const auto data = row.optionalText("Data");
        if (!data || data->empty()) continue;
        tagSLIDESTAGEDATA stage{.SizeW = row.number("SizeW"),
                                .SizeH = row.number("SizeH"),
                                .stage = row.number("stage"),
                                .stageneme = std::string(row.text("stageneme"))};
        // Tiles turn their cell numbers into positions with the width of this stage, so SizeW has
        // to be read before them.
        forEachItem(*data, '^', [&](std::string_view tile) { stage.Data.push_back(readSlideTile(tile, stage.SizeW)); });
        m_vecSlideStage.push_back(std::move(stage));
    }
}

void GameData::fnSlideDestroy() {
    logDebug("### fnSlideDestroy ###");
    m_vecSlideStage.clear();
}

void GameData::fnLoadSquareMap() {
    logDebug("### fnLoadSquareMap ###");
    fnSquareDestroy();
    for (const TableRow& row : loadTable(stagePath(REZIVIVEDUZ, "Square.csv"), TableForm::Enciphered)) {
        // Lock cells are numbered on the board, ten to a row, and negative entries are left out.
        tagSQUAREMAPDATA stage{.Stage = row.number("Stage"),
                               .StageName = std::string(row.text("StageName")),
                               .Lock = cells(row.text("Lock"), kSquareBoardWidth, true)};
        forEachItem(row.text("Data"), '!',
                    [&](std::string_view piece) { stage.Data.push_back(readSquarePiece(piece)); });
        m_vecSquareMap.push_back(std::move(stage));
    }
}

void GameData::fnSquareDestroy() {
    logDebug("### fnSquareDestroy ###");
    m_vecSquareMap.clear();
}

void GameData::fnFillReadData() {
    fnFillDestroyData();
    for (const TableRow& row : loadTable(stagePath(FILL_ONE_LINE, "fillonline.csv"), TableForm::Enciphered)) {
        const int width = row.number("w");
        const Size size{static_cast<float>(width), static_cast<float>(row.number("h"))};
        // The board is laid out for the largest stage, so one that cannot be played must not swell it.
        if (size.width <= kFillMostSide && size.height <= kFillMostSide)
            m_FillMaxSize = {std::max(m_FillMaxSize.width, size.width), std::max(m_FillMaxSize.height, size.height)};
        m_vecFillData.push_back({row.number("stage"), size, cells(row.text("data"), width)});
    }
}

// Returns null for an unknown stage; if a number occurs twice, the first row wins.
const tagFILLBASICDATA* GameData::fnFillMapData(int stage) const {
    return firstWith(m_vecFillData, stage, &tagFILLBASICDATA::stage);
}

void GameData::fnPipeReadData() {
    fnPipeDataDestroy();
    for (const TableRow& row : loadTable(stagePath(PIPE, "pipedata.csv"), TableForm::Enciphered)) {
        tagPIPESTAGEINFO stage{.size = {static_cast<float>(row.number("w")), static_cast<float>(row.number("h"))},
                               .stage = row.number("stage")};
        forEachItem(row.text("data"), '!', [&](std::string_view tile) { stage.data.push_back(readPipeTile(tile)); });
        m_vecPipeStage.push_back(std::move(stage));
    }
}

void GameData::fnUnblockDataRead() {
    fnUnblockDataDestroy();
    for (const TableRow& row : loadTable(stagePath(UNBLOCK, "unblock.csv"), TableForm::Enciphered)) {
        const int width = row.number("size_w");
        // Goal is a single cell number on the same grid as the block cells, so both use the same
        // width.
        tagUNBLOCKSTAGEINFO stage{.stage = row.number("stage"),
                                  .size = {static_cast<float>(width), static_cast<float>(row.number("size_h"))},
                                  .Goal = gridCell(row.number("Goal"), width)};
        forEachItem(row.text("data"), '!', [&](std::string_view text) {
            const Parts parts(text, '@');
            if (parts.size() < kUnblockParts || !parts.has(2)) return; // A block without cells has no place.
            stage.data.push_back({parts.number(0), parts.number(1), cells(parts.text(2), width)});
        });
        m_vecUnblockStage.push_back(std::move(stage));
    }
}

void GameData::fnReadMazeDashData() {
    // Stages are read once and kept. If a load yields nothing, the list stays empty and the next
    // call tries again.
    if (!m_vecMazeDash.empty()) return;
    m_vecMazeDash = loadRecords(stagePath(MAZEDASH, "MazeRun.csv"), TableForm::Enciphered, readMazeDash);
}

const tagMAZEDASHDATA* GameData::fnGetMazeDashStageInfo(int stage) const {
    return firstWith(m_vecMazeDash, stage, &tagMAZEDASHDATA::MapIndex);
}

// Appends to both hue lists, so fnHueGameDataDestroy has to come before a second read. Without
// stages the lock table is not read at all.
void GameData::fnHueGameDataRead() {
    const Table table = loadTable(stagePath(HUE, "HueData.csv"), TableForm::Enciphered);
    if (table.empty()) return;
    for (const TableRow& row : table) m_vecHueStage.push_back(readHueStage(row));
    fnHueLockGameDataRead();
}

void GameData::fnHueLockGameDataRead() {
    for (const TableRow& row : loadTable(stagePath(HUE, "HueLockData.csv"), TableForm::Enciphered)) {
        // Lock cells are numbered by the lock's own width, not by that of a stage. A stage refers
        // to its lock through lock_index.
        const int width = row.number("lock_w");
        m_vecHueLock.push_back({row.number("lock_index"), static_cast<float>(width),
                                static_cast<float>(row.number("lock_h")), cells(row.text("lock_pos"), width)});
    }
}

const tagHUESTAGEINFO* GameData::fnGetHueStageInfo(int stage) const {
    return firstWith(m_vecHueStage, stage, &tagHUESTAGEINFO::stage);
}

const tagHUELOCKINFO* GameData::fnGetHueLockInfo(int lock) const {
    return firstWith(m_vecHueLock, lock, &tagHUELOCKINFO::lock_index);
}

void GameData::fnHueGameDataDestroy() {
    m_vecHueStage.clear();
    m_vecHueLock.clear();
}

// Gives the lines after the header, each with its line feed, so "h\na\nb" yields "a\n" and "b". A
// missing file shows a message and gives an empty list, as does a text without any line feed.
// Blank lines are kept as entries.
std::vector<std::string> GameData::readStageLines(int game, std::string_view file) const {
    const std::string path = stagePath(game, file);
    logDebug("flatGame name = {}", path);
    if (!files().exists(path)) {
        dataHost().showMessage("Name fail", "file name error");
        return {};
    }
    const std::string whole = loadText(path, TableForm::Enciphered);
    // Cutting moves only this view forward; whole has to outlive it, while the lines are copied
    // out as strings.
    std::string_view text = whole;
    const auto header = text.find('\n');
    if (header == std::string_view::npos) return {};
    text.remove_prefix(header + 1);
    std::vector<std::string> lines;
    for (auto end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        lines.emplace_back(text.substr(0, end + 1));
        text.remove_prefix(end + 1);
    }
    // A last stage without its line feed is still a stage.
    if (!text.empty()) lines.emplace_back(text);
    return lines;
}

// Adds to the lines already held, so fnDropKeptStageTable has to run before a reload, or stages
// would appear twice.
void GameData::fnUncross_File_Load_Data() {
    for (std::string& line : readStageLines(UNCROSS, "uncross.csv")) m_vecUncrossLine.push_back(std::move(line));
}

// Affects only the two games kept as raw lines; for other games it does nothing.
void GameData::fnDropKeptStageTable(EN_GAME_NAME game) {
    if (game == UNCROSS) m_vecUncrossLine.clear();
    if (game == ROLLER_SPLAT) m_vecRollerSplatLine.clear();
}

void GameData::File_Load_Data_RollerSplat() {
    for (std::string& line : readStageLines(ROLLER_SPLAT, "rollersplat.csv"))
        m_vecRollerSplatLine.push_back(std::move(line));
}

// Appends stages and then colors, so call fnTangramDataDestroy, which empties both lists, before
// reading again. The colors are read even if the stage table has no rows.
void GameData::fnTangramDataRead() {
    for (const TableRow& row : loadTable(stagePath(TANGRAM, "TangramData.csv"), TableForm::Enciphered))
        m_vecTangramStage.push_back(readTangramStage(row));
    fnTangramColorRead();
}

void GameData::fnTangramColorRead() {
    // Unlike the stage tables, this one is loaded without naming a TableForm, so the file has to
    // be in the default form of loadTable.
    for (const TableRow& row : loadTable(stagePath(TANGRAM, "TangramColor.csv")))
        m_vecTangramColor.push_back(
            {row.number("index"), {channel(row.number("R")), channel(row.number("G")), channel(row.number("B"))}});
}

void GameData::fnTangramDataDestroy() {
    m_vecTangramStage.clear();
    m_vecTangramColor.clear();
}

} // namespace lumidor
