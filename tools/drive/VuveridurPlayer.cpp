/*
 * Plays a stage by replaying the solution stored with it. start opens the stage and makes sure
 * that the right game is running; solve then turns each stored path of cells into design points
 * and drags through them in one stroke. solve works on whatever stage is current, so start has to
 * have succeeded just before.
 */
#include "drive/VuveridurPlayer.h"

#include "drive/Players.h"

#include "core/GameBase.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/GameData.h"
#include "games/link/vuveridur/GamePlay.h"
#include "present/GameMath.h"

#include <fmt/format.h>

#include <cmath>

namespace lumidor {
namespace {

std::string start(HeadlessGame& game, const StageId& id) {
    if (std::string error = startAsTheStageListDoes(game, id); !error.empty()) return error;
    game.advance(1);
    const GameBase* host = GameBase::getShareGameBase();
    if (!host || host->getRunningGameName() != VUVERIDUR) return "the stage did not start";
    return {};
}

/// Where the centre of a cell lies in design points, from the board's layout alone.
Vec2 cellPoint(Vec2 cell, int side) {
    const float boardSide = kLinkBoardSide * GameMath::fnScreenViewSizeScale();
    // On a side of 5, cell (0, 2) gets 2.5 pitches across, the middle of the board, and 0.5 up,
    // the middle of the lowest row.
    const float pitch = boardSide / static_cast<float>(side);
    const Vec2 centre = GameMath::fnDisPlaySizeToPos(kLinkBoardCentre);
    // Rows run along x and columns up.
    const Vec2 scene{centre.x - boardSide / 2 + (cell.y + 0.5F) * pitch,
                     centre.y - boardSide / 2 + (cell.x + 0.5F) * pitch};
    return HeadlessGame::toDesign(scene);
}

std::string solve(HeadlessGame& game, const StageId& id) {
    const tagBAGICDATA* stage = GameData::getShareGameData()->fnGetCurrentBagicData();
    if (!stage) return "the stage file has no such stage";
    for (const tagDOTINFO& path : stage->dot) {
        std::vector<Vec2> points;
        for (const Vec2 cell : path.m_vecMapPos) points.push_back(cellPoint(cell, stage->size_w));
        game.drag(points);
    }
    const UIManager* ui = UIManager::_sm_SharedUIManager;
    // A board that still takes touches after the last path counts as unsolved; otherwise
    // clearRecorded decides.
    if (ui && ui->isTouchEnabled()) return "the board did not clear";
    return clearRecorded(id);
}

} // namespace

GamePlayer vuveridurPlayer() {
    return {VUVERIDUR, start, solve};
}

} // namespace lumidor
