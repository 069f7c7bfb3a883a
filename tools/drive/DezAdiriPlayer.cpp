#include "drive/DezAdiriPlayer.h"

#include "core/GameManager.h"
#include "data/TableFile.h"
#include "data/TextParse.h"
#include "games/link/dezadiri/CLightMap.h"
#include "games/link/dezadiri/DezAdiriGameManager.h"

#include <fmt/format.h>

#include <array>
#include <vector>

namespace lumidor {
namespace {

/// Map units per cell and board points per cell, as the map format has them.
constexpr int kUnitsPerCell = 96;
constexpr float kPointsPerCell = 144;
constexpr int kFirstWireRecord = 100;
constexpr int kDoubleType = 102;
/// The first stages of the first package teach: they take their time after each change, and stage 4 wants its
/// moves in the hand's order.
constexpr std::array kSlowStages{1, 2, 3, 4, 6};
constexpr float kIntroduction = 2.3F;
constexpr float kStartSettle = 0.1F;
constexpr float kSlowCheck = 1.6F;
constexpr float kAfterSolved = 1.0F;

struct Cell {
    int x = 0;
    int y = 0;
};

struct MapWire {
    int type = 0;
    Cell from;
    Cell to;
};

/// The solution wires of the map file, read here so that the player needs nothing of the game's own reading.
std::vector<MapWire> wiresOf(const std::string& text) {
    std::vector<MapWire> wires;
    for (const std::string_view record : splitTerminated(text, ',')) {
        const std::vector<std::string_view> fields = splitTerminated(record, '#');
        if (fields.size() < 5 || parseInt(fields[0]) < kFirstWireRecord) continue;
        wires.push_back({parseInt(fields[0]),
                         {parseInt(fields[1]) / kUnitsPerCell, parseInt(fields[2]) / kUnitsPerCell},
                         {parseInt(fields[3]) / kUnitsPerCell, parseInt(fields[4]) / kUnitsPerCell}});
    }
    return wires;
}

CLightMap* board() {
    const DezAdiriGameManager* host = DezAdiriGameManager::_sm_SharedDezadiriGameManager;
    return host ? host->getLightMap() : nullptr;
}

Vec2 onScreen(const CLightMap& map, Cell cell) {
    return HeadlessGame::toDesign(map.convertToWorldSpace(
        {static_cast<float>(cell.x) * kPointsPerCell, static_cast<float>(cell.y) * kPointsPerCell}));
}

bool slow(const StageId& id) {
    return id.package == 0 && std::ranges::find(kSlowStages, id.stage) != kSlowStages.end();
}

void dragWire(HeadlessGame& game, const StageId& id, Cell from, Cell to) {
    CLightMap* map = board();
    if (!map) return;
    const std::array points{onScreen(*map, from), onScreen(*map, to)};
    game.drag(points);
    game.wait(slow(id) ? kSlowCheck : 0);
}

std::string start(HeadlessGame& game, const StageId& id) {
    if (std::string error = startAsTheStageListDoes(game, id); !error.empty()) return error;
    game.wait(id.package == 0 && id.stage <= 2 ? kIntroduction : kStartSettle);
    return board() ? "" : "no board";
}

std::string solve(HeadlessGame& game, const StageId& id) {
    const std::string name = fmt::format("map/{}/{}.map", id.package + 1, id.stage);
    const std::vector<MapWire> wires = wiresOf(loadText(name, TableForm::Enciphered));
    if (wires.empty()) return name + " gives no wire";
    if (id.package == 0 && id.stage == 4) {
        // The wire from the battery lies there from the start: the hand has it doubled, lowered by a tap, and then
        // asks for the other.
        const MapWire& placed = wires.front();
        dragWire(game, id, placed.from, placed.to);
        if (CLightMap* map = board()) game.tap(onScreen(*map, {(placed.from.x + placed.to.x) / 2, placed.from.y}));
        game.wait(kSlowCheck);
        for (const MapWire& wire : wires)
            if (&wire != &placed) dragWire(game, id, wire.from, wire.to);
    } else {
        for (const MapWire& wire : wires) {
            dragWire(game, id, wire.from, wire.to);
            if (wire.type == kDoubleType) dragWire(game, id, wire.from, wire.to);
        }
    }
    const DezAdiriGameManager* host = DezAdiriGameManager::_sm_SharedDezadiriGameManager;
    if (!host || !host->solved()) return "the board is not solved";
    game.wait(kAfterSolved);
    return clearRecorded(id);
}

} // namespace

GamePlayer dezAdiriPlayer() {
    return {DEZADIRI, start, solve};
}

} // namespace lumidor
