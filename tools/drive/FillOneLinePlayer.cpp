#include "drive/FillOneLinePlayer.h"

#include "core/GameBase.h"
#include "data/GameData.h"
#include "engine/scene/Sprite.h"
#include "games/path/fillonline/FillOneLineGamePlay.h"

#include <vector>

namespace lumidor {
namespace {

/// Long enough for the longest path to light and the board to reach the result screen.
constexpr float kClearTime = 2.5F;

const FillOneLineGamePlay* running() {
    const GameBase* host = GameBase::getShareGameBase();
    if (!host || host->getRunningGameName() != FILL_ONE_LINE) return nullptr;
    return dynamic_cast<const FillOneLineGamePlay*>(host->getRunningGame());
}

std::string start(HeadlessGame& game, const StageId& id) {
    if (std::string error = startAsTheStageListDoes(game, id); !error.empty()) return error;
    game.advance(1);
    return running() ? "" : "the stage did not start";
}

std::string solve(HeadlessGame& game, const StageId& id) {
    const FillOneLineGamePlay* play = running();
    if (!play || !play->mapNode()) return "the stage did not start";
    const tagFILLBASICDATA* stage = GameData::getShareGameData()->fnFillMapData(stageNumber(id.package, id.stage));
    if (!stage) return "the stage file has no such stage";
    // A cell's centre from the board's pitch, which the back picture sets, and the map node's place on the screen.
    const Size pitch = play->tileSize();
    std::vector<Vec2> points;
    for (const Vec2 cell : stage->data)
        points.push_back(HeadlessGame::toDesign(
            play->mapNode()->convertToWorldSpace({(cell.x + 0.5F) * pitch.width, (cell.y + 0.5F) * pitch.height})));
    game.drag(points);
    if (!play->fnIsSolved()) return "the board did not clear";
    game.wait(kClearTime);
    return clearRecorded(id);
}

} // namespace

GamePlayer fillOneLinePlayer() {
    return {FILL_ONE_LINE, start, solve};
}

} // namespace lumidor
