/*
 * Solves a stage of either cell piece game by touches alone and reports the first thing that goes
 * wrong as text, an empty string meaning success. The stage table says which pieces are real and
 * where they belong; the running game says where those pieces and cells stand on the screen. Each
 * piece is pressed, lifted, dragged and checked before the next. Frames pass between these steps,
 * so the running game is looked up again after them instead of trusting an earlier pointer.
 */
#include "drive/CellPiecePlayer.h"

#include "core/GameBase.h"
#include "data/GameData.h"
#include "engine/scene/Sprite.h"
#include "games/fit/cell/CellPieceGame.h"

#include <algorithm>

namespace lumidor {
namespace {

using cell::CellPieceGame;
using cell::GridCell;

/// The lift of a pressed piece runs over three frames; the finger waits for it before it moves.
constexpr int kLiftFrames = 4;
// Time between letting go of a piece and looking at the cells that it should fill.
constexpr float kSettle = 0.1F;
/// The stage is recorded 0.6 s after the solving drop.
constexpr float kClearRecorded = 0.8F;

/// One real piece as the stage table gives it.
struct TablePiece {
    int id = 0;
    std::vector<GridCell> targets;
};

// The table holds cells as floats; the cast drops any fraction, so 3.0 becomes column 3.
GridCell gridOf(Vec2 cell) {
    return {static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

std::vector<TablePiece> tablePieces(EN_GAME_NAME game, int number) {
    std::vector<TablePiece> pieces;
    const auto add = [&](int id, bool decoy, const std::vector<Vec2>& targets) {
        // Decoys have no place in the solution, so they are left in the tray.
        if (decoy) return;
        TablePiece& piece = pieces.emplace_back();
        piece.id = id;
        for (const Vec2 c : targets) piece.targets.push_back(gridOf(c));
    };
    // HONEYCELL has a table of its own; any other game is looked up in the square list. An unknown
    // stage gives an empty list from both, which solve reports.
    if (game == HONEYCELL) {
        if (const tagHCMAPDATA* stage = GameBase::getShareGameBase()->fnGetMapInfoAtStageNum_Honeycell(number))
            for (const tagHCBASICOBJ& piece : stage->pieces) add(piece.id, piece.fixed, piece.cells);
        return pieces;
    }
    const auto& list = GameData::getShareGameData()->fnGetSquareMapList();
    if (const auto stage = std::ranges::find(list, number, &tagSQUAREMAPDATA::Stage); stage != list.end())
        for (const tagSQUAREBASICOBJ& piece : stage->Data) add(piece.m_nID, piece.m_bFixed, piece.m_vecBoardPos);
    return pieces;
}

// Null when there is no host, when another game runs or when the running one is of another type,
// so callers need a single check.
CellPieceGame* running(EN_GAME_NAME game) {
    const GameBase* host = GameBase::getShareGameBase();
    return host && host->getRunningGameName() == game ? dynamic_cast<CellPieceGame*>(host->getRunningGame()) : nullptr;
}

const cell::tagCELLTILEINFO* boardTile(const CellPieceGame& play, GridCell cell) {
    for (const auto& tile : play.boardTiles())
        if (tile->m_vMapPos == cell) return tile.get();
    return nullptr;
}

/// Where the shown picture of a tray cell stands, in design points.
Vec2 onScreen(const Node& node, const Sprite& sprite) {
    return HeadlessGame::toDesign(node.convertToWorldSpace(sprite.getPosition()));
}

std::string carry(HeadlessGame& game, EN_GAME_NAME which, const TablePiece& wanted) {
    CellPieceGame* play = running(which);
    if (!play) return "the stage left during play";
    // Pieces are matched by id, since the list of real pieces leaves out the decoys and its
    // indices differ from the game's.
    const auto piece = std::ranges::find(play->pieces(), wanted.id, &cell::tagCELLOBJECTINFO::m_nId);
    if (piece == play->pieces().end() || piece->m_vecTrayTile.empty()) return "a piece of the table is not shown";
    // The first tray tile stands for the whole piece and is aimed at the first target, so both
    // lists must begin with the same cell.
    const Sprite* first = piece->m_vecTrayTile.front()->m_pCell;
    const cell::tagCELLTILEINFO* target = boardTile(*play, wanted.targets.front());
    if (!first || !first->isVisible() || !target) return "a piece is not waiting in the tray";
    const Vec2 pressAt = onScreen(*play->tray(), *first);
    game.press(pressAt);
    game.advance(kLiftFrames);
    play = running(which);
    if (!play || play->draggedPiece() < 0) {
        // Lets go before reporting, so that the finger is not left down for whatever runs next.
        game.release();
        return "a piece did not lift";
    }
    const Vec2 lifted = onScreen(*play->tray(), *first);
    const Vec2 goal = HeadlessGame::toDesign(play->board()->convertToWorldSpace(target->m_vPos));
    // The finger moves by the distance that the piece still has to go, which allows for the lift.
    // Pressed at (100, 200), lifted to (100, 260) and bound for (300, 600), the finger goes to
    // (300, 540).
    game.moveHeld(pressAt + (goal - lifted));
    game.release();
    game.wait(kSettle);
    play = running(which);
    if (!play) return "the stage left during play";
    // All targets are checked, because a piece dropped a cell off could still cover some of them.
    for (const GridCell c : wanted.targets) {
        const cell::tagCELLTILEINFO* tile = boardTile(*play, c);
        if (!tile || !tile->m_pCell) return "a piece did not land on its targets";
    }
    return {};
}

std::string start(HeadlessGame& game, const StageId& id) {
    if (std::string error = startAsTheStageListDoes(game, id); !error.empty()) return error;
    // One frame lets the opened stage become the running game before it is asked for.
    game.advance(1);
    if (!running(id.game)) return "the stage did not start";
    return {};
}

std::string solve(HeadlessGame& game, const StageId& id) {
    const std::vector<TablePiece> pieces = tablePieces(id.game, stageNumber(id.package, id.stage));
    if (pieces.empty()) return "the stage table has no such stage";
    const CellPieceGame* play = running(id.game);
    if (!play || !play->valid()) return "the stage did not build";
    for (const TablePiece& piece : pieces)
        if (std::string error = carry(game, id.game, piece); !error.empty()) return error;
    // Outlasts the delay before the game records the clear, which clearRecorded then looks for.
    game.wait(kClearRecorded);
    play = running(id.game);
    if (!play || !play->fnIsSolved()) return "the board did not clear";
    return clearRecorded(id);
}

} // namespace

// Both players share start and solve, which tell the games apart by the stage's id.
GamePlayer honeycellPlayer() {
    return {HONEYCELL, start, solve};
}

GamePlayer squarePlayer() {
    return {REZIVIVEDUZ, start, solve};
}

} // namespace lumidor
